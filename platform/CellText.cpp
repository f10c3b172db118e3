#include "platform/CellText.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kHandledFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVertical_Mask | Qt::TextWordWrap | Qt::TextSingleLine;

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

bool CellText::prepare(const QString& text, const QFont& font, const QSize& size, int flags, QPaintDevice* device)
{
    if (m_valid && size == m_size && flags == m_flags && text == m_text && font == m_font)
        return false;
    m_text = text;
    m_font = font;
    m_size = size;
    m_flags = flags;
    m_valid = true;
    layOut(device);
    return true;
}

// The same steps as drawText: lines on whole pixels one leading apart, the
// block aligned as a whole, each line centred by its own advance, and a clip
// only when the block does not fit.
void CellText::layOut(QPaintDevice* device)
{
    m_layout.reset();
    m_xOffsets.clear();
    m_direct = (m_flags & ~kHandledFlags) != 0 || m_size.width() < 0 || m_size.height() < 0 || hasControlCharacters(m_text);
    m_empty = !m_direct && m_text.isEmpty();
    m_clip = false;
    if (m_direct || m_empty)
        return;
    const bool wrap = m_flags & Qt::TextWordWrap;
    const QFont font(m_font, device);
    const QFontMetricsF metrics(font);
    m_layout = std::make_unique<QTextLayout>(m_text, font, device);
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
    const bool centred = m_flags & Qt::AlignHCenter;
    const qreal blockLeft = centred ? (m_size.width() - width) / 2 : 0;
    m_clip = !QRectF(QPointF(0, 0), QSizeF(m_size)).contains(QRectF(blockLeft, m_yOffset, width, height));
    for (int i = 0; i < m_layout->lineCount(); ++i)
        m_xOffsets.push_back(centred ? (m_size.width() - m_layout->lineAt(i).horizontalAdvance()) / 2 : 0);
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
