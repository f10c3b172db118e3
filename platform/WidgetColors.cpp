#include "platform/WidgetColors.h"
#include <QWidget>

namespace {
void apply(QWidget* widget, const Colorref* background, const Colorref* text)
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    if (background) {
        const QColor c = toQColor(*background);
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
    }
    if (text) {
        const QColor c = toQColor(*text);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
    }
    if (p != widget->palette())
        widget->setPalette(p);
    if (background && !widget->autoFillBackground())
        widget->setAutoFillBackground(true);
}
}  // namespace

void setWidgetColors(QWidget* widget, Colorref background, Colorref text)
{
    apply(widget, &background, &text);
}

void setWidgetBackground(QWidget* widget, Colorref background)
{
    apply(widget, &background, nullptr);
}

void setWidgetTextColor(QWidget* widget, Colorref text)
{
    apply(widget, nullptr, &text);
}
