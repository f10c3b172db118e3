#pragma once
#include "core/MatrixLayout.h"
#include "matrix/RoofCell.h"
#include <QPointer>
#include <QVector>

class Canvas;
class CellLayer;
class Label;

// The roof's cells, written by RoofCells::rebuild; the cell whose correlation
// tip shows, by the roof marking's right click (0: none).
class RoofCellSet {
public:
    // Place m of 1..190 (0 unused), live or not: RoofCells::cell gives the
    // cells of the current roof.
    RoofCell& place(int m) { return m_cells[m]; }
    int placeCount() const { return int(m_cells.size()); }
    // The control the cells were made on.
    CellLayer* layer() const;
    void setLayer(CellLayer* layer);
    // The nT the cells were made for.
    int builtForCount() const { return m_builtForCount; }
    void setBuiltForCount(int nT) { m_builtForCount = nT; }
    int shownCorrelationCell() const { return m_shownCorrelationCell; }
    void setShownCorrelationCell(int m) { m_shownCorrelationCell = m; }

private:
    QVector<RoofCell> m_cells = QVector<RoofCell>(kMaxRoofCells + 1);
    QPointer<CellLayer> m_layer;
    int m_builtForCount = 0;
    int m_shownCorrelationCell = 0;
};
RoofCellSet& roofCellSet();

// The roof's correlation cells, one per pair of technical requirements,
// numbered by roofCellIndex, drawn by the roof's cell layer over the roof
// canvas and made from the template label.
class RoofCells {
public:
    RoofCells(Canvas& roofCanvas, Label& roofCellTemplate, CellLayer& roofCellLayer);
    // Makes the nT(nT-1)/2 cells of the current count, each as a new copy of the
    // template: no correlation, the template's pointer, no tip.
    void rebuild();
    // Centres the cell of pair (a, d) on its place in the roof lattice.
    void placeRoofCell(RoofCell* cell, int a, int d);

    // Cell m of the current roof, nullptr when there is no such live cell.
    static RoofCell* cell(int m);
    // The roof cell that is cell i of this layer, nullptr when there is none.
    static RoofCell* cellOf(const CellLayer* layer, int i);
    // The state of cell m; None when there is no such cell.
    static CorrelationState state(int m);
    // Every cell of the current roof shows its state in the theme's colours.
    static void applyTheme();

private:
    Canvas& m_roofCanvas;
    Label& m_template;
    CellLayer& m_layer;
};
