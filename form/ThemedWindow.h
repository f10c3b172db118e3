#pragma once
#include "form/AppearanceState.h"
#include <QWidget>

// A secondary window that takes the theme's colours. Its constructor calls
// followTheme, and every change of the colours from then on reaches it, also
// while it is hidden (the theme dialog recolours itself on Apply and does not
// follow).
class ThemedWindow {
public:
    virtual ~ThemedWindow() = default;
    virtual void applyTheme() = 0;

protected:
    void followTheme(QWidget* self)
    {
        QObject::connect(&appearanceState(), &AppearanceState::colorsChanged, self, [this] { applyTheme(); });
    }
};
