#pragma once
#include "core/RecalcCore.h"
#include <QVector>
#include <array>

class Grid;
class Label;
class LineChart;
class QAction;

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

// Validates the whole matrix and recalculates it: the grid's cells and the
// header labels' captions in, cell texts, colours, captions and the charts out.
class Recalculation {
public:
    Recalculation(Grid& grid, const std::array<Label*, 32>& headerLabels, QAction& showChartsItem,
                  LineChart& customerChart, LineChart& technicalChart);
    // On the UI thread.
    void recalculate();
    // The same after an edit, an open or the example: computed on a worker from a
    // snapshot, its window work applied here in order. Runs never overlap.
    void recalculateThreadProc();

private:
    RecalcInput takeSnapshot() const;
    void applyEffects(const RecalcResult& result);

    Grid& m_grid;
    const std::array<Label*, 32>& m_headerLabels;
    QAction& m_showChartsItem;
    LineChart& m_customerChart;
    LineChart& m_technicalChart;
    bool m_running = false;
};
