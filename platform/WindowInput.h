#pragma once
#include <QPointer>
#include <vector>

class QWidget;

// "The window is disabled" as Windows means it: the window and its children
// refuse the user's mouse, wheel and keyboard input (shortcuts included) and
// the close box, while nothing changes its enabled state or look, so nothing
// repaints. Dialogs and menus, which are windows of their own, keep their input.
namespace WindowInput {
void setBlocked(QWidget* window, bool blocked);
bool isBlocked(const QWidget* window);

// Every window open now is disabled while this lives, whatever setBlocked
// does meanwhile; windows opened later (a message box) take input.
class AllWindowsBlocked {
public:
    AllWindowsBlocked();
    ~AllWindowsBlocked();
    AllWindowsBlocked(const AllWindowsBlocked&) = delete;
    AllWindowsBlocked& operator=(const AllWindowsBlocked&) = delete;

private:
    std::vector<QPointer<QWidget>> m_windows;
};
}  // namespace WindowInput
