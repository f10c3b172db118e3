#pragma once

class MainForm;
class RoofCell;

// The roof marking mode, held only by the three check boxes left of the roof.
enum class MarkMode { None, Positive, Negative, Clear };

// Marking correlations in the roof and reading them back: the three mode
// boxes, a left click on a cell to mark or clear it, and, while View > Mark
// correlation is checked, the right button held on a marked cell to show its
// two requirements.
namespace CorrelationRoof {
// Wires the mode boxes, the roof cells and the right-button releases elsewhere.
void install(MainForm* w);

MarkMode markMode();

void onMarkModeBoxClicked(MainForm* w, int box);  // 1 Positive, 2 Negative, 3 Clear
void onCellLeftButtonDown(RoofCell* cell);
void onCellMouseMove(RoofCell* cell);
void onCellRightButtonDown(RoofCell* cell);
void onCellRightButtonUp();
void onRightButtonUpElsewhere();
void onMarkCorrelationCommand(MainForm* w);

// Every technical header label back to white with black text.
void resetHeaderLook();
}
