/*
 * Checks the grid geometry that MatrixLayout derives from its three arguments, and the free
 * functions that number the roof cells. Table-driven slots feed QFETCH rows into single
 * assertions, while the other slots compare named rows, columns and header-label columns with
 * fixed expected positions, so any change to the layout's formulas shows here as a changed number.
 */
#include "matrix/MatrixLayout.h"
#include <QtTest>

class TestMatrixLayout : public QObject {
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // The expected counts fit rows = nC + 13 − K and columns = nT + 15 − K: 15 + 13 = 28 rows
        // and 20 + 15 = 35 columns, each one less when K is 1.
        QTest::newRow("largest") << 15 << 20 << 0 << 28 << 35;
        QTest::newRow("largest one competitor") << 15 << 20 << 1 << 27 << 34;
        QTest::newRow("smallest") << 3 << 3 << 0 << 16 << 18;
        QTest::newRow("one by one") << 1 << 1 << 1 << 13 << 15;
    }
    void counts()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const MatrixLayout m{nC, nT, K};
        QCOMPARE(m.gridRowCount(), rows);
        QCOMPARE(m.gridColumnCount(), columns);
        // lastRow and lastColumn must stay one below the counts, as indices into a grid of that
        // size.
        QCOMPARE(m.lastRow(), rows - 1);
        QCOMPARE(m.lastColumn(), columns - 1);
    }

    void namedColumnsAndRows()
    {
        const MatrixLayout two{15, 20, 0};
        QCOMPARE(two.ownRatingColumn(), 29);
        QCOMPARE(two.customerTargetColumn(), 30);
        QCOMPARE(two.salesPointColumn(), 32);
        // The relative-weight column is the last column (35 − 1) and the design-target row the
        // last row (28 − 1); with K at 1 the named positions move one step left or up.
        QCOMPARE(two.relativeWeightColumn(), 34);
        QCOMPARE(two.ownEvaluationRow(), 26);
        QCOMPARE(two.designTargetRow(), 27);
        const MatrixLayout one{10, 12, 1};
        QCOMPARE(one.competitorRatingColumn(1), 19);
        QCOMPARE(one.ownRatingColumn(), 20);
        QCOMPARE(one.salesPointColumn(), 23);
        QCOMPARE(one.ownEvaluationRow(), 20);
        QCOMPARE(one.designTargetRow(), 21);
    }

    void headerLabelColumns_data()
    {
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("column");
        // Label numbers are fixed slots while their columns shift with nT and K: with 20 and 0
        // each label sits five columns on, but with 3 and 1 label 29 lands on 16, the last of 17
        // columns.
        QTest::newRow("importance") << 20 << 0 << 1 << 6;
        QTest::newRow("technical 1") << 20 << 0 << 2 << 7;
        QTest::newRow("technical 20") << 20 << 0 << 21 << 26;
        QTest::newRow("competitor A") << 20 << 0 << 22 << 27;
        QTest::newRow("own, two competitors") << 20 << 0 << 24 << 29;
        QTest::newRow("target, two competitors") << 20 << 0 << 25 << 30;
        QTest::newRow("relative weight") << 20 << 0 << 29 << 34;
        // With K at 1, label 23 takes the own-rating column, nT + 8 = 20 for nT 12.
        QTest::newRow("own, one competitor") << 12 << 1 << 23 << 20;
        QTest::newRow("target, one competitor") << 10 << 1 << 25 << 19;
        QTest::newRow("relative weight, one competitor") << 3 << 1 << 29 << 16;
    }
    void headerLabelColumns()
    {
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, label);
        QFETCH(int, column);
        QCOMPARE((MatrixLayout{15, nT, K}.headerLabelColumn(label)), column);
    }

    void roofCellNumbering()
    {
        // Pairs are counted by distance d first, then by start a: with 20 there are 19 pairs at
        // distance 1, so (a 1, d 2) is 20, and the single pair at distance 19 is 190, which is 20
        // × 19 / 2.
        QCOMPARE(roofCellIndex(20, 1, 1), 1);
        QCOMPARE(roofCellIndex(20, 19, 1), 19);
        QCOMPARE(roofCellIndex(20, 1, 2), 20);
        QCOMPARE(roofCellIndex(20, 1, 19), 190);
        QCOMPARE(roofCellIndex(3, 2, 1), 2);
        QCOMPARE(roofCellIndex(3, 1, 2), 3);
        // A single column has no pair, so its roof is empty.
        QCOMPARE(roofCellCount(1), 0);
        // Every pair gets a distinct number from 1 to the count, in loop order.
        for (int nT = 2; nT <= 20; ++nT) {
            // Each distance adds nT − d pairs, so the final count must equal roofCellCount, the
            // sum 1 + … + (nT − 1).
            int expected = 0;
            for (int d = 1; d < nT; ++d)
                for (int a = 1; a <= nT - d; ++a)
                    QCOMPARE(roofCellIndex(nT, a, d), ++expected);
            QCOMPARE(expected, roofCellCount(nT));
        }
    }
};

// The layout needs no widgets, so the test runs without creating an application object.
QTEST_APPLESS_MAIN(TestMatrixLayout)
#include "test_matrixlayout.moc"
