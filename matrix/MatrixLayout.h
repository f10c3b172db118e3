#pragma once
// Index rules of the main grid's regions (0-based rows and columns) for nC
// customer requirements, nT technical requirements and K = 1 with one
// competitor, 0 with two.

constexpr int kDirectionRow = 0;
constexpr int kHeaderCaptionRow = 1;
constexpr int kFirstHeaderBandRow = 1, kLastHeaderBandRow = 6;
constexpr int kRequirementTextColumn = 0;
constexpr int kFirstHiddenColumn = 1, kLastHiddenColumn = 5;
constexpr int kImportanceColumn = 6;

constexpr int kImportanceLabel = 1;
constexpr int kCompetitorALabel = 22;
constexpr int kCompetitorBLabel = 23;
constexpr int kCustomerTargetLabel = 25;
constexpr int kImprovementRatioLabel = 26;
constexpr int kSalesPointLabel = 27;
constexpr int kAbsoluteWeightLabel = 28;
constexpr int kRelativeWeightLabel = 29;
constexpr int kEvaluationCaptionLabel1 = 30, kEvaluationCaptionLabel2 = 31;

constexpr unsigned kSatisfactionIndexColor = 0x00E080;
constexpr unsigned kEvaluationIndexColor = 0x00FFFF;
constexpr unsigned kStrongRelationColor = 0x0000FF;
constexpr unsigned kModerateRelationColor = 0xFF8800;
constexpr unsigned kWeakRelationColor = 0x606060;
constexpr unsigned kDirectionColor = 0xC080FF;
constexpr unsigned kPositiveCorrelationColor = 0x800000;
constexpr unsigned kNegativeCorrelationColor = 0x0060C0;
constexpr unsigned kMarkTopLastColor = 0x0000FF;

struct MatrixLayout {
    int nC = 15, nT = 20, K = 0;

    constexpr int gridColumnCount() const { return nT + 15 - K; }
    constexpr int gridRowCount() const { return nC + 13 - K; }
    constexpr int technicalColumn(int k) const { return k + 6; }
    constexpr int competitorRatingColumn(int e) const { return nT + 6 + e; }
    constexpr int ownRatingColumn() const { return nT + 9 - K; }
    constexpr int customerTargetColumn() const { return nT + 10 - K; }
    constexpr int improvementRatioColumn() const { return nT + 11 - K; }
    constexpr int salesPointColumn() const { return nT + 12 - K; }
    constexpr int absoluteWeightColumn() const { return nT + 13 - K; }
    constexpr int relativeWeightColumn() const { return nT + 14 - K; }
    constexpr int lastColumn() const { return nT + 14 - K; }

    constexpr int customerRow(int j) const { return j + 6; }
    // The rows and columns that hold a requirement: the row and column commands act on these.
    constexpr bool isCustomerRow(int r) const { return r >= 7 && r <= nC + 6; }
    constexpr bool isTechnicalColumn(int c) const { return c >= 7 && c <= nT + 6; }
    constexpr int technicalAbsoluteWeightRow() const { return nC + 7; }
    constexpr int technicalRelativeWeightRow() const { return nC + 8; }
    constexpr int evaluationRow(int e) const { return nC + 8 + e; }
    constexpr int ownEvaluationRow() const { return nC + 11 - K; }
    constexpr int designTargetRow() const { return nC + 12 - K; }
    constexpr int lastRow() const { return nC + 12 - K; }

    // Slot e = 1 .. 4 - K: A, [B], own product, target.
    constexpr int slotCount() const { return 4 - K; }
    constexpr int satisfactionIndexRow() const { return nC + 7; }
    constexpr int satisfactionIndexColumn(int e) const { return nT + 6 + e; }
    constexpr int evaluationIndexRow(int e) const { return nC + 8 + e; }
    constexpr int evaluationIndexColumn() const { return nT + 7; }
    constexpr int evaluationCaptionColumn() const { return nT + 8; }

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
