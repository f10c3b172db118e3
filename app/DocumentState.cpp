#include "app/DocumentState.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "appearance/UiLanguage.h"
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
