#pragma once

namespace UiFont {
// Font > Size presets: code 1 Smaller (7 pt) .. 5 Largest (13 pt).
void onFontPresetCommand(int code);
int presetSize(int code);
// Applies g_uiFontSize and the language's face to the main window.
void applyFontSize();
// Start-up: the size stored in Fonts.
void applyStoredFontSize();
}
