#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

// What the desktop's window manager does with the program's windows. On X11
// it is asked through the X server; without a window manager (a bare X
// server, offscreen) a window has no frame, a shown window is on the screen,
// and its owner is Qt's alone.
namespace desktop {

// The screen less the panels that the window manager keeps free (the
// taskbar), in screen coordinates.
QRect workArea();

// The frame the window manager puts around window when it is maximised:
// asked for before the window is mapped, so that the layout can count on it
// from the first frame. Empty without a window manager; a common caption and
// frame where it does not tell.
QMargins maximisedFrame(QWidget* window);

// Names owner as the window manager's owner of window (WM_TRANSIENT_FOR) on
// the window as it is, mapped or not: an unmapped and mapped again window
// can be lost by a window manager that still handles its unmapping.
void setShownOwner(QWidget* window, QWidget* owner);

// Shows window, or brings it back where it is not on the screen, in front
// with the keyboard focus: what a command that opens a window does.
void showInFront(QWidget* window);

}  // namespace desktop
