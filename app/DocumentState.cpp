/*
 * Builds the window caption from a prefix, the program version, a separator and the document path,
 * and keeps the modified state as a marker appended to that caption.
 */
#include "app/DocumentState.h"
#include "appearance/UiTexts.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "appearance/UiLanguage.h"
#include <QToolButton>

namespace WindowCaption {
QString titled(bool english, const QString& path)
{
    return Texts::captionPrefix.text(english) + g_programVersion + Texts::captionSeparator.text(english) + path;
}

QString untitled(bool english)
{
    return titled(english, Texts::untitledName.text(english));
}

QString current()
{
    const bool english = UiLanguage::current() == Language::English;
    // An empty document path gives the untitled caption; any other path is shown as it stands.
    return g_documentPath.isEmpty() ? untitled(english) : titled(english, g_documentPath);
}
}  // namespace WindowCaption

namespace DocumentState {
bool isModified()
{
    MainWindow* w = MainWindow::instance();
    // With no window there is no caption, so the document counts as unmodified.
    return w && w->windowTitle().endsWith(kModifiedMarker);
}

void markModified()
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return;
    // The check keeps repeated edits from appending a second marker.
    if (!isModified())
        w->setWindowTitle(w->windowTitle() + kModifiedMarker);
    w->toolbarButtons[3]->setEnabled(true);
}

void markSaved()
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return;
    // Rebuilding the caption from scratch drops the marker.
    w->setWindowTitle(WindowCaption::current());
    w->toolbarButtons[3]->setEnabled(false);
}
}  // namespace DocumentState
