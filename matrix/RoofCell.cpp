/*
 * Implements RoofCell as a view on one indexed cell of a CellLayer. Tag, rectangle, colour and
 * cursor live in the layer, and the tip lives in its BalloonTip keyed by the cell rectangle. Only
 * the correlation state is held in the object, and setState and applyTheme repaint from it.
 */
#include "matrix/RoofCell.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "platform/BalloonTip.h"
#include "platform/CellLayer.h"

Colorref correlationColor(CorrelationState state, Colorref background)
{
    switch (state) {
    case CorrelationState::Positive: return kPositiveCorrelationColor;
    case CorrelationState::Negative: return kNegativeCorrelationColor;
    case CorrelationState::None: break;
    }
    // None falls through to here, so an unmarked cell shows the given background.
    return background;
}

int RoofCell::tag() const
{
    return m_layer->cellTag(m_index);
}

void RoofCell::setTag(int tag)
{
    m_layer->setCellTag(m_index, tag);
}

QRect RoofCell::geometry() const
{
    return m_layer->cellRect(m_index);
}

void RoofCell::move(QPoint topLeft)
{
    if (topLeft == pos())
        return;
    // The tip is keyed by the cell rectangle, so it is removed at the old rectangle and restored
    // at the new one; otherwise it would stay at the old place.
    const QString text = tip();
    setTip(QString());
    m_layer->moveCell(m_index, topLeft);
    setTip(text);
}

void RoofCell::setState(CorrelationState state)
{
    m_state = state;
    applyTheme();
}

void RoofCell::applyTheme()
{
    setBackColor(correlationColor(m_state, themeColors().background));
}

Colorref RoofCell::backColor() const
{
    return m_layer->cellBackColor(m_index);
}

void RoofCell::setBackColor(Colorref color)
{
    m_layer->setCellBackColor(m_index, color);
}

QCursor RoofCell::cursor() const
{
    return m_layer->cellCursor(m_index);
}

bool RoofCell::hasCursor() const
{
    return m_layer->hasCellCursor(m_index);
}

void RoofCell::setCursor(const QCursor& cursor)
{
    m_layer->setCellCursor(m_index, cursor);
}

void RoofCell::unsetCursor()
{
    m_layer->unsetCellCursor(m_index);
}

QString RoofCell::tip() const
{
    return BalloonTip::of(m_layer)->rectText(geometry());
}

void RoofCell::setTip(const QString& text)
{
    BalloonTip::of(m_layer)->setText(text, geometry());
}
