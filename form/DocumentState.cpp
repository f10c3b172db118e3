#include "form/DocumentState.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ModifiedState.h"
#include "form/ProgramInfo.h"

namespace WindowCaption {
QString titled(bool english, const QString& path)
{
    return Texts::captionPrefix.text(english) + programInfo().version() + Texts::captionSeparator.text(english) + path;
}

QString untitled(bool english)
{
    return titled(english, Texts::untitledName.text(english));
}

QString current()
{
    const bool english = languageState().isEnglish();
    return documentPaths().current().isEmpty() ? untitled(english) : titled(english, documentPaths().current());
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
