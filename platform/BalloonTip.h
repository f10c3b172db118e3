#pragma once
#include <QObject>
#include <QRect>
#include <QVector>

class QWidget;

// Tip texts attached to a control, either to the whole control or to a
// rectangle of it; a later text for the same rectangle replaces the earlier,
// and an empty one removes the rectangle.
class BalloonTip : public QObject {
    Q_OBJECT
public:
    explicit BalloonTip(QWidget* control);
    // The tip of this control, made on first use.
    static BalloonTip* of(QWidget* control);
    void setText(const QString& text, const QRect& rect = QRect());
    QString textAt(const QPoint& pos) const;  // rectangle tips first, then the whole-control tip
    QString wholeText() const { return m_whole; }
    QString rectText(const QRect& rect) const;
    QRect rectAt(const QPoint& pos) const;  // the rectangle with a tip at pos, null when none

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    QString m_whole;
    QVector<QPair<QRect, QString>> m_rects;
};
