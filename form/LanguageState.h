#pragma once
#include "core/Language.h"
#include <QObject>
#include <optional>

// The language of the user interface, written by the language command. The
// Language menu's checks, the menu captions and the caption follow it, the
// start page relabels itself and the other secondary windows close; every
// text the program shows is chosen by it. None is set until start-up runs
// the stored language's command: Chinese is read meanwhile, and that first
// command is a change whichever language it sets.
class LanguageState : public QObject {
    Q_OBJECT
public:
    Language current() const { return m_language.value_or(Language::Chinese); }
    void set(Language language);

signals:
    void changed(Language language);

private:
    std::optional<Language> m_language;
};

// The program's one language state.
LanguageState& languageState();
