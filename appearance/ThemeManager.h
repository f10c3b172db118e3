#pragma once
#include "platform/Colorref.h"

struct ThemePreset {
    int id;
    Colorref background, line, text, markLine;
    int visualStyle;
    int menuBarStyle;
};

namespace ThemeManager {
const ThemePreset* preset(int themeId);  // nullptr for 6 and unknown ids
void onThemePresetCommand(int themeId);
// Start-up: g_theme and the Theme items from the stored settings.
void applyStoredTheme();
// Pushes g_theme into the main window.
void applyTheme();
int menuBarStyle();
}
