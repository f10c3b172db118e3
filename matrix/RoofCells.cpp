#include "matrix/RoofCells.h"
#include "analysis/CorrelationRoof.h"
#include "app/Globals.h"
#include "form/MainForm.h"
#include "core/MatrixLayout.h"
#include "matrix/MatrixSheet.h"
#include "platform/Canvas.h"

namespace RoofCells {
void rebuild()
{
    MainForm* w = mainForm();
    if (g_roofCells.size() < kMaxRoofCells + 1)
        g_roofCells.resize(kMaxRoofCells + 1);
    // A shown tip belongs to a cell that is about to go or to be reset.
    g_shownCorrelationCell = 0;
    const int nT = g_technicalCount;
    const int old = roofCellCount(g_roofBuiltForCount);
    // The cells of an unchanged count are reused instead of 190 controls destroyed and made again.
    bool reuse = g_roofBuiltForCount == nT;
    for (int m = 1; reuse && m <= old && m <= kMaxRoofCells; ++m)
        reuse = !g_roofCells[m].isNull();
    if (!reuse) {
        for (int m = 1; m <= old && m <= kMaxRoofCells; ++m) {
            delete g_roofCells[m];
            g_roofCells[m] = nullptr;
        }
    }
    forEachRoofPair(nT, [&](int m, RoofPair p) {
        RoofCell* cell = reuse ? g_roofCells[m].data() : new RoofCell(*w->roofCellTemplate, w->roofCanvas);
        if (reuse) {
            // As a new copy would be: the template's look never changes, so
            // only the state and the pointer can differ from it.
            cell->setState(CorrelationState::None);
            cell->setCursor(w->roofCellTemplate->cursor());
        }
        cell->setTag(roofCellTag(m));
        MatrixSheet::placeRoofCell(cell, p.a, p.d);
        CorrelationRoof::attach(cell);
        cell->show();
        g_roofCells[m] = cell;
    });
    g_roofBuiltForCount = nT;
}

RoofCell* cell(int m)
{
    if (m < 1 || m > roofCellCount(g_roofBuiltForCount) || m >= g_roofCells.size())
        return nullptr;
    return g_roofCells[m].data();
}

CorrelationState state(int m)
{
    const RoofCell* c = cell(m);
    return c ? c->state() : CorrelationState::None;
}

void applyTheme()
{
    for (int m = 1; m <= roofCellCount(g_roofBuiltForCount); ++m)
        if (RoofCell* c = cell(m))
            c->applyTheme();
}
}  // namespace RoofCells
