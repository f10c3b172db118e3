#include "form/DocumentState.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ModifiedState.h"
#include "form/ProgramInfo.h"

namespace WindowCaption {
QString titled(Language language, const QString& path)
{
    return Texts::captionPrefix.text(language) + programInfo().version() + Texts::captionSeparator.text(language) + path;
}

QString untitled(Language language)
{
    return titled(language, Texts::untitledName.text(language));
}

QString current()
{
    const Language language = languageState().current();
    return documentPaths().current().isEmpty() ? untitled(language) : titled(language, documentPaths().current());
}

QString withMarker()
{
    return current() + (modifiedState().isModified() ? kModifiedMarker : QString());
}

void show()
{
    if (MainForm* w = mainForm())
        w->mainWindow->setWindowTitle(withMarker());
}
}  // namespace WindowCaption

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
