#pragma once
// Index rules of the main grid's regions (0-based rows and columns) for nC
// customer requirements, nT technical requirements and K = 1 with one
// competitor, 0 with two.

#include "core/Colorref.h"

// The counts a sheet can hold.
constexpr int kMinCustomerCount = 3, kMaxCustomerCount = 15;
constexpr int kMinTechnicalCount = 3, kMaxTechnicalCount = 20;
// What a missing count (0) becomes.
constexpr int kDefaultCustomerCount = 15, kDefaultTechnicalCount = 20;
// The heights of a new sheet and of a file without them; the range of a typed height.
constexpr int kDefaultRowHeight = 17;
constexpr int kDefaultRoofHeight = 160;
constexpr int kMinRoofHeight = 100, kMaxRoofHeight = 250, kMinRowHeight = 15;

constexpr int kDirectionRow = 0;
constexpr int kHeaderCaptionRow = 1;
constexpr int kFirstHeaderBandRow = 1, kLastHeaderBandRow = 6;
constexpr int kHeaderBandRowCount = kLastHeaderBandRow - kFirstHeaderBandRow + 1;
constexpr int kRequirementTextColumn = 0;
constexpr int kFirstHiddenColumn = 1, kLastHiddenColumn = 5;
constexpr int kImportanceColumn = 6;
// Column 0 is six column units wide and the hidden columns none, so every
// column c from the importance column on starts c units from the grid's left.
constexpr int kRequirementTextColumnUnits = 6;

// Header labels 1 .. 29 stand over one grid column each, 30 and 31 over the
// evaluation captions; 2 .. 24 are renamed by double click.
constexpr int kImportanceLabel = 1;
constexpr int kFirstTechnicalLabel = 2, kLastTechnicalLabel = 21;
constexpr int kLastEditableLabel = 24;
constexpr int kLastColumnLabel = 29;
constexpr int kCompetitorALabel = 22;
constexpr int kCompetitorBLabel = 23;
constexpr int kCustomerTargetLabel = 25;
constexpr int kImprovementRatioLabel = 26;
constexpr int kSalesPointLabel = 27;
constexpr int kAbsoluteWeightLabel = 28;
constexpr int kRelativeWeightLabel = 29;
constexpr int kEvaluationCaptionLabel1 = 30, kEvaluationCaptionLabel2 = 31;

// The colours the matrix gives its cells, roof cells and marks.
constexpr Colorref kSatisfactionIndexColor = 0x00E080;
constexpr Colorref kEvaluationIndexColor = 0x00FFFF;
constexpr Colorref kStrongRelationColor = 0x0000FF;
constexpr Colorref kModerateRelationColor = 0xFF8800;
constexpr Colorref kWeakRelationColor = 0x606060;
constexpr Colorref kDirectionColor = 0xC080FF;
constexpr Colorref kPositiveCorrelationColor = 0x800000;
constexpr Colorref kNegativeCorrelationColor = 0x0060C0;
constexpr Colorref kMarkTopLastColor = 0x0000FF;

struct MatrixLayout {
    int nC = 15, nT = 20, K = 0;

    constexpr int gridColumnCount() const { return nT + 15 - K; }
    constexpr int gridRowCount() const { return nC + 13 - K; }

    // Columns, left to right: the requirement texts (0), hidden columns,
    // importance (6), the technical requirements, the ratings A, [B], own and
    // target, the improvement ratio, the sales point and the two weights.
    constexpr int technicalColumn(int k) const { return k + 6; }
    // The technical requirement k of a technical column.
    constexpr int technicalOfColumn(int c) const { return c - 6; }
    constexpr int firstTechnicalColumn() const { return 7; }
    constexpr int lastTechnicalColumn() const { return nT + 6; }
    constexpr int competitorRatingColumn(int e) const { return nT + 6 + e; }
    constexpr int firstRatingColumn() const { return nT + 7; }
    constexpr int ownRatingColumn() const { return nT + 9 - K; }
    constexpr int customerTargetColumn() const { return nT + 10 - K; }
    constexpr int lastRatingColumn() const { return nT + 10 - K; }
    constexpr int improvementRatioColumn() const { return nT + 11 - K; }
    constexpr int salesPointColumn() const { return nT + 12 - K; }
    constexpr int absoluteWeightColumn() const { return nT + 13 - K; }
    constexpr int relativeWeightColumn() const { return nT + 14 - K; }
    constexpr int lastColumn() const { return nT + 14 - K; }

    // Rows, top to bottom: the directions (0), the header band (1-6), the
    // customer requirements, the technical weights (absolute, relative), the
    // evaluations A, [B], own and target.
    constexpr int customerRow(int j) const { return j + 6; }
    constexpr int firstCustomerRow() const { return 7; }
    constexpr int lastCustomerRow() const { return nC + 6; }
    constexpr int technicalAbsoluteWeightRow() const { return nC + 7; }
    constexpr int technicalRelativeWeightRow() const { return nC + 8; }
    constexpr int evaluationRow(int e) const { return nC + 8 + e; }
    constexpr int firstEvaluationRow() const { return nC + 9; }
    constexpr int ownEvaluationRow() const { return nC + 11 - K; }
    constexpr int designTargetRow() const { return nC + 12 - K; }
    constexpr int lastRow() const { return nC + 12 - K; }

    // Slot e = 1 .. 4 - K: A, [B], own product, target.
    constexpr int slotCount() const { return 4 - K; }
    constexpr int competitorCount() const { return 2 - K; }
    // The companies A, [B] and own: their names stand in column 0 of their
    // evaluation rows and in header labels 22 .. 24 - K.
    constexpr int companyCount() const { return 3 - K; }
    constexpr int companyLabel(int e) const { return 21 + e; }
    constexpr int companyOfLabel(int n) const { return n - 21; }
    constexpr int lastCompanyLabel() const { return 24 - K; }
    constexpr int companyNameRow(int e) const { return evaluationRow(e); }
    constexpr int satisfactionIndexRow() const { return nC + 7; }
    constexpr int satisfactionIndexColumn(int e) const { return nT + 6 + e; }
    constexpr int evaluationIndexRow(int e) const { return nC + 8 + e; }
    constexpr int evaluationIndexColumn() const { return nT + 7; }
    constexpr int evaluationCaptionColumn() const { return nT + 8; }
    // The customer satisfaction caption, under the satisfaction indices.
    constexpr int satisfactionCaptionRow() const { return nC + 8; }
    constexpr int satisfactionCaptionColumn() const { return nT + 7; }

    // Row 0 right of the directions: "+" and its legend, "-" and its legend.
    constexpr int positiveSymbolColumn() const { return nT + 7; }
    constexpr int positiveLegendColumn() const { return nT + 8; }
    constexpr int positiveLegendLastColumn() const { return nT + 10 - K; }
    constexpr int negativeSymbolColumn() const { return nT + 11 - K; }
    constexpr int negativeLegendColumn() const { return nT + 12 - K; }
    constexpr int negativeLegendLastColumn() const { return nT + 14 - K; }

    // Under the improvement ratios: the weight scale caption (two rows) and
    // the relationship legend, strength i = 1 (strong), 2, 3 (weak), with its
    // colour swatch to the left.
    constexpr int weightScaleRow() const { return nC + 7; }
    constexpr int legendColumn() const { return nT + 11 - K; }
    constexpr int relationshipLegendRow(int i) const { return nC + 8 + i; }
    constexpr int relationshipSwatchColumn() const { return nT + 10 - K; }
    // The merged column between the evaluation captions and the swatches.
    constexpr int evaluationGapColumn() const { return nT + 9 - K; }
    // The read-only block of the gap, the swatches and the legend ends at
    // nT + 11 with either number of competitors: with one it reaches a column
    // further into the merged legend texts.
    constexpr int legendBlockLastColumn() const { return nT + 11; }

    // Regions: the rows and columns that hold a requirement (the row and
    // column commands act on these), and the cells of each kind of input.
    constexpr bool isCustomerRow(int r) const { return r >= 7 && r <= nC + 6; }
    constexpr bool isTechnicalColumn(int c) const { return c >= 7 && c <= nT + 6; }
    constexpr bool isRatingColumn(int c) const { return c >= firstRatingColumn() && c <= lastRatingColumn(); }
    constexpr bool isEvaluationRow(int r) const { return r >= firstEvaluationRow() && r <= lastRow(); }
    constexpr bool isRelationshipCell(int r, int c) const { return isCustomerRow(r) && isTechnicalColumn(c); }
    constexpr bool isImportanceCell(int r, int c) const { return isCustomerRow(r) && c == kImportanceColumn; }
    constexpr bool isRatingCell(int r, int c) const { return isCustomerRow(r) && isRatingColumn(c); }
    constexpr bool isDirectionCell(int r, int c) const { return r == kDirectionRow && isTechnicalColumn(c); }
    constexpr bool isEvaluationCell(int r, int c) const { return isEvaluationRow(r) && isTechnicalColumn(c); }
    // The sales point column below the header band, the merged legend cells included.
    constexpr bool isSalesPointColumnCell(int r, int c) const
    {
        return r >= 7 && r <= lastRow() && c == salesPointColumn();
    }
    // Column 0 of the evaluation rows of A, [B] and own: the company names.
    constexpr bool isCompanyNameCell(int r, int c) const
    {
        return c == kRequirementTextColumn && r >= firstEvaluationRow() && r <= ownEvaluationRow();
    }
    constexpr bool isCompetitorNameCell(int r, int c) const
    {
        return c == kRequirementTextColumn && r >= firstEvaluationRow() && r < ownEvaluationRow();
    }
    constexpr bool isOwnCompanyNameCell(int r, int c) const
    {
        return c == kRequirementTextColumn && r == ownEvaluationRow();
    }

    // Cells the language, font and theme passes write beside the regions.
    // The weight scale caption spans two rows.
    constexpr int weightScaleLastRow() const { return nC + 8; }
    // The design-target row takes the background from the swatch column on;
    // with one competitor that row holds the weak swatch, so from the legend on.
    constexpr int designTargetLegendColumn() const { return K == 0 ? relationshipSwatchColumn() : legendColumn(); }

    // The grid column of header label n.
    constexpr int headerLabelColumn(int n) const
    {
        if (n <= 21)
            return n + 5;
        if (n <= 24 - K)
            return n - 15 + nT;
        return n - 15 + nT - K;
    }
};

// The largest sheet: its grid is the one the window is built for.
constexpr MatrixLayout kLargestLayout{kMaxCustomerCount, kMaxTechnicalCount, 0};
constexpr int kMaxGridRows = kLargestLayout.gridRowCount();
constexpr int kMaxGridColumns = kLargestLayout.gridColumnCount();

// Roof cell number m of the pair (a, a + d), counted diagonal by diagonal.
constexpr int roofCellIndex(int nT, int a, int d)
{
    int m = 0;
    for (int i = 1; i < d; ++i)
        m += nT - i;
    return m + a;
}

constexpr int roofCellCount(int nT)
{
    return nT > 1 ? nT * (nT - 1) / 2 : 0;
}

constexpr int kMaxRoofCells = roofCellCount(kMaxTechnicalCount);

// The tag of roof cell m.
constexpr int roofCellTag(int m)
{
    return 99 + m;
}

// Header label of technical requirement k; its caption is the requirement's name.
constexpr int technicalLabel(int k)
{
    return k + 1;
}

// The pair (a, a + d) of roof cell m.
struct RoofPair {
    int a = 0, d = 0;
    constexpr bool contains(int k) const { return a == k || a + d == k; }
};

// Calls f(m, pair) for every roof cell in roofCellIndex order: the bottom row
// of the roof (d = 1) first, each row from left to right.
template <typename F>
constexpr void forEachRoofPair(int nT, F f)
{
    int m = 0;
    for (int d = 1; d <= nT - 1; ++d)
        for (int a = 1; a <= nT - d; ++a)
            f(++m, RoofPair{a, d});
}

constexpr RoofPair roofPairOf(int nT, int m)
{
    RoofPair found;
    forEachRoofPair(nT, [&](int i, RoofPair p) {
        if (i == m)
            found = p;
    });
    return found;
}

// Header labels carry the tags 1 .. kHeaderLabelCount.
constexpr int kHeaderLabelCount = kEvaluationCaptionLabel2;
