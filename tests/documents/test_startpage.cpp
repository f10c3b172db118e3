/*
 * Tests the start page, an always-on-top window reached by New and at start-up. It builds a new
 * sheet from two counts, a competitor choice, a roof height and a row height, and it lists a
 * folder's documents to open, delete and rename them. The cases cover dialog ownership while the
 * page exists, the Start and Dir settings, and the spin box limits, including how the largest row
 * height follows the grid's height. They also cover input checks and the save question before a
 * template replaces the sheet, each list command, file dialogs that take the page off the top,
 * shrinking to a corner button, and relabelling on a language switch. Each test starts a fresh
 * fixture, and helpers find list items by their exact text.
 */
#include "app/MainWindow.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "matrix/EditHistory.h"
#include "platform/ColorConversion.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <unistd.h>

namespace {

// Creates the file, or empties an existing one, and writes the given bytes.
void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns item texts in list order, so comparisons also check the page's sorting.
QStringList listed(StartPage* p)
{
    QStringList names;
    for (int i = 0; i < p->documentList->count(); ++i)
        names << p->documentList->item(i)->text();
    return names;
}

// Requires exactly one item with that exact text; a failure names it.
void select(StartPage* p, const QString& name)
{
    const auto items = p->documentList->findItems(name, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(name));
    p->documentList->setCurrentItem(items.first());
}

// Clicks once first, as a real double click does, then double-clicks at the item's centre on the
// list's viewport, where mouse events are delivered.
void doubleClick(StartPage* p, const QString& name)
{
    const auto items = p->documentList->findItems(name, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(name));
    const QPoint at = p->documentList->visualItemRect(items.first()).center();
    QWidget* vp = p->documentList->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
}

// Where the grid, and so every sheet's last row, must end.
int gridBottom(const MainWindow* w)
{
    // bottom() is the last pixel inside the geometry, so adding one gives the first y below the
    // grid.
    return w->matrixGrid->geometry().bottom() + 1;
}

// The screen of a window whose grid ends at that height: caption, frame,
// status bar and margin lie below it.
constexpr int screenForGridBottom(int bottom)
{
    // The parts below the grid add 65 pixels, so a grid ending at 700 needs a screen 765 high.
    return bottom + 24 + 4 + 22 + 15;
}

StartPage* newPage(MainWindow* w)
{
    w->menu(MenuId::New)->trigger();
    return StartPage::instance();
}

// Row customerCount + 12 − singleCompetitor is the sheet's last row, since rowCount is one more.
// For example, 6 customers with one competitor give row 17.
QString designTargetsCell(const MainWindowFixture& f)
{
    return f.cell(sheetState().customerCount() + 12 - sheetState().singleCompetitor(), 0);
}

}  // namespace

class TestStartPage : public QObject {
    Q_OBJECT
private slots:
    void newShowsOnePageThatOwnsTheDialogs()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QVERIFY(!StartPage::instance());
        // Before a page exists, dialogs belong to the main window; once the page is shown they
        // belong to the page, even while it is hidden.
        QCOMPARE(dialogOwner(), static_cast<QWidget*>(w));
        w->toolbarButton(ToolbarButton::New)->click();
        StartPage* p = StartPage::instance();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->size(), QSize(400, 250));
        QVERIFY(p->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(dialogOwner(), static_cast<QWidget*>(p));
        // Made over the open 15 x 20 sheet, it keeps its counts.
        QCOMPARE(sheetState().customerCount(), 15);
        QCOMPARE(sheetState().technicalCount(), 20);
        // The boxes start at 6, 6, 160 and 17 whatever sheet is open.
        QCOMPARE(p->customerCountBox->text(), QStringLiteral("6"));
        QCOMPARE(p->technicalCountBox->text(), QStringLiteral("6"));
        QCOMPARE(p->roofHeightBox->text(), QStringLiteral("160"));
        QCOMPARE(p->rowHeightBox->text(), QStringLiteral("17"));
        QVERIFY(p->twoCompetitorsRadio->isChecked());
        QCOMPARE(p->generateButton->text(), QStringLiteral("生成ZMT模板"));
        // The limit is the room below the 160 roof divided by the rows of a 6-customer,
        // two-competitor sheet (6 + 13 = 19), rounded down.
        const int limit = (gridBottom(w) - 160) / 19;
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("表格行高（15-%1）").arg(limit));

        // Hide only hides the page; New shows the same page again.
        p->hideButton->click();
        QVERIFY(!p->isVisible());
        QCOMPARE(dialogOwner(), static_cast<QWidget*>(p));
        w->menu(MenuId::New)->trigger();
        QCOMPARE(StartPage::instance(), p);
        QVERIFY(p->isVisible());
    }

    void startUpShowsThePageOnlyForTrue_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("shown");
        // Only the exact value 真 shows the page at start-up; 假, an empty value and true do not.
        QTest::newRow("真") << QStringLiteral("真") << true;
        QTest::newRow("假") << QStringLiteral("假") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("true") << QStringLiteral("true") << false;
    }
    void startUpShowsThePageOnlyForTrue()
    {
        QFETCH(QString, start);
        QFETCH(bool, shown);
        MainWindowFixture f;
        f.setSetting("Start", start);
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        StartPage* p = StartPage::instance();
        QCOMPARE(p != nullptr, shown);
        if (!shown)
            return;
        QVERIFY(p->isVisible());
        QVERIFY(p->startWithMainBox->isChecked());
        // The first layout is the full sheet, and the captions follow the language.
        QCOMPARE(sheetState().customerCount(), 15);
        QCOMPARE(sheetState().technicalCount(), 20);
        QCOMPARE(p->generateButton->text(), QStringLiteral("Generate ZMT Template"));
        QCOMPARE(p->rowHeightCaption->caption(),
                 QStringLiteral("Row Height (15-%1）").arg((gridBottom(w) - 160) / 19));
        QCOMPARE(p->currentHeightsLabel->caption(),
                 QStringLiteral("Current Roof Height: 160\r\nCurrent Row Height: %1").arg(sheetState().rowHeight()));
        // The page takes its background colour from the theme.
        QVERIFY(p->palette().color(QPalette::Window) == toQColor(themeColors().background));
    }

    // With no language stored the page is made in English, by its own reading
    // of Lan, and start-up's Chinese command relabels it, heights and all.
    void startUpRelabelsThePageInChinese()
    {
        MainWindowFixture f;
        f.setSetting("Start", QStringLiteral("真"));
        MainWindow* w = f.start();
        StartPage* p = StartPage::instance();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->generateButton->text(), QStringLiteral("生成ZMT模板"));
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("表格行高（15-%1）").arg((gridBottom(w) - 160) / 19));
        QCOMPARE(p->currentHeightsLabel->caption(),
                 QStringLiteral("当前屋顶高度：160\r\n当前行高：%1").arg(sheetState().rowHeight()));
    }

    void startWithMainWritesTrueOrFalse()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // Each click writes the new state to Start at once.
        p->startWithMainBox->click();
        QCOMPARE(f.setting("Start"), QStringLiteral("真"));
        p->startWithMainBox->click();
        QCOMPARE(f.setting("Start"), QStringLiteral("假"));
    }

    void rowLimitFollowsTheBoxes_data()
    {
        QTest::addColumn<int>("bottom");
        QTest::addColumn<bool>("oneCompetitor");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("rowBox");
        // Worked: a grid ending at 700 with roof 160 leaves 540 pixels, so 19 rows (two
        // competitors) give 28 and 18 rows (one competitor) give 30. At 500 the room is 340, and
        // 340 / 19 = 17 while 340 / 18 = 18.
        QTest::newRow("700, two competitors") << 700 << false << 28 << "21";
        QTest::newRow("700, one competitor") << 700 << true << 30 << "22";
        QTest::newRow("500, two competitors") << 500 << false << 17 << "16";
        QTest::newRow("500, one competitor") << 500 << true << 18 << "16";
    }
    void rowLimitFollowsTheBoxes()
    {
        QFETCH(int, bottom);
        QFETCH(bool, oneCompetitor);
        QFETCH(int, limit);
        QFETCH(QString, rowBox);
        MainWindowFixture f(1920, screenForGridBottom(bottom));
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        QCOMPARE(gridBottom(w), bottom);
        (oneCompetitor ? p->oneCompetitorRadio : p->twoCompetitorsRadio)->click();
        // The box already shows 6, so going to 7 and back makes it report a change, and the limit
        // is worked out again for the chosen competitor count.
        p->customerCountBox->setText("7");
        p->customerCountBox->setText("6");
        QCOMPARE(sheetState().maxRowHeight(), limit);
        QCOMPARE(p->rowHeightBox->text(), rowBox);
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("表格行高（15-%1）").arg(limit));

        // The row spinner wraps within 15..limit.
        p->rowHeightBox->setText(QString::number(limit));
        // Stepping up from the limit wraps to 15, and stepping down from 15 wraps back to the
        // limit.
        p->rowHeightBox->stepBy(1);
        QCOMPARE(p->rowHeightBox->text(), QStringLiteral("15"));
        p->rowHeightBox->stepBy(-1);
        QCOMPARE(p->rowHeightBox->text(), QString::number(limit));
        // The count spinners stop at their bounds.
        p->customerCountBox->setText("15");
        p->customerCountBox->stepBy(1);
        QCOMPARE(p->customerCountBox->text(), QStringLiteral("15"));
        p->technicalCountBox->setText("3");
        p->technicalCountBox->stepBy(-1);
        QCOMPARE(p->technicalCountBox->text(), QStringLiteral("3"));
    }

    // The largest row height the page offers is one at which the sheet it
    // builds ends inside the grid, above the status bar: the design targets
    // and the evaluation captions show. One more is refused.
    void rowLimitKeepsTheLastRowAboveTheStatusBar_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<bool>("oneCompetitor");
        QTest::addColumn<int>("roof");
        QTest::newRow("15 x 20, two competitors, roof 250") << 15 << 20 << false << 250;
        QTest::newRow("15 x 20, one competitor, roof 160") << 15 << 20 << true << 160;
        QTest::newRow("3 x 3, one competitor, roof 100") << 3 << 3 << true << 100;
        QTest::newRow("9 x 14, two competitors, roof 200") << 9 << 14 << false << 200;
    }
    void rowLimitKeepsTheLastRowAboveTheStatusBar()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(bool, oneCompetitor);
        QFETCH(int, roof);
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        (oneCompetitor ? p->oneCompetitorRadio : p->twoCompetitorsRadio)->click();
        // The counts and the roof are set before the limit is read, because the limit follows
        // every box.
        p->technicalCountBox->setText(QString::number(nT));
        p->customerCountBox->setText(QString::number(nC));
        p->roofHeightBox->setText(QString::number(roof));
        const int limit = sheetState().maxRowHeight();
        const QString caption = QStringLiteral("表格行高（15-%1）").arg(limit);
        QCOMPARE(p->rowHeightCaption->caption(), caption);

        const int rowBefore = sheetState().rowHeight();
        // One above the limit is refused with the current range in the message, and neither the
        // row height nor the roof is applied.
        p->rowHeightBox->setText(QString::number(limit + 1));
        p->generateButton->click();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("请输入有效的整数：") + caption});
        QCOMPARE(sheetState().rowHeight(), rowBefore);
        QCOMPARE(sheetState().roofHeight(), 160);

        p->rowHeightBox->setText(QString::number(limit));
        p->generateButton->click();
        // The only dialog is the earlier refusal, so a valid template builds without asking
        // anything.
        QCOMPARE(f.dialogs->shown.size(), 1);
        QCOMPARE(sheetState().customerCount(), nC);
        QCOMPARE(sheetState().technicalCount(), nT);
        QCOMPARE(sheetState().singleCompetitor(), oneCompetitor ? 1 : 0);
        QCOMPARE(sheetState().roofHeight(), roof);
        QCOMPARE(sheetState().rowHeight(), limit);
        const Grid* g = w->matrixGrid;
        const int statusTop = w->statusBar->y();
        QVERIFY(g->geometry().bottom() < statusTop);
        // The sheet has nC + 13 rows with two competitors and nC + 12 with one; the last is the
        // design targets row.
        const int designTargets = nC + 12 - (oneCompetitor ? 1 : 0);
        QCOMPARE(g->rowCount(), designTargets + 1);
        const QRect last = g->cellRect(designTargets, 0);
        QVERIFY2(g->rect().contains(last),
                 qPrintable(QStringLiteral("last row ends at %1 of %2").arg(last.bottom()).arg(g->height())));
        // Header labels 30 and 31 must also end above the status bar.
        for (int n : {30, 31})
            QVERIFY(w->headerLabels[n]->geometry().bottom() < statusTop);
        // A row more would reach past the grid.
        QVERIFY(g->y() + (designTargets + 1) * (limit + 1) > g->geometry().bottom() + 1);
    }

    void roofBoxWrapsAround_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("spin");
        QTest::addColumn<QString>("shown");
        // The roof box runs from 100 to 250 in steps of 10 and wraps. Text below the range or not
        // a number shows 250, text above it shows 100, and stepping past either end goes to the
        // other.
        QTest::newRow("typing 1 on the way to 120") << "1" << 0 << "250";
        QTest::newRow("empty") << "" << 0 << "250";
        QTest::newRow("above") << "251" << 0 << "100";
        QTest::newRow("not a number") << "abc" << 0 << "250";
        QTest::newRow("in range") << "120" << 0 << "120";
        QTest::newRow("up from 250") << "250" << 1 << "100";
        QTest::newRow("down from 100") << "100" << -1 << "250";
        QTest::newRow("up from 150") << "150" << 1 << "160";
    }
    void roofBoxWrapsAround()
    {
        QFETCH(QString, typed);
        QFETCH(int, spin);
        QFETCH(QString, shown);
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        p->roofHeightBox->setText(typed);
        if (spin)
            p->roofHeightBox->stepBy(spin);
        QCOMPARE(p->roofHeightBox->text(), shown);
    }

    void templatesBuildTheSheetTheyPromise()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // A cell value and an undo record from before, both of which the template must clear.
        w->matrixGrid->setCellText(7, 7, "9");
        editHistoryState().history().pushRecord(7, 7, 0, 0, QByteArray("x"), UndoKind::CellEdit);
        p->oneCompetitorRadio->click();
        p->technicalCountBox->setText("6");
        p->customerCountBox->setText("6");
        p->roofHeightBox->setText("120");
        p->rowHeightBox->setText("20");
        p->generateButton->click();
        QCOMPARE(sheetState().customerCount(), 6);
        QCOMPARE(sheetState().technicalCount(), 6);
        QCOMPARE(sheetState().singleCompetitor(), 1);
        QCOMPARE(sheetState().roofHeight(), 120);
        QCOMPARE(sheetState().rowHeight(), 20);
        QCOMPARE(designTargetsCell(f), QStringLiteral("改进目标"));
        QCOMPARE(f.cell(7, 7), QString());
        // The built sheet is untitled, with the description template, both corner captions and a
        // timing in the status bar.
        QVERIFY(documentPaths().current().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt"));
        // The box holds LF breaks; replacing them allows comparison with the CR LF text.
        QCOMPARE(w->descriptionBox->toPlainText().replace("\n", "\r\n"),
                 QStringLiteral("项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注："));
        QCOMPARE(w->technicalCornerCaption->caption(), QStringLiteral("技术\r\n需求"));
        QCOMPARE(w->customerCornerCaption->caption(), QStringLiteral("客户\r\n需求"));
        QVERIFY(w->technicalCornerCaption->isVisible() && w->customerCornerCaption->isVisible());
        QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（生成ZMT模板）：0秒"));
        QCOMPARE(w->statusBar->text(2), QString());
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        QCOMPARE(p->currentHeightsLabel->caption(), QStringLiteral("当前屋顶高度：120\r\n当前行高：20"));
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("表格行高（15-%1）").arg(sheetState().maxRowHeight()));
        QVERIFY(f.dialogs->shown.isEmpty());

        // The default template is 15 x 20 with two competitors, roof 160 and row height 17.
        p->defaultTemplateButton->click();
        QCOMPARE(sheetState().customerCount(), 15);
        QCOMPARE(sheetState().technicalCount(), 20);
        QCOMPARE(sheetState().singleCompetitor(), 0);
        QCOMPARE(sheetState().roofHeight(), 160);
        QCOMPARE(sheetState().rowHeight(), 17);
        QCOMPARE(designTargetsCell(f), QStringLiteral("改进目标"));
        QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（默认模板）：0秒"));
        QCOMPARE(p->currentHeightsLabel->caption(), QStringLiteral("当前屋顶高度：160\r\n当前行高：17"));
    }

    void badTemplateInputBuildsNothing_data()
    {
        QTest::addColumn<QString>("technical");
        QTest::addColumn<QString>("customers");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("field");
        // Technical counts run 3 to 20 and customer counts 3 to 15, and letters, 1e300 and empty
        // text all fail as integers. The row range reads 15-28 because the screen puts the grid's
        // bottom at 700.
        QTest::newRow("2 technical") << "2" << "6" << "17" << "技术需求数量（3-20）";
        QTest::newRow("21 technical") << "21" << "6" << "17" << "技术需求数量（3-20）";
        QTest::newRow("letters") << "abc" << "6" << "17" << "技术需求数量（3-20）";
        QTest::newRow("huge") << "1e300" << "6" << "17" << "技术需求数量（3-20）";
        QTest::newRow("16 customers") << "6" << "16" << "17" << "客户需求数量（3-15）";
        QTest::newRow("-13 customers") << "6" << "-13" << "17" << "客户需求数量（3-15）";
        QTest::newRow("empty customers") << "6" << "" << "17" << "客户需求数量（3-15）";
        QTest::newRow("row 14") << "6" << "6" << "14" << "表格行高（15-28）";
        QTest::newRow("row above the limit") << "6" << "6" << "29" << "表格行高（15-28）";
    }
    void badTemplateInputBuildsNothing()
    {
        QFETCH(QString, technical);
        QFETCH(QString, customers);
        QFETCH(QString, row);
        QFETCH(QString, field);
        MainWindowFixture f(1920, screenForGridBottom(700));
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // The document is marked modified, yet only the refusal appears. So input is checked
        // before the save question, and the caption keeps its state.
        DocumentState::markModified();
        const QString caption = w->windowTitle();
        p->technicalCountBox->setText(technical);
        p->customerCountBox->setText(customers);
        p->rowHeightBox->setText(row);
        p->generateButton->click();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("请输入有效的整数：") + field});
        QCOMPARE(f.dialogs->shown.first().owner, static_cast<QWidget*>(p));
        QCOMPARE(sheetState().customerCount(), 15);
        QCOMPARE(sheetState().technicalCount(), 20);
        QCOMPARE(w->windowTitle(), caption);
    }

    void saveQuestionGuardsTheTemplates_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("built");
        // No file is queued for Yes, so its Save As is cancelled and nothing is built; only No
        // builds.
        QTest::newRow("Cancel") << int(MessageAnswer::Cancel) << false;
        QTest::newRow("Yes, Save as cancelled") << int(MessageAnswer::Yes) << false;
        QTest::newRow("No") << int(MessageAnswer::No) << true;
    }
    void saveQuestionGuardsTheTemplates()
    {
        QFETCH(int, answer);
        QFETCH(bool, built);
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        w->matrixGrid->setCellText(7, 7, "9");
        DocumentState::markModified();
        const int row = sheetState().rowHeight();
        f.dialogs->messageAnswers.push_back(answer);
        p->generateButton->click();
        QCOMPARE(f.dialogs->shown.first().text, QStringLiteral("是否保存修改？"));
        QCOMPARE(f.dialogs->shown.first().owner, static_cast<QWidget*>(p));
        QCOMPARE(sheetState().customerCount(), built ? 6 : 15);
        QCOMPARE(sheetState().rowHeight(), built ? 17 : row);
        // Building clears the old cell and the modified mark; otherwise both remain.
        QCOMPARE(f.cell(7, 7), built ? QString() : QStringLiteral("9"));
        QCOMPARE(DocumentState::isModified(), !built);
        QVERIFY(w->technicalCornerCaption->isVisible() && w->customerCornerCaption->isVisible());
    }

    void listShowsTheFolderDocuments()
    {
        MainWindowFixture f;
        const QString docs = f.dir() + "/docs";
        // A folder named inner.zmt, a text file and a file named just zmt are not listed. The .zmt
        // match ignores case, and so does the sorting.
        QVERIFY(QDir().mkpath(docs + "/inner.zmt"));
        for (const char* name : {"b.zmt", "a.zmt", "C.ZMT", "notes.txt", "zmt"})
            touch(docs + "/" + name);
        // A document in the fixture folder is not listed while Dir points elsewhere.
        touch(f.dir() + "/here.zmt");
        f.setSetting("Dir", docs);
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        QCOMPARE(p->listFolder(), docs);
        QCOMPARE(listed(p), (QStringList{"a.zmt", "b.zmt", "C.ZMT"}));
        // Save lists the folder again.
        documentPaths().setCurrent(docs + "/d.zmt");
        QVERIFY(features().fileCommands.onSaveCommand());
        QCOMPARE(listed(p), (QStringList{"a.zmt", "b.zmt", "C.ZMT", "d.zmt"}));
    }

    void unusableDirFallsBackToTheCurrentDirectory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nowhere") << "nowhere";
        QTest::newRow("a file") << "file";
        QTest::newRow("unreadable") << "unreadable";
    }
    void unusableDirFallsBackToTheCurrentDirectory()
    {
        QFETCH(QString, kind);
        // The root user can read a folder regardless of its permissions, so that case is skipped.
        if (kind == "unreadable" && geteuid() == 0)
            QSKIP("root reads every folder");
        MainWindowFixture f;
        touch(f.dir() + "/here.zmt");
        QString dir = f.dir() + "/missing";
        if (kind == "file") {
            dir = f.dir() + "/here.zmt";
        } else if (kind == "unreadable") {
            dir = f.dir() + "/locked";
            QVERIFY(QDir().mkdir(dir));
            // The folder is write-only for its owner, so it cannot be listed.
            QFile::setPermissions(dir, QFileDevice::WriteOwner);
        }
        f.setSetting("Dir", dir);
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // Each unusable folder falls back to the current directory, which here holds here.zmt.
        QCOMPARE(p->listFolder(), QDir::currentPath());
        QCOMPARE(listed(p), QStringList{"here.zmt"});
        // Owner permissions are restored so the folder can be read and removed again.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void aLargeFolderLists()
    {
        MainWindowFixture f;
        const QString docs = f.dir() + "/many";
        QVERIFY(QDir().mkdir(docs));
        for (int i = 0; i < 10000; ++i)
            touch(docs + QString("/f%1.%2").arg(i, 5, 10, QChar('0')).arg(i % 33 ? "dat" : "zmt"));
        f.setSetting("Dir", docs);
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        QCOMPARE(p->documentList->count(), 304);
        QCOMPARE(p->documentList->item(0)->text(), QStringLiteral("f00000.zmt"));
    }

    void openFromTheList()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        p->customerCountBox->setText("4");
        p->technicalCountBox->setText("5");
        // A 4 x 5 sheet is built and saved as doc.zmt, which then shows in the list.
        p->generateButton->click();
        w->matrixGrid->setCellText(7, 0, "speed");
        f.dialogs->fileAnswers.push_back(f.dir() + "/doc.zmt");
        QVERIFY(features().fileCommands.onSaveAsCommand());
        QCOMPARE(listed(p), QStringList{"doc.zmt"});
        // The default template replaces the sheet and an undo record is added. Opening must then
        // bring back both counts and the cell, and clear the history.
        p->defaultTemplateButton->click();
        editHistoryState().history().pushRecord(7, 7, 0, 0, QByteArray("x"), UndoKind::CellEdit);
        f.dialogs->shown.clear();

        doubleClick(p, "doc.zmt");
        QCOMPARE(documentPaths().current(), f.dir() + "/doc.zmt");
        QCOMPARE(w->windowTitle(), "矩阵规划（ZMT  v5.7）- " + f.dir() + "/doc.zmt");
        QCOMPARE(sheetState().customerCount(), 4);
        QCOMPARE(sheetState().technicalCount(), 5);
        QCOMPARE(f.cell(7, 0), QStringLiteral("speed"));
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（打开文件）：0秒"));
        // No dialog appears, not even the save question.
        QVERIFY(f.dialogs->shown.isEmpty());
    }

    void aVanishedFileIsRefused()
    {
        MainWindowFixture f;
        touch(f.dir() + "/gone.zmt");
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        w->matrixGrid->setCellText(7, 0, "kept");
        // The file goes after the page listed it; opening it reports the loss, changes nothing and
        // refreshes the list.
        QFile::remove(f.dir() + "/gone.zmt");
        select(p, "gone.zmt");
        p->fileMenuOpen->trigger();
        QCOMPARE(f.dialogs->messageTexts(),
                 QStringList{"无法打开该文件：它已不存在。\r\n" + f.dir() + "/gone.zmt"});
        QVERIFY(documentPaths().current().isEmpty());
        QCOMPARE(f.cell(7, 0), QStringLiteral("kept"));
        QCOMPARE(listed(p), QStringList());
    }

    void menuCommandsNeedASelection()
    {
        MainWindowFixture f;
        touch(f.dir() + "/a.zmt");
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // With a file listed but none selected, Open, Delete and Rename each warn and do nothing.
        for (QAction* a : {p->fileMenuOpen, p->fileMenuDelete, p->fileMenuRename})
            a->trigger();
        QCOMPARE(f.dialogs->messageTexts(), QStringList(3, QStringLiteral("请选择一个文件！")));
        QCOMPARE(f.dialogs->shown.first().style, MessageStyle::Warning);
        QCOMPARE(f.dialogs->shown.first().title, QStringLiteral("信息："));
        QVERIFY(QFile::exists(f.dir() + "/a.zmt"));
    }

    void deleteAsksFirst()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        for (const char* name : {"a.zmt", "b.zmt"})
            touch(f.dir() + "/" + name);
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        select(p, "a.zmt");
        // The first delete is cancelled and the second is confirmed.
        f.dialogs->messageAnswers = {MessageAnswer::Cancel, MessageAnswer::OK};
        p->fileMenuDelete->trigger();
        QVERIFY(QFile::exists(f.dir() + "/a.zmt"));
        p->fileMenuDelete->trigger();
        QVERIFY(!QFile::exists(f.dir() + "/a.zmt"));
        QCOMPARE(f.dialogs->shown.first().text, QStringLiteral("Are you sure you want to delete \"a.zmt\"?"));
        QCOMPARE(f.dialogs->shown.first().title, QStringLiteral("Message:"));
        QCOMPARE(f.dialogs->shown.first().style, MessageStyle::Error | MessageStyle::OKCancel);
        QCOMPARE(listed(p), QStringList{"b.zmt"});

        // A file that went meanwhile: the failure is told and the list shows the truth.
        select(p, "b.zmt");
        QFile::remove(f.dir() + "/b.zmt");
        f.dialogs->shown.clear();
        p->fileMenuDelete->trigger();
        // Two dialogs appear: the confirmation, then the failure naming the file.
        QCOMPARE(f.dialogs->shown.size(), 2);
        QVERIFY(f.dialogs->shown.last().text.startsWith("Deleting failed: b.zmt"));
        QCOMPARE(listed(p), QStringList());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        const QString none;
        // The extension is added unless the name already ends in .zmt in that exact case, so x.ZMT
        // becomes x.ZMT.zmt.
        QTest::newRow("extension appended") << "new" << QStringList{"b.zmt", "new.zmt"} << none;
        QTest::newRow("upper-case extension") << "x.ZMT" << QStringList{"b.zmt", "x.ZMT.zmt"} << none;
        QTest::newRow("trimmed") << "  c.zmt " << QStringList{"b.zmt", "c.zmt"} << none;
        // Renaming to its own name in another case changes only the case; the same name, or blanks
        // only, does nothing.
        QTest::newRow("own name in other case") << "A.zmt" << QStringList{"A.zmt", "b.zmt"} << none;
        QTest::newRow("own name") << "a.zmt" << QStringList{"a.zmt", "b.zmt"} << none;
        QTest::newRow("empty is Cancel") << "  " << QStringList{"a.zmt", "b.zmt"} << none;
        // A clash is checked after the extension is added and ignores case; the message names the
        // typed name with .zmt.
        QTest::newRow("clash") << "b" << QStringList{"a.zmt", "b.zmt"} << "\"b.zmt\"已存在！";
        QTest::newRow("clash in other case") << "B.zmt" << QStringList{"a.zmt", "b.zmt"} << "\"B.zmt\"已存在！";
        const QString refused = QStringLiteral("文件名不能包含“/”或“\\”，也不能是“.”或“..”：");
        // Names containing a slash or backslash, and the names . and .., are refused.
        QTest::newRow("a path") << "../up" << QStringList{"a.zmt", "b.zmt"} << refused + "../up";
        QTest::newRow("backslash") << "x\\y" << QStringList{"a.zmt", "b.zmt"} << refused + "x\\y";
        QTest::newRow("dot dot") << ".." << QStringList{"a.zmt", "b.zmt"} << refused + "..";
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        MainWindowFixture f;
        touch(f.dir() + "/a.zmt", "A");
        touch(f.dir() + "/b.zmt", "B");
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        select(p, "a.zmt");
        f.dialogs->inputAnswers.push_back({true, typed});
        p->fileMenuRename->trigger();
        QCOMPARE(f.dialogs->shown.first().kind, QStringLiteral("input"));
        QCOMPARE(f.dialogs->shown.first().title, QStringLiteral("请输入新文件名（Please input new name）："));
        QCOMPARE(f.dialogs->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(listed(p), after);
        // The files on disk match the list, and b.zmt keeps its bytes, so no rename overwrote it.
        QStringList onDisk = QDir(f.dir()).entryList({"*zmt*"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        QCOMPARE(onDisk, after);
        QFile b(f.dir() + "/b.zmt");
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("B"));
    }

    void setDirectoryListsAndStoresTheFolder()
    {
        MainWindowFixture f;
        const QString docs = f.dir() + "/docs";
        QVERIFY(QDir().mkdir(docs));
        touch(docs + "/x.zmt");
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // No folder answer is queued, so the dialog is cancelled and nothing is stored.
        p->fileMenuSetDirectory->trigger();  // cancelled
        QCOMPARE(f.setting("Dir"), QString());
        f.dialogs->fileAnswers.push_back(docs);
        p->fileMenuSetDirectory->trigger();
        QCOMPARE(f.dialogs->shown.last().title, QStringLiteral("选择目录"));
        QCOMPARE(f.setting("Dir"), docs);
        QCOMPARE(listed(p), QStringList{"x.zmt"});
        // After choosing a folder, it is the process's current directory.
        w->menu(MenuId::Open)->trigger();  // cancelled
        QCOMPARE(QDir::currentPath(), docs);
    }

    void fileDialogsTakeThePageOffTheTop()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // Whether the page was on top while each file dialog was open.
        QVector<bool> onTop;
        // The hook runs while each dialog is open and records the page's on-top flag for open and
        // save dialogs.
        f.dialogs->whileOpen = [&](const QString& kind) {
            if (kind == "open" || kind == "save")
                onTop << p->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        };
        w->menu(MenuId::SaveAs)->trigger();
        p->openExistingButton->click();
        // Both dialogs found the page off the top, and afterwards it is on top and visible again.
        QCOMPARE(onTop, (QVector<bool>{false, false}));
        QVERIFY(p->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(p->isVisible());
    }

    void shrinkAndExpand()
    {
        MainWindowFixture f(1280, 800);
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        p->move(300, 200);
        // Shrinking leaves a 29 x 29 button at the right edge, x = 1280 - 29 - 1 = 1250, with y
        // unchanged.
        p->shrinkButton->click();
        QCOMPARE(p->size(), QSize(29, 29));
        QCOMPARE(p->pos(), QPoint(1280 - 29 - 1, 200));
        QVERIFY(p->shrinkButton->isHidden() && !p->expandButton->isHidden());
        QCOMPARE(p->expandButton->pos(), QPoint(8, 8));
        QCOMPARE(p->frameLines[1]->size(), QSize(18, 18));
        // Expanding restores the size and the place from before shrinking.
        p->expandButton->click();
        QCOMPARE(p->size(), QSize(400, 250));
        QCOMPARE(p->pos(), QPoint(300, 200));
        QCOMPARE(p->frameLines[0]->size(), QSize(398, 248));
        // A remembered place off the screen is pulled back.
        startPagePlace().setPlace(1100, 700);
        p->shrinkButton->click();
        // The place is set again after Shrink, so Expand starts from the off-screen place whatever
        // Shrink stored.
        startPagePlace().setPlace(1100, 700);
        p->expandButton->click();
        // The page is pulled inside the 1280 x 800 screen: x = 1280 - 400 - 1 = 879 and y = 800 -
        // 250 - 1 = 549.
        QCOMPARE(p->pos(), QPoint(1280 - 400 - 1, 800 - 250 - 1));
    }

    // The English caption takes a different form for each writer; the two
    // not seen elsewhere: the page being made, and a template built.
    void englishRowHeightCaptionOfMakingAndBuilding()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        f.start();
        // The page is made directly rather than by New, to see the caption from its own making.
        StartPage* p = features().startPage.create();
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("Row height (15-%1)").arg(sheetState().maxRowHeight()));
        p->defaultTemplateButton->click();
        // After a template is built, the caption takes its other form.
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("Row height（15-%1)").arg(sheetState().maxRowHeight()));
    }

    void languageSwitchRelabelsThePage()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        StartPage* p = newPage(w);
        // English relabels the open page's buttons, group, menu and caption, and Chinese relabels
        // them back.
        w->menu(MenuId::LanguageEnglish)->trigger();
        QCOMPARE(p->defaultTemplateButton->text(), QStringLiteral("Default Template (15*20)"));
        QCOMPARE(p->documentsGroup->title(), QStringLiteral("ZMT Files"));
        QCOMPARE(p->fileMenuSetDirectory->text(), QStringLiteral("&S. Change Directory"));
        QCOMPARE(p->rowHeightCaption->caption(), QStringLiteral("Row Height (15-%1)").arg(sheetState().maxRowHeight()));
        w->menu(MenuId::LanguageChinese)->trigger();
        QCOMPARE(p->countCaptions[4]->caption(), QStringLiteral("新建"));
    }
};

QTEST_MAIN(TestStartPage)
#include "test_startpage.moc"
