#pragma once
#include "form/AppearanceState.h"
#include <QString>
#include <optional>

class MainForm;

// The Font > Size presets, numbered as config.ini's Fonts keeps them: 7, 8,
// 9, 11 and 13 points.
enum class FontPreset { Smaller = 1, Default, Larger, MuchLarger, Largest };

class UiFont {
public:
    static constexpr int kMinCustomFontSize = 7, kMaxCustomFontSize = 25;
    // Chart fonts as factors of the size: docked, and zoomed by a double click.
    static constexpr double kDockedTitleFactor = 0.85, kDockedAxisFactor = 0.7;
    static constexpr double kZoomedTitleFactor = 1.8, kZoomedAxisFactor = 1.5;

    // The layout build's font steps: the stored preset runs again (a custom
    // size stays), and the size applies to the new sheet.
    explicit UiFont(MainForm& form);

    void onFontPresetCommand(FontPreset preset);
    // Font > Size > Customized: a size from 7 to 25 asked for in an input box.
    void onFontCustomCommand();
    static int presetSize(FontPreset preset);
    // The preset a stored Fonts value names: "1" to "5", nothing else.
    static std::optional<FontPreset> storedPreset(const QString& text);
    // The Fonts setting for a size: the number of a preset size's preset, else the size.
    static QString settingFor(int size);
    // factor x size rounded half away from zero, as every derived font size is.
    static int scaledSize(double factor, int size);
    // Applies appearanceState().fontSize() and the language's face to the main window.
    void applyFontSize();
    // Start-up: the size stored in Fonts.
    void applyStoredFontSize();
    void applyStoredFontPreset();

private:
    void showCustomChecked();
    MainForm& m_form;
};
