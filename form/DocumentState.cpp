/*
 * Builds the main window's caption from the language's texts, the program version and the current
 * document path, appending the modified marker; the DocumentState functions pass straight through
 * to ModifiedState.
 */
#include "form/DocumentState.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include <QWidget>
#include "form/ModifiedState.h"
#include "form/ProgramInfo.h"

WindowCaption::WindowCaption(QWidget& window) : m_window(window) {}

QString WindowCaption::titled(Language language, const QString& path)
{
    return Texts::captionPrefix.text(language) + programInfo().version() + Texts::captionSeparator.text(language) + path;
}

QString WindowCaption::untitled(Language language)
{
    return titled(language, Texts::untitledName.text(language));
}

QString WindowCaption::current()
{
    const Language language = languageState().current();
    // An empty current path means no file yet, so the translated untitled name takes the path's
    // place.
    return documentPaths().current().isEmpty() ? untitled(language) : titled(language, documentPaths().current());
}

QString WindowCaption::withMarker()
{
    // The marker goes after the whole caption, so a modified titled document reads prefix,
    // version, separator, path, then "*".
    return current() + (modifiedState().isModified() ? kModifiedMarker : QString());
}

void WindowCaption::show()
{
    m_window.setWindowTitle(withMarker());
}

namespace DocumentState {
bool isModified()
{
    return modifiedState().isModified();
}

void markModified()
{
    modifiedState().mark();
}

void markSaved()
{
    modifiedState().markSaved();
}
}  // namespace DocumentState
