#pragma once
#include "core/Colorref.h"
#include "core/DocumentCodec.h"
#include "form/AppearanceState.h"
#include "platform/Label.h"

// The colour a state shows with the theme background of unmarked cells.
Colorref correlationColor(CorrelationState state, Colorref background);

// A roof cell: a copy of the template label that holds its correlation
// itself. Its colour only shows the state, so no theme colour can be taken
// for a correlation.
class RoofCell : public Label {
    Q_OBJECT
public:
    RoofCell(const Label& look, QWidget* parent);
    CorrelationState state() const { return m_state; }
    bool isMarked() const { return m_state != CorrelationState::None; }
    void setState(CorrelationState state);
    // Shows the state in the colours of themeColors().
    void applyTheme();

private:
    CorrelationState m_state = CorrelationState::None;
};
