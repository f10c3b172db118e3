/*
 * Puts the weight marks back to unmarked. It unchecks both mark items and resets the text colour
 * of each customer row's weight cells, the technical weight rows' cells and the technical header
 * labels, taking the current layout and theme at the call.
 */
#include "matrix/AnalysisMarks.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/SheetState.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include <QAction>

AnalysisMarkLook::AnalysisMarkLook(QAction& markTopThreeItem, QAction& markLastThreeItem, Grid& grid,
                                   const std::array<Label*, 32>& headerLabels)
    : m_markTopThreeItem(markTopThreeItem),
      m_markLastThreeItem(markLastThreeItem),
      m_grid(grid),
      m_headerLabels(headerLabels)
{
}

void AnalysisMarkLook::clearMarks()
{
    m_markTopThreeItem.setChecked(false);
    m_markLastThreeItem.setChecked(false);
    const MatrixLayout m = currentLayout();
    Grid* g = &m_grid;
    // Each range is a single cell, so a call recolours exactly cell (r, c).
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
    // Labels kFirstTechnicalLabel through kLastTechnicalLabel inclusive are reset, whatever nT is.
    for (int n = kFirstTechnicalLabel; n <= kLastTechnicalLabel; ++n)
        m_headerLabels[n]->setTextColor(0);
}

// Runs clearMarks directly, on the calling thread.
void AnalysisMarkLook::clearMarksThreadProc()
{
    clearMarks();
}
