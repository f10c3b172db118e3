#include "platform/BalloonTip.h"
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

BalloonTip::BalloonTip(QWidget* control) : QObject(control), m_control(control)
{
    control->installEventFilter(this);
}

BalloonTip* BalloonTip::of(QWidget* control)
{
    if (auto* tip = control->findChild<BalloonTip*>(QString(), Qt::FindDirectChildrenOnly))
        return tip;
    return new BalloonTip(control);
}

void BalloonTip::setText(const QString& text, const QRect& rect)
{
    if (rect.isNull()) {
        m_whole = text;
        return;
    }
    for (auto& r : m_rects)
        if (r.first == rect) {
            r.second = text;
            return;
        }
    m_rects.push_back({rect, text});
}

QString BalloonTip::rectText(const QRect& rect) const
{
    for (const auto& r : m_rects)
        if (r.first == rect)
            return r.second;
    return {};
}

QString BalloonTip::textAt(const QPoint& pos) const
{
    for (const auto& r : m_rects)
        if (r.first.contains(pos) && !r.second.isEmpty())
            return r.second;
    return m_whole;
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control && event->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(event);
        const QString t = textAt(he->pos());
        if (t.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), t, m_control);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
