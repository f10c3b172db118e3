#pragma once
#include "core/Colorref.h"
#include <QLine>
#include <QVector>
#include <QWidget>

// A drawing surface that keeps the lines drawn on it until it is cleared.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    Colorref backColor() const { return m_back; }
    void setBackColor(Colorref c);
    Colorref penColor() const { return m_pen; }
    void setPenColor(Colorref c) { m_pen = c; }
    void clear();
    void drawLine(int x1, int y1, int x2, int y2);
    struct Stroke { QLine line; Colorref color; };
    const QVector<Stroke>& strokes() const { return m_strokes; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Colorref m_back = 0xFFFFFF;
    Colorref m_pen = 0;
    QVector<Stroke> m_strokes;
};
