#include "platform/CellText.h"
#include "core/NumberText.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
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

using Laid = CellText::Laid;
using Numbers = CellText::Numbers;

// What a layout is made of besides the device.
struct Input {
    QString text;
    QFont font;
    QSize size;
    int flags = 0;
    Numbers numbers = Numbers::Clipped;
    int dpiX = 0, dpiY = 0;  // the device's: a font's pixels follow them

    bool operator==(const Input& o) const
    {
        return size == o.size && flags == o.flags && numbers == o.numbers && dpiX == o.dpiX && dpiY == o.dpiY
            && text == o.text && font == o.font;
    }
};

size_t qHash(const Input& in, size_t seed = 0)
{
    return qHashMulti(seed, in.text, in.font, in.size.width(), in.size.height(), in.flags, int(in.numbers), in.dpiX,
                      in.dpiY);
}

// The layouts that cells hold now, by what they were made of. An entry goes
// with the last cell that lets go of its layout: a key keeps its text and
// font alive, and a long text no cell shows any more is no small thing to
// keep. Painting runs on the UI thread alone.
class SharedLayouts {
public:
    std::shared_ptr<const Laid> find(const Input& in) const
    {
        const auto it = m_layouts.constFind(in);
        return it == m_layouts.cend() ? nullptr : it->lock();
    }
    std::shared_ptr<const Laid> add(const Input& in, std::unique_ptr<Laid> laid)
    {
        std::shared_ptr<const Laid> shared(laid.release(), [this, in](const Laid* gone) {
            const auto it = m_layouts.constFind(in);
            if (it != m_layouts.cend() && it->expired())
                m_layouts.erase(it);
            delete gone;
        });
        m_layouts.insert(in, shared);
        return shared;
    }

private:
    QHash<Input, std::weak_ptr<const Laid>> m_layouts;
};

// Never destroyed: a cell that outlives the program's statics still lets go of its layout here.
SharedLayouts& sharedLayouts()
{
    static auto* layouts = new SharedLayouts;
    return *layouts;
}

// Lays out as much of text as shows in font; false when that is not all of it.
bool layOutLines(Laid& laid, const Input& in, const QString& text, const QFont& font, QPaintDevice* device);
bool inkInside(const Laid& laid, const Input& in, const QFont& font);
void fitNumber(Laid& laid, const Input& in, const QString& text, const QFont& font, bool whole,
               QPaintDevice* device);

std::unique_ptr<Laid> layOut(const Input& in, QPaintDevice* device)
{
    auto laid = std::make_unique<Laid>();
    laid->direct = (in.flags & ~kHandledFlags) != 0 || in.size.width() < 0 || in.size.height() < 0
        || hasOtherControlCharacters(in.text);
    laid->empty = !laid->direct && in.text.isEmpty();
    if (laid->direct || laid->empty)
        return laid;
    const QString text = shownText(in.text, !(in.flags & Qt::TextWordWrap));
    const QFont font(in.font, device);
    const bool whole = layOutLines(*laid, in, text, font, device);
    // Only a number that is cut off costs more; one that fits is drawn as it is.
    if (in.numbers == Numbers::WholeOrMarked && laid->clip && isNumberText(in.text)
        && !(whole && inkInside(*laid, in, font)))
        fitNumber(*laid, in, text, font, whole, device);
    return laid;
}

}  // namespace

CellText::CellText() = default;
CellText::~CellText() = default;
CellText::CellText(CellText&&) noexcept = default;
CellText& CellText::operator=(CellText&&) noexcept = default;

bool CellText::prepare(const QString& text, const QFont& font, const QSize& size, int flags, QPaintDevice* device,
                       Numbers numbers)
{
    // The cheap check first: the device's resolution is asked for only on a change.
    if (m_laid && size == m_size && flags == m_flags && numbers == m_numbers && text == m_text && font == m_font)
        return false;
    m_text = text;
    m_font = font;
    m_size = size;
    m_flags = flags;
    m_numbers = numbers;
    const Input in{text, font, size, flags, numbers, device ? device->logicalDpiX() : 0,
                   device ? device->logicalDpiY() : 0};
    m_laid = sharedLayouts().find(in);
    if (!m_laid)
        m_laid = sharedLayouts().add(in, layOut(in, device));
    return true;
}

namespace {
// The same steps as drawText: lines on whole pixels one leading apart, the
// block aligned as a whole, each line centred by its own advance, and a clip
// only when the block does not fit. drawText stops at the line that fills
// the rectangle; a single line that starts at the left shows its first
// characters only. So a long text is laid out a part at a time, each four
// times the last, until what shows and a margin lie inside the part.
bool layOutLines(Laid& laid, const Input& in, const QString& text, const QFont& font, QPaintDevice* device)
{
    const bool wrap = in.flags & Qt::TextWordWrap;
    const bool centred = in.flags & Qt::AlignHCenter;
    const QFontMetricsF metrics(font);
    const qreal lineWidth = wrap ? std::max<qreal>(0, in.size.width()) : 0x01000000;
    const qreal leading = metrics.leading();
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    if (!wrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);

    const qsizetype length = text.size();
    qsizetype take = length;
    if (wrap || !centred) {
        // A first guess from the narrowest likely character and the lines that fit.
        const qreal perLine = in.size.width() / std::max<qreal>(1, metrics.averageCharWidth() / 2) + 1;
        const qreal lines = wrap ? in.size.height() / std::max<qreal>(1, metrics.lineSpacing()) + 2 : 1;
        take = std::min<qsizetype>(length, qsizetype(2 * perLine * lines) + 2 * kHiddenMargin);
    }
    qreal height = 0, width = 0;
    for (;;) {
        if (take < length && text[take - 1].isHighSurrogate())
            ++take;
        if (take < length && hasRightToLeft(QStringView(text).left(take)))
            take = length;
        laid.layout = std::make_unique<QTextLayout>(take < length ? text.left(take) : text, font, device);
        laid.layout->setTextOption(option);
        laid.layout->setCacheEnabled(true);
        height = -leading;
        width = 0;
        laid.layout->beginLayout();
        for (;;) {
            QTextLine line = laid.layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
            if (height >= in.size.height())
                break;
        }
        laid.layout->endLayout();
        if (take == length)
            break;
        // Wrapped, the lines stopped short of the part's end (had the part run
        // out, its last line would end there); on one line, the margin starts
        // past the rectangle.
        const QTextLine last = laid.layout->lineAt(laid.layout->lineCount() - 1);
        const bool enough = wrap ? last.textStart() + last.textLength() <= take - kHiddenMargin
                                 : last.cursorToX(int(take - kHiddenMargin)) > in.size.width();
        if (enough)
            break;
        take = take > length / 4 ? length : take * 4;
    }

    laid.yOffset = 0;
    if (in.flags & Qt::AlignBottom)
        laid.yOffset = in.size.height() - height;
    else if (in.flags & Qt::AlignVCenter)
        laid.yOffset = (in.size.height() - height) / 2;
    const qreal blockLeft = centred ? (in.size.width() - width) / 2 : 0;
    laid.clip = !QRectF(QPointF(0, 0), QSizeF(in.size)).contains(QRectF(blockLeft, laid.yOffset, width, height));
    laid.xOffsets.clear();
    for (int i = 0; i < laid.layout->lineCount(); ++i)
        laid.xOffsets.push_back(centred ? (in.size.width() - laid.layout->lineAt(i).horizontalAdvance()) / 2 : 0);
    return take == length;
}

// Whether the glyphs of every line lie inside the rectangle: a line box
// taller than a low row cuts nothing off digits.
bool inkInside(const Laid& laid, const Input& in, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QRectF room(QPointF(0, 0), QSizeF(in.size));
    const QString text = laid.layout->text();
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        QRectF ink = metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()));
        if (ink.isEmpty())
            continue;
        ink.translate(laid.xOffsets[size_t(i)] + line.x(), laid.yOffset + line.y() + line.ascent());
        if (!room.contains(ink))
            return false;
    }
    return true;
}

// A number is read whole or not at all: the largest smaller size in which it
// fits, and "#" marks across the rectangle where it needs less than the
// smallest (a part that shows is no number either way).
void fitNumber(Laid& laid, const Input& in, const QString& text, const QFont& font, bool whole,
               QPaintDevice* device)
{
    const int pixels = QFontInfo(font).pixelSize();
    // Glyphs grow with the size about in step: start near the size that fits.
    auto firstTry = [&](const QString& shown) {
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(shown);
        qreal scale = 1;
        if (ink.width() > 0)
            scale = std::min(scale, in.size.width() / ink.width());
        if (ink.height() > 0)
            scale = std::min(scale, in.size.height() / ink.height());
        return std::min(pixels - 1, int(pixels * scale) + 1);
    };
    auto sized = [&](int px) {
        QFont f = in.font;
        f.setPixelSize(px);
        return QFont(f, device);
    };
    if (whole) {
        for (int px = firstTry(text); px >= kSmallestNumberPixels; --px) {
            const QFont smaller = sized(px);
            layOutLines(laid, in, text, smaller, device);
            if (inkInside(laid, in, smaller))
                return;
        }
    }
    // The marks in the cell's size, or as much smaller as a low row needs.
    const QString mark = QStringLiteral("#");
    for (int px = pixels; px >= 1; px = std::min(px - 1, firstTry(mark))) {
        const QFont markFont = px == pixels ? font : sized(px);
        const int count = int(in.size.width() / QFontMetricsF(markFont).horizontalAdvance(mark));
        if (count <= 0)
            break;
        layOutLines(laid, in, QString(count, u'#'), markFont, device);
        if (inkInside(laid, in, markFont))
            return;
    }
    laid.layout.reset();
    laid.xOffsets.clear();
    laid.empty = true;
}
}  // namespace

void CellText::draw(QPainter& p, const QRect& rect) const
{
    if (!m_laid || m_laid->empty)
        return;
    const Laid& laid = *m_laid;
    if (laid.direct) {
        p.save();
        p.setFont(m_font);
        p.drawText(rect, m_flags, m_text);
        p.restore();
        return;
    }
    if (laid.clip) {
        p.save();
        p.setClipRect(QRectF(rect), Qt::IntersectClip);
    }
    for (int i = 0; i < laid.layout->lineCount(); ++i)
        laid.layout->lineAt(i).draw(&p, QPointF(rect.x() + laid.xOffsets[size_t(i)], rect.y() + laid.yOffset));
    if (laid.clip)
        p.restore();
}
