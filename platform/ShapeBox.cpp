/*
 * Paints a one-pixel line or frame in a chosen colour and style, with an optional fill beneath it.
 * Each setter stores its value and schedules a repaint. Mouse events pass through to whatever lies
 * beneath.
 */
#include "platform/ShapeBox.h"
#include "platform/ColorConversion.h"
#include <QPainter>

ShapeBox::ShapeBox(QWidget* parent, Shape shape) : QWidget(parent), m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setLineColor(Colorref c)
{
    m_color = c;
    update();
}

void ShapeBox::setLineStyle(int style)
{
    m_style = style;
    update();
}

void ShapeBox::setFillColor(Colorref c)
{
    m_fill = c;
    update();
}

void ShapeBox::setFilled(bool on)
{
    m_filled = on;
    update();
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_filled)
        p.fillRect(rect(), toQColor(m_fill));
    static const Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine};
    // Styles outside 0 to 5 fall back to solid; style 0 paints only the fill, if there is one.
    const Qt::PenStyle style = (m_style >= 0 && m_style <= 5) ? styles[m_style] : Qt::SolidLine;
    if (style == Qt::NoPen)
        return;
    QPen pen(toQColor(m_color));
    pen.setStyle(style);
    pen.setWidth(1);
    p.setPen(pen);
    if (m_shape == Frame) {
        // The rectangle is shrunk by one so that the right and bottom edges stay inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (width() >= height()) {
        p.drawLine(0, 0, width() - 1, 0);
    } else {
        p.drawLine(0, 0, 0, height() - 1);
    }
}
