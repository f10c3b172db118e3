/*
 * Checks MatrixLayout's grid arithmetic against hand-worked positions for layouts built from nC,
 * nT and K. It covers the total row and column counts, named rows and columns, the column each
 * header label goes to, which region each cell falls in, legend and side cells, and the numbering
 * of roof cells. Most cases are data-driven at the smallest and largest counts, once with K=0 and
 * once with K=1. The inverse helpers are checked by round trip, and the constants for the largest
 * sheet are compared with a 15 x 20, K=0 layout.
 */
#include "core/MatrixLayout.h"
#include <QtTest>

class TestMatrixLayout : public QObject {
    Q_OBJECT
private slots:
    // The rows fit rows = nC + 13 - K and columns = nT + 15 - K; for example, 3, 3, 0 gives 16 and
    // 18.
    void counts_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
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
        // lastRow and lastColumn must be one less than the counts, since indices start at 0.
        QCOMPARE(m.gridRowCount(), rows);
        QCOMPARE(m.gridColumnCount(), columns);
        QCOMPARE(m.lastRow(), rows - 1);
        QCOMPARE(m.lastColumn(), columns - 1);
    }

    void namedColumnsAndRows()
    {
        // In the 15 x 20, K=0 layout, the relative-weight column 34 is the last column and the
        // design-target row 27 is the last row.
        const MatrixLayout two{15, 20, 0};
        QCOMPARE(two.ownRatingColumn(), 29);
        QCOMPARE(two.customerTargetColumn(), 30);
        QCOMPARE(two.salesPointColumn(), 32);
        QCOMPARE(two.relativeWeightColumn(), 34);
        QCOMPARE(two.ownEvaluationRow(), 26);
        QCOMPARE(two.designTargetRow(), 27);
        // With nT=12, the columns after 6 run to 18, so competitor 1 sits at 19 and the own rating
        // at 20.
        const MatrixLayout one{10, 12, 1};
        QCOMPARE(one.competitorRatingColumn(1), 19);
        QCOMPARE(one.ownRatingColumn(), 20);
        QCOMPARE(one.salesPointColumn(), 23);
        QCOMPARE(one.ownEvaluationRow(), 20);
        QCOMPARE(one.designTargetRow(), 21);
    }

    // The rows fit column = label + 5 - (20 - nT) - K; for example, label 25 with nT=10 and K=1
    // gives 25 + 5 - 10 - 1 = 19.
    void headerLabelColumns_data()
    {
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("column");
        QTest::newRow("importance") << 20 << 0 << 1 << 6;
        QTest::newRow("technical 1") << 20 << 0 << 2 << 7;
        QTest::newRow("technical 20") << 20 << 0 << 21 << 26;
        QTest::newRow("competitor A") << 20 << 0 << 22 << 27;
        QTest::newRow("own, two competitors") << 20 << 0 << 24 << 29;
        QTest::newRow("target, two competitors") << 20 << 0 << 25 << 30;
        QTest::newRow("relative weight") << 20 << 0 << 29 << 34;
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
        // nC is fixed at 15, because only nT and K vary in these rows.
        QCOMPARE((MatrixLayout{15, nT, K}.headerLabelColumn(label)), column);
    }

    // Every region test against positions worked out by hand on the sheet's
    // drawing, for both competitor counts at the smallest and largest counts.
    void regions_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("region");
        // Each case names the single region a cell should be in, or "" for none; the rows check
        // both sides of each boundary.
        const struct {
            int nC, nT, K, r, c;
            const char* region;
        } cases[] = {
            // 15 x 20, two competitors: 28 rows, 35 columns.
            {15, 20, 0, 7, 7, "relationship"}, {15, 20, 0, 21, 26, "relationship"},
            {15, 20, 0, 6, 7, ""}, {15, 20, 0, 22, 7, ""},
            {15, 20, 0, 7, 6, "importance"}, {15, 20, 0, 21, 6, "importance"}, {15, 20, 0, 22, 6, ""},
            {15, 20, 0, 7, 27, "rating"}, {15, 20, 0, 21, 30, "rating"}, {15, 20, 0, 7, 31, ""},
            {15, 20, 0, 0, 7, "direction"}, {15, 20, 0, 0, 26, "direction"}, {15, 20, 0, 0, 27, ""},
            {15, 20, 0, 0, 6, ""},
            {15, 20, 0, 24, 7, "evaluation"}, {15, 20, 0, 27, 26, "evaluation"}, {15, 20, 0, 23, 7, ""},
            {15, 20, 0, 7, 32, "sales point"}, {15, 20, 0, 27, 32, "sales point"}, {15, 20, 0, 6, 32, ""},
            {15, 20, 0, 24, 0, "competitor name"}, {15, 20, 0, 25, 0, "competitor name"},
            {15, 20, 0, 26, 0, "own name"}, {15, 20, 0, 27, 0, ""}, {15, 20, 0, 23, 0, ""},
            // 15 x 20, one competitor: 27 rows, 34 columns.
            {15, 20, 1, 21, 26, "relationship"}, {15, 20, 1, 7, 27, "rating"}, {15, 20, 1, 7, 29, "rating"},
            {15, 20, 1, 7, 30, ""}, {15, 20, 1, 7, 31, "sales point"}, {15, 20, 1, 26, 31, "sales point"},
            {15, 20, 1, 7, 32, ""}, {15, 20, 1, 24, 7, "evaluation"}, {15, 20, 1, 26, 26, "evaluation"},
            {15, 20, 1, 24, 0, "competitor name"}, {15, 20, 1, 25, 0, "own name"}, {15, 20, 1, 26, 0, ""},
            // 3 x 3, two competitors: 16 rows, 18 columns.
            {3, 3, 0, 7, 7, "relationship"}, {3, 3, 0, 9, 9, "relationship"}, {3, 3, 0, 9, 10, "rating"},
            {3, 3, 0, 10, 9, ""}, {3, 3, 0, 9, 6, "importance"}, {3, 3, 0, 10, 6, ""},
            {3, 3, 0, 7, 13, "rating"}, {3, 3, 0, 7, 14, ""}, {3, 3, 0, 7, 15, "sales point"},
            {3, 3, 0, 15, 15, "sales point"}, {3, 3, 0, 0, 9, "direction"}, {3, 3, 0, 0, 10, ""},
            {3, 3, 0, 12, 7, "evaluation"}, {3, 3, 0, 15, 9, "evaluation"}, {3, 3, 0, 11, 9, ""},
            {3, 3, 0, 12, 0, "competitor name"}, {3, 3, 0, 13, 0, "competitor name"},
            {3, 3, 0, 14, 0, "own name"}, {3, 3, 0, 15, 0, ""},
            // 3 x 3, one competitor: 15 rows, 17 columns.
            {3, 3, 1, 7, 12, "rating"}, {3, 3, 1, 7, 13, ""}, {3, 3, 1, 7, 14, "sales point"},
            {3, 3, 1, 14, 14, "sales point"}, {3, 3, 1, 14, 9, "evaluation"}, {3, 3, 1, 12, 0, "competitor name"},
            {3, 3, 1, 13, 0, "own name"}, {3, 3, 1, 14, 0, ""},
        };
        // Tags such as "15 x 20 K=0 (7,7)" name the failing cell.
        for (const auto& t : cases)
            QTest::addRow("%d x %d K=%d (%d,%d)", t.nC, t.nT, t.K, t.r, t.c)
                << t.nC << t.nT << t.K << t.r << t.c << QString::fromLatin1(t.region);
    }
    void regions()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(QString, region);
        // Collects every region that claims the cell. Joining the names makes a cell claimed by
        // two regions fail as "a, b".
        const MatrixLayout m{nC, nT, K};
        QStringList found;
        if (m.isRelationshipCell(r, c))
            found << "relationship";
        if (m.isImportanceCell(r, c))
            found << "importance";
        if (m.isRatingCell(r, c))
            found << "rating";
        if (m.isDirectionCell(r, c))
            found << "direction";
        if (m.isEvaluationCell(r, c))
            found << "evaluation";
        if (m.isSalesPointColumnCell(r, c))
            found << "sales point";
        if (m.isCompetitorNameCell(r, c))
            found << "competitor name";
        if (m.isOwnCompanyNameCell(r, c))
            found << "own name";
        QCOMPARE(found.join(", "), region);
        // The combined company-name check must agree with the two name regions, competitor and
        // own.
        QCOMPARE(m.isCompanyNameCell(r, c), region.endsWith("name"));
    }

    // The special cells at the four corner cases of the counts.
    void specialCells_data()
    {
        // Each row lists, in the order of the vector built below, the 15 expected results for one
        // of the four corner layouts.
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<QVector<int>>("expected");
        // ratio, legend, swatch, gap, + legend end, - symbol, - legend,
        // satisfaction caption row, weight scale row, legend row 3, own label, own name row,
        // weight scale last row, - legend end, read-only legend block end
        QTest::newRow("15 x 20 K=0") << 15 << 20 << 0
                                     << QVector<int>{31, 31, 30, 29, 30, 31, 32, 23, 22, 26, 24, 26, 23, 34, 31};
        QTest::newRow("15 x 20 K=1") << 15 << 20 << 1
                                     << QVector<int>{30, 30, 29, 28, 29, 30, 31, 23, 22, 26, 23, 25, 23, 33, 31};
        QTest::newRow("3 x 3 K=0") << 3 << 3 << 0
                                   << QVector<int>{14, 14, 13, 12, 13, 14, 15, 11, 10, 14, 24, 14, 11, 17, 14};
        QTest::newRow("3 x 3 K=1") << 3 << 3 << 1
                                   << QVector<int>{13, 13, 12, 11, 12, 13, 14, 11, 10, 14, 23, 13, 11, 16, 14};
    }
    void specialCells()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(QVector<int>, expected);
        const MatrixLayout m{nC, nT, K};
        // The order here must match the order of the expected vectors row by row.
        const QVector<int> actual{m.improvementRatioColumn(), m.legendColumn(), m.relationshipSwatchColumn(),
                                  m.evaluationGapColumn(), m.positiveLegendLastColumn(), m.negativeSymbolColumn(),
                                  m.negativeLegendColumn(), m.satisfactionCaptionRow(), m.weightScaleRow(),
                                  m.relationshipLegendRow(3), m.companyLabel(m.companyCount()),
                                  m.companyNameRow(m.companyCount()), m.weightScaleLastRow(),
                                  m.negativeLegendLastColumn(), m.legendBlockLastColumn()};
        QCOMPARE(actual, expected);
        // lastCompanyLabel is the label of the highest-numbered company.
        QCOMPARE(m.lastCompanyLabel(), m.companyLabel(m.companyCount()));
        // The last company's name row is the own-evaluation row; in 15 x 20, K=0 both are 26.
        QCOMPARE(m.companyNameRow(m.companyCount()), m.ownEvaluationRow());
        // The inverse rules give back the requirement and the company.
        for (int k = 1; k <= nT; ++k)
            QCOMPARE(m.technicalOfColumn(m.technicalColumn(k)), k);
        for (int e = 1; e <= m.companyCount(); ++e)
            QCOMPARE(m.companyOfLabel(m.companyLabel(e)), e);
    }

    // Cells beside the regions that the language, font and theme passes write.
    void sideCells_data()
    {
        // Both values are the same for both K at a given size: 23 and 30 at 15 x 20, and 11 and 13
        // at 3 x 3.
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<QVector<int>>("expected");
        // weight scale last row, design-target legend column
        QTest::newRow("15 x 20 K=0") << 15 << 20 << 0 << QVector<int>{23, 30};
        QTest::newRow("15 x 20 K=1") << 15 << 20 << 1 << QVector<int>{23, 30};
        QTest::newRow("3 x 3 K=0") << 3 << 3 << 0 << QVector<int>{11, 13};
        QTest::newRow("3 x 3 K=1") << 3 << 3 << 1 << QVector<int>{11, 13};
    }
    // The loop checks only the legend rows, 1 to 3, that fall on the design-target row.
    void sideCells()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(QVector<int>, expected);
        const MatrixLayout m{nC, nT, K};
        const QVector<int> actual{m.weightScaleLastRow(), m.designTargetLegendColumn()};
        QCOMPARE(actual, expected);
        // The background band of the design-target row never covers a swatch.
        for (int i = 1; i <= 3; ++i)
            if (m.relationshipLegendRow(i) == m.designTargetRow())
                QVERIFY(m.designTargetLegendColumn() > m.relationshipSwatchColumn());
    }

    // The constants must match the largest layout's 28 x 35 grid, and 190 = 20 * 19 / 2 roof
    // cells.
    void largestSheet()
    {
        QCOMPARE(kMaxGridRows, 28);
        QCOMPARE(kMaxGridColumns, 35);
        QCOMPARE(kMaxRoofCells, 190);
        QCOMPARE(technicalLabel(kMaxTechnicalCount), kLastTechnicalLabel);
        QCOMPARE(kLargestLayout.lastCompanyLabel(), kLastEditableLabel);
        QCOMPARE(kHeaderLabelCount, 31);
    }

    // Cells are numbered with d as the outer loop and a as the inner. For nT=20, d=1 takes numbers
    // 1 to 19, so (1, 2) gets 20.
    void roofCellNumbering()
    {
        QCOMPARE(roofCellIndex(20, 1, 1), 1);
        QCOMPARE(roofCellIndex(20, 19, 1), 19);
        QCOMPARE(roofCellIndex(20, 1, 2), 20);
        QCOMPARE(roofCellIndex(20, 1, 19), 190);
        QCOMPARE(roofCellIndex(3, 2, 1), 2);
        QCOMPARE(roofCellIndex(3, 1, 2), 3);
        // A single column has no pairs, so its count is 0.
        QCOMPARE(roofCellCount(1), 0);
        // The tag is the index plus 99: 1 gives 100 and 190 gives 289.
        QCOMPARE(roofCellTag(1), 100);
        QCOMPARE(roofCellTag(190), 289);
        // Every pair gets a distinct number from 1 to the count, in loop order.
        for (int nT = 2; nT <= 20; ++nT) {
            // For every nT from 2 to 20, the numbers must run without gaps from 1 up to
            // roofCellCount(nT).
            int expected = 0;
            for (int d = 1; d < nT; ++d)
                for (int a = 1; a <= nT - d; ++a)
                    QCOMPARE(roofCellIndex(nT, a, d), ++expected);
            QCOMPARE(expected, roofCellCount(nT));
        }
    }
};

QTEST_APPLESS_MAIN(TestMatrixLayout)
#include "test_matrixlayout.moc"
