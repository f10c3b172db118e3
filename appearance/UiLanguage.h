#pragma once
#include "form/LanguageState.h"
#include <QString>

namespace UiLanguage {
void switchTo(Language language);
// How config.ini's Lan holds a language: "EN" or "CN".
QString storedText(Language language);
// The language start-up takes from Lan: English when it holds exactly "EN".
Language storedLanguage();
void onLanguageChineseCommand();
void onLanguageEnglishCommand();
// Writes the texts of the two line charts' categories and titles from the grid.
void refillCharts();
}
