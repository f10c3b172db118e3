/*
 * Draws a menu bar and its drop-down menus from ten stored colours and a separate bar background,
 * all turned into one style sheet. A preset from styleSet fills the ten colours, and setColor,
 * setBarBackground and setColors then override them. Each setter returns early when nothing
 * changes; otherwise it calls restyle, which rebuilds the sheet. actionEvent gathers caption
 * changes on a non-native bar into one queued relayout.
 */
#include "platform/StyledMenuBar.h"
#include "platform/ColorConversion.h"
#include <QActionEvent>
#include <QPointer>
#include <QTimer>

namespace {
using Set = std::array<Colorref, StyledMenuBar::kColorCount>;
// 0 none (plain light colours), 1 blue, 2 silver, 3 olive.
Set styleSet(int style)
{
    // Any style number other than 1, 2 or 3 gets the default set.
    switch (style) {
    case 1: return {0xF7E3D6, 0x000000, 0x000000, 0x6B2408, 0x986E4C, 0xFFF7F0, 0xC5A58A, 0xF2D6C0, 0x8D8D8D, 0xEED2C1};
    case 2: return {0xEFEBEB, 0x000000, 0x000000, 0x6F4B4B, 0x8C8C8C, 0xFAFAFA, 0xB4B4B4, 0xE6E1E1, 0x8D8D8D, 0xE8D2D2};
    case 3: return {0xD6EDEE, 0x000000, 0x000000, 0x3F8060, 0x6A8C76, 0xF2FAFA, 0x9AB8A8, 0xC6E1DC, 0x8D8D8D, 0xB5DFD3};
    default: return {0xF0F0F0, 0x000000, 0xFFFFFF, 0xD77800, 0xA0A0A0, 0xFFFFFF, 0xC8C8C8, 0xF0F0F0, 0x8D8D8D, 0xD77800};
    }
}

QString hex(Colorref c)
{
    return toQColor(c).name();
}
}  // namespace

StyledMenuBar::StyledMenuBar(QWidget* parent) : QMenuBar(parent)
{
    // The bar background starts as the preset's first colour instead of the member's initial
    // value.
    m_colors = styleSet(0);
    m_barBackground = m_colors[0];
    restyle();
}

void StyledMenuBar::setColorStyle(int style)
{
    // Calling this with the current style still resets the colours when setColor has overridden
    // any of them, because it returns early only on an exact match with the preset.
    if (style == m_style && m_colors == styleSet(style))
        return;
    m_style = style;
    m_colors = styleSet(style);
    restyle();
}

Colorref StyledMenuBar::color(int index) const
{
    // Indices are 1-based: color(1) reads m_colors[0] and color(10) reads m_colors[9]; 0 or 11
    // gives 0.
    return index >= 1 && index <= kColorCount ? m_colors[index - 1] : 0;
}

void StyledMenuBar::setColor(int index, Colorref c)
{
    // An out-of-range index is ignored, and writing the colour already there skips the restyle.
    if (index < 1 || index > kColorCount || m_colors[index - 1] == c)
        return;
    m_colors[index - 1] = c;
    restyle();
}

void StyledMenuBar::setBarBackground(Colorref c)
{
    if (c == m_barBackground)
        return;
    m_barBackground = c;
    restyle();
}

void StyledMenuBar::setColors(const std::array<Colorref, kColorCount>& colors, Colorref barBackground)
{
    if (colors == m_colors && barBackground == m_barBackground)
        return;
    m_colors = colors;
    m_barBackground = barBackground;
    restyle();
}

void StyledMenuBar::actionEvent(QActionEvent* e)
{
    // Qt lays every item of the bar out again for each caption that
    // changes: the captions a command changes are laid out once, on the
    // next turn of the event loop, which comes before the frame.
    if (e->type() != QEvent::ActionChanged || isNativeMenuBar()) {
        QMenuBar::actionEvent(e);
        return;
    }
    if (m_relayoutQueued)
        return;
    m_relayoutQueued = true;
    // A QPointer holds the action, so if the action is deleted before the queued call it reads as
    // null instead of dangling.
    QTimer::singleShot(0, this, [this, changed = QPointer<QAction>(e->action())] {
        m_relayoutQueued = false;
        // One replayed ActionChanged event lays out the whole bar again. It names the changed
        // action if the bar still holds it, and otherwise the first action; an empty bar needs
        // nothing.
        QAction* action = changed && actions().contains(changed) ? changed.data() : actions().value(0);
        if (action) {
            QActionEvent event(QEvent::ActionChanged, action);
            QMenuBar::actionEvent(&event);
        }
    });
}

void StyledMenuBar::restyle()
{
    // One sheet on the bar reaches its drop-down menus (its children) and nothing else.
    const auto& c = m_colors;
    // The first arg call fills %1 to %9, and the second fills the two markers left: %10 with c[6]
    // and %11 with c[7].
    const QString sheet =
        QStringLiteral("QMenuBar { background: %1; color: %2; }"
                       "QMenuBar::item { background: %3; color: %2; padding: 3px 7px; }"
                       "QMenuBar::item:selected { background: %4; color: %5; border: 1px solid %6; }"
                       "QMenu { background: %7; color: %2; border: 1px solid %8; }"
                       "QMenu::item { padding: 3px 24px 3px 24px; background: transparent; }"
                       "QMenu::item:checked { background: %11; }"
                       "QMenu::item:selected { background: %4; color: %5; border: 1px solid %6; }"
                       "QMenu::item:disabled { color: %9; }"
                       "QMenu::separator { height: 1px; background: %10; margin: 2px 4px; }")
            .arg(hex(m_barBackground), hex(c[1]), hex(c[0]), hex(c[9]), hex(c[2]), hex(c[3]), hex(c[5]),
                 hex(c[4]), hex(c[8]))
            .arg(hex(c[6]), hex(c[7]));
    // The sheet is set only when its text differs, so setting the same colours again does not
    // re-polish the bar and its menus.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}
