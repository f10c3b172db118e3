/*
 * Keeps every line drawn, each with the pen colour current at drawLine, and repaints all of them
 * over the back colour on each paint until clear.
 */
#include "platform/Canvas.h"
#include "platform/ColorConversion.h"
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::setBackColor(Colorref c)
{
    m_back = c;
    update();
}

void Canvas::clear()
{
    m_strokes.clear();
    update();
}

void Canvas::drawLine(int x1, int y1, int x2, int y2)
{
    // Colour captured now: a later setPenColor leaves existing lines unchanged.
    m_strokes.push_back({QLine(x1, y1, x2, y2), m_pen});
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_back));
    for (const Stroke& s : m_strokes) {
        p.setPen(toQColor(s.color));
        p.drawLine(s.line);
    }
}
