#pragma once
#include "core/Colorref.h"
#include <QMenuBar>
#include <array>

// A menu bar drawn in the program's own colours: a colour style (a preset set of
// the ten colours; 0 = none, the individual colours alone) and ten individual
// colours that override it. The colours, in order:
//   1 bar and item background, 2 text, 3 highlighted text, 4 highlight frame,
//   5 drop-down border, 6 drop-down background, 7 separator,
//   8 check-mark column background, 9 disabled text, 10 highlight background.
class StyledMenuBar : public QMenuBar {
    Q_OBJECT
public:
    static constexpr int kColorCount = 10;
    explicit StyledMenuBar(QWidget* parent = nullptr);

    int colorStyle() const { return m_style; }
    // Sets the ten colours to the style's set.
    void setColorStyle(int style);
    Colorref color(int index) const;  // index 1..10
    void setColor(int index, Colorref c);
    Colorref barBackground() const { return m_barBackground; }
    void setBarBackground(Colorref c);
    // Several colours at once draw once.
    void setColors(const std::array<Colorref, kColorCount>& colors, Colorref barBackground);

protected:
    void actionEvent(QActionEvent* e) override;

private:
    void restyle();
    int m_style = 0;
    std::array<Colorref, kColorCount> m_colors{};
    Colorref m_barBackground = 0xFFFFFF;
    bool m_relayoutQueued = false;
};
