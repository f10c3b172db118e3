/*
 * Sets theme colours on a widget through its palette. Each public function names the palette roles
 * that take the background and the text, and apply writes them, skipping the write when the
 * palette already matches. The text-box functions also colour the viewport of a scroll area.
 */
#include "platform/WidgetColors.h"
#include "platform/ColorConversion.h"
#include <QAbstractScrollArea>
#include <QWidget>
#include <initializer_list>

namespace {
using Roles = std::initializer_list<QPalette::ColorRole>;

// A null colour pointer leaves its roles alone, and a null widget does nothing.
void apply(QWidget* widget, Roles backgroundRoles, const Colorref* background, Roles textRoles, const Colorref* text)
{
    if (!widget)
        return;
    QPalette p = widget->palette();
    if (background)
        for (QPalette::ColorRole r : backgroundRoles)
            p.setColor(r, toQColor(*background));
    if (text)
        for (QPalette::ColorRole r : textRoles)
            p.setColor(r, toQColor(*text));
    if (p != widget->palette())
        widget->setPalette(p);
    // Without auto-fill, the background roles set above would not be painted behind the widget.
    if (background && !widget->autoFillBackground())
        widget->setAutoFillBackground(true);
}

// A style sheet on a scrolling box gives its viewport a palette of its own,
// taken when the sheet was set: the box's colours go to the viewport too.
QWidget* viewportOf(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area ? area->viewport() : nullptr;
}
}  // namespace

void setWidgetColors(QWidget* widget, Colorref background, Colorref text)
{
    apply(widget, {QPalette::Window}, &background, {QPalette::WindowText}, &text);
}

void setWidgetBackground(QWidget* widget, Colorref background)
{
    apply(widget, {QPalette::Window}, &background, {}, nullptr);
}

void setWidgetTextColor(QWidget* widget, Colorref text)
{
    apply(widget, {}, nullptr, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, &text);
}

void setEditBoxColors(QWidget* widget, Colorref background, Colorref text)
{
    apply(widget, {QPalette::Base}, &background, {QPalette::Text}, &text);
    // For a widget that is not a scroll area, viewportOf returns null, so this call does nothing.
    apply(viewportOf(widget), {QPalette::Base}, &background, {QPalette::Text}, &text);
}

void setEditBoxTextColor(QWidget* widget, Colorref text)
{
    apply(widget, {}, nullptr, {QPalette::Text}, &text);
    apply(viewportOf(widget), {}, nullptr, {QPalette::Text}, &text);
}

void setControlBackground(QWidget* widget, Colorref background)
{
    // Button is set too because radio and check boxes also fill with it.
    apply(widget, {QPalette::Window, QPalette::Button}, &background, {}, nullptr);
}
