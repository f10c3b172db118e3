#pragma once
#include "core/Colorref.h"
#include "form/AppearanceState.h"
#include <QString>
#include <optional>

// The themes of the Theme menu, numbered as config.ini's Theme keeps them.
enum class ThemeId { Blue = 1, Green, Grey, Yellow, Red, Custom };

struct ThemePreset {
    ThemeId id;
    Colorref background, line, text, markLine;
    int visualStyle;
    int menuBarStyle;
};

class MainForm;
class MatrixSheet;

// The Theme menu's colours on the main window and its open themed windows.
class ThemeManager {
public:
    ThemeManager(MainForm& form, MatrixSheet& sheet) : m_form(form), m_sheet(sheet) {}
    // The theme dialog works on this manager's window and goes with it.
    ~ThemeManager();
    ThemeManager(const ThemeManager&) = delete;
    ThemeManager& operator=(const ThemeManager&) = delete;

    static const ThemePreset* preset(ThemeId id);  // nullptr for Custom
    // The theme a stored Theme value names: "1" to "6", nothing else.
    static std::optional<ThemeId> storedThemeId(const QString& text);
    static QString storedText(ThemeId id);
    void onThemePresetCommand(ThemeId id);
    // Start-up: themeColors() and the Theme items from the stored settings.
    void applyStoredTheme();
    // Pushes themeColors() into the main window and every open themed window but the theme dialog.
    void applyTheme();
    // The menu bar's colour style.
    int menuBarStyle() const;
    void setMenuBarStyle(int style);
    // Checks the Theme item of the id and unchecks the other five.
    void radioCheckTheme(ThemeId id);
    // Puts the check back on the stored theme: "1".."6" their item (empty reads as Grey's), else unchanged.
    void restoreThemeCheck();

private:
    void usePreset(const ThemePreset& p, int markLineStyle);
    MainForm& m_form;
    MatrixSheet& m_sheet;
};
