#pragma once
#include <QWidget>

class QLabel;

// A status bar of four text parts with settable widths, its texts in 8
// points: the size of the labels that mirror it, for which its widths are made.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr, int parts = 4);
    QString text(int part) const;
    void setText(int part, const QString& text);
    void setFontFace(const QString& face);
    int partWidth(int part) const;
    void setPartWidth(int part, int width);
    int partCount() const { return int(m_parts.size()); }

private:
    void relayout();
    QVector<QLabel*> m_parts;
    QVector<int> m_widths;
};
