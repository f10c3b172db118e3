/*
 * Holds one pointer to the current MatrixState bundle and returns references to its members; each
 * accessor dereferences it, so a bundle must be set before any accessor is called.
 */
#include "matrix/MatrixState.h"

namespace {
MatrixState* g_state = nullptr;
}  // namespace

void setMatrixState(MatrixState* state)
{
    g_state = state;
}

Selection& selection()
{
    return g_state->selection;
}

SheetResults& sheetResults()
{
    return g_state->results;
}

CornerCaptionParts& cornerCaptionParts()
{
    return g_state->cornerCaptionParts;
}

RoofCellSet& roofCellSet()
{
    return g_state->roofCells;
}

EditHistoryState& editHistoryState()
{
    return g_state->editHistory;
}

SheetEvents& sheetEvents()
{
    return g_state->events;
}
