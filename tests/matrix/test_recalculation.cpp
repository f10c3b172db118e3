/*
 * Drives a MainWindowFixture through typed edits and checks what the recalculation leaves in the
 * charts, the stored comparison figures, the grid cells and the message dialogs. Each slot starts
 * its own fixture, so captions and figures set in one slot do not reach another.
 */
#include "app/Features.h"
#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QtTest>

// The run as the window shows it; the arithmetic itself is covered by the core's tests.
class TestRecalculation : public QObject {
    Q_OBJECT
private slots:
    void chartsFollowDisplayChart()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Charts are switched off before any edit, so the recalculation must fill them while they
        // stay hidden; the value check below proves the data is there anyway.
        w->menu(MenuId::ShowCharts)->setChecked(false);
        f.typeInto(7, 6, "2");
        f.typeInto(7, 27, "5");
        QVERIFY(w->customerChart->isHidden());
        QVERIFY(w->technicalChart->isHidden());
        w->customerChart->setCurrentCategory(0);
        QCOMPARE(w->customerChart->categoryValue(), 1.0);
        QCOMPARE(sheetResults().figures().customerA, 100.0f);
        // Once the menu is checked again, a recalculation shows the customer chart.
        w->menu(MenuId::ShowCharts)->setChecked(true);
        w->features().recalculation.recalculate();
        QVERIFY(!w->customerChart->isHidden());
    }

    void oneCompetitorLeavesTheBFiguresAlone()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Rows then number 4 + 13 − 1 = 16, so row 13 holds the competitor caption and row 14, the
        // own-evaluation row, the own caption.
        f.rebuild(4, 5, 1);
        ComparisonFigures figures = sheetResults().figures();
        // B figures get marked values before the edit, so the test can see that a one-competitor
        // run leaves them untouched.
        figures.customerB = 42;
        figures.technicalB = 43;
        sheetResults().setFigures(figures);
        w->headerLabels[22]->setCaption("Rival");
        w->headerLabels[23]->setCaption("Us");
        f.typeInto(7, 6, "3");
        QCOMPARE(f.cell(13, 0), QStringLiteral("Rival"));
        QCOMPARE(f.cell(14, 0), QStringLiteral("Us"));
        // Three categories: the one competitor, the own side and the target.
        QCOMPARE(w->customerChart->categoryCount(), 3);
        QCOMPARE(w->technicalChart->categoryCount(), 3);
        QCOMPARE(w->customerChart->labelAt(1), QStringLiteral("Us"));
        QCOMPARE(w->customerChart->labelAt(2), QStringLiteral("客户目标"));
        QCOMPARE(w->technicalChart->labelAt(2), QStringLiteral("改进目标"));
        QCOMPARE(sheetResults().figures().customerB, 42.0f);
        QCOMPARE(sheetResults().figures().technicalB, 43.0f);
    }

    void everyBadSalesPointIsReportedAndRestored()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const int sp = MatrixLayout{15, 20, 0}.salesPointColumn();
        f.typeInto(7, 6, "5");
        // setCellText writes straight into the grid, so these sales points are checked only when
        // the typed edit at (7, 7) starts a recalculation.
        w->matrixGrid->setCellText(8, sp, "2");
        // “1.20” is rejected although it equals 1.2, so the check goes by text, not by value.
        w->matrixGrid->setCellText(9, sp, "1.20");
        f.typeInto(7, 7, "9");
        QCOMPARE(f.dialogs->messageTexts(),
                 (QStringList{QStringLiteral("请输入数字：‘1’, ‘1.2’或‘1.5’"), QStringLiteral("请输入数字：‘1’, ‘1.2’或‘1.5’")}));
        // Both get the edited cell's earlier text, and the weights are still worked out.
        QCOMPARE(f.cell(8, sp), QString());
        QCOMPARE(f.cell(9, sp), QString());
        // Row 22 still gets its figure after both messages, so the run carries on past the
        // rejected cells.
        QCOMPARE(f.cell(22, 7), QStringLiteral("45.0"));
    }
};

// QTEST_MAIN creates the application that the window needs.
QTEST_MAIN(TestRecalculation)
#include "test_recalculation.moc"
