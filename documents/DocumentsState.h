#pragma once
#include "documents/StartPage.h"

// The document features' state: where the start page stood. Made by the
// program's state owner (app/ProgramState) with the other layers' bundles,
// so a reset of the program is a new one; startPagePlace() reaches it here.
struct DocumentsState {
    StartPagePlace startPagePlace;
};

// The owner's alone: the bundle the accessor reaches from now on (nullptr: none).
void setDocumentsState(DocumentsState* state);
