/*
 * Exercises how the matrix grid reacts to typing, the Delete key, mouse clicks and menus in a
 * started main window. Each test starts a MainWindowFixture, acts through its typeInto, pressKey
 * and clickCell helpers, and then checks a mix of outputs. These are computed cell texts, cell
 * colours, the window title, toolbar and menu states, edit history counts, balloon tip texts and
 * the eight mark lines drawn around the current row and column. Named columns come from kSheet, so
 * these checks depend on the fixture's sheet having the sizes kSheet was built with.
 */
#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "matrix/EditHistory.h"
#include "matrix/GridInteraction.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "platform/BalloonTip.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

namespace {
// Used only to look up named columns such as the sales point or own rating column; its three
// values have to match the started sheet or every looked-up column would be off.
const MatrixLayout kSheet{15, 20, 0};

// True only when all four row lines (indices 1, 2, 5 and 6) are visible; a single hidden one makes
// it false.
bool rowLinesShown(MainWindow* w)
{
    return w->markLines[1]->isVisible() && w->markLines[2]->isVisible() && w->markLines[5]->isVisible()
           && w->markLines[6]->isVisible();
}

// The column counterpart of rowLinesShown, over indices 3, 4, 7 and 8.
bool columnLinesShown(MainWindow* w)
{
    return w->markLines[3]->isVisible() && w->markLines[4]->isVisible() && w->markLines[7]->isVisible()
           && w->markLines[8]->isVisible();
}
}  // namespace

class TestGridInteraction : public QObject {
    Q_OBJECT
private slots:
    // Four edits on row 7 give four undo records and recompute the derived cells. The expected
    // texts line up with 5 × 9 = 45.0 in the weight row, 5 / 4 = 1.250 for the improvement ratio,
    // 5 × 1.25 = 6.25 shown as 6.3 and 4 / 5 = 0.800 for the satisfaction index.
    void anEditRecalculatesMarksModifiedAndRecords()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, 6, "5");
        f.typeInto(7, 7, "9");
        f.typeInto(7, kSheet.ownRatingColumn(), "4");
        f.typeInto(7, kSheet.customerTargetColumn(), "5");
        QCOMPARE(f.cell(7, 6), QStringLiteral("5.0"));
        QCOMPARE(f.cell(22, 7), QStringLiteral("45.0"));
        QCOMPARE(f.cell(23, 7), QStringLiteral("1.000"));
        QCOMPARE(f.cell(7, kSheet.improvementRatioColumn()), QStringLiteral("1.250"));
        QCOMPARE(f.cell(7, kSheet.absoluteWeightColumn()), QStringLiteral("6.3"));
        QCOMPARE(f.cell(22, kSheet.satisfactionIndexColumn(3)), QStringLiteral("0.800"));
        // A relationship of 9 paints its cell in the strong relation colour.
        QCOMPARE(w->matrixGrid->cellBackground(7, 7), Colorref(kStrongRelationColor));
        // The trailing asterisk on the default file name is the modified marker.
        QVERIFY(w->windowTitle().endsWith(QStringLiteral("未命名.zmt*")));
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QVERIFY(w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        QVERIFY(!w->toolbarButton(ToolbarButton::Redo)->isEnabled());
        QCOMPARE(editHistoryState().history().undoCount(), 4);
        QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（计算）：0秒"));
        QVERIFY(w->isEnabled());
        QVERIFY(!w->busyBar->isVisible());
        // Selecting chart category 2 reports the same 0.8 that the grid shows, and sheetResults
        // holds the own company figure as 80.0.
        w->customerChart->setCurrentCategory(2);
        QCOMPARE(w->customerChart->categoryValue(), 0.8);
        QCOMPARE(sheetResults().figures().customerOwn, 80.0f);
        QVERIFY(f.dialogs->shown.isEmpty());
    }

    // Retyping the text a cell already holds adds no second record, and a document marked saved
    // stays unmodified with Save disabled.
    void theSameTextAgainDoesNothing()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, 7, "9");
        DocumentState::markSaved();
        f.typeInto(7, 7, "9");
        QCOMPARE(editHistoryState().history().undoCount(), 1);
        QVERIFY(!DocumentState::isModified());
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
    }

    // Typing 7 into the relationship cell (8,7) is refused: one message box owned by the window,
    // the cell emptied, and the weight left at 15.0 from 5 × 3. The refused edit still counts as a
    // record, so undoCount is 3, and one undo leaves (8,7) empty and (7,7) at 3.
    void aRefusedEditRestoresTheCellAndStillRecords()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.typeInto(7, 6, "5");
        f.typeInto(7, 7, "3");
        f.typeInto(8, 7, "7");
        QCOMPARE(f.dialogs->shown.size(), 1);
        const auto& shown = f.dialogs->shown.first();
        QCOMPARE(shown.text, QStringLiteral("请输入数字： ‘1‘，’3‘或’9'"));
        QCOMPARE(shown.title, QStringLiteral("信息："));
        QCOMPARE(shown.style, 16);
        QCOMPARE(shown.owner, static_cast<QWidget*>(w));
        QCOMPARE(f.cell(8, 7), QString());
        QCOMPARE(f.cell(22, 7), QStringLiteral("15.0"));
        QCOMPARE(editHistoryState().history().undoCount(), 3);
        w->menu(MenuId::Undo)->trigger();
        QCOMPARE(f.cell(8, 7), QString());
        QCOMPARE(f.cell(7, 7), QStringLiteral("3"));
        // Bad input anywhere never reaches an undefined conversion.
        f.typeInto(7, 6, "1e999");
        // The overflowing input is refused as well, keeping the earlier 5.0 and adding a second
        // box.
        QCOMPARE(f.cell(7, 6), QStringLiteral("5.0"));
        QCOMPARE(f.dialogs->shown.size(), 2);
    }

    // Each row gives a cell, the text placed there first, the text expected after Delete, whether
    // the document ends modified and how many records Delete adds. A sales point at 1.5 resets to
    // 1.0 with one record, while one already at 1.0 adds none. The read-only weight cell keeps 0.0
    // and leaves the document unmodified.
    void deleteKey_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("records");
        QTest::newRow("relationship") << 7 << 7 << "9" << "" << true << 1;
        QTest::newRow("sales point 1.5") << 7 << kSheet.salesPointColumn() << "1.5" << "1.0" << true << 1;
        QTest::newRow("sales point 1.0") << 7 << kSheet.salesPointColumn() << "1.0" << "1.0" << true << 0;
        QTest::newRow("empty cell") << 8 << 8 << "" << "" << true << 0;
        QTest::newRow("read-only weight") << 22 << 7 << "" << "0.0" << false << 0;
    }
    void deleteKey()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, modified);
        QFETCH(int, records);
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Nothing is typed for an empty or a 1.0 start, 1.0 being what an untouched sales point
        // cell holds; for the weight row a relationship of 1 is typed instead so the row holds
        // computed text.
        if (!before.isEmpty() && before != "1.0")
            f.typeInto(row, column, before);
        else if (row == 22)
            f.typeInto(7, 7, "1");  // gives the weight row its computed texts
        DocumentState::markSaved();
        // Records are counted from base because the setup typing may already have added one.
        const int base = editHistoryState().history().undoCount();
        f.pressKey(row, column, Qt::Key_Delete);
        QCOMPARE(f.cell(row, column), after);
        QCOMPARE(DocumentState::isModified(), modified);
        QCOMPARE(editHistoryState().history().undoCount() - base, records);
        // A recorded Delete repaints the cell background with 0xFFFFFF, and one undo brings back
        // the text that was there before.
        if (records == 1) {
            QCOMPARE(w->matrixGrid->cellBackground(row, column), Colorref(0xFFFFFF));
            w->menu(MenuId::Undo)->trigger();
            QCOMPARE(f.cell(row, column), before);
        }
    }

    // The texts are written straight into the grid, so there is no history to begin with. Deleting
    // the caption cell (1,27) then also empties label 22 and the name cell (24,0), and marks the
    // document modified without adding an undo record.
    void deleteOnCompetitorCaptionEmptiesLabelAndNameCell()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        w->headerLabels[22]->setCaption("Rival");
        w->matrixGrid->setCellText(1, 27, "Rival");
        w->matrixGrid->setCellText(24, 0, "Rival");
        f.pressKey(1, 27, Qt::Key_Delete);
        QCOMPARE(w->headerLabels[22]->caption(), QString());
        QCOMPARE(f.cell(1, 27), QString());
        QCOMPARE(f.cell(24, 0), QString());
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        QVERIFY(DocumentState::isModified());
    }

    void clickHintsAndMarkLines()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        Grid* g = w->matrixGrid;
        // The row height and column unit are the pixel sizes used to derive the expected line
        // positions and tip rectangles.
        const int row = sheetState().rowHeight(), unit = sheetState().columnUnit(), top = g->y();

        f.clickCell(1, 0);
        QVERIFY(rowLinesShown(w));
        QVERIFY(!columnLinesShown(w));
        QCOMPARE(w->markLines[1]->y(), top + row);
        QCOMPARE(w->markLines[2]->y(), top + 7 * row);
        QCOMPARE(w->markLines[5]->height(), 6 * row + 1);
        QCOMPARE(w->balloonTip->wholeText(), QStringLiteral("双击可修改"));
        QCOMPARE(w->cellPositionBox->text(), QStringLiteral("1/0"));

        // After 3 is typed at (7,8), clicking that cell shows the 1/3/9 tip over its rectangle and
        // the column lines one pixel left of x + 8 * unit. The lower row line moves to top + 8 *
        // row.
        f.typeInto(7, 8, "3");
        f.clickCell(7, 8);
        QCOMPARE(w->balloonTip->rectText(QRect(8 * unit, 7 * row, unit, row)), QStringLiteral("1/3/9"));
        QCOMPARE(g->currentCellTextColor(), Colorref(0xFFFFFF));
        QVERIFY(columnLinesShown(w));
        QCOMPARE(w->markLines[3]->x(), g->x() + 8 * unit - 1);
        QCOMPARE(w->markLines[2]->y(), top + 8 * row);

        f.clickCell(22, 6);  // the merged importance cell under the customer rows
        QVERIFY(columnLinesShown(w));
        QVERIFY(!rowLinesShown(w));

        // Clicking (9,9) sets the current text colour to the theme line colour and turns
        // companyNamesFromHeaders on; clicking the name cell (24,0) turns it off and tips that
        // cell.
        f.clickCell(9, 9);
        QCOMPARE(g->currentCellTextColor(), themeColors().line);
        QVERIFY(selection().companyNamesFromHeaders());
        f.clickCell(24, 0);
        QVERIFY(!selection().companyNamesFromHeaders());
        QCOMPARE(w->balloonTip->rectText(QRect(0, 24 * row, 6 * unit, row)), QStringLiteral("竞争对手"));

        // With both mark menu items unchecked, a click shows no lines at all.
        w->menu(MenuId::MarkRow)->setChecked(false);
        w->menu(MenuId::MarkColumn)->setChecked(false);
        f.clickCell(9, 9);
        QVERIFY(!rowLinesShown(w));
        QVERIFY(!columnLinesShown(w));
    }

    // A menu takes no focus from the grid: opened and closed again, by its keys or as the Edit pop-up,
    // and also while a cell is being edited, it leaves the frame; a click into another control does not.
    void markLinesSurviveMenus()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        Grid* g = w->matrixGrid;
        QMenu* view = w->popup(MenuId::View);
        const auto activate = [w] {
            // The offscreen platform leaves a closed menu's window active.
            w->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        };
        // Waits for the menu to appear, closes it with Escape, and flushes pending events so the
        // focus change has settled before the next check.
        const auto closeWithEscape = [](QMenu* menu) {
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            QApplication::processEvents();
        };
        activate();
        f.clickCell(9, 9);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        QVERIFY(rowLinesShown(w) && columnLinesShown(w));

        // Alt+V opens the View menu from the main window.
        QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
        closeWithEscape(view);
        QVERIFY(rowLinesShown(w) && columnLinesShown(w));
        activate();
        QVERIFY(rowLinesShown(w) && columnLinesShown(w));

        // A right click on the cell opens the Edit pop-up.
        f.clickCell(9, 9, Qt::RightButton);
        closeWithEscape(w->popup(MenuId::Edit));
        QVERIFY(rowLinesShown(w) && columnLinesShown(w));
        activate();

        // Typing 3 opens an in-place editor. Opening and closing View from inside it keeps both
        // the lines and the edit, and Return then commits 3 to (9,9).
        QTest::keyClicks(g, "3");
        QVERIFY(g->activeEditor());
        QTest::keyClick(g->activeEditor(), Qt::Key_V, Qt::AltModifier);
        closeWithEscape(view);
        activate();
        QVERIFY(rowLinesShown(w) && columnLinesShown(w));
        QVERIFY(g->isEditing());
        QTest::keyClick(g->activeEditor(), Qt::Key_Return);
        QCOMPARE(f.cell(9, 9), QStringLiteral("3"));

        // View > Mark entire row chosen by its keys takes the row lines only.
        QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_H);
        QTRY_VERIFY(!view->isVisible());
        activate();
        QVERIFY(!w->menu(MenuId::MarkRow)->isChecked());
        QVERIFY(!w->markLines[1]->isVisible() && !w->markLines[2]->isVisible());
        QVERIFY(columnLinesShown(w));

        // The menu bar keeps the focus after Escape; a click from there into another control is a loss.
        QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
        closeWithEscape(view);
        activate();
        QVERIFY(columnLinesShown(w));
        // Clicking the autosave interval box moves focus out of the grid, which hides the column
        // lines.
        QTest::mouseClick(w->autosaveIntervalBox, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->autosaveIntervalBox));
        QVERIFY(!columnLinesShown(w));
    }

    // After a rebuild with 10, 12, 1, the company name rows sit at 19 and 20, and each shows its
    // own tip text.
    void companyHintsWithOneCompetitor()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(10, 12, 1);
        const int row = sheetState().rowHeight(), unit = sheetState().columnUnit();
        f.clickCell(19, 0);
        QCOMPARE(w->balloonTip->rectText(QRect(0, 19 * row, 6 * unit, row)), QStringLiteral("竞争对手"));
        f.clickCell(20, 0);
        QCOMPARE(w->balloonTip->rectText(QRect(0, 20 * row, 6 * unit, row)), QStringLiteral("贵公司"));
    }
};

QTEST_MAIN(TestGridInteraction)
#include "test_gridinteraction.moc"
