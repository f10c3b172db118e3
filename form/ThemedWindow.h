#pragma once
#include "form/AppearanceState.h"
#include <QWidget>

// A secondary window that takes the theme's colours. Its constructor calls
// followTheme, and every theme applied from then on reaches it, also while it
// is hidden (the theme dialog recolours itself on Apply and does not follow).
class ThemedWindow {
public:
    virtual ~ThemedWindow() = default;
    virtual void applyTheme() = 0;

protected:
    void followTheme(QWidget* self)
    {
        QObject::connect(&appearanceState(), &AppearanceState::themeApplied, self, [this] { applyTheme(); });
    }
};
