/*
 * Stores theme colours, signalling followers only when the five values actually differ.
 */
#include "form/AppearanceState.h"

void AppearanceState::setColors(const ThemeColors& colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    emit colorsChanged(colors);
}
