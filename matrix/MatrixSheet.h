#pragma once

#include "core/Colorref.h"

class RoofCell;

// Building the sheet and the placement rules that the column and height
// commands apply again.
namespace MatrixSheet {
// What changed before relayout: the roof or row height, or the number of
// technical requirements (the column commands).
enum class LayoutChange { Heights, TechnicalCount };

void buildLayout();
// The face of the current language on every cell, and the sheet's fixed texts
// in it: the direction row, the weight scale, the design targets, the
// satisfaction caption and the relationship legends. The layout build and the
// language switch both write them here.
void writeLanguageTexts();
void hideMarkLines();
// Frames grid column c with the four column mark lines.
void showColumnMarkLines(int c);

int gridHeightFor(int roofHeight);
// The largest row height at which that many rows under a roof of that height
// end inside the grid, above the status bar; -1 for less than one row.
int maxRowHeightFor(double roofHeight, double rows);
void applyGridHeightRule();
void setMarkLineFixedSizes();
void placeCornerCanvas(bool startup);
// Clears the corner canvas and draws its two diagonals in its pen colour.
void drawCornerDiagonals();
void placeRoofFrameLines();
void placeMarkModeLegend();
void placeGridFrameLines();
void placeHeaderLabels();               // tops and heights of labels 1..29
int headerLabelLeft(int n);
// Lefts of the shown labels over the grid columns; the company labels show.
void placeHeaderLabelLefts();
void placeHeaderLabelsAtStartup();
void placeStatusArea();
void placeEvaluationCaptionLabels();
void placeRoofCanvas();
void drawRoofLattice();
void placeRoofCell(RoofCell* cell, int a, int d);
bool chartsDocked();
void placeDockedCharts();
// Moves the roof cells that exist to their centres; their states stay.
void moveRoofCells();
// Places the corner canvas, frame lines, mark-mode legend, header labels,
// docked charts, roof lattice and roof cells again by the layout rules for the
// current counts and heights; after a height change the grid rows too. Cell
// texts and captions stay; the roof cells keep their states after a height
// change and are made anew for a new technical count. The charts stay where
// they are while zoomed. A height change ends with SheetEvents::heightsLaidOut.
void relayout(LayoutChange change);
// Title, computed and legend cells in the theme background, name cells white, the legend swatches.
void paintRegionBackgrounds(Colorref bg);
}
