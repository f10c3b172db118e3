#pragma once
#include "core/Colorref.h"
#include "form/AppearanceState.h"

struct ThemePreset {
    int id;
    Colorref background, line, text, markLine;
    int visualStyle;
    int menuBarStyle;
};

namespace ThemeManager {
const ThemePreset* preset(int themeId);  // nullptr for 6 and unknown ids
void onThemePresetCommand(int themeId);
// Start-up: themeColors() and the Theme items from the stored settings.
void applyStoredTheme();
// Pushes themeColors() into the main window and every open themed window but the theme dialog.
void applyTheme();
// The menu bar's colour style.
int menuBarStyle();
// Checks the Theme item of the id (6 Customized) and unchecks the other five.
void radioCheckTheme(int themeId);
// Puts the check back on the stored theme: "1".."6" their item, empty Grey, else unchanged.
void restoreThemeCheck();
}
