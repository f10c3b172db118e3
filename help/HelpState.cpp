/*
 * Holds a pointer to the current help state; onlineAnswers() reads through it.
 */
#include "help/HelpState.h"

namespace {
HelpState* g_state = nullptr;
}  // namespace

void setHelpState(HelpState* state)
{
    g_state = state;
}

OnlineAnswers& onlineAnswers()
{
    return g_state->onlineAnswers;
}
