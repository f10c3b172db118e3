/*
 * Stores the interface language, emitting changed only on a real change; the first set always
 * counts as one.
 */
#include "form/LanguageState.h"

void LanguageState::set(Language language)
{
    if (m_language == language)
        return;
    m_language = language;
    emit changed(language);
}
