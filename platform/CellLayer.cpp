/*
 * Lays a widget over its parent that paints a vector of coloured rectangles and turns mouse input
 * over them into signals carrying a cell index. An event filter keeps it the parent's size; reset
 * replaces all cells, and moveCell, setCellBackColor and the cursor setters change one. Hit tests
 * prefer the highest index, a press grabs its cell until every button is up, and while the mouse
 * is over the layer the cursor follows the cell under it.
 */
#include "platform/CellLayer.h"
#include "platform/ColorConversion.h"
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

CellLayer::CellLayer(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setGeometry(parent->rect());
    // Parent resizes come through eventFilter, which keeps the layer covering it.
    parent->installEventFilter(this);
}

void CellLayer::reset(int count, QSize size)
{
    Cell cell;
    cell.rect = QRect(QPoint(0, 0), size);
    // A negative count gives no cells; every cell starts at the origin with the given size until
    // moved.
    m_cells = QVector<Cell>(std::max(0, count), cell);
    // A grabbed index may no longer exist; kNoGrab makes the next press pick its cell afresh.
    if (m_pressed >= 0)
        m_pressed = kNoGrab;
    if (m_hovered)
        showCursorAt(m_mouse);
    update();
}

int CellLayer::cellAt(QPoint pos) const
{
    // Searched from the end because later cells paint over earlier ones: if cells 2 and 5 both
    // contain pos, 5 is returned.
    for (int i = count() - 1; i >= 0; --i)
        if (m_cells[i].rect.contains(pos))
            return i;
    return -1;
}

void CellLayer::moveCell(int i, QPoint topLeft)
{
    QRect& r = m_cells[i].rect;
    if (r.topLeft() == topLeft)
        return;
    // The old area and the new one are both repainted.
    update(r);
    r.moveTopLeft(topLeft);
    update(r);
    if (m_hovered)
        showCursorAt(m_mouse);
}

void CellLayer::setCellBackColor(int i, Colorref color)
{
    if (m_cells[i].back == color)
        return;
    m_cells[i].back = color;
    update(m_cells[i].rect);
}

void CellLayer::setCellCursor(int i, const QCursor& cursor)
{
    m_cells[i].hasCursor = true;
    m_cells[i].cursor = cursor;
    if (m_hovered)
        showCursorAt(m_mouse);
}

void CellLayer::unsetCellCursor(int i)
{
    m_cells[i].hasCursor = false;
    m_cells[i].cursor = QCursor();
    if (m_hovered)
        showCursorAt(m_mouse);
}

void CellLayer::showCursorAt(QPoint pos)
{
    const int i = cellAt(pos);
    if (i >= 0 && m_cells[i].hasCursor) {
        // Set only when it differs, so repeated calls do not keep resetting the cursor.
        if (!testAttribute(Qt::WA_SetCursor) || cursor() != m_cells[i].cursor)
            setCursor(m_cells[i].cursor);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        // Outside cells with a cursor, the layer falls back to its inherited cursor.
        unsetCursor();
    }
}

bool CellLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CellLayer::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect dirty = event->rect();
    for (const Cell& c : m_cells)
        if (c.rect.intersects(dirty))
            p.fillRect(c.rect, toQColor(c.back));
}

int CellLayer::receiverAt(QPoint pos, bool buttonsDown) const
{
    // While buttons are down and a grab holds, the grabbed cell gets the event even after the
    // mouse has left it.
    if (!buttonsDown || m_pressed == kNoGrab)
        return cellAt(pos);
    return m_pressed;
}

void CellLayer::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The first button down decides which cell has the mouse until every button is up.
    if (event->buttons() == event->button() || m_pressed == kNoGrab) {
        const int i = cellAt(pos);
        m_pressed = i >= 0 ? i : kBackground;
    }
    const int i = m_pressed;
    if (i < 0) {
        // Ignored, the press goes on to the parent.
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit leftButtonDown(i);
    else if (event->button() == Qt::RightButton)
        emit rightButtonDown(i);
}

void CellLayer::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken before the grab is released, so the last button up still reaches the grabbed cell.
    const int i = receiverAt(event->position().toPoint(), true);
    if (event->buttons() == Qt::NoButton)
        m_pressed = kNoGrab;
    if (i < 0) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::RightButton)
        emit rightButtonUp(i);
}

void CellLayer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press before it has gone to the cell; the double click adds nothing.
    if (receiverAt(event->position().toPoint(), true) < 0)
        event->ignore();
}

void CellLayer::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_hovered = true;
    m_mouse = pos;
    const bool buttonsDown = event->buttons() != Qt::NoButton;
    // The cursor is left alone while dragging.
    if (!buttonsDown)
        showCursorAt(pos);
    const int i = receiverAt(pos, buttonsDown);
    if (i < 0) {
        event->ignore();
        return;
    }
    emit mouseMoved(i);
}

void CellLayer::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    m_mouse = event->position().toPoint();
    showCursorAt(m_mouse);
    QWidget::enterEvent(event);
}

void CellLayer::leaveEvent(QEvent* event)
{
    // Once the mouse has left, cell changes no longer set the cursor.
    m_hovered = false;
    QWidget::leaveEvent(event);
}
