#pragma once
#include "matrix/RoofCell.h"
#include "platform/BalloonTip.h"
#include "platform/CellLayer.h"
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

// The user's mouse on a roof cell: at its centre, on the control that draws it.
inline QPoint roofCellCentre(const RoofCell* cell)
{
    return cell->geometry().center();
}

inline void clickRoofCell(const RoofCell* cell, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(cell->control(), button, {}, roofCellCentre(cell));
}

inline void pressRoofCell(const RoofCell* cell, Qt::MouseButton button)
{
    QTest::mousePress(cell->control(), button, {}, roofCellCentre(cell));
}

inline void releaseRoofCell(const RoofCell* cell, Qt::MouseButton button)
{
    QTest::mouseRelease(cell->control(), button, {}, roofCellCentre(cell));
}

// The mouse moved onto the cell with no button down.
inline void hoverRoofCell(const RoofCell* cell)
{
    QWidget* w = cell->control();
    const QPointF at = roofCellCentre(cell);
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The balloon tip a resting mouse shows over the cell.
inline QString roofCellTip(const RoofCell* cell)
{
    return BalloonTip::of(cell->control())->textAt(roofCellCentre(cell));
}
