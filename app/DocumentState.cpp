#include "app/DocumentState.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "appearance/UiLanguage.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include <QToolButton>

namespace WindowCaption {
QString titled(bool english, const QString& path)
{
    return english ? "Matrix Planner (ZMT  " + g_programVersion + ") - " + path
                   : QStringLiteral("矩阵规划（ZMT  ") + g_programVersion + QStringLiteral("）- ") + path;
}

QString untitled(bool english)
{
    return english ? "Matrix Planner (ZMT  " + g_programVersion + ") - Untitled.zmt"
                   : QStringLiteral("矩阵规划（ZMT  ") + g_programVersion + QStringLiteral("）- 未命名.zmt");
}

QString current()
{
    const bool english = UiLanguage::current() == Language::English;
    return g_documentPath.isEmpty() ? untitled(english) : titled(english, g_documentPath);
}
}  // namespace WindowCaption

namespace DocumentState {
bool isModified()
{
    MainWindow* w = MainWindow::instance();
    return w && w->windowTitle().endsWith(kModifiedMarker);
}

void markModified()
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return;
    if (!isModified())
        w->setWindowTitle(w->windowTitle() + kModifiedMarker);
    w->toolbarButtons[3]->setEnabled(true);
}

void markSaved()
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return;
    w->setWindowTitle(WindowCaption::current());
    w->toolbarButtons[3]->setEnabled(false);
}
}  // namespace DocumentState

namespace FileCommands {
void askSaveChanges(const std::function<void()>& proceed)
{
    if (!DocumentState::isModified()) {
        proceed();
        return;
    }
    const bool english = UiLanguage::current() == Language::English;
    const int answer = dialogs().messageBox(Texts::askSaveChanges.text(english), Texts::titleWarning.text(english),
                                            MessageStyle::WarningYesNoCancel, dialogOwner());
    if (answer == MessageAnswer::Yes) {
        // A document that was not saved is not dropped.
        const bool saved = onSaveCommand();
        processEvents();
        if (saved)
            proceed();
    } else if (answer == MessageAnswer::No) {
        proceed();
    }
}

bool onSaveCommand()
{
    // Documents are written by the file commands; until they exist nothing is saved.
    return false;
}
}  // namespace FileCommands
