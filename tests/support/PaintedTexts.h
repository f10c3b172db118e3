#pragma once
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVector>

class QWidget;

// One run of text a widget painted: its characters, its font, and the pixels
// its glyphs cover when drawn whole, in the widget's coordinates. A clip the
// painter had does not shrink the ink: a text cut off by its cell reaches past it.
struct PaintedText {
    QString text;
    QFont font;
    QRect ink;  // empty for blanks
};

// What the widget paints of its texts for the given area, in paint order.
QVector<PaintedText> paintedTexts(QWidget* widget, const QRegion& area);
