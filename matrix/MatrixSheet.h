#pragma once

#include "platform/Colorref.h"

class Label;

// Building the sheet and the placement rules that the column and height
// commands apply again.
namespace MatrixSheet {
void buildLayout();
void hideMarkLines();
// Frames grid column c with the four column mark lines.
void showColumnMarkLines(int c);

int gridHeightFor(int roofHeight);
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
void placeHeaderLabelsAtStartup();
void placeStatusArea();
void placeEvaluationCaptionLabels();
void placeRoofCanvas();
void drawRoofLattice();
void placeRoofCell(Label* cell, int a, int d);
bool chartsDocked();
void placeDockedCharts();
// Moves the roof cells that exist to their centres; their states stay.
void moveRoofCells();
// Places the grid rows, corner canvas, frame lines, mark-mode legend, header
// labels, docked charts, roof lattice and roof cells again by the layout rules
// for the current counts and heights. Cell texts, captions and roof-cell
// states stay; the charts stay where they are while zoomed.
void relayout();
// Title, computed and legend cells in the theme background, name cells white, the legend swatches.
void paintRegionBackgrounds(Colorref bg);
}
