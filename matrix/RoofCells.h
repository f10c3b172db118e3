#pragma once
#include "matrix/RoofCell.h"
#include <QPointer>
#include <QVector>

// The roof's cells, written by RoofCells::rebuild; the cell whose correlation
// tip shows, by the roof marking's right click (0: none).
struct RoofCellSet {
    QVector<QPointer<RoofCell>> cells;  // index 1..190, 0 unused
    int builtForCount = 0;              // the nT the cells were made for
    int shownCorrelationCell = 0;
};
RoofCellSet& roofCellSet();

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
