/*
 * Gives every caller the same SheetState, built on the first call to sheetState.
 */
#include "form/SheetState.h"

void SheetState::reset()
{
    customerCount = technicalCount = singleCompetitor = 0;
    columnUnit = rowHeight = maxRowHeight = roofHeight = dockedChartHeight = 0;
    chartsZoomed = false;
}

SheetState& sheetState()
{
    static SheetState state;
    return state;
}
