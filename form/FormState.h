#pragma once
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/ModifiedState.h"
#include "form/ProgramInfo.h"
#include "form/SheetState.h"
#include "form/Status.h"

// The form layer's state objects, made together by the program's state
// owner (app/ProgramState): a reset of the program is a new bundle. Each
// object's accessor (sheetState(), languageState() …) reaches it here.
struct FormState {
    SheetState sheet;
    AppearanceState appearance;
    LanguageState language;
    ModifiedState modified;
    DocumentPaths documentPaths;
    ProgramInfo programInfo;
    CommandTiming timing;
};

// The owner's alone: the bundle the accessors reach from now on (nullptr: none).
void setFormState(FormState* state);
