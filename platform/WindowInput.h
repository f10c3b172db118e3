#pragma once
class QWidget;

// "The window is disabled" as Windows means it: the window and its children
// refuse the user's mouse, wheel and keyboard input (shortcuts included),
// while nothing changes its enabled state or look, so nothing repaints.
// Dialogs and menus, which are windows of their own, keep their input.
namespace WindowInput {
void setBlocked(QWidget* window, bool blocked);
bool isBlocked(const QWidget* window);
}  // namespace WindowInput
