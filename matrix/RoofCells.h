#pragma once
#include "matrix/RoofCell.h"

// The roof's correlation cells, one per pair of technical requirements,
// numbered by roofCellIndex.
namespace RoofCells {
// Makes the nT(nT-1)/2 cells of the current count, each as a new clone of the
// template: the cells of an equal count are reused, any others destroyed first.
void rebuild();
// Cell m of the current roof, nullptr when there is no such live cell.
RoofCell* cell(int m);
// The state of cell m; None when there is no such cell.
CorrelationState state(int m);
// Every cell of the current roof shows its state in the theme's colours.
void applyTheme();
}
