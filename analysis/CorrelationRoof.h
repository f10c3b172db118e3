#pragma once
#include "core/Colorref.h"
#include <QObject>
#include <QString>
#include <array>

class Canvas;
class CellLayer;
class Grid;
class Label;
class LineChart;
class MatrixSheet;
class QAction;
class QCheckBox;
class QWidget;
class RoofCell;

// The roof marking mode, held only by the three check boxes left of the roof.
enum class MarkMode { None, Positive, Negative, Clear };

// Marking correlations in the roof and reading them back: the three mode
// boxes, a left click on a cell to mark or clear it, and, while View > Mark
// correlation is checked, the right button held on a marked cell to show its
// two requirements.
class CorrelationRoof : public QObject {
public:
    // The header labels name the technical requirements and show a pair;
    // the window's area, the roof canvas, the grid and the charts are where a
    // right-button release ends the showing; the sheet hides its mark lines
    // before a roof cell acts.
    CorrelationRoof(const std::array<QCheckBox*, 3>& markModeBoxes, const std::array<Label*, 3>& markModeCaptions,
                    const std::array<Label*, 32>& headerLabels, QAction& markCorrelationItem, CellLayer& roofCellLayer,
                    Canvas& roofCanvas, QWidget& client, Grid& matrixGrid, LineChart& customerChart,
                    LineChart& technicalChart, MatrixSheet& sheet);

    // Wires the mode boxes, the roof cells and the right-button releases elsewhere.
    void install();

    MarkMode markMode() const;

    void onMarkModeBoxClicked(int box);  // 1 Positive, 2 Negative, 3 Clear
    void onCellLeftButtonDown(RoofCell* cell);
    void onCellMouseMove(RoofCell* cell);
    void onCellRightButtonDown(RoofCell* cell);
    void onCellRightButtonUp();
    void onRightButtonUpElsewhere();
    void onMarkCorrelationCommand();

    // Every technical header label back to white with black text.
    void resetHeaderLook();

private:
    bool viewOn() const;
    QString technicalName(int k) const;
    void highlight(int k, Colorref mark);

    const std::array<QCheckBox*, 3>& m_markModeBoxes;
    const std::array<Label*, 3>& m_markModeCaptions;
    const std::array<Label*, 32>& m_headerLabels;
    QAction& m_markCorrelationItem;
    CellLayer& m_roofCellLayer;
    Canvas& m_roofCanvas;
    QWidget& m_client;
    Grid& m_matrixGrid;
    LineChart& m_customerChart;
    LineChart& m_technicalChart;
    MatrixSheet& m_sheet;
};
