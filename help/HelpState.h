#pragma once
#include "help/OnlineServices.h"

// The help features' state: what the version page gave. Made by the
// program's state owner (app/ProgramState) with the other layers' bundles,
// so a reset of the program is a new one; onlineAnswers() reaches it here.
struct HelpState {
    OnlineAnswers onlineAnswers;
};

// The owner's alone: the bundle the accessor reaches from now on (nullptr: none).
void setHelpState(HelpState* state);
