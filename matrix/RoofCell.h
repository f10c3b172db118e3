#pragma once
#include "core/Colorref.h"
#include "core/DocumentCodec.h"
#include <QCursor>
#include <QRect>
#include <QString>

class CellLayer;

// The colour a state shows with the theme background of unmarked cells.
Colorref correlationColor(CorrelationState state, Colorref background);

// A roof cell: one cell of the layer that draws the whole roof, made from the
// template label, holding its correlation itself. Its colour only shows the
// state, so no theme colour can be taken for a correlation.
class RoofCell {
public:
    RoofCell() = default;
    RoofCell(CellLayer* layer, int index) : m_layer(layer), m_index(index) {}

    // The control that draws the cell and receives its mouse events and tip.
    CellLayer* control() const { return m_layer; }
    int tag() const;
    void setTag(int tag);
    QRect geometry() const;  // in the control
    QPoint pos() const { return geometry().topLeft(); }
    void move(QPoint topLeft);

    CorrelationState state() const { return m_state; }
    bool isMarked() const { return m_state != CorrelationState::None; }
    void setState(CorrelationState state);
    // Shows the state in the colours of themeColors().
    void applyTheme();
    Colorref backColor() const;
    void setBackColor(Colorref color);

    // The mouse pointer over the cell; without one of its own, the default arrow.
    QCursor cursor() const;
    bool hasCursor() const;
    void setCursor(const QCursor& cursor);
    void unsetCursor();

    // The balloon tip over the cell; it moves with the cell.
    QString tip() const;
    void setTip(const QString& text);

private:
    CellLayer* m_layer = nullptr;
    int m_index = 0;
    CorrelationState m_state = CorrelationState::None;
};
