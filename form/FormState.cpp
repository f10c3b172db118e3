/*
 * Each accessor reaches its object inside the bundle last handed to setFormState, dereferencing it
 * directly, so a bundle must be set before any accessor runs.
 */
#include "form/FormState.h"

namespace {
FormState* g_state = nullptr;
}  // namespace

void setFormState(FormState* state)
{
    g_state = state;
}

SheetState& sheetState()
{
    return g_state->sheet;
}

AppearanceState& appearanceState()
{
    return g_state->appearance;
}

LanguageState& languageState()
{
    return g_state->language;
}

ModifiedState& modifiedState()
{
    return g_state->modified;
}

DocumentPaths& documentPaths()
{
    return g_state->documentPaths;
}

ProgramInfo& programInfo()
{
    return g_state->programInfo;
}

CommandTiming& commandTiming()
{
    return g_state->timing;
}
