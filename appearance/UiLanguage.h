#pragma once
#include "form/LanguageState.h"

namespace UiLanguage {
void switchTo(Language language);
void onLanguageChineseCommand();
void onLanguageEnglishCommand();
// Writes the texts of the two line charts' categories and titles from the grid.
void refillCharts();
}
