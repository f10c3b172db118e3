#pragma once
#include "form/AppearanceState.h"
#include <QString>

class MainForm;

namespace UiFont {
// Font > Size presets: code 1 Smaller (7 pt) .. 5 Largest (13 pt).
constexpr int kMinCustomFontSize = 7, kMaxCustomFontSize = 25;
// Chart fonts as factors of the size: docked, and zoomed by a double click.
constexpr double kDockedTitleFactor = 0.85, kDockedAxisFactor = 0.7;
constexpr double kZoomedTitleFactor = 1.8, kZoomedAxisFactor = 1.5;

void onFontPresetCommand(int code);
// Font > Size > Customized: a size from 7 to 25 asked for in an input box.
void onFontCustomCommand();
int presetSize(int code);
// The Fonts setting for a size: the preset code of a preset size, else the size.
QString settingFor(int size);
// factor x size rounded half away from zero, as every derived font size is.
int scaledSize(double factor, int size);
// Applies appearanceState().fontSize() and the language's face to the main window.
void applyFontSize();
// Start-up: the size stored in Fonts.
void applyStoredFontSize();
// The layout build's font steps: the stored preset runs again (a custom size
// stays), and the size applies to the new sheet.
void install(MainForm* w);
void applyStoredFontPreset();
}
