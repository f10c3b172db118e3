#pragma once
#include "core/Colorref.h"
#include <QWidget>

// A button that shows a colour; a click lets the user pick another through the
// dialog service. Only a pick raises colorPicked: setColor from the program is silent.
class ColorPicker : public QWidget {
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* parent = nullptr);
    Colorref color() const { return m_color; }
    void setColor(Colorref c);
    // What a click does: the colour dialog, then colorPicked when a colour was chosen.
    void pick();

signals:
    void colorPicked(Colorref c);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Colorref m_color = 0;
};
