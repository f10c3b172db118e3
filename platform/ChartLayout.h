#pragma once
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLegend>

// Qt Charts lays a chart and its legend out on layout events it posts to
// them, each a turn of the event loop and a frame of its own: the charts
// take them at once instead.
inline void layOutNow(QChart* chart)
{
    for (QGraphicsWidget* part : {static_cast<QGraphicsWidget*>(chart), static_cast<QGraphicsWidget*>(chart->legend())}) {
        QCoreApplication::sendPostedEvents(part, QEvent::LayoutRequest);
        if (QGraphicsLayout* layout = part->layout())
            layout->activate();
    }
}

// No layout of the chart or its legend is left to do.
inline bool isLaidOut(const QChart* chart)
{
    for (const QGraphicsWidget* part : {static_cast<const QGraphicsWidget*>(chart), static_cast<const QGraphicsWidget*>(chart->legend())})
        if (part->layout() && !part->layout()->isActivated())
            return false;
    return true;
}
