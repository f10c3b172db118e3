/*
 * Paints a button bevel holding a colour swatch and a small arrow. A left-button release inside
 * the control runs the dialog service's colour dialog, then stores and announces the chosen
 * colour.
 */
#include "platform/ColorPicker.h"
#include "platform/ColorConversion.h"
#include "platform/Dialogs.h"
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

ColorPicker::ColorPicker(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ColorPicker::setColor(Colorref c)
{
    // An unchanged colour costs no repaint.
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void ColorPicker::pick()
{
    unsigned picked = 0;
    if (!dialogs().pickColor(m_color, window(), &picked))
        return;
    // Only the low 24 bits of what the dialog writes are kept, which drops anything above the blue
    // byte.
    setColor(Colorref(picked & 0xFFFFFF));
    emit colorPicked(m_color);
}

void ColorPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    // The swatch leaves 4 pixels of bevel on three sides and 16 on the right for the arrow.
    const QRect swatch = rect().adjusted(4, 4, -16, -4);
    p.fillRect(swatch, toQColor(m_color));
    p.setPen(QColor(96, 96, 96));
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    // A small arrow says that a click opens a choice.
    const int x = width() - 11, y = height() / 2 - 1;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    const QPoint arrow[3] = {{x, y}, {x + 6, y}, {x + 3, y + 3}};
    p.drawPolygon(arrow, 3);
}

void ColorPicker::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        pick();
}
