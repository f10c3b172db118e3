/*
 * Tests that the Language menu items switch the main window between English and Chinese and back.
 * Each test builds its own MainWindowFixture and starts a window, which opens in Chinese unless
 * the "Lan" setting says "EN". It then triggers the language items through switchTo and reads the
 * result back through visibleTexts, menuBarPlaces or direct widget queries. The checks cover fixed
 * captions, window titles, status texts, chart labels, Qt's own dialog buttons and the stored
 * "Lan" setting. Texts the user typed or saved stay as they are, while untouched defaults follow
 * the language.
 */
#include "analysis/CorrelationOverview.h"
#include "app/MainWindow.h"
#include "appearance/ThemeDialog.h"
#include "core/MatrixLayout.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/StatusBar.h"
#include "platform/StyledMenuBar.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
// Every fixed text that the switch writes, in one list, so that two languages can be compared.
QStringList visibleTexts(MainWindow* w)
{
    QStringList out;
    for (int id = 0; id < int(MenuId::Count); ++id)
        out << w->menu(MenuId(id))->text();
    // These eight header captions come right after the menu texts, and the positional count in
    // everyTextInBothLanguagesAndBackAgain relies on this order, so a change to this list must
    // change that sum too.
    for (int n : {1, 25, 26, 27, 28, 29, 30, 31})
        out << w->headerLabels[n]->caption();
    for (Label* l : w->markModeCaptions)
        out << l->caption();
    // Eight single texts in a fixed order: the three corner captions, the autosave caption, the
    // loading label, status part 0, the window title and the description box.
    out << w->technicalCornerCaption->caption() << w->customerCornerCaption->caption()
        << w->correlationCornerCaption->caption() << w->autosaveCaption->caption() << w->loadingLabel->caption()
        << w->statusBar->text(0) << w->windowTitle() << w->descriptionBox->toPlainText();
    for (int i = 0; i < kToolbarButtonCount; ++i)
        out << w->toolbarButton(ToolbarButton(i))->toolTip();
    // Grid cells go last because how many there are depends on the layout and many of them are
    // empty, which keeps the fixed texts before them at known positions.
    Grid* g = w->matrixGrid;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            out << g->cellText(r, c);
    // Each chart adds its title and then one label per category, so the number of entries follows
    // the number of competitors.
    for (LineChart* chart : {w->customerChart, w->technicalChart}) {
        out << chart->title();
        for (int i = 0; i < chart->categoryCount(); ++i)
            out << chart->labelAt(i);
    }
    return out;
}

void switchTo(MainWindow* w, bool english)
{
    // Triggering the action runs the same path as a user's menu click, so the checked and enabled
    // state of both items is updated as well.
    w->menu(english ? MenuId::LanguageEnglish : MenuId::LanguageChinese)->trigger();
}

// Where the menu bar's items stand once the frame that follows is painted.
QList<QRect> menuBarPlaces(MainWindow* w)
{
    // Pending layout and paint events run first, so actionGeometry reports where the items stand
    // for the new captions rather than where they stood before.
    QApplication::processEvents();
    QList<QRect> places;
    for (QAction* a : w->styledMenuBar->actions())
        places << w->styledMenuBar->actionGeometry(a);
    return places;
}

QString okButtonText()
{
    // A box built after the switch takes its standard button texts from the translation Qt has
    // installed at that moment; joining OK and Cancel with "|" lets one comparison check both.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Ok)->text() + "|" + box.button(QMessageBox::Cancel)->text();
}
}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void everyTextInBothLanguagesAndBackAgain()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The fixture starts in Chinese, so this first switch is a real change of language.
        switchTo(w, true);
        const QStringList english = visibleTexts(w);
        QCOMPARE(f.setting("Lan"), QStringLiteral("EN"));
        QVERIFY(w->menu(MenuId::LanguageEnglish)->isChecked());
        // The current language's item is checked and disabled, so choosing it again is impossible,
        // while the other item stays enabled.
        QVERIFY(!w->menu(MenuId::LanguageEnglish)->isEnabled());
        QVERIFY(!w->menu(MenuId::LanguageChinese)->isChecked());
        QVERIFY(w->menu(MenuId::LanguageChinese)->isEnabled());
        switchTo(w, false);
        const QStringList chinese = visibleTexts(w);
        QCOMPARE(f.setting("Lan"), QStringLiteral("CN"));
        switchTo(w, true);
        // The round trip English, Chinese, English must reproduce every collected text, grid cells
        // included, in the same order.
        QCOMPARE(visibleTexts(w), english);
        // The fixed texts (the grid's cells aside, most of which are empty) are never empty.
        const int fixed = int(MenuId::Count) + 8 + 3 + 8 + 5;
        for (int i = 0; i < fixed; ++i) {
            QVERIFY2(!english[i].isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!chinese[i].isEmpty(), qPrintable(QString::number(i)));
        }
        // Only the two Language items and the height steps read the same in both.
        int same = 0;
        for (int id = 0; id < int(MenuId::Count); ++id)
            same += english[id] == chinese[id];
        // A menu caption left untranslated would raise this count above six.
        QCOMPARE(same, 6);
        // These pin exact caption strings and the Arial face, so any edit to these captions or to
        // the fonts shows up here.
        QCOMPARE(w->headerLabels[29]->caption(), QStringLiteral("Realtive weights"));
        QCOMPARE(w->menu(MenuId::FontLarger)->text(), QStringLiteral("&B. Lager"));
        QCOMPARE(w->headerLabels[1]->fontFace(), QStringLiteral("Arial"));
        QCOMPARE(w->styledMenuBar->font().family(), QStringLiteral("Arial"));
    }

    // The bar lays its items out for the new captions at every switch, not
    // only the first: each stands where a start in that language puts it.
    void theMenuBarLaysItsItemsOutAtEverySwitch()
    {
        QList<QRect> english;
        {
            MainWindowFixture f;
            f.setSetting("Lan", "EN");
            english = menuBarPlaces(f.start());
        }
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QList<QRect> chinese = menuBarPlaces(w);
        // Unless the two languages place the items differently, the comparisons below would prove
        // nothing.
        QVERIFY(chinese != english);
        // Switching four times in alternation shows that the bar lays its items out again on every
        // switch, not only on the first.
        for (const bool toEnglish : {true, false, true, false}) {
            switchTo(w, toEnglish);
            QCOMPARE(menuBarPlaces(w), toEnglish ? english : chinese);
        }
    }

    void captionFollowsTheDocumentState_data()
    {
        QTest::addColumn<QString>("fileName");  // "" untitled
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("startEnglish");  // else Chinese, switched to English and back
        QTest::newRow("untitled") << QString() << false << true;
        QTest::newRow("untitled, modified") << QString() << true << true;
        QTest::newRow("titled") << "doc.zmt" << false << true;
        QTest::newRow("titled, modified") << "doc.zmt" << true << true;
        // A saved file named like the untitled default still has a path, so both rows expect the
        // full path in the title and not the untitled caption.
        QTest::newRow("saved as Untitled.zmt") << "Untitled.zmt" << true << true;
        QTest::newRow("saved as 未命名.zmt") << QStringLiteral("未命名.zmt") << false << true;
        // A nested non-ASCII folder checks that mkpath and Save As handle it and that the title
        // shows the path unchanged.
        QTest::newRow("Chinese folder") << QStringLiteral("项目/质量屋（二）.zmt") << true << true;
        QTest::newRow("Chinese start, untitled, modified") << QString() << true << false;
        QTest::newRow("Chinese start, titled") << "doc.zmt" << false << false;
        QTest::newRow("Chinese start, titled, modified") << "doc.zmt" << true << false;
        QTest::newRow("Chinese start, Chinese folder") << QStringLiteral("项目/质量屋（二）.zmt") << true << false;
    }
    void captionFollowsTheDocumentState()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, modified);
        QFETCH(bool, startEnglish);
        MainWindowFixture f;
        f.setSetting("Lan", startEnglish ? "EN" : "CN");
        MainWindow* w = f.start();
        QString path;
        if (!fileName.isEmpty()) {
            path = f.dir() + "/" + fileName;
            // Save As needs the folder to exist, so nested names such as the Chinese folder rows
            // get their parent folder created here.
            QDir().mkpath(QFileInfo(path).path());
            // The scripted file dialog returns this path when Save As asks, so no real dialog
            // opens.
            f.dialogs->fileAnswers.push_back(path);
            w->menu(MenuId::SaveAs)->trigger();
            QCOMPARE(documentPaths().current(), path);
        }
        if (modified)
            f.typeInto(7, 0, "changed");
        const QString marker = modified ? kModifiedMarker : QString();
        const QString en = path.isEmpty() ? QStringLiteral("Matrix Planner (ZMT  v5.7) - Untitled.zmt")
                                          : "Matrix Planner (ZMT  v5.7) - " + path;
        const QString zh = path.isEmpty() ? QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt")
                                          : QStringLiteral("矩阵规划（ZMT  v5.7）- ") + path;
        const QString first = startEnglish ? en : zh, second = startEnglish ? zh : en;
        QCOMPARE(w->windowTitle(), first + marker);
        // The Save button's state is taken before any switch and must be the same after two
        // switches, so a language change does not mark or clear the document.
        const bool saveEnabled = w->toolbarButton(ToolbarButton::Save)->isEnabled();
        switchTo(w, !startEnglish);
        QCOMPARE(w->windowTitle(), second + marker);
        switchTo(w, startEnglish);
        QCOMPARE(w->windowTitle(), first + marker);
        QCOMPARE(w->toolbarButton(ToolbarButton::Save)->isEnabled(), saveEnabled);
        QCOMPARE(DocumentState::isModified(), modified);
    }

    void typedTextSurvivesTheSwitch()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The box is shown so that it can take focus and receive the simulated key clicks below.
        w->descriptionBox->show();
        // Untouched texts follow the language.
        switchTo(w, true);
        QVERIFY(w->descriptionBox->toPlainText().startsWith("Project name:"));
        QCOMPARE(w->technicalCornerCaption->caption(), QStringLiteral("Technical\r\nRequirements"));
        // Typed ones stay.
        w->descriptionBox->setFocus();
        QTest::keyClicks(w->descriptionBox, "typed");
        const QString typed = w->descriptionBox->toPlainText();
        QVERIFY(typed.contains("typed"));
        // The scripted input dialog answers the rename that the double-click opens; the space in
        // the answer becomes a "\r\n" line break in the caption.
        f.dialogs->inputAnswers.push_back({true, QStringLiteral("Spec items")});
        QTest::mouseDClick(w->customerCornerCaption, Qt::LeftButton);
        QCOMPARE(w->customerCornerCaption->caption(), QStringLiteral("Spec\r\nitems"));
        switchTo(w, false);
        QCOMPARE(w->descriptionBox->toPlainText(), typed);
        QCOMPARE(w->customerCornerCaption->caption(), QStringLiteral("Spec\r\nitems"));
        // The technical caption was never edited, so it still follows the language, unlike the
        // renamed customer caption.
        QCOMPARE(w->technicalCornerCaption->caption(), QStringLiteral("技术\r\n需求"));
        QVERIFY(w->windowTitle().endsWith(kModifiedMarker));

        // Once saved, the file's texts are the texts; a later typed change stays again.
        f.dialogs->fileAnswers.push_back(f.dir() + "/kept.zmt");
        w->menu(MenuId::SaveAs)->trigger();
        switchTo(w, true);
        QCOMPARE(w->descriptionBox->toPlainText(), typed);
        QCOMPARE(w->customerCornerCaption->caption(), QStringLiteral("Spec\r\nitems"));
        QCOMPARE(w->technicalCornerCaption->caption(), QStringLiteral("技术\r\n需求"));  // as saved
        w->descriptionBox->setFocus();
        QTest::keyClicks(w->descriptionBox, "more");
        const QString more = w->descriptionBox->toPlainText();
        switchTo(w, false);
        QCOMPARE(w->descriptionBox->toPlainText(), more);

        // A description the program wrote (a template's) is not the user's: an
        // untitled document shows the template of the language.
        documentPaths().setCurrent({});
        w->descriptionBox->setPlainText(StartPageTexts::descriptionTemplate.text(Language::Chinese));
        switchTo(w, true);
        // The expected template has its "\r\n" breaks replaced by "\n" because the plain text edit
        // gives back its line breaks as "\n".
        QCOMPARE(w->descriptionBox->toPlainText(), Texts::descriptionTemplate.text(Language::English).replace("\r\n", "\n"));
    }

    void statusTextsFollowTheLanguage()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        // A last-save text in the English format is translated at the switch, with its time
        // carried over unchanged.
        features().status.set(StatusPart::LastSave, QStringLiteral("Last time (Manual): 09:07:45"));
        switchTo(w, false);
        QCOMPARE(w->statusBar->text(2), QStringLiteral("最近保存（手动）：09:07:45"));
        // The mirror label shows the same translated text as status part 2.
        QCOMPARE(w->statusMirrorLabels[2]->caption(), QStringLiteral("最近保存（手动）：09:07:45"));
        QCOMPARE(w->statusBar->text(1), QString());
        QCOMPARE(w->statusBar->text(0), QStringLiteral("欢迎使用\"ZMT\"！"));
        features().status.set(StatusPart::LastSave, QStringLiteral("最近保存（自动）：10:00:01"));
        switchTo(w, true);
        QCOMPARE(w->statusBar->text(2), QStringLiteral("Last time (Autosave): 10:00:01"));
        // A text matching neither language's last-save format is left exactly as it was.
        features().status.set(StatusPart::LastSave, QStringLiteral("something else"));
        switchTo(w, false);
        QCOMPARE(w->statusBar->text(2), QStringLiteral("something else"));
    }

    void secondaryWindowsCloseButTheyKeepTheirLanguageUntilThen()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        w->menu(MenuId::ThemeCustom)->trigger();
        QVERIFY(ThemeDialog::isOpen());
        // A top-level child window is registered as the open overview, so
        // CorrelationOverview::isOpen reports it until the switch closes it.
        auto* overview = new QWidget(w, Qt::Window);
        CorrelationOverview::registerOpenWindow(overview);
        switchTo(w, true);
        QVERIFY(!ThemeDialog::isOpen());
        QVERIFY(!CorrelationOverview::isOpen());
        w->menu(MenuId::ThemeCustom)->trigger();
        // Reopened after the switch, the dialog is built in the new language.
        QCOMPARE(ThemeDialog::instance()->windowTitle(), QStringLiteral("Theme customization"));
    }

    void chartsFollowTheCompetitors_data()
    {
        QTest::addColumn<int>("K");
        QTest::newRow("two competitors") << 0;
        QTest::newRow("one competitor") << 1;
    }
    void chartsFollowTheCompetitors()
    {
        QFETCH(int, K);
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(6, 5, K);
        const MatrixLayout m = currentLayout();
        for (bool english : {true, false}) {
            switchTo(w, english);
            // The charts have four categories with two competitors (K = 0) and three with one (K =
            // 1).
            QCOMPARE(w->customerChart->categoryCount(), 4 - K);
            QCOMPARE(w->technicalChart->categoryCount(), 4 - K);
            QCOMPARE(w->technicalChart->title(),
                     english ? QStringLiteral("Technical evaluation") : QStringLiteral("技术评估"));
            QCOMPARE(w->customerChart->title(), english ? QStringLiteral("Customer satisfaction") : QStringLiteral("客户满意度"));
            // The last category, at index 3 - K, carries header label 25's caption, and the first
            // technical label is read from the grid cell at row nC + 9, so the chart labels come
            // from those texts.
            QCOMPARE(w->customerChart->labelAt(3 - K), w->headerLabels[25]->caption());
            QCOMPARE(w->technicalChart->labelAt(0), w->matrixGrid->cellText(m.nC + 9, 0));
        }
    }

    void qtDialogsSpeakTheLanguage()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // At start the Chinese Qt translation is active, so a fresh message box shows Chinese OK
        // and Cancel texts.
        QCOMPARE(okButtonText(), QStringLiteral("确定|取消"));
        switchTo(w, true);
        QCOMPARE(okButtonText(), QStringLiteral("OK|Cancel"));
        switchTo(w, false);
        // After the switch back, Qt's button boxes use the Chinese texts again, with the Yes
        // button's mnemonic as the translation writes it.
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("是(&Y)"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
