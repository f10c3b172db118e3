/*
 * comparisonState() reads the installed bundle's comparison part; a bundle must be set before the
 * first call.
 */
#include "analysis/AnalysisState.h"

namespace {
AnalysisState* g_state = nullptr;
}  // namespace

void setAnalysisState(AnalysisState* state)
{
    g_state = state;
}

ComparisonState& comparisonState()
{
    return g_state->comparison;
}
