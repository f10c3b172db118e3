#pragma once
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

// One cell's text, laid out once and drawn again without shaping it anew.
// It lands on the same pixels as QPainter::drawText(rect, flags, text) with
// the same font, for the flags the grid uses: a horizontal and a vertical
// alignment, Qt::TextWordWrap or Qt::TextSingleLine. Line breaks and tabs
// are taken as drawText takes them; texts with other control characters, and
// any other flag, are drawn by drawText itself.
//
// Only as much of a long text is laid out as the rectangle can show: the
// first characters of a line that starts at the left, the first lines of
// wrapped text. A centred single line is placed by its whole width, so it is
// laid out whole.
//
// Cells that hold the same text in the same font, size and flags share one
// layout while they hold it: a grid shows the same few numbers many times.
// A layout that no cell holds any longer is gone, and with it the text and
// font it was made of.
class CellText {
public:
    // How a number (isNumberText) that does not fit the rectangle is drawn:
    // cut off at the rectangle like any text, or whole in the largest smaller
    // size that fits, and as "#" marks where even the smallest size does not.
    enum class Numbers { Clipped, WholeOrMarked };

    CellText();
    ~CellText();
    CellText(CellText&&) noexcept;
    CellText& operator=(CellText&&) noexcept;

    // Lays the text out again only when text, font, size of the rectangle,
    // flags or the way of numbers differ from the last call; true when it did.
    bool prepare(const QString& text, const QFont& font, const QSize& size, int flags, QPaintDevice* device,
                 Numbers numbers = Numbers::Clipped);
    // Draws what prepare() laid out into a rectangle of the prepared size.
    void draw(QPainter& p, const QRect& rect) const;

    // What a text, font, size, flags and way of numbers lay out to.
    struct Laid {
        bool direct = false;  // left to drawText
        bool clip = false;    // the text reaches past the rectangle
        bool empty = false;   // nothing to draw
        qreal yOffset = 0;
        std::vector<qreal> xOffsets;  // per line
        std::unique_ptr<QTextLayout> layout;
    };

private:
    QString m_text;
    QFont m_font;
    QSize m_size;
    int m_flags = 0;
    Numbers m_numbers = Numbers::Clipped;
    std::shared_ptr<const Laid> m_laid;  // nullptr until the first prepare()
};
