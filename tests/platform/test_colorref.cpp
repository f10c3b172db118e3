/*
 * Checks that Colorref keeps red in its low byte and blue in its high byte, converting both ways
 * to QColor.
 */
#include <QtTest>
#include "platform/ColorConversion.h"

class TestColorref : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        QCOMPARE(toQColor(0x0060C0), QColor(0xC0, 0x60, 0x00));
        QCOMPARE(fromQColor(QColor(0x12, 0x34, 0x56)), Colorref(0x563412));
        QCOMPARE(rgbColor(225, 225, 255), Colorref(0xFFE1E1));
    }
};
QTEST_APPLESS_MAIN(TestColorref)
#include "test_colorref.moc"
