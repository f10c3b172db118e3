#pragma once

// A secondary window that takes the theme's colours. Applying a theme pushes
// g_theme into every open top-level window that implements this (the theme
// dialog excepted: it recolours itself on Apply).
class ThemedWindow {
public:
    virtual ~ThemedWindow() = default;
    virtual void applyTheme() = 0;
};
