#pragma once
#include "platform/Colorref.h"
#include "platform/Label.h"
#include <QChar>

// What one pair of technical requirements is marked with.
enum class CorrelationState { None, Positive, Negative };

// The colour a state shows with the theme background of unmarked cells.
Colorref correlationColor(CorrelationState state, Colorref background);
// The letter of the stored code: "B", "Y" or "D".
QChar correlationLetter(CorrelationState state);
// "B" and "Y" only, case-sensitively; every other letter is None.
CorrelationState correlationFromLetter(QChar letter);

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
    // Shows the state in the colours of g_theme.
    void applyTheme();

private:
    CorrelationState m_state = CorrelationState::None;
};
