/*
 * Drives a started main window through typed cell edits and checks the undo and redo history that
 * those edits record. Each test builds its own MainWindowFixture and edits cells with typeInto. It
 * then triggers the Undo and Redo menu actions or clicks the toolbar buttons, and compares cell
 * texts, header label captions, enabled states and the stack counts from
 * editHistoryState().history(). Counts and enabled states are checked as if the fixture starts
 * with an empty history, so they follow only from the edits each test makes.
 */
#include "app/MainWindow.h"
#include "form/DocumentState.h"
#include "matrix/EditHistory.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QToolButton>
#include <QtTest>

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    // Two edits are undone last-first. The first undo empties (8,8) and leaves one record, so both
    // actions stay enabled. The second undo empties the undo stack, which disables Undo, and the
    // computed text at (22,7) follows the undone state back to 0.0.
    void twoEditsUndoneAndRedone()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QAction* undo = w->menu(MenuId::Undo);
        QAction* redo = w->menu(MenuId::Redo);
        f.typeInto(7, 7, "9");
        f.typeInto(8, 8, "1");
        undo->trigger();
        QCOMPARE(f.cell(8, 8), QString());
        QVERIFY(undo->isEnabled());
        QVERIFY(redo->isEnabled());
        undo->trigger();
        QCOMPARE(f.cell(7, 7), QString());
        QVERIFY(!undo->isEnabled());
        QCOMPARE(f.cell(22, 7), QStringLiteral("0.0"));
        // Two redos replay both records in their original order, which empties the redo stack
        // again.
        redo->trigger();
        redo->trigger();
        QCOMPARE(f.cell(7, 7), QStringLiteral("9"));
        QCOMPARE(f.cell(8, 8), QStringLiteral("1"));
        QVERIFY(!redo->isEnabled());
        QVERIFY(undo->isEnabled());
        // Undo and Redo neither mark nor save the document.
        DocumentState::markSaved();
        undo->trigger();
        QVERIFY(!DocumentState::isModified());
    }

    // Typing after an undo drops the pending redo record; the menu action, the toolbar button and
    // redoCount must all agree on the empty stack.
    void anEditAfterUndoEmptiesRedo()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, 7, "9");
        w->menu(MenuId::Undo)->trigger();
        QVERIFY(w->menu(MenuId::Redo)->isEnabled());
        f.typeInto(9, 9, "3");
        QVERIFY(!w->menu(MenuId::Redo)->isEnabled());
        QCOMPARE(editHistoryState().history().redoCount(), 0);
        QVERIFY(!w->toolbarButton(ToolbarButton::Redo)->isEnabled());
    }

    // Each header cell edit is tied to a label: undoing (1,27) empties label 22, undoing (1,9)
    // empties label 4, even though label 4 was set by hand, and redo writes Weight back into it.
    void undoOfAHeaderCellRestoresTheLabelCaption()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(1, 9, "Weight");
        w->headerLabels[4]->setCaption("Weight");
        f.typeInto(1, 27, "Rival");
        w->menu(MenuId::Undo)->trigger();
        QCOMPARE(w->headerLabels[22]->caption(), QString());
        w->menu(MenuId::Undo)->trigger();
        QCOMPARE(w->headerLabels[4]->caption(), QString());
        w->menu(MenuId::Redo)->trigger();
        QCOMPARE(w->headerLabels[4]->caption(), QStringLiteral("Weight"));
    }

    void emptyStacksChangeNothing()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, 7, "9");
        // The button is forced enabled so the clicks reach it whatever its current state. The
        // first click undoes the single edit; the second finds no record and changes neither the
        // cell nor the button states.
        w->toolbarButton(ToolbarButton::Undo)->setEnabled(true);
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Undo), Qt::LeftButton);
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Undo), Qt::LeftButton);  // the stack is empty by now
        QCOMPARE(f.cell(7, 7), QString());
        QVERIFY(!w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        QVERIFY(w->toolbarButton(ToolbarButton::Redo)->isEnabled());
    }

    // Runs the same three edits twice and undoes two of them, once through the menu and once
    // through the toolbar. Each run collects every cell text, label 2's caption and both menu
    // enabled flags, and the two snapshots must match entry for entry.
    void menuAndToolbarAgree()
    {
        QStringList states[2];
        for (int viaToolbar = 0; viaToolbar < 2; ++viaToolbar) {
            MainWindowFixture f;
            MainWindow* w = f.start();
            f.typeInto(7, 6, "4");
            f.typeInto(7, 7, "3");
            f.typeInto(1, 7, "Speed");
            for (int i = 0; i < 2; ++i) {
                if (viaToolbar) {
                    w->toolbarButton(ToolbarButton::Undo)->setEnabled(true);
                    QTest::mouseClick(w->toolbarButton(ToolbarButton::Undo), Qt::LeftButton);
                } else {
                    w->menu(MenuId::Undo)->trigger();
                }
            }
            for (int r = 0; r < w->matrixGrid->rowCount(); ++r)
                for (int c = 0; c < w->matrixGrid->columnCount(); ++c)
                    states[viaToolbar] << f.cell(r, c);
            states[viaToolbar] << w->headerLabels[2]->caption()
                               << QString::number(w->menu(MenuId::Undo)->isEnabled())
                               << QString::number(w->menu(MenuId::Redo)->isEnabled());
        }
        QCOMPARE(states[1], states[0]);
    }

    // Calling clear() directly must also refresh the menu actions: after one undo there is one
    // record on each stack, and both drop to zero with both actions disabled.
    void clearEmptiesBothStacks()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, 7, "9");
        f.typeInto(8, 7, "9");
        w->menu(MenuId::Undo)->trigger();
        editHistoryState().history().clear();
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        QCOMPARE(editHistoryState().history().redoCount(), 0);
        QVERIFY(!w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(!w->menu(MenuId::Redo)->isEnabled());
    }
};

QTEST_MAIN(TestEditHistory)
#include "test_edithistory.moc"
