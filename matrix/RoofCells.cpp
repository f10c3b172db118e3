#include "matrix/RoofCells.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "matrix/MatrixLayout.h"
#include "matrix/MatrixSheet.h"
#include "platform/Canvas.h"
#include "platform/Label.h"

namespace RoofCells {
void rebuild()
{
    MainWindow* w = MainWindow::instance();
    if (g_roofCells.size() < kMaxRoofCells + 1)
        g_roofCells.resize(kMaxRoofCells + 1);
    const int nT = g_technicalCount;
    const int old = roofCellCount(g_roofBuiltForCount);
    // The cells of the same count are reused: each looks as a new clone would.
    bool reuse = g_roofBuiltForCount == nT;
    for (int m = 1; reuse && m <= old && m <= kMaxRoofCells; ++m)
        reuse = !g_roofCells[m].isNull();
    if (!reuse) {
        for (int m = 1; m <= old && m <= kMaxRoofCells; ++m) {
            delete g_roofCells[m];
            g_roofCells[m] = nullptr;
        }
    }
    int m = 0;
    for (int d = 1; d <= nT - 1; ++d) {
        for (int a = 1; a <= nT - d; ++a) {
            ++m;
            Label* cell = reuse ? g_roofCells[m].data() : w->roofCellTemplate->clone(w->roofCanvas);
            if (reuse)
                cell->takeLookOf(*w->roofCellTemplate);
            cell->setTag(99 + m);
            MatrixSheet::placeRoofCell(cell, a, d);
            cell->setBackColor(g_theme.background);
            cell->show();
            g_roofCells[m] = cell;
        }
    }
    g_roofBuiltForCount = nT;
}
}  // namespace RoofCells
