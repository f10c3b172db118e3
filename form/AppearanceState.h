#pragma once
#include "core/Colorref.h"
#include <QObject>

enum class MarkLineStyle { Solid = 1, Dashed = 2, Dotted = 3 };

struct ThemeColors {
    Colorref background = 0;
    Colorref line = 0;
    Colorref text = 0;
    Colorref markLine = 0;
    int markLineStyle = 0;
};

// The theme's colours (written by ThemeManager and the theme dialog) and the
// interface's font size (written by UiFont).
class AppearanceState : public QObject {
    Q_OBJECT
public:
    ThemeColors colors;
    int fontSize = 0;

    // ThemeManager has applied the colours to the main window; the open
    // secondary windows take them.
    void announceTheme() { emit themeApplied(); }

signals:
    void themeApplied();
};

AppearanceState& appearanceState();

inline ThemeColors& themeColors()
{
    return appearanceState().colors;
}
