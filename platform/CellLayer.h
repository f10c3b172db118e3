#pragma once
#include "core/Colorref.h"
#include <QCursor>
#include <QVector>
#include <QWidget>

// Many small plain labels drawn by one control that covers its parent, so that
// a roof of 190 of them costs one widget. Each cell has a rectangle, a tag, a
// background colour and an optional mouse pointer. Cells are numbered from 0
// and drawn in that order; the control itself draws nothing between them.
// The mouse reaches a cell as it would reach a label of its own: a button
// pressed on a cell sends its moves and its release to that cell wherever the
// pointer goes, and an event off every cell goes on to the parent.
class CellLayer : public QWidget {
    Q_OBJECT
public:
    explicit CellLayer(QWidget* parent);

    int count() const { return int(m_cells.size()); }
    // count cells of this size at (0, 0): white, tag 0, no pointer of their own.
    void reset(int count, QSize size);
    // The cell drawn on top at pos, -1 when there is none.
    int cellAt(QPoint pos) const;

    QRect cellRect(int i) const { return m_cells[i].rect; }
    void moveCell(int i, QPoint topLeft);
    int cellTag(int i) const { return m_cells[i].tag; }
    void setCellTag(int i, int tag) { m_cells[i].tag = tag; }
    Colorref cellBackColor(int i) const { return m_cells[i].back; }
    void setCellBackColor(int i, Colorref color);
    // A cell without a pointer of its own shows the one under the control.
    bool hasCellCursor(int i) const { return m_cells[i].hasCursor; }
    QCursor cellCursor(int i) const { return m_cells[i].cursor; }
    void setCellCursor(int i, const QCursor& cursor);
    void unsetCellCursor(int i);

signals:
    void leftButtonDown(int cell);
    void rightButtonDown(int cell);
    void rightButtonUp(int cell);
    void mouseMoved(int cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Cell {
        QRect rect;
        int tag = 0;
        Colorref back = 0xFFFFFF;
        bool hasCursor = false;
        QCursor cursor;
    };
    // No button went down on the control, or the cell it went down on is
    // gone: the mouse reaches the cell under it.
    static constexpr int kNoGrab = -2;
    static constexpr int kBackground = -1;  // the buttons went down off every cell
    int receiverAt(QPoint pos, bool buttonsDown) const;
    // The control shows the pointer of the cell under the mouse.
    void showCursorAt(QPoint pos);

    QVector<Cell> m_cells;
    int m_pressed = kNoGrab;  // the cell the first button went down on
    bool m_hovered = false;   // the mouse is over the control, at m_mouse
    QPoint m_mouse;
};
