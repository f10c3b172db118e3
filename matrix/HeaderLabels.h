#pragma once

#include <array>

class AnalysisMarkLook;
class Grid;
class Label;
class MatrixSheet;
class QAction;
class QMenu;
class ShapeBox;

// What the user does with header labels 1 to 31: a left click selects the
// label's grid column, hovering shows its caption or an input hint, a right
// click opens the Edit menu on the label's column and a double click renames
// a technical requirement (labels 2 to 21) or a company (22 to 24).
// n is the label's number, which is also its tag.
class HeaderLabels {
public:
    HeaderLabels(Grid& grid, const std::array<Label*, 32>& labels, const std::array<ShapeBox*, 9>& markLines,
                 QAction& markColumnItem, QMenu& editMenu, MatrixSheet& sheet, AnalysisMarkLook& marks);
    // Wires the labels' mouse signals to the handlers below.
    void install();

    void selectColumn(int n);       // n = 1..29
    void onLeftButtonDown(int n);   // n = 1..29
    void onMouseMove(int n);        // n = 1..31
    void onRightButtonDown(int n);  // n = 2..24
    void onDoubleClick(int n);      // n = 2..24

private:
    Grid& m_grid;
    const std::array<Label*, 32>& m_labels;
    const std::array<ShapeBox*, 9>& m_markLines;
    QAction& m_markColumnItem;
    QMenu& m_editMenu;
    MatrixSheet& m_sheet;
    AnalysisMarkLook& m_marks;
};
