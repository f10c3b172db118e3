/*
 * Checks that Label paints the same pixels as a plain QPainter::drawText of the same caption with
 * word wrap, for a vertical, a top-left and a centred layout. Each case runs a short caption, one
 * with CRLF line breaks and one of at least 30000 characters. For each caption, the expected image
 * is drawn by hand and compared pixel for pixel with a grab of the label.
 */
#include <QtTest>
#include <QPainter>
#include "platform/Label.h"

// A label keeps its caption laid out, and lays out a long one only as far as
// it shows: it still draws the pixels of plain drawText.
class TestLabel : public QObject {
    Q_OBJECT
private slots:
    void drawsThePixelsOfPlainDrawing_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("centred");
        QTest::newRow("vertical") << 900 << false;
        QTest::newRow("from the top left") << 0 << false;
        QTest::newRow("centred") << 0 << true;
    }
    void drawsThePixelsOfPlainDrawing()
    {
        QFETCH(int, angle);
        QFETCH(bool, centred);
        QString longCaption;
        // The phrase repeats until the caption reaches 30000 characters, far more than a 53 by 170
        // label can show, so only the part that is drawn can affect the pixels.
        while (longCaption.size() < 30000)
            longCaption += QStringLiteral("技术要求 quality of delivery ");
        Label label;
        label.resize(53, 170);
        label.setFontAngle(angle);
        label.setCentred(centred);
        label.setFontFace(QStringLiteral("Arial"));
        label.setFontSize(11);
        // The label takes colours with red in the low byte: 0xF0E0D0 is red D0, green E0, blue F0,
        // which is why the expected fill is QColor(0xD0, 0xE0, 0xF0), and 0x204060 gives the pen
        // QColor(0x60, 0x40, 0x20).
        label.setBackColor(0xF0E0D0);
        label.setTextColor(0x204060);
        for (const QString& caption : {QStringLiteral("Weight"), QStringLiteral("two\r\nlines"), longCaption}) {
            label.setCaption(caption);
            QImage expected(label.size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(QColor(0xD0, 0xE0, 0xF0));
            {
                QPainter p(&expected);
                QFont font = label.font();
                font.setFamily(QStringLiteral("Arial"));
                font.setPointSize(11);
                p.setFont(font);
                p.setPen(QColor(0x60, 0x40, 0x20));
                QString text = caption;
                // The expected drawing uses plain "\n" breaks, so for the two-line caption the
                // label must treat "\r\n" as one line break.
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                // At angle 900 the text runs bottom to top: the painter moves to the bottom-left
                // corner and turns -90 degrees, so the rectangle's width is the label's height
                // less 2 pixels at each end (170 - 4 = 166) and its height is the label's width of
                // 53.
                if (angle == 900) {
                    p.translate(0, label.height());
                    p.rotate(-90);
                    p.drawText(QRect(2, 0, label.height() - 4, label.width()),
                               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
                } else {
                    p.drawText(label.rect(), Qt::TextWordWrap | (centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop),
                               text);
                }
            }
            QImage shown = label.grab().toImage().convertToFormat(expected.format());
            QVERIFY2(shown == expected, qPrintable(caption.left(20)));
        }
    }
};

QTEST_MAIN(TestLabel)
#include "test_label.moc"
