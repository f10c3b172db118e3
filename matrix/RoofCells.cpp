#include "matrix/RoofCells.h"
#include "core/MatrixLayout.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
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

namespace RoofCells {
void rebuild()
{
    MainForm* w = mainForm();
    RoofCellSet& set = roofCellSet();
    // A shown tip belongs to a cell that is about to go.
    if (set.shownCorrelationCell() != 0)
        QToolTip::hideText();
    set.setShownCorrelationCell(0);
    for (int m = 1; m <= roofCellCount(set.builtForCount()); ++m)
        if (RoofCell* c = cell(m))
            c->setTip(QString());
    const int nT = sheetState().technicalCount();
    const Label* t = w->roofCellTemplate;
    CellLayer* layer = w->roofCellLayer;
    layer->reset(std::min(roofCellCount(nT), kMaxRoofCells), t->size());
    set.setLayer(layer);
    forEachRoofPair(nT, [&](int m, RoofPair p) {
        if (m > kMaxRoofCells)
            return;
        RoofCell& c = set.place(m);
        c = RoofCell(layer, m - 1);
        if (t->testAttribute(Qt::WA_SetCursor))
            c.setCursor(t->cursor());
        c.setTag(roofCellTag(m));
        c.applyTheme();
        MatrixSheet::placeRoofCell(&c, p.a, p.d);
    });
    set.setBuiltForCount(nT);
}

RoofCell* cell(int m)
{
    RoofCellSet& set = roofCellSet();
    if (m < 1 || m > roofCellCount(set.builtForCount()) || m >= set.placeCount() || !set.layer() || m > set.layer()->count())
        return nullptr;
    return &set.place(m);
}

RoofCell* cellOf(const CellLayer* layer, int i)
{
    return layer && layer == roofCellSet().layer() ? cell(i + 1) : nullptr;
}

CorrelationState state(int m)
{
    const RoofCell* c = cell(m);
    return c ? c->state() : CorrelationState::None;
}

void applyTheme()
{
    for (int m = 1; m <= roofCellCount(roofCellSet().builtForCount()); ++m)
        if (RoofCell* c = cell(m))
            c->applyTheme();
}
}  // namespace RoofCells
