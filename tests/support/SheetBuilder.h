#pragma once
// Sheets for tests and benchmarks: the recalculation's input with the
// positions of its regions, and a full matrix of valid input. Core only.
#include "core/MatrixLayout.h"
#include "core/RecalcCore.h"
#include <QString>
#include <QStringList>

// Writes a full matrix with every input cell valid through set(row, column,
// text): importances 1..10, the relations 9, 3, 1 and empty, ratings and
// evaluations 1..5, sales points 1.0 and 1.5, alternating directions.
template <typename Set>
void fillValidMatrix(const MatrixLayout& m, Set set)
{
    const char* relations[] = {"9", "3", "1", ""};
    for (int j = 1; j <= m.nC; ++j) {
        const int r = m.customerRow(j);
        set(r, kImportanceColumn, QString::number(1 + j % 10));
        for (int k = 1; k <= m.nT; ++k)
            set(r, m.technicalColumn(k), QString::fromLatin1(relations[(j * 7 + k * 3) % 4]));
        for (int e = 1; e <= m.slotCount(); ++e)
            set(r, m.competitorRatingColumn(e), QString::number(1 + (j + e) % 5));
        set(r, m.salesPointColumn(), j % 3 ? QStringLiteral("1.0") : QStringLiteral("1.5"));
    }
    for (int k = 1; k <= m.nT; ++k) {
        set(kDirectionRow, m.technicalColumn(k), k % 2 ? QStringLiteral("+") : QStringLiteral("-"));
        for (int e = 1; e <= m.slotCount(); ++e)
            set(m.evaluationRow(e), m.technicalColumn(k), QString::number(1 + (k + e) % 5));
    }
}

struct SheetCell {
    int r, c;
};

// A snapshot of a sheet with the positions of its regions. Sales points start
// as the template's "1.0", everything else empty.
class Sheet {
public:
    // K = 1 with one competitor, 0 with two.
    Sheet(int customers, int technical, int k)
        : nC(customers), nT(technical), K(k)
    {
        in.nC = nC;
        in.nT = nT;
        in.K = K;
        in.rowCount = nC + 13 - K;
        in.columnCount = nT + 15 - K;
        in.cells.resize(in.rowCount * in.columnCount);
        in.language = Language::English;
        for (int j = 1; j <= nC; ++j)
            set(salesPoint(j), "1.0");
    }

    SheetCell relation(int j, int k) const { return {j + 6, k + 6}; }
    SheetCell importance(int j) const { return {j + 6, 6}; }
    SheetCell rating(int j, int e) const { return {j + 6, nT + 6 + e}; }
    SheetCell salesPoint(int j) const { return {j + 6, nT + 12 - K}; }
    SheetCell ratio(int j) const { return {j + 6, nT + 11 - K}; }
    SheetCell absoluteWeight(int j) const { return {j + 6, nT + 13 - K}; }
    SheetCell relativeWeight(int j) const { return {j + 6, nT + 14 - K}; }
    SheetCell direction(int k) const { return {0, k + 6}; }
    SheetCell evaluation(int e, int k) const { return {nC + 8 + e, k + 6}; }
    SheetCell technicalAbsolute(int k) const { return {nC + 7, k + 6}; }
    SheetCell technicalRelative(int k) const { return {nC + 8, k + 6}; }
    SheetCell satisfactionIndex(int e) const { return {nC + 7, nT + 6 + e}; }
    SheetCell evaluationIndex(int e) const { return {nC + 8 + e, nT + 7}; }
    SheetCell name(int e) const { return {nC + 8 + e, 0}; }

    void set(SheetCell cell, const QString& text) { in.cells[cell.r * in.columnCount + cell.c] = text; }
    // One text per column or slot of the row, "" for empty.
    void relations(int j, const QStringList& texts)
    {
        for (int k = 1; k <= texts.size(); ++k)
            set(relation(j, k), texts[k - 1]);
    }
    void ratings(int j, const QStringList& texts)
    {
        for (int e = 1; e <= texts.size(); ++e)
            set(rating(j, e), texts[e - 1]);
    }
    void evaluations(int e, const QStringList& texts)
    {
        for (int k = 1; k <= texts.size(); ++k)
            set(evaluation(e, k), texts[k - 1]);
    }

    // Every cell region a run derives from the input.
    bool isOutput(SheetCell cell) const
    {
        for (int j = 1; j <= nC; ++j)
            for (SheetCell o : {ratio(j), absoluteWeight(j), relativeWeight(j)})
                if (o.r == cell.r && o.c == cell.c)
                    return true;
        if (cell.r == nC + 7 || cell.r == nC + 8)
            return true;
        return cell.c == nT + 7 && cell.r > nC + 8;
    }

    // Every input cell valid, as fillValidMatrix writes it.
    void fillValid()
    {
        fillValidMatrix(MatrixLayout{nC, nT, K}, [this](int r, int c, const QString& text) { set({r, c}, text); });
    }

    RecalcResult run() const { return computeRecalculation(in); }

    // The grid texts after the run's cell writes.
    QString textAfter(const RecalcResult& result, SheetCell cell) const
    {
        QString text = in.cell(cell.r, cell.c);
        for (const RecalcEffect& e : result.effects)
            if (e.kind == RecalcEffect::SetCellText && e.row == cell.r && e.column == cell.c)
                text = e.text;
        return text;
    }

    const int nC, nT, K;
    RecalcInput in;
};
