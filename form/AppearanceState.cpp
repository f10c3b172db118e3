#include "form/AppearanceState.h"

void AppearanceState::reset()
{
    colors = ThemeColors();
    fontSize = 0;
}

AppearanceState& appearanceState()
{
    static AppearanceState state;
    return state;
}
