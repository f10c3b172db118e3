#pragma once
#include "form/LanguageState.h"
#include <QString>

class MainForm;
class MatrixSheet;
class StatusText;
class UiFont;
class WindowCaption;

// The Language menu: every fixed text of the main window in the chosen language.
class UiLanguage {
public:
    UiLanguage(MainForm& form, UiFont& uiFont, MatrixSheet& sheet, StatusText& status, WindowCaption& caption)
        : m_form(form), m_uiFont(uiFont), m_sheet(sheet), m_status(status), m_caption(caption)
    {
    }

    void switchTo(Language language);
    // How config.ini's Lan holds a language: "EN" or "CN".
    static QString storedText(Language language);
    // The language start-up takes from Lan: English when it holds exactly "EN".
    static Language storedLanguage();
    void onLanguageChineseCommand();
    void onLanguageEnglishCommand();
    // Writes the texts of the two line charts' categories and titles from the grid.
    void refillCharts();

private:
    MainForm& m_form;
    UiFont& m_uiFont;
    MatrixSheet& m_sheet;
    StatusText& m_status;
    WindowCaption& m_caption;
};
