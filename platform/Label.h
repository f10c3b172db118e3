#pragma once
#include "core/Colorref.h"
#include "platform/CellText.h"
#include <QWidget>

// A label as the program's windows use it: a caption, a numeric tag by which
// it is found, optional vertical text (font angle 900) and plain colours.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, int tag = 0);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int fontAngle() const { return m_angle; }
    void setFontAngle(int angle);
    Colorref backColor() const { return m_back; }
    void setBackColor(Colorref color);
    Colorref textColor() const { return m_text; }
    void setTextColor(Colorref color);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on);
    QString fontFace() const { return m_face; }
    void setFontFace(const QString& face);
    int fontSize() const { return m_points; }
    void setFontSize(int points);
    bool centred() const { return m_centred; }
    void setCentred(bool on);
    // A left-to-right gradient through three colours drawn in place of the background.
    bool gradient() const { return m_gradient; }
    void setGradient(bool on);
    void setGradientColors(Colorref first, Colorref middle, Colorref last);

    // A copy with the same look, as the roof cells are made from their template.
    Label* clone(QWidget* parent) const;
    // The size the caption needs on one line per line break, in the label's font.
    QSize captionSize() const;
    // Whether the caption is drawn whole inside the label, nothing cut off.
    bool captionFits() const;

signals:
    void leftButtonDown();
    void leftButtonUp();
    void doubleClicked();
    void rightButtonDown();
    void rightButtonUp();
    void mouseMoved();

protected:
    // Caption, colours, font, pointer and geometry of another label.
    void copyLook(const Label& from);
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QFont currentFont() const;
    QString shownCaption() const;
    int m_tag = 0;
    QString m_caption;
    int m_angle = 0;
    Colorref m_back = 0xFFFFFF;
    Colorref m_text = 0;
    bool m_transparent = false;
    QString m_face;
    int m_points = 8;
    bool m_centred = false;
    bool m_gradient = false;
    Colorref m_gradientColors[3] = {0, 0, 0};
    CellText m_layout;  // the caption as last drawn
};

// The first label with this tag below root (root itself included).
Label* findControlByTag(QWidget* root, int tag);
