#include "matrix/AnalysisMarks.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include <QAction>

namespace AnalysisMarks {
void clearMarks()
{
    MainForm* w = mainForm();
    if (!w)
        return;
    w->menu(MenuId::MarkTopThree)->setChecked(false);
    w->menu(MenuId::MarkLastThree)->setChecked(false);
    const MatrixLayout m = currentLayout();
    Grid* g = w->matrixGrid;
    auto setTextColor = [g](int r, int c, Colorref color) { g->setRangeTextColor(r, c, r, c, color); };
    for (int j = 1; j <= m.nC; ++j) {
        const int r = m.customerRow(j);
        setTextColor(r, kRequirementTextColumn, 0);
        setTextColor(r, m.absoluteWeightColumn(), themeColors().text);
        setTextColor(r, m.relativeWeightColumn(), themeColors().text);
    }
    for (int k = 1; k <= m.nT; ++k) {
        setTextColor(m.technicalAbsoluteWeightRow(), m.technicalColumn(k), themeColors().text);
        setTextColor(m.technicalRelativeWeightRow(), m.technicalColumn(k), themeColors().text);
    }
    for (int n = kFirstTechnicalLabel; n <= kLastTechnicalLabel; ++n)
        w->headerLabels[n]->setTextColor(0);
}

void clearMarksThreadProc()
{
    clearMarks();
}
}  // namespace AnalysisMarks
