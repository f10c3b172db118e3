#pragma once
#include "core/Language.h"

// Qt's own texts (message-box buttons, file dialogs, input boxes) in Chinese or
// in English, from Qt's translations (Debian qt6-translations-l10n).
// false when the Chinese translation could not be loaded; Qt then speaks English.
bool useQtTranslations(Language language);
