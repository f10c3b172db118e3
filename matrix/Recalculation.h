#pragma once
#include "core/RecalcCore.h"
#include <QVector>

// What the last recalculation found, written by its effects (and emptied by
// the layout build): the figures the comparison window shows, and each
// technical column's sum of relationships. Read when needed, never followed.
class SheetResults {
public:
    const ComparisonFigures& figures() const { return m_figures; }
    void setFigures(const ComparisonFigures& figures) { m_figures = figures; }
    const QVector<int>& relationColumnSums() const { return m_relationColumnSums; }
    void setRelationColumnSums(const QVector<int>& sums) { m_relationColumnSums = sums; }

private:
    ComparisonFigures m_figures;
    QVector<int> m_relationColumnSums = QVector<int>(20, 0);
};
SheetResults& sheetResults();

namespace MatrixSheet {
// Validates the whole matrix and recalculates it, on the UI thread.
void recalculate();
// The same after an edit, an open or the example: computed on a worker from a
// snapshot, its window work applied here in order. Runs never overlap.
void recalculateThreadProc();
bool isRecalculating();
}
