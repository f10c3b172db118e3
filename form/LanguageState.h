#pragma once
#include <QObject>

enum class Language { Chinese, English };

// The language of the user interface, written by the language command. The
// Language menu's checks and the caption are drawn from it; every text the
// program shows is chosen by it.
class LanguageState : public QObject {
    Q_OBJECT
public:
    Language current() const { return m_language; }
    bool isEnglish() const { return m_language == Language::English; }
    void set(Language language);
    // The language command (UiLanguage::switchTo) is under way: the
    // secondary windows close and the start page relabels itself.
    void announceSwitch(Language language) { emit switching(language); }

signals:
    void changed(Language language);
    void switching(Language language);

private:
    Language m_language = Language::Chinese;
};

// The program's one language state.
LanguageState& languageState();
