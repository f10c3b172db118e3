/*
 * Tests the quick input window, which enters a name for every customer requirement row and every
 * technical requirement column at once. Its layout is sized by the group with more boxes. One
 * empty box refuses the whole entry. A full entry writes grid cells and header labels with no undo
 * step but as a change to save. Pasted line breaks become blanks that survive a save and reopen.
 * Changing the sheet, editing a cell or switching language closes the window, including while a
 * cell edit is ending.
 */
#include "app/MainWindow.h"
#include "documents/DocumentFile.h"
#include "documents/FileCommands.h"
#include "documents/QuickInputDialog.h"
#include "form/DocumentState.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/System.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QuickInputWindow* openQuickInput(MainWindow* w)
{
    w->menu(MenuId::QuickInput)->trigger();
    return QuickInputDialog::window();
}

// Gives each box a distinct non-empty name, 客户1… and 技术1…, so entered values can be traced back to
// their box.
void fillAll(QuickInputWindow* q)
{
    for (int j = 0; j < q->customerNameBoxes.size(); ++j)
        q->customerNameBoxes[j]->setText(QStringLiteral("客户%1").arg(j + 1));
    for (int k = 0; k < q->technicalNameBoxes.size(); ++k)
        q->technicalNameBoxes[k]->setText(QStringLiteral("技术%1").arg(k + 1));
}

}  // namespace

class TestQuickInput : public QObject {
    Q_OBJECT
private slots:
    // Each group is 18 plus 25 per box, so 3 boxes give 93 and 20 give 518. The Enter button sits
    // 8 below the taller group (518 + 8 = 526), and the window is 52 taller than that (578).
    void sizedByTheTallerGroup_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("customerHeight");
        QTest::addColumn<int>("technicalHeight");
        QTest::addColumn<int>("enterTop");
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("3 x 20") << 3 << 20 << 93 << 518 << 526 << 578;
        QTest::newRow("15 x 3") << 15 << 3 << 393 << 93 << 401 << 453;
        QTest::newRow("equal counts") << 7 << 7 << 193 << 193 << 201 << 253;
    }
    void sizedByTheTallerGroup()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, customerHeight);
        QFETCH(int, technicalHeight);
        QFETCH(int, enterTop);
        QFETCH(int, windowHeight);
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(nC, nT, 0);
        QuickInputWindow* q = openQuickInput(w);
        QVERIFY(q);
        QCOMPARE(q->windowTitle(), QStringLiteral("快速输入"));
        QCOMPARE(q->customerGroup->title(), QStringLiteral("客户需求"));
        QCOMPARE(q->enterButton->text(), QStringLiteral("输入"));
        QCOMPARE(q->customerNameBoxes.size(), nC);
        QCOMPARE(q->technicalNameBoxes.size(), nT);
        // Customer box tags start at 10 and technical ones at 200, so the last tags are nC + 9 and
        // nT + 199.
        QCOMPARE(q->customerNameBoxes.last()->property("tag").toInt(), nC + 9);
        QCOMPARE(q->technicalNameBoxes.last()->property("tag").toInt(), nT + 199);
        QCOMPARE(q->technicalNameBoxes.last()->y(), 18 + 25 * (nT - 1));
        QCOMPARE(q->customerGroup->height(), customerHeight);
        QCOMPARE(q->technicalGroup->height(), technicalHeight);
        QCOMPARE(q->enterButton->y(), enterTop);
        QCOMPARE(q->height(), windowHeight);
        QCOMPARE(q->width(), 500);
        // Centred across the fixture's 1920-pixel-wide screen: (1920 - 500) / 2 = 710.
        QCOMPARE(q->x(), (1920 - 500) / 2);
    }

    void anEmptyBoxWritesNothing()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QuickInputWindow* q = openQuickInput(w);
        QVERIFY(q);
        // With no rebuild, the default sheet has 15 customer and 20 technical requirements.
        QCOMPARE(q->customerNameBoxes.size(), 15);
        QCOMPARE(q->technicalNameBoxes.size(), 20);
        fillAll(q);
        q->technicalNameBoxes[19]->clear();
        // One empty box refuses the whole entry. A message owned by the quick input window
        // appears, the window stays open with its text, and nothing is written or marked modified.
        QTest::mouseClick(q->enterButton, Qt::LeftButton);
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("数据不完整！")});
        QCOMPARE(f.dialogs->shown.last().owner, q);
        QCOMPARE(f.dialogs->shown.last().title, QStringLiteral("信息："));
        QVERIFY(QuickInputDialog::isOpen());
        QCOMPARE(q->customerNameBoxes[0]->text(), QStringLiteral("客户1"));
        QCOMPARE(f.cell(7, 0), QString());
        QCOMPARE(w->headerLabels[2]->caption(), QString());
        QVERIFY(!DocumentState::isModified());
    }

    void enterWritesEveryNameThenUndoAndExit()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(4, 6, 1);
        QuickInputWindow* q = openQuickInput(w);
        QVERIFY(q);
        QCOMPARE(q->customerNameBoxes.size(), 4);
        QCOMPARE(q->technicalNameBoxes.size(), 6);
        fillAll(q);
        // A box holding only a blank is not empty and is entered as it is.
        q->customerNameBoxes[1]->setText(" ");  // blanks count as a name
        QTest::mouseClick(q->enterButton, Qt::LeftButton);
        // A full entry closes the window through the event loop, hence the wait.
        QTRY_VERIFY(!QuickInputDialog::isOpen());
        QVERIFY(f.dialogs->shown.isEmpty());
        // Customer box j goes to cell (7 + j, 0), and technical box k goes to header label k + 2
        // and cell (1, 7 + k). For example, the third technical name lands in label 4 and column
        // 9.
        QCOMPARE(f.cell(7, 0), QStringLiteral("客户1"));
        QCOMPARE(f.cell(8, 0), QStringLiteral(" "));
        QCOMPARE(f.cell(10, 0), QStringLiteral("客户4"));
        QCOMPARE(w->headerLabels[4]->caption(), QStringLiteral("技术3"));
        QCOMPARE(f.cell(1, 9), QStringLiteral("技术3"));
        QCOMPARE(w->headerLabels[7]->caption(), QStringLiteral("技术6"));
        QCOMPARE(f.cell(1, 12), QStringLiteral("技术6"));

        // No undo step, and the names count as a change to save.
        QVERIFY(!w->menu(MenuId::Undo)->isEnabled());
        w->menu(MenuId::Undo)->trigger();
        QCOMPARE(f.cell(7, 0), QStringLiteral("客户1"));
        QVERIFY(DocumentState::isModified());
        bool ended = false;
        // The exit handler only records whether the program would end, so Exit can be tried
        // without quitting the test.
        setExitProgramHandler([&] { ended = true; });
        // Cancel answers the save question; that the question is asked at all shows the entered
        // names left the document modified.
        f.dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
        w->menu(MenuId::Exit)->trigger();
        // The handler is restored before the checks, so a failing check cannot leave it set.
        setExitProgramHandler({});
        QVERIFY(!ended);
        QCOMPARE(f.dialogs->messageTexts().last(), QStringLiteral("是否保存修改？"));
    }

    // A pasted name with line breaks is entered as the file will hold it,
    // so reopening the saved document shows the same names.
    void lineBreaksBecomeBlanks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("entered");
        // CR LF becomes two blanks, and a lone CR or LF becomes one.
        QTest::newRow("CR LF") << "Front\r\nwheel" << "Front  wheel";
        QTest::newRow("LF") << "Front\nwheel" << "Front wheel";
        QTest::newRow("CR") << "Front\rwheel" << "Front wheel";
        QTest::newRow("at both ends") << "\r\nFront wheel\n" << "  Front wheel ";
        QTest::newRow("only a break") << "\n" << " ";
    }
    void lineBreaksBecomeBlanks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, entered);
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(3, 3, 0);
        QuickInputWindow* q = openQuickInput(w);
        QVERIFY(q);
        QCOMPARE(q->customerNameBoxes.size(), 3);
        QCOMPARE(q->technicalNameBoxes.size(), 3);
        fillAll(q);
        for (QLineEdit* box : {q->customerNameBoxes[1], q->technicalNameBoxes[2]}) {
            box->clear();
            QGuiApplication::clipboard()->setText(pasted);
            // Pasting through the clipboard keeps the breaks in the line edit, as the comparison
            // right after checks.
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), pasted);
        }
        QTest::mouseClick(q->enterButton, Qt::LeftButton);
        QTRY_VERIFY(!QuickInputDialog::isOpen());
        auto names = [&] {
            // The second customer box lands in cell (8, 0), and the third technical box lands in
            // header label 4 and cell (1, 9).
            return QStringList{f.cell(8, 0), w->headerLabels[4]->caption(), f.cell(1, 9)};
        };
        const QStringList shown{entered, entered, entered};
        QCOMPARE(names(), shown);

        const QString path = f.dir() + "/names.zmt";
        // The document is written and reopened, and the names must read the same after loading.
        // The untouched first customer name shows the rest of the sheet came back too.
        documentPaths().setSaveTarget(path);
        QVERIFY(features().documentFile.write());
        QVERIFY(features().fileCommands.openDocument(path));
        QCOMPARE(names(), shown);
        QCOMPARE(f.cell(7, 0), QStringLiteral("客户1"));
    }

    void closedByTheCommandsThatChangeTheSheet()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QuickInputWindow* q = openQuickInput(w);
        QVERIFY(q);
        QCOMPARE(q->customerNameBoxes.size(), 15);
        q->customerNameBoxes[0]->setText("kept");
        // Triggering the command again raises the same window instead of making a second one.
        w->menu(MenuId::QuickInput)->trigger();
        QCOMPARE(QuickInputDialog::window(), q);  // a second command raises the open window
        // Rebuilding the sheet, typing into a cell and switching language each close the window.
        f.rebuild(5, 5, 0);
        QVERIFY(!QuickInputDialog::isOpen());
        openQuickInput(w);
        f.typeInto(7, 6, "3");
        QVERIFY(!QuickInputDialog::isOpen());
        openQuickInput(w);
        w->menu(MenuId::LanguageEnglish)->trigger();
        QVERIFY(!QuickInputDialog::isOpen());
        QCOMPARE(openQuickInput(w)->technicalGroup->title(), QStringLiteral("Technical Requirements"));
    }

    // Opened while a cell is being edited: taking the focus ends the edit, which
    // closes the window again while it is being given the focus.
    void openedDuringACellEdit()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QVERIFY(f.startEditing(7, 6, QStringLiteral("3")));
        // A QPointer is used because the window deletes itself; the wait ends once it is gone.
        QPointer<QuickInputWindow> q = openQuickInput(w);
        QVERIFY(q);
        QVERIFY(QTest::qWaitFor([&] { return q.isNull(); }));
        QVERIFY(!w->matrixGrid->isEditing());
        // The edit that the focus change ended was committed, and the grid shows 3 as 3.0.
        QCOMPARE(f.cell(7, 6), QStringLiteral("3.0"));
    }
};

QTEST_MAIN(TestQuickInput)
#include "test_quickinput.moc"
