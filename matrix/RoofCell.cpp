#include "matrix/RoofCell.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"

Colorref correlationColor(CorrelationState state, Colorref background)
{
    switch (state) {
    case CorrelationState::Positive: return kPositiveCorrelationColor;
    case CorrelationState::Negative: return kNegativeCorrelationColor;
    case CorrelationState::None: break;
    }
    return background;
}

RoofCell::RoofCell(const Label& look, QWidget* parent) : Label(parent, look.tag())
{
    copyLook(look);
    applyTheme();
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
