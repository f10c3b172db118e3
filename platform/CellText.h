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

private:
    void layOut(QPaintDevice* device);
    // Lays out as much of text as shows in font; false when that is not all of it.
    bool layOutLines(const QString& text, const QFont& font, QPaintDevice* device);
    bool inkInside(const QFont& font) const;
    void fitNumber(const QString& text, const QFont& font, bool whole, QPaintDevice* device);

    QString m_text;
    QFont m_font;
    QSize m_size;
    int m_flags = 0;
    Numbers m_numbers = Numbers::Clipped;
    bool m_valid = false;
    bool m_direct = false;     // left to drawText
    bool m_clip = false;       // the text reaches past the rectangle
    bool m_empty = false;      // nothing to draw
    qreal m_yOffset = 0;
    std::vector<qreal> m_xOffsets;  // per line
    std::unique_ptr<QTextLayout> m_layout;
};
