/*
 * Keeps the roof's correlation cells, one per pair of technical requirements, in the shared
 * RoofCellSet and on one CellLayer. rebuild first clears the tips of the cells built for the old
 * count, then resets the layer to the new pair count (at most kMaxRoofCells), makes each cell anew
 * and centres it with placeRoofCell. The static lookups go through cell(), which answers only for
 * numbers inside the built count, the set's places and the layer's current size.
 */
#include "matrix/RoofCells.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "form/SheetState.h"
#include "platform/Canvas.h"
#include "platform/CellLayer.h"
#include "platform/Label.h"
#include <QToolTip>
#include <algorithm>

CellLayer* RoofCellSet::layer() const
{
    return m_layer;
}

void RoofCellSet::setLayer(CellLayer* layer)
{
    m_layer = layer;
}

RoofCells::RoofCells(Canvas& roofCanvas, Label& roofCellTemplate, CellLayer& roofCellLayer)
    : m_roofCanvas(roofCanvas), m_template(roofCellTemplate), m_layer(roofCellLayer)
{
}

void RoofCells::rebuild()
{
    RoofCellSet& set = roofCellSet();
    // A shown tip belongs to a cell that is about to go.
    if (set.shownCorrelationCell() != 0)
        QToolTip::hideText();
    set.setShownCorrelationCell(0);
    // The tips go while builtForCount still holds the old count, and only through cell(), so
    // places the layer no longer has are skipped.
    for (int m = 1; m <= roofCellCount(set.builtForCount()); ++m)
        if (RoofCell* c = cell(m))
            c->setTip(QString());
    const int nT = sheetState().technicalCount();
    const Label* t = &m_template;
    CellLayer* layer = &m_layer;
    layer->reset(std::min(roofCellCount(nT), kMaxRoofCells), t->size());
    // The set holds the layer by QPointer, so if the layer is destroyed, layer() turns null and
    // every cell() lookup gives nullptr.
    set.setLayer(layer);
    forEachRoofPair(nT, [&](int m, RoofPair p) {
        // Pairs past the cap get no cell, matching the layer's capped count.
        if (m > kMaxRoofCells)
            return;
        RoofCell& c = set.place(m);
        // Cell m is the layer's cell m - 1; cellOf maps back with i + 1.
        c = RoofCell(layer, m - 1);
        // The pointer is copied only when the template has one set explicitly.
        if (t->testAttribute(Qt::WA_SetCursor))
            c.setCursor(t->cursor());
        c.setTag(roofCellTag(m));
        c.applyTheme();
        placeRoofCell(&c, p.a, p.d);
    });
    // Recorded last, so the lookups above still use the previous count.
    set.setBuiltForCount(nT);
}

void RoofCells::placeRoofCell(RoofCell* cell, int a, int d)
{
    const double W = m_roofCanvas.width(), H = m_roofCanvas.height();
    const int nT = sheetState().technicalCount();
    // With W = H = 400 and nT = 4, pair a = 1, d = 1 lands at x = 100, y = 300, and a = 1, d = 3
    // at x = 200, y = 100; the move below then subtracts half the template's size to centre the
    // cell there.
    const double x = (a + (d - 1) / 2.0) * W / nT;
    const double y = double(nT - d) * H / nT;
    cell->move(QPoint(truncToInt(x - m_template.width() / 2.0), truncToInt(y - m_template.height() / 2.0)));
}

RoofCell* RoofCells::cell(int m)
{
    RoofCellSet& set = roofCellSet();
    // Each bound matters: m within the built count, a place in the vector, a live layer, and no
    // more than the layer's cells.
    if (m < 1 || m > roofCellCount(set.builtForCount()) || m >= set.placeCount() || !set.layer() || m > set.layer()->count())
        return nullptr;
    return &set.place(m);
}

RoofCell* RoofCells::cellOf(const CellLayer* layer, int i)
{
    // i is the zero-based index on that layer; any other layer gives nullptr.
    return layer && layer == roofCellSet().layer() ? cell(i + 1) : nullptr;
}

CorrelationState RoofCells::state(int m)
{
    const RoofCell* c = cell(m);
    return c ? c->state() : CorrelationState::None;
}

void RoofCells::applyTheme()
{
    for (int m = 1; m <= roofCellCount(roofCellSet().builtForCount()); ++m)
        if (RoofCell* c = cell(m))
            c->applyTheme();
}
