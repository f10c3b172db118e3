#include "matrix/AnalysisMarks.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "matrix/MatrixLayout.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include <QAction>

namespace AnalysisMarks {
void clearMarks()
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return;
    w->menu(MenuId::MarkTopThree)->setChecked(false);
    w->menu(MenuId::MarkLastThree)->setChecked(false);
    const MatrixLayout m = currentLayout();
    Grid* g = w->matrixGrid;
    for (int j = 1; j <= m.nC; ++j) {
        g->setRangeTextColor(j + 6, 0, j + 6, 0, 0);
        g->setRangeTextColor(j + 6, m.absoluteWeightColumn(), j + 6, m.absoluteWeightColumn(), g_theme.text);
        g->setRangeTextColor(j + 6, m.relativeWeightColumn(), j + 6, m.relativeWeightColumn(), g_theme.text);
    }
    for (int k = 1; k <= m.nT; ++k) {
        g->setRangeTextColor(m.nC + 7, k + 6, m.nC + 7, k + 6, g_theme.text);
        g->setRangeTextColor(m.nC + 8, k + 6, m.nC + 8, k + 6, g_theme.text);
    }
    for (int n = 2; n <= 21; ++n)
        w->headerLabels[n]->setTextColor(0);
}

void clearMarksThreadProc()
{
    clearMarks();
}
}  // namespace AnalysisMarks
