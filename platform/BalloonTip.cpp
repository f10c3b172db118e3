/*
 * Shows a widget's tips by filtering its ToolTip events instead of using the widget's own tip.
 * Texts are kept either for the whole control or for rectangles, stored in the order they were
 * first added; lookups scan that order, so where rectangles overlap, the earliest added wins. of()
 * returns an existing direct-child BalloonTip or makes one.
 */
#include "platform/BalloonTip.h"
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

BalloonTip::BalloonTip(QWidget* control) : QObject(control), m_control(control)
{
    // As the control's child it is deleted with the control.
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
    // A null rectangle means the whole control; an empty text clears it.
    if (rect.isNull()) {
        m_whole = text;
        return;
    }
    for (qsizetype i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].first == rect) {
            // An emptied rectangle goes, so that tips of moving parts do not pile up.
            if (text.isEmpty())
                m_rects.remove(i);
            else
                m_rects[i].second = text;
            return;
        }
    // An empty text for an unknown rectangle adds nothing, so stored rectangles always have text.
    if (!text.isEmpty())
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
    const QRect r = rectAt(pos);
    // A rectangle under pos takes precedence; the whole-control text applies only outside every
    // rectangle.
    return r.isNull() ? m_whole : rectText(r);
}

QRect BalloonTip::rectAt(const QPoint& pos) const
{
    for (const auto& r : m_rects)
        if (r.first.contains(pos))
            return r.first;
    return {};
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control && event->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(event);
        const QString t = textAt(he->pos());
        // A rectangle's tip goes when the mouse leaves the rectangle.
        if (t.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), t, m_control, rectAt(he->pos()));
        // Consumed, so the control's own tooltip handling never runs.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
