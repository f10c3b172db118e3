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
    const int old = roofCellCount(g_roofBuiltForCount);
    for (int m = 1; m <= old && m <= kMaxRoofCells; ++m) {
        delete g_roofCells[m];
        g_roofCells[m] = nullptr;
    }
    const int nT = g_technicalCount;
    int m = 0;
    for (int d = 1; d <= nT - 1; ++d) {
        for (int a = 1; a <= nT - d; ++a) {
            ++m;
            Label* cell = w->roofCellTemplate->clone(w->roofCanvas);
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
