/*
 * Places a row of sunken labels side by side from x 0, each as wide as its stored width and 22
 * pixels high, in an 8-point font. Changing a width lays out every part again; out-of-range part
 * numbers are ignored on set and read as empty text or zero width.
 */
#include "platform/StatusBar.h"
#include <QLabel>

namespace {
constexpr int kTextPoints = 8;
}

StatusBar::StatusBar(QWidget* parent, int parts) : QWidget(parent)
{
    QFont f = font();
    f.setPointSize(kTextPoints);
    setFont(f);
    // Each part starts 100 pixels wide.
    for (int i = 0; i < parts; ++i) {
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        m_parts << l;
        m_widths << 100;
    }
    relayout();
}

QString StatusBar::text(int part) const
{
    return (part >= 0 && part < m_parts.size()) ? m_parts[part]->text() : QString();
}

void StatusBar::setText(int part, const QString& text)
{
    if (part >= 0 && part < m_parts.size())
        m_parts[part]->setText(text);
}

void StatusBar::setFontFace(const QString& face)
{
    if (font().family() == face)
        return;
    QFont f = font();
    f.setFamily(face);
    setFont(f);
}

int StatusBar::partWidth(int part) const
{
    return (part >= 0 && part < m_widths.size()) ? m_widths[part] : 0;
}

void StatusBar::setPartWidth(int part, int width)
{
    if (part >= 0 && part < m_widths.size()) {
        // A negative width is clamped to 0 rather than overlapping the previous part.
        m_widths[part] = std::max(0, width);
        relayout();
    }
}

void StatusBar::relayout()
{
    // Each part starts where the last ended: widths 100, 50 and 80 put the parts at x 0, 100 and
    // 150.
    int x = 0;
    for (int i = 0; i < m_parts.size(); ++i) {
        m_parts[i]->setGeometry(x, 0, m_widths[i], 22);
        x += m_widths[i];
    }
}
