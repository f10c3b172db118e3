/*
 * Keeps the bundle given to setDocumentsState; startPagePlace() returns its place.
 */
#include "documents/DocumentsState.h"

namespace {
DocumentsState* g_state = nullptr;
}  // namespace

void setDocumentsState(DocumentsState* state)
{
    g_state = state;
}

StartPagePlace& startPagePlace()
{
    return g_state->startPagePlace;
}
