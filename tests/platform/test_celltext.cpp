#include <QtTest>
#include <QImage>
#include <QPainter>
#include "platform/CellText.h"

// A cached cell text must land on exactly the pixels drawText gives it.
class TestCellText : public QObject {
    Q_OBJECT

    static QImage canvas()
    {
        QImage image(260, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xE0, 0xF0, 0xFF));
        return image;
    }

private slots:
    void drawsTheSamePixelsAsDrawText()
    {
        const QStringList texts = {"9", "1.0", "客户满意度", "Technical requirement with a rather long name",
                                   "  padded  ", "trailing ", "a&b &&c", "混合 mixed 文字 text that wraps over several lines",
                                   "x\ty", "tab\tand\nbreak"};
        const int flags[] = {Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine};
        const QSize sizes[] = {{59, 19}, {17, 19}, {123, 56}, {0, 19}, {-3, 19}, {40, 7}};
        QFont arial("Arial");
        arial.setPixelSize(12);
        QFont song("宋体");
        song.setPixelSize(13);
        song.setBold(true);
        QFont large("宋体");
        large.setPointSize(15);
        int cases = 0;
        for (const QFont& font : {arial, song, large})
            for (const QString& text : texts)
                for (int flag : flags)
                    for (const QSize& size : sizes) {
                        const QRect rect(QPoint(7, 9), size);
                        QImage expected = canvas(), actual = canvas();
                        {
                            QPainter p(&expected);
                            p.setPen(QColor(0x20, 0x40, 0x60));
                            p.setFont(font);
                            p.drawText(rect, flag, text);
                        }
                        CellText cached;
                        QVERIFY(cached.prepare(text, font, size, flag, &actual));
                        QVERIFY(!cached.prepare(text, font, size, flag, &actual));  // kept
                        {
                            QPainter p(&actual);
                            p.setPen(QColor(0x20, 0x40, 0x60));
                            cached.draw(p, rect);
                        }
                        QImage again = canvas();  // the kept layout, drawn a second time
                        {
                            QPainter p(&again);
                            p.setPen(QColor(0x20, 0x40, 0x60));
                            cached.draw(p, rect);
                        }
                        if (actual != expected || again != expected)
                            QFAIL(qPrintable(QString("'%1' flags %2 size %3x%4 font %5 %6px")
                                                 .arg(text).arg(flag, 0, 16).arg(size.width()).arg(size.height())
                                                 .arg(font.family()).arg(font.pixelSize())));
                        ++cases;
                    }
        QCOMPARE(cases, 3 * 10 * 6 * 6);
    }

    // A change of text, font, size or flags lays the text out again.
    void laysOutAgainOnEveryChange()
    {
        QImage image = canvas();
        QFont font("Arial");
        font.setPixelSize(12);
        QFont bold = font;
        bold.setBold(true);
        const int flag = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        CellText cached;
        QVERIFY(cached.prepare("a", font, {40, 20}, flag, &image));
        QVERIFY(cached.prepare("b", font, {40, 20}, flag, &image));
        QVERIFY(cached.prepare("b", bold, {40, 20}, flag, &image));
        QVERIFY(cached.prepare("b", bold, {41, 20}, flag, &image));
        QVERIFY(cached.prepare("b", bold, {41, 20}, flag | Qt::AlignHCenter, &image));
        QVERIFY(!cached.prepare("b", bold, {41, 20}, flag | Qt::AlignHCenter, &image));
    }
};

QTEST_MAIN(TestCellText)
#include "test_celltext.moc"
