#include "analysis/ModeCursors.h"
#include "core/MatrixLayout.h"
#include "platform/ColorConversion.h"
#include <QPainter>
#include <QPixmap>

namespace ModeCursors {
namespace {
enum class Sign { Plus, Minus, Cross };

// A pointer tip at the hotspot and a badge in the mode's colour. The cursors
// are never freed: a pixmap must not outlive the application object.
QCursor make(Colorref colour, Sign sign)
{
    QPixmap p(13, 13);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawLine(0, 0, 4, 0);
    g.drawLine(0, 0, 0, 4);
    g.drawLine(0, 0, 5, 5);
    g.fillRect(5, 5, 8, 8, toQColor(colour));
    g.setPen(Qt::white);
    switch (sign) {
    case Sign::Plus:
        g.drawLine(6, 9, 11, 9);
        g.drawLine(9, 6, 9, 11);
        break;
    case Sign::Minus: g.drawLine(6, 9, 11, 9); break;
    case Sign::Cross:
        g.drawLine(6, 6, 11, 11);
        g.drawLine(6, 11, 11, 6);
        break;
    }
    g.end();
    return QCursor(p, 0, 0);
}
}  // namespace

const QCursor& positive()
{
    static const QCursor* c = new QCursor(make(kPositiveCorrelationColor, Sign::Plus));
    return *c;
}

const QCursor& negative()
{
    static const QCursor* c = new QCursor(make(kNegativeCorrelationColor, Sign::Minus));
    return *c;
}

const QCursor& clear()
{
    static const QCursor* c = new QCursor(make(0x808080, Sign::Cross));
    return *c;
}
}  // namespace ModeCursors
