#include "platform/WindowCapture.h"
#include "platform/System.h"
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kBorderProperty = "zmtWindowBorder";
}

QImage captureWindow(QWidget* window)
{
    if (!window || window->width() <= 0 || window->height() <= 0)
        return {};
    const QPixmap picture = window->grab();
    if (picture.isNull())
        return {};
    QImage image = picture.toImage();
    // One picture pixel per window pixel, whatever the screen's scale.
    if (image.size() != window->size())
        image = image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void setWindowBorder(QWidget* window, WindowBorder border)
{
    if (!window || windowBorder(window) == border)
        return;
    window->setProperty(kBorderProperty, int(border));
    if (coversScreen(window))
        return;
    // Changing the frame makes a new native window; it keeps its place and state.
    const bool visible = window->isVisible();
    const QRect geometry = window->geometry();
    const Qt::WindowStates state = window->windowState();
    window->setWindowFlag(Qt::FramelessWindowHint, border == WindowBorder::None);
    if (visible) {
        window->setGeometry(geometry);
        window->setWindowState(state);
        window->show();
    }
}

WindowBorder windowBorder(const QWidget* window)
{
    const QVariant v = window ? window->property(kBorderProperty) : QVariant();
    return v.isValid() && v.toInt() == int(WindowBorder::None) ? WindowBorder::None : WindowBorder::Normal;
}
