/*
 * Checks, under each visual style including the native one, that a spin box still shows dark arrow
 * ink in both its up and down halves once the style is applied, and that its style sheet holds the
 * row's one-pixel border or none at all. Each data row pairs a style number with its expected
 * border colour, and cleanup puts style 0 back after every row.
 */
#include "platform/System.h"
#include <QSpinBox>
#include <QtTest>

namespace {
// Pixels darker than any frame or button shade: the arrows' ink.
int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    // The loops include bottom() and right(), as QRect stores them; a qGray below 100 counts as
    // one pixel of ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}
}  // namespace

class TestVisualStyle : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setVisualStyle(0); }  // also after a failed row
    void spinBoxesKeepTheirArrowsUnderTheBorder_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("border");
        QTest::newRow("native") << 0 << "";
        QTest::newRow("blue") << 1 << "#7b9ebd";
        QTest::newRow("green") << 2 << "#a4b97f";
        QTest::newRow("grey") << 3 << "#c6c5d7";
    }
    void spinBoxesKeepTheirArrowsUnderTheBorder()
    {
        QFETCH(int, style);
        QFETCH(QString, border);
        QWidget root;
        auto* box = new QSpinBox(&root);
        box->setRange(0, 10);
        box->setValue(5);  // both steps possible, so neither arrow is greyed
        box->setGeometry(0, 0, 120, 22);
        setVisualStyle(style);
        applyVisualStyle(&root);
        // The native row has an empty border, so the style sheet must not contain the border text
        // at all.
        QCOMPARE(box->styleSheet().contains("border: 1px solid " + border), !border.isEmpty());

        const QImage image = box->grab().toImage();
        // The right 18 pixels are taken as the buttons. With a height of 22, middle is 11, so the
        // upper half is rows 0 to 10 and the lower half is rows 11 to 21.
        const int buttonsLeft = image.width() - 18, middle = image.height() / 2;
        QVERIFY(darkPixels(image, QRect(buttonsLeft, 0, 18, middle)) > 0);
        QVERIFY(darkPixels(image, QRect(buttonsLeft, middle, 18, image.height() - middle)) > 0);
    }
};

QTEST_MAIN(TestVisualStyle)
#include "test_visualstyle.moc"
