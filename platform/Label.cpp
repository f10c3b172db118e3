/*
 * Draws a caption on a filled, gradient or see-through background, either horizontally or rotated
 * for vertical text. Mouse presses, releases, double clicks and moves become signals. Setters
 * store a look value and schedule a repaint; paintEvent reads them all, builds the font with
 * currentFont and lets the cached m_layout lay out and draw the text. clone and copyLook carry the
 * whole look to another label, and findControlByTag finds a label by its tag under a widget.
 */
#include "platform/Label.h"
#include "platform/ColorConversion.h"
#include <QFontMetrics>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <iterator>

Label::Label(QWidget* parent, int tag) : QWidget(parent), m_tag(tag)
{
    // Without tracking, mouseMoved would be emitted only while a button is held.
    setMouseTracking(true);
}

void Label::setCaption(const QString& caption)
{
    // The caption, back colour, text colour and gradient setters skip the repaint when the value
    // is unchanged; the other setters always repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Label::setFontAngle(int angle)
{
    m_angle = angle;
    update();
}

void Label::setBackColor(Colorref color)
{
    if (color == m_back)
        return;
    m_back = color;
    update();
}

void Label::setTextColor(Colorref color)
{
    if (color == m_text)
        return;
    m_text = color;
    update();
}

void Label::setTransparent(bool on)
{
    m_transparent = on;
    // The attribute lets what lies behind show through; paintEvent then skips the back colour
    // fill, though a gradient is still drawn.
    setAttribute(Qt::WA_TranslucentBackground, on);
    update();
}

void Label::setFontFace(const QString& face)
{
    m_face = face;
    update();
}

void Label::setFontSize(int points)
{
    m_points = points;
    update();
}

void Label::setCentred(bool on)
{
    m_centred = on;
    update();
}

void Label::setGradient(bool on)
{
    if (on == m_gradient)
        return;
    m_gradient = on;
    update();
}

void Label::setGradientColors(Colorref first, Colorref middle, Colorref last)
{
    m_gradientColors[0] = first;
    m_gradientColors[1] = middle;
    m_gradientColors[2] = last;
    // The colours show only while the gradient is on, so otherwise no repaint is needed.
    if (m_gradient)
        update();
}

Label* Label::clone(QWidget* parent) const
{
    // The copy is owned by parent through Qt's object tree, or by the caller when parent is null.
    auto* copy = new Label(parent, m_tag);
    copy->copyLook(*this);
    return copy;
}

void Label::copyLook(const Label& from)
{
    // Fields are set directly, without the setters' unchanged checks; the update in setTransparent
    // schedules the repaint.
    m_caption = from.m_caption;
    m_angle = from.m_angle;
    m_back = from.m_back;
    m_text = from.m_text;
    setTransparent(from.m_transparent);
    m_face = from.m_face;
    m_points = from.m_points;
    m_centred = from.m_centred;
    m_gradient = from.m_gradient;
    std::copy(std::begin(from.m_gradientColors), std::end(from.m_gradientColors), m_gradientColors);
    setCursor(from.cursor());
    setGeometry(from.geometry());
}

// Line breaks as Qt draws them. Most captions have none: looking for a CR
// alone is much quicker than looking for CR LF in a long one.
QString Label::shownCaption() const
{
    if (!m_caption.contains(u'\r'))
        return m_caption;
    QString text = m_caption;
    // Only CR LF pairs become LF; a lone CR is left for Qt.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QSize Label::captionSize() const
{
    const QString text = shownCaption();
    // The huge rectangle and the absence of a wrap flag give the caption's unwrapped size, with
    // lines split only at line breaks.
    return QFontMetrics(currentFont()).boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).size();
}

bool Label::captionFits() const
{
    if (m_caption.isEmpty())
        return true;
    const QString text = shownCaption();
    // As paintEvent lays it out: wrapped at the label's width (its height for vertical text).
    const bool vertical = m_angle == 900;
    // For a label 30 wide and 200 tall, the vertical room is 196 by 30: the rotated area
    // paintEvent uses, 2 pixels shorter at each end.
    const QSize room = vertical ? QSize(height() - 4, width()) : size();
    const QRect needed = QFontMetrics(currentFont()).boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont Label::currentFont() const
{
    QFont f = font();
    // An empty face or a size of zero or less keeps the widget font's own value.
    if (!m_face.isEmpty())
        f.setFamily(m_face);
    if (m_points > 0)
        f.setPointSize(m_points);
    return f;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient wins over both the back colour and transparency. It runs left to right, with
    // the middle colour halfway across.
    if (m_gradient) {
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, toQColor(m_gradientColors[0]));
        g.setColorAt(0.5, toQColor(m_gradientColors[1]));
        g.setColorAt(1, toQColor(m_gradientColors[2]));
        p.fillRect(rect(), g);
    } else if (!m_transparent) {
        p.fillRect(rect(), toQColor(m_back));
    }
    if (m_caption.isEmpty())
        return;
    p.setPen(toQColor(m_text));
    // Kept from paint to paint, and laid out only as far as the label shows it.
    const QFont font = currentFont();
    if (m_angle == 900) {
        // Vertical text reads from bottom to top, centred across the label.
        p.translate(0, height());
        p.rotate(-90);
        const QRect area(2, 0, height() - 4, width());
        m_layout.prepare(shownCaption(), font, area.size(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, this);
        m_layout.draw(p, area);
    } else {
        const int flags = Qt::TextWordWrap | (m_centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
        m_layout.prepare(shownCaption(), font, size(), flags, this);
        m_layout.draw(p, rect());
    }
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Other buttons, such as the middle one, emit nothing.
    if (e->button() == Qt::LeftButton)
        emit leftButtonDown();
    else if (e->button() == Qt::RightButton)
        emit rightButtonDown();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit leftButtonUp();
    else if (e->button() == Qt::RightButton)
        emit rightButtonUp();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only a double click of the left button is reported.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

void Label::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

Label* findControlByTag(QWidget* root, int tag)
{
    // A null root gives null; the root itself is checked before its descendants.
    if (!root)
        return nullptr;
    if (auto* self = qobject_cast<Label*>(root); self && self->tag() == tag)
        return self;
    // findChildren searches all descendants recursively, and the first match in its order wins, so
    // several labels with one tag give only one.
    const auto labels = root->findChildren<Label*>();
    for (Label* l : labels)
        if (l->tag() == tag)
            return l;
    return nullptr;
}
