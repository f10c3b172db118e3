#include "matrix/RoofCells.h"
#include "core/MatrixLayout.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/SheetEvents.h"
#include "platform/Canvas.h"

RoofCellSet& roofCellSet()
{
    static RoofCellSet s;
    return s;
}

namespace RoofCells {
void rebuild()
{
    MainForm* w = mainForm();
    if (roofCellSet().cells.size() < kMaxRoofCells + 1)
        roofCellSet().cells.resize(kMaxRoofCells + 1);
    // A shown tip belongs to a cell that is about to go or to be reset.
    roofCellSet().shownCorrelationCell = 0;
    const int nT = sheetState().technicalCount;
    const int old = roofCellCount(roofCellSet().builtForCount);
    // The cells of an unchanged count are reused instead of 190 controls destroyed and made again.
    bool reuse = roofCellSet().builtForCount == nT;
    for (int m = 1; reuse && m <= old && m <= kMaxRoofCells; ++m)
        reuse = !roofCellSet().cells[m].isNull();
    if (!reuse) {
        for (int m = 1; m <= old && m <= kMaxRoofCells; ++m) {
            delete roofCellSet().cells[m];
            roofCellSet().cells[m] = nullptr;
        }
    }
    forEachRoofPair(nT, [&](int m, RoofPair p) {
        RoofCell* cell = reuse ? roofCellSet().cells[m].data() : new RoofCell(*w->roofCellTemplate, w->roofCanvas);
        if (reuse) {
            // As a new copy would be: the template's look never changes, so
            // only the state and the pointer can differ from it.
            cell->setState(CorrelationState::None);
            cell->setCursor(w->roofCellTemplate->cursor());
        }
        cell->setTag(roofCellTag(m));
        MatrixSheet::placeRoofCell(cell, p.a, p.d);
        // A reused cell keeps the handlers it was given when it was made.
        if (!reuse)
            emit sheetEvents().roofCellMade(cell);
        cell->show();
        roofCellSet().cells[m] = cell;
    });
    roofCellSet().builtForCount = nT;
}

RoofCell* cell(int m)
{
    if (m < 1 || m > roofCellCount(roofCellSet().builtForCount) || m >= roofCellSet().cells.size())
        return nullptr;
    return roofCellSet().cells[m].data();
}

CorrelationState state(int m)
{
    const RoofCell* c = cell(m);
    return c ? c->state() : CorrelationState::None;
}

void applyTheme()
{
    for (int m = 1; m <= roofCellCount(roofCellSet().builtForCount); ++m)
        if (RoofCell* c = cell(m))
            c->applyTheme();
}
}  // namespace RoofCells
