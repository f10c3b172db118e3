#pragma once
#include <QImage>

class QWidget;

// The picture of a top-level window at its full size (menus and every child
// included), as it shows once what is queued for it is painted: a copy of
// its pixels, not painted again. Window work queued meanwhile runs (never
// user input). A null image when nothing can be rendered.
QImage captureWindow(QWidget* window);

// The window's border: 0 none, 2 the normal frame. The window that covers the
// screen has no frame to take away, so only the style is kept.
enum class WindowBorder { None = 0, Normal = 2 };
void setWindowBorder(QWidget* window, WindowBorder border);
WindowBorder windowBorder(const QWidget* window);
