#include "platform/Label.h"
#include <QMouseEvent>
#include <QPainter>

Label::Label(QWidget* parent, int tag) : QWidget(parent), m_tag(tag)
{
    setMouseTracking(true);
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Label::setFontAngle(int angle)
{
    if (m_angle == angle)
        return;
    m_angle = angle;
    update();
}

void Label::setBackColor(Colorref color)
{
    if (m_back == color)
        return;
    m_back = color;
    update();
}

void Label::setTextColor(Colorref color)
{
    if (m_text == color)
        return;
    m_text = color;
    update();
}

void Label::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    setAttribute(Qt::WA_TranslucentBackground, on);
    update();
}

void Label::setFontFace(const QString& face)
{
    if (m_face == face)
        return;
    m_face = face;
    update();
}

void Label::setFontSize(int points)
{
    if (m_points == points)
        return;
    m_points = points;
    update();
}

void Label::setCentred(bool on)
{
    if (m_centred == on)
        return;
    m_centred = on;
    update();
}

Label* Label::clone(QWidget* parent) const
{
    auto* copy = new Label(parent, m_tag);
    copy->takeLookOf(*this);
    copy->setGeometry(geometry());
    return copy;
}

void Label::takeLookOf(const Label& other)
{
    setCaption(other.m_caption);
    setFontAngle(other.m_angle);
    setBackColor(other.m_back);
    setTextColor(other.m_text);
    setTransparent(other.m_transparent);
    setFontFace(other.m_face);
    setFontSize(other.m_points);
    setCentred(other.m_centred);
    if (other.testAttribute(Qt::WA_SetCursor))
        setCursor(other.cursor());
    else
        unsetCursor();
    resize(other.size());
}

QFont Label::currentFont() const
{
    QFont f = font();
    if (!m_face.isEmpty())
        f.setFamily(m_face);
    if (m_points > 0)
        f.setPointSize(m_points);
    return f;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), toQColor(m_back));
    if (m_caption.isEmpty())
        return;
    p.setFont(currentFont());
    p.setPen(toQColor(m_text));
    QString text = m_caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const int flags = Qt::TextWordWrap | (m_centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    if (m_angle == 900) {
        // Vertical text reads from bottom to top, centred across the label.
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(2, 0, height() - 4, width()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        p.drawText(rect(), flags, text);
    }
}

void Label::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit leftButtonDown();
    else if (e->button() == Qt::RightButton)
        emit rightButtonDown();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit leftButtonUp();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

void Label::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

Label* findControlByTag(QWidget* root, int tag)
{
    if (!root)
        return nullptr;
    if (auto* self = qobject_cast<Label*>(root); self && self->tag() == tag)
        return self;
    const auto labels = root->findChildren<Label*>();
    for (Label* l : labels)
        if (l->tag() == tag)
            return l;
    return nullptr;
}
