#pragma once
#include "core/Colorref.h"
#include <QWidget>

// A thin line or frame drawn in one colour and a line style
// (0 none, 1 solid, 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot).
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    enum Shape { Line, Frame };
    explicit ShapeBox(QWidget* parent = nullptr, Shape shape = Line);
    Colorref lineColor() const { return m_color; }
    void setLineColor(Colorref c);
    int lineStyle() const { return m_style; }
    void setLineStyle(int style);
    Colorref fillColor() const { return m_fill; }
    void setFillColor(Colorref c);
    void setFilled(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Shape m_shape;
    Colorref m_color = 0;
    Colorref m_fill = 0xFFFFFF;
    bool m_filled = false;
    int m_style = 1;
};
