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

    static constexpr int kFlags[] = {Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine};

    static QVector<QFont> fonts()
    {
        QFont arial("Arial");
        arial.setPixelSize(12);
        QFont song("宋体");
        song.setPixelSize(13);
        song.setBold(true);
        QFont large("宋体");
        large.setPointSize(15);
        return {arial, song, large};
    }

    // Every text in every font, flag and size, drawn by drawText and by a kept layout.
    static int compareWithDrawText(const QStringList& texts, const QVector<QSize>& sizes)
    {
        int cases = 0;
        for (const QFont& font : fonts())
            for (const QString& text : texts)
                for (int flag : kFlags)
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
                        const bool laidOut = cached.prepare(text, font, size, flag, &actual);
                        const bool kept = !cached.prepare(text, font, size, flag, &actual);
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
                        if (!laidOut || !kept || actual != expected || again != expected) {
                            QTest::qFail(qPrintable(QString("'%1' flags %2 size %3x%4 font %5 %6px")
                                                        .arg(text.left(40)).arg(flag, 0, 16).arg(size.width())
                                                        .arg(size.height()).arg(font.family()).arg(font.pixelSize())),
                                         __FILE__, __LINE__);
                            return -1;
                        }
                        ++cases;
                    }
        return cases;
    }

private slots:
    void drawsTheSamePixelsAsDrawText()
    {
        const QStringList texts = {"9", "1.0", "客户满意度", "Technical requirement with a rather long name",
                                   "  padded  ", "trailing ", "a&b &&c", "混合 mixed 文字 text that wraps over several lines",
                                   "x\ty", "tab\tand\nbreak", "two\nlines", "cr\ronly", "bell\a"};
        const QVector<QSize> sizes = {{59, 19}, {17, 19}, {123, 56}, {0, 19}, {-3, 19}, {40, 7}};
        QCOMPARE(compareWithDrawText(texts, sizes), 3 * 13 * 6 * 6);
    }

    // A long text is laid out only as far as it shows, and shows just what
    // the whole of it would: its first characters on a line from the left,
    // its first lines when wrapped, the middle of a centred line.
    void longTextsDrawTheSamePixelsAsDrawText()
    {
        auto repeated = [](const QString& part, int length) {
            QString text;
            while (text.size() < length)
                text += part;
            return text.left(length);
        };
        const QString words = repeated("quality and cost of delivery ", 30000);
        const QString mixed = repeated("质量与成本的需求说明 quality 和交付 ", 30000);
        // Numbered words, so that each end of the run looks different.
        QString hebrew;
        for (int i = 1; i <= 2000; ++i)
            hebrew += QString::fromUtf8("מילה %1 ").arg(i);
        const QStringList texts = {
            words, mixed,
            repeated("x", 20000),                                   // one word far wider than any line
            repeated("a\u0301e\u0300 ", 9000),                      // combining marks
            repeated("😀 emoji ", 9000),                             // surrogate pairs
            repeated("lines\r\nof text\n", 9000),                   // line breaks
            QString(3000, QChar(0x200B)) + words,                   // characters without width first
            "cost " + hebrew + words,                                // right to left in sight, reordered whole
            words + hebrew,                                          // right to left out of sight
        };
        const QVector<QSize> sizes = {{59, 19}, {123, 56}, {40, 7}, {0, 19}, {300, 300}};
        QCOMPARE(compareWithDrawText(texts, sizes), 3 * 9 * 6 * 5);
    }

    // Cells holding the same text share its layout: one cell's change leaves
    // the other's pixels alone, and a device of another resolution gets a
    // layout of its own.
    void sharedLayoutsStayEachCellsOwn()
    {
        QFont font("宋体");
        font.setPointSize(11);
        const int flag = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
        const QRect rect(QPoint(7, 9), QSize(60, 24));
        auto drawn = [&](const CellText* cell, QImage image, const QString& text) {
            QPainter p(&image);
            p.setPen(QColor(0x20, 0x40, 0x60));
            if (cell) {
                cell->draw(p, rect);
            } else {
                p.setFont(font);
                p.drawText(rect, flag, text);
            }
            p.end();
            return image;
        };
        QImage screen = canvas();
        QImage fine = canvas();
        fine.setDotsPerMeterX(fine.dotsPerMeterX() * 2);
        fine.setDotsPerMeterY(fine.dotsPerMeterY() * 2);

        CellText a, b, c;
        QVERIFY(a.prepare("1.667", font, rect.size(), flag, &screen));
        QVERIFY(b.prepare("1.667", font, rect.size(), flag, &screen));
        QVERIFY(c.prepare("1.667", font, rect.size(), flag, &fine));
        QVERIFY(a.prepare("100.5", font, rect.size(), flag, &screen));
        QCOMPARE(drawn(&a, screen, {}), drawn(nullptr, screen, "100.5"));
        QCOMPARE(drawn(&b, screen, {}), drawn(nullptr, screen, "1.667"));
        QCOMPARE(drawn(&c, fine, {}), drawn(nullptr, fine, "1.667"));
        QVERIFY(drawn(&c, fine, {}) != drawn(&b, fine, {}));
    }


    // What no cell shows any more is not kept: once the cells that showed a
    // text take another one or go, no layout holds on to it, whichever let
    // go last.
    void textsGoWithTheLastCellThatShowsThem()
    {
        QFont font("宋体");
        font.setPixelSize(13);
        const int flag = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        const QSize size(120, 40);
        QImage image = canvas();
        QString name = QStringLiteral("客户需求：交付周期与质量 ").repeated(400);
        name.detach();
        CellText other;
        {
            CellText a, b;
            QVERIFY(a.prepare(name, font, size, flag, &image));
            QVERIFY(b.prepare(name, font, size, flag, &image));
            QVERIFY(other.prepare(name, font, size, flag, &image));
            QVERIFY(a.prepare(QStringLiteral("1.0"), font, size, flag, &image));
        }
        QVERIFY(!name.isDetached());
        QVERIFY(other.prepare(QStringLiteral("2.0"), font, size, flag, &image));
        QVERIFY(name.isDetached());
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
