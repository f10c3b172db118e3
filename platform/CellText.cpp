#include "platform/CellText.h"
#include "core/NumberText.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kHandledFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVertical_Mask | Qt::TextWordWrap | Qt::TextSingleLine;

// The smallest size a number is drawn in: the grid's own smallest text.
constexpr int kSmallestNumberPixels = 9;

// drawText turns these into spaces, line breaks or tab stops first.
bool hasControlCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

}  // namespace

CellText::CellText() = default;
CellText::~CellText() = default;
CellText::CellText(CellText&&) noexcept = default;
CellText& CellText::operator=(CellText&&) noexcept = default;

bool CellText::prepare(const QString& text, const QFont& font, const QSize& size, int flags, QPaintDevice* device,
                       Numbers numbers)
{
    if (m_valid && size == m_size && flags == m_flags && numbers == m_numbers && text == m_text && font == m_font)
        return false;
    m_text = text;
    m_font = font;
    m_size = size;
    m_flags = flags;
    m_numbers = numbers;
    m_valid = true;
    layOut(device);
    return true;
}

void CellText::layOut(QPaintDevice* device)
{
    m_layout.reset();
    m_xOffsets.clear();
    m_direct = (m_flags & ~kHandledFlags) != 0 || m_size.width() < 0 || m_size.height() < 0 || hasControlCharacters(m_text);
    m_empty = !m_direct && m_text.isEmpty();
    m_clip = false;
    if (m_direct || m_empty)
        return;
    const QFont font(m_font, device);
    layOutLines(m_text, font, device);
    // Only a number that is cut off costs more; one that fits is drawn as it is.
    if (m_numbers == Numbers::WholeOrMarked && m_clip && isNumberText(m_text) && !inkInside(font))
        fitNumber(m_text, font, device);
}

// The same steps as drawText: lines on whole pixels one leading apart, the
// block aligned as a whole, each line centred by its own advance, and a clip
// only when the block does not fit.
void CellText::layOutLines(const QString& text, const QFont& font, QPaintDevice* device)
{
    const bool wrap = m_flags & Qt::TextWordWrap;
    const bool centred = m_flags & Qt::AlignHCenter;
    const QFontMetricsF metrics(font);
    m_layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    if (!wrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    const qreal lineWidth = wrap ? std::max<qreal>(0, m_size.width()) : 0x01000000;
    const qreal leading = metrics.leading();
    qreal height = -leading, width = 0;
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= m_size.height())
            break;
    }
    m_layout->endLayout();

    m_yOffset = 0;
    if (m_flags & Qt::AlignBottom)
        m_yOffset = m_size.height() - height;
    else if (m_flags & Qt::AlignVCenter)
        m_yOffset = (m_size.height() - height) / 2;
    const qreal blockLeft = centred ? (m_size.width() - width) / 2 : 0;
    m_clip = !QRectF(QPointF(0, 0), QSizeF(m_size)).contains(QRectF(blockLeft, m_yOffset, width, height));
    m_xOffsets.clear();
    for (int i = 0; i < m_layout->lineCount(); ++i)
        m_xOffsets.push_back(centred ? (m_size.width() - m_layout->lineAt(i).horizontalAdvance()) / 2 : 0);
}

// Whether the glyphs of every line lie inside the rectangle: a line box
// taller than a low row cuts nothing off digits.
bool CellText::inkInside(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    const QRectF room(QPointF(0, 0), QSizeF(m_size));
    const QString text = m_layout->text();
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        QRectF ink = metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
        if (ink.isEmpty())
            continue;
        ink.translate(m_xOffsets[size_t(i)] + line.x(), m_yOffset + line.y() + line.ascent());
        if (!room.contains(ink))
            return false;
    }
    return true;
}

// A number is read whole or not at all: the largest smaller size in which it
// fits, and "#" marks across the rectangle where it needs less than the smallest.
void CellText::fitNumber(const QString& text, const QFont& font, QPaintDevice* device)
{
    const int pixels = QFontInfo(font).pixelSize();
    // Glyphs grow with the size about in step: start near the size that fits.
    auto firstTry = [&](const QString& shown) {
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(shown);
        qreal scale = 1;
        if (ink.width() > 0)
            scale = std::min(scale, m_size.width() / ink.width());
        if (ink.height() > 0)
            scale = std::min(scale, m_size.height() / ink.height());
        return std::min(pixels - 1, int(pixels * scale) + 1);
    };
    auto sized = [&](int px) {
        QFont f = m_font;
        f.setPixelSize(px);
        return QFont(f, device);
    };
    for (int px = firstTry(text); px >= kSmallestNumberPixels; --px) {
        const QFont smaller = sized(px);
        layOutLines(text, smaller, device);
        if (inkInside(smaller))
            return;
    }
    // The marks in the cell's size, or as much smaller as a low row needs.
    const QString mark = QStringLiteral("#");
    for (int px = pixels; px >= 1; px = std::min(px - 1, firstTry(mark))) {
        const QFont markFont = px == pixels ? font : sized(px);
        const int count = int(m_size.width() / QFontMetricsF(markFont).horizontalAdvance(mark));
        if (count <= 0)
            break;
        layOutLines(QString(count, u'#'), markFont, device);
        if (inkInside(markFont))
            return;
    }
    m_layout.reset();
    m_xOffsets.clear();
    m_empty = true;
}

void CellText::draw(QPainter& p, const QRect& rect) const
{
    if (!m_valid || m_empty)
        return;
    if (m_direct) {
        p.save();
        p.setFont(m_font);
        p.drawText(rect, m_flags, m_text);
        p.restore();
        return;
    }
    if (m_clip) {
        p.save();
        p.setClipRect(QRectF(rect), Qt::IntersectClip);
    }
    for (int i = 0; i < m_layout->lineCount(); ++i)
        m_layout->lineAt(i).draw(&p, QPointF(rect.x() + m_xOffsets[i], rect.y() + m_yOffset));
    if (m_clip)
        p.restore();
}
