#pragma once
#include "form/AppearanceState.h"

// A secondary window that takes the theme's colours. Applying a theme pushes
// themeColors() into every open top-level window that implements this (the theme
// dialog excepted: it recolours itself on Apply).
class ThemedWindow {
public:
    virtual ~ThemedWindow() = default;
    virtual void applyTheme() = 0;
};
