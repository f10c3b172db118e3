#pragma once
#include "matrix/CornerCaptions.h"
#include "matrix/EditHistory.h"
#include "matrix/GridInteraction.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetEvents.h"

// The sheet's state objects, made together by the program's state owner
// (app/ProgramState): a reset of the program is a new bundle. Each object's
// accessor (selection(), roofCellSet() …) reaches it here.
struct MatrixState {
    Selection selection;
    SheetResults results;
    CornerCaptionParts cornerCaptionParts;
    RoofCellSet roofCells;
    EditHistoryState editHistory;
    SheetEvents events;
};

// The owner's alone: the bundle the accessors reach from now on (nullptr: none).
void setMatrixState(MatrixState* state);
