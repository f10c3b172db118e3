#pragma once
#include "analysis/CompareWindow.h"

// The analysis features' state: what the comparison window read and shows.
// Made by the program's state owner (app/ProgramState) with the other
// layers' bundles, so a reset of the program is a new one; comparisonState()
// reaches it here.
struct AnalysisState {
    ComparisonState comparison;
};

// The owner's alone: the bundle the accessor reaches from now on (nullptr: none).
void setAnalysisState(AnalysisState* state);
