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

// Characters laid out past the last one that shows. Shaping looks at a
// character's neighbours, so the glyphs near the cut may differ from those
// of the whole text; these stay out of sight.
constexpr qsizetype kHiddenMargin = 16;

// The smallest size a number is drawn in: the grid's own smallest text.
constexpr int kSmallestNumberPixels = 9;

// Control characters that drawText does not turn into spaces or line breaks,
// and the mark between length variants.
bool hasOtherControlCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\r' && u != u'\n' && u != u'\t') || u == 0x7F || u == 0x9C;
    });
}

// As drawText sees the text: CR and tabs as spaces, LF as a line break (a
// space on a single line).
QString shownText(const QString& text, bool singleLine)
{
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\t'; }))
        return text;
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\r' || c == u'\t' || (singleLine && c == u'\n'))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return shown;
}

// Right-to-left text is reordered across the whole line: a part of it does
// not show what the whole shows.
bool hasRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO: case QChar::DirRLI: case QChar::DirFSI:
            return true;
        default:
            break;
        }
    }
    return false;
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
    m_direct = (m_flags & ~kHandledFlags) != 0 || m_size.width() < 0 || m_size.height() < 0
        || hasOtherControlCharacters(m_text);
    m_empty = !m_direct && m_text.isEmpty();
    m_clip = false;
    if (m_direct || m_empty)
        return;
    const QString text = shownText(m_text, !(m_flags & Qt::TextWordWrap));
    const QFont font(m_font, device);
    const bool whole = layOutLines(text, font, device);
    // Only a number that is cut off costs more; one that fits is drawn as it is.
    if (m_numbers == Numbers::WholeOrMarked && m_clip && isNumberText(m_text) && !(whole && inkInside(font)))
        fitNumber(text, font, whole, device);
}

// The same steps as drawText: lines on whole pixels one leading apart, the
// block aligned as a whole, each line centred by its own advance, and a clip
// only when the block does not fit. drawText stops at the line that fills
// the rectangle; a single line that starts at the left shows its first
// characters only. So a long text is laid out a part at a time, each four
// times the last, until what shows and a margin lie inside the part.
bool CellText::layOutLines(const QString& text, const QFont& font, QPaintDevice* device)
{
    const bool wrap = m_flags & Qt::TextWordWrap;
    const bool centred = m_flags & Qt::AlignHCenter;
    const QFontMetricsF metrics(font);
    const qreal lineWidth = wrap ? std::max<qreal>(0, m_size.width()) : 0x01000000;
    const qreal leading = metrics.leading();
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    if (!wrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);

    const qsizetype length = text.size();
    qsizetype take = length;
    if (wrap || !centred) {
        // A first guess from the narrowest likely character and the lines that fit.
        const qreal perLine = m_size.width() / std::max<qreal>(1, metrics.averageCharWidth() / 2) + 1;
        const qreal lines = wrap ? m_size.height() / std::max<qreal>(1, metrics.lineSpacing()) + 2 : 1;
        take = std::min<qsizetype>(length, qsizetype(2 * perLine * lines) + 2 * kHiddenMargin);
    }
    qreal height = 0, width = 0;
    for (;;) {
        if (take < length && text[take - 1].isHighSurrogate())
            ++take;
        if (take < length && hasRightToLeft(QStringView(text).left(take)))
            take = length;
        m_layout = std::make_unique<QTextLayout>(take < length ? text.left(take) : text, font, device);
        m_layout->setTextOption(option);
        m_layout->setCacheEnabled(true);
        height = -leading;
        width = 0;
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
        if (take == length)
            break;
        // Wrapped, the lines stopped short of the part's end (had the part run
        // out, its last line would end there); on one line, the margin starts
        // past the rectangle.
        const QTextLine last = m_layout->lineAt(m_layout->lineCount() - 1);
        const bool enough = wrap ? last.textStart() + last.textLength() <= take - kHiddenMargin
                                 : last.cursorToX(int(take - kHiddenMargin)) > m_size.width();
        if (enough)
            break;
        take = take > length / 4 ? length : take * 4;
    }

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
    return take == length;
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
// fits, and "#" marks across the rectangle where it needs less than the
// smallest (a part that shows is no number either way).
void CellText::fitNumber(const QString& text, const QFont& font, bool whole, QPaintDevice* device)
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
    if (whole) {
        for (int px = firstTry(text); px >= kSmallestNumberPixels; --px) {
            const QFont smaller = sized(px);
            layOutLines(text, smaller, device);
            if (inkInside(smaller))
                return;
        }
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
