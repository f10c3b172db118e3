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
    bool operator==(const ThemeColors&) const = default;
};

// The theme's colours (written by ThemeManager and the theme dialog) and the
// interface's font size (written by UiFont). The main window takes the
// colours when ThemeManager applies them; the secondary windows follow them
// (ThemedWindow).
class AppearanceState : public QObject {
    Q_OBJECT
public:
    const ThemeColors& colors() const { return m_colors; }
    // One theme's five values at once, so that a window follows them once.
    void setColors(const ThemeColors& colors);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points) { m_fontSize = points; }

signals:
    void colorsChanged(const ThemeColors& colors);

private:
    ThemeColors m_colors;
    int m_fontSize = 0;
};

AppearanceState& appearanceState();

inline const ThemeColors& themeColors()
{
    return appearanceState().colors();
}
