#pragma once
#include <array>

class Grid;
class Label;
class QAction;

// The look of the Mark top 3 / Mark last 3 weight marks: the marked texts in
// the weight columns and rows, on the technical labels and the two items.
class AnalysisMarkLook {
public:
    AnalysisMarkLook(QAction& markTopThreeItem, QAction& markLastThreeItem, Grid& grid,
                     const std::array<Label*, 32>& headerLabels);
    // Both items unchecked, and every mark's text back in the theme's colours.
    void clearMarks();
    void clearMarksThreadProc();

private:
    QAction& m_markTopThreeItem;
    QAction& m_markLastThreeItem;
    Grid& m_grid;
    const std::array<Label*, 32>& m_headerLabels;
};
