#pragma once
#include "platform/Colorref.h"
#include <QWidget>

// Background and text colour of a standard control or window.
inline void setWidgetColors(QWidget* widget, Colorref background, Colorref text)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, toQColor(background));
    p.setColor(QPalette::WindowText, toQColor(text));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

inline void setWidgetBackground(QWidget* widget, Colorref background)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, toQColor(background));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}
