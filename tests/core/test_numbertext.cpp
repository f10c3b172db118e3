/*
 * Tests the number-text helpers from core/NumberText.h: reading the leading number of a text,
 * deciding whether a whole text is a number, rounding at n decimals, fixed and shortest
 * formatting, clamped conversion to int, the code of a text's first character, and adding a double
 * to a float sum. Each data-driven slot pairs a _data function that adds named rows with a slot
 * that fetches the columns by name and checks one call. Doubles are compared through bits(), so a
 * result must match the expected value exactly, not within QCOMPARE's tolerance.
 */
#include <QtTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include "core/NumberText.h"

namespace {
// QCOMPARE on doubles is fuzzy; these rules must hold to the last bit.
QString bits(double v)
{
    // Seventeen significant digits are enough to tell apart any two distinct finite doubles, so
    // two equal strings mean the two values are equal.
    return QString::number(v, 'g', 17);
}
// NaN and infinity serve as inputs in the rows below.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void toNumber_data()
    {
        // Rows give the parse rules: blanks and tabs before the number are skipped, one sign must
        // touch the digits, a point may lead or trail, and parsing stops at the first character
        // that cannot extend the number. Text with no number gives 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("integer") << "12" << 12.0;
        QTest::newRow("one decimal") << "1.0" << 1.0;
        QTest::newRow("zero decimals") << "0.000" << 0.0;
        QTest::newRow("leading blanks") << "  7.5" << 7.5;
        QTest::newRow("leading tab") << "\t3" << 3.0;
        QTest::newRow("minus") << "-2.5" << -2.5;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("blank then sign") << " -4" << -4.0;
        // The blank after the sign ends the number before any digit is read, so the result is 0,
        // not -5.
        QTest::newRow("sign then blank") << "- 5" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("point alone") << "." << 0.0;
        // The second point cannot extend the number, so only "1.2" is read.
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("comma ends it") << "3,5" << 3.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("exponent") << "1e2" << 100.0;
        QTest::newRow("capital exponent") << "1E2" << 100.0;
        QTest::newRow("negative exponent") << "1e-2" << 0.01;
        QTest::newRow("exponent then text") << "2.5e+1x" << 25.0;
        // An 'e' with no digits after it is not taken as an exponent, so the value stays 1; the
        // same holds when only a sign follows.
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
        QTest::newRow("all parts") << " +.5e1" << 5.0;
        // Only ASCII digits are read, so this text holds no number and gives 0.
        QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x95") << 0.0;
        QTest::newRow("1e300") << "1e300" << 1e300;
        // Overflow saturates to the largest finite double, keeping its sign, instead of giving
        // infinity.
        QTest::newRow("1e999 saturates") << "1e999" << DBL_MAX;
        QTest::newRow("-1e999 saturates") << "-1e999" << -DBL_MAX;
        // The exponent is far beyond int range, yet the result still saturates rather than
        // wrapping to a small or negative exponent.
        QTest::newRow("huge exponent") << "1e99999999999999999999" << DBL_MAX;
        QTest::newRow("small mantissa, huge exponent") << "0.0001e999999999999" << DBL_MAX;
        // Underflow gives 0, and a zero mantissa stays 0 however large its exponent is.
        QTest::newRow("1e-999 is zero") << "1e-999" << 0.0;
        QTest::newRow("zero with huge exponent") << "0e999" << 0.0;
    }
    void toNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(bits(::toNumber(text)), bits(expected));
    }

    // A text is a number only when the number is all there is.
    void isNumberText_data()
    {
        // Blanks and tabs may surround the number, but a CR LF after it is refused. "inf", "-inf"
        // and "nan" count as numbers while "infinity" does not. "1e+" passes, so an exponent
        // marker with no digits still counts.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("integer") << "12" << true;
        QTest::newRow("blanks around") << " \t7.5  " << true;
        QTest::newRow("all parts") << " +.5e1" << true;
        QTest::newRow("exponent without digits") << "1e+" << true;
        QTest::newRow("infinities and NaN as written") << "-inf" << true;
        QTest::newRow("nan") << "nan" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "  " << false;
        QTest::newRow("point alone") << "." << false;
        QTest::newRow("sign alone") << "-" << false;
        QTest::newRow("trailing text") << "12abc" << false;
        QTest::newRow("name that starts with a number") << "3D printing" << false;
        QTest::newRow("second point") << "1.2.3" << false;
        QTest::newRow("comma") << "3,5" << false;
        QTest::newRow("two numbers") << "5 6" << false;
        QTest::newRow("text after the exponent") << "1e5x" << false;
        QTest::newRow("longer word") << "infinity" << false;
        QTest::newRow("line break after") << "5\r\n" << false;
        QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x95") << false;
    }
    void isNumberText()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(::isNumberText(text), number);
    }

    void roundNumber_data()
    {
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Before rounding, a small
        // nudge lifts values that binary storage puts just below a half.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero") << 0.0 << 3 << 0.0;
        QTest::newRow("half up") << 2.5 << 0 << 3.0;
        QTest::newRow("half away from zero") << -2.5 << 0 << -3.0;
        QTest::newRow("below half") << 1.23449 << 3 << 1.234;
        QTest::newRow("0.0005 at 3") << 0.0005 << 3 << 0.001;
        QTest::newRow("-0.0005 at 3") << -0.0005 << 3 << -0.001;
        QTest::newRow("2.675 at 2") << 2.675 << 2 << 2.68;
        // 1.005 * 100 is one ulp below 100.5 in binary: only the nudge lifts it.
        QTest::newRow("1.005 at 2") << 1.005 << 2 << 1.01;
        // The nudge is large enough to lift 0.4999999999995 to 1, but not 0.499999999, which
        // rounds to 0.
        QTest::newRow("nudge crosses the half") << 0.4999999999995 << 0 << 1.0;
        QTest::newRow("nudge is tiny") << 0.499999999 << 0 << 0.0;
        QTest::newRow("-1.25 at 1") << -1.25 << 1 << -1.3;
        // Scaling DBL_MAX by 10^3 would overflow, yet the value comes back unchanged, and so does
        // infinity.
        QTest::newRow("huge stays") << DBL_MAX << 3 << DBL_MAX;
        QTest::newRow("inf stays") << kInf << 3 << kInf;
    }
    void roundNumber()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, expected);
        QCOMPARE(bits(::roundNumber(x, n)), bits(expected));
    }

    void formatNumber_data()
    {
        // Formatting rounds as roundNumber does, then prints exactly n decimals. A negative value
        // that rounds to zero prints without a sign.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << 1.0 << 1 << "1.0";
        QTest::newRow("zero") << 0.0 << 3 << "0.000";
        QTest::newRow("ten") << 10.0 << 1 << "10.0";
        QTest::newRow("1.2") << 1.2 << 1 << "1.2";
        QTest::newRow("third") << 1.0 / 3 << 3 << "0.333";
        QTest::newRow("two thirds") << 2.0 / 3 << 3 << "0.667";
        QTest::newRow("binary noise") << 0.1 + 0.2 << 3 << "0.300";
        QTest::newRow("2.675 at 2") << 2.675 << 2 << "2.68";
        QTest::newRow("0.0005 at 3") << 0.0005 << 3 << "0.001";
        QTest::newRow("negative") << -1.5 << 1 << "-1.5";
        QTest::newRow("negative to zero has no sign") << -0.0004 << 3 << "0.000";
        QTest::newRow("no decimals") << 7.6 << 0 << "8";
        // At most 13 significant digits are kept and the remaining decimals are padded with zeros:
        // 123456789012.345 becomes 123456789012.3, printed with three decimals as
        // "123456789012.300".
        QTest::newRow("13 significant digits") << 123456789012.345 << 3 << "123456789012.300";
        // From 1e15 the exponent form is used, and DBL_MAX shows 13 significant digits.
        QTest::newRow("exponent from 1e15") << 1e20 << 1 << "1e+20";
        QTest::newRow("negative exponent form") << -1.5e20 << 3 << "-1.5e+20";
        QTest::newRow("largest double") << DBL_MAX << 1 << "1.797693134862e+308";
        QTest::newRow("nan") << kNaN << 3 << "nan";
    }
    void formatNumber()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(::formatNumber(x, n), expected);
    }

    void toTextDouble_data()
    {
        // toText on a double gives the shortest text with at most 13 significant digits and no
        // trailing zeros. Minus zero prints as "0", and 0.1 + 0.2 prints as "0.3".
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.5") << 1.5 << "1.5";
        QTest::newRow("0.016") << 0.016 << "0.016";
        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("small") << 0.000001 << "0.000001";
        QTest::newRow("13 digits kept") << 1234567890123.4 << "1234567890123";
        QTest::newRow("rounded to 13") << 12345678901234.0 << "12345678901230";
        // Rounding to 13 digits carries through every 9, so 9.99999999999999 becomes "10".
        QTest::newRow("carry into next digit") << 9.99999999999999 << "10";
        // The exponent form starts at 1e15 and is also used for 1e-16, while 0.000001 still prints
        // plainly.
        QTest::newRow("1e15") << 1e15 << "1e+15";
        QTest::newRow("1e-16") << -1e-16 << "-1e-16";
    }
    void toTextDouble()
    {
        QFETCH(double, x);
        QFETCH(QString, expected);
        QCOMPARE(toText(x), expected);
    }

    void toTextFloat_data()
    {
        // For a float, toText keeps six significant digits, so 0.016f prints without float noise
        // and 1234567 rounds to "1234570" but stays in plain form.
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.016") << 0.016f << "0.016";
        QTest::newRow("1.1") << 1.1f << "1.1";
        QTest::newRow("100") << 100.0f << "100";
        QTest::newRow("six digits") << 33.333333f << "33.3333";
        QTest::newRow("seven digits rounded") << 1234567.0f << "1234570";
    }
    void toTextFloat()
    {
        QFETCH(float, x);
        QFETCH(QString, expected);
        QCOMPARE(toText(x), expected);
    }

    void toInt_data()
    {
        // trunc rounds toward zero and floor rounds downward, so -0.5 gives 0 and -1. Values
        // outside int range, infinities included, clamp to INT_MAX or INT_MIN, and NaN gives 0.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("trunc");
        QTest::addColumn<int>("floor");
        QTest::newRow("positive") << 12.9 << 12 << 12;
        QTest::newRow("negative") << -12.1 << -12 << -13;
        QTest::newRow("minus half") << -0.5 << 0 << -1;
        QTest::newRow("just below INT_MAX + 1") << 2147483647.9 << INT_MAX << INT_MAX;
        // 2147483648.0 is exactly one past INT_MAX, the first value that must clamp.
        QTest::newRow("INT_MAX + 1") << 2147483648.0 << INT_MAX << INT_MAX;
        QTest::newRow("below INT_MIN") << -2147483648.5 << INT_MIN << INT_MIN;
        QTest::newRow("1e300") << 1e300 << INT_MAX << INT_MAX;
        QTest::newRow("-1e300") << -1e300 << INT_MIN << INT_MIN;
        QTest::newRow("inf") << kInf << INT_MAX << INT_MAX;
        QTest::newRow("-inf") << -kInf << INT_MIN << INT_MIN;
        QTest::newRow("nan") << kNaN << 0 << 0;
    }
    void toInt()
    {
        QFETCH(double, x);
        QFETCH(int, trunc);
        QFETCH(int, floor);
        QCOMPARE(truncToInt(x), trunc);
        QCOMPARE(floorToInt(x), floor);
    }

    void charCodeAt_data()
    {
        // Only the first character counts: "A1" gives 65 and " 5" gives the blank's 32. Empty text
        // gives 0, and the characters outside ASCII give the negative values listed.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digit") << "5" << 53;
        QTest::newRow("first of several") << "A1" << 65;
        QTest::newRow("blank") << " 5" << 32;
        QTest::newRow("point") << ".5" << 46;
        QTest::newRow("hanzi D6D0") << QString::fromUtf8("中") << -42;
        QTest::newRow("e acute A8A6") << QString::fromUtf8("é") << -88;
        QTest::newRow("full-width 0 A3B0") << QString::fromUtf8("０") << -93;
        QTest::newRow("U+0080 four bytes") << QString(QChar(0x80)) << -127;
        QTest::newRow("emoji four bytes") << QString::fromUtf8("\xf0\x9f\x98\x80") << -108;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1" << 63;
    }
    void charCodeAt()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(::charCodeAt(text), expected);
    }

    void addToSum()
    {
        // The term is lost as in a 4-byte sum, not kept as in a double one.
        QCOMPARE(::addToSum(1.0f, 1e-8), 1.0f);
        // 2^24 + 1 cannot be represented as a float, so the sum stays at 2^24.
        QCOMPARE(::addToSum(16777216.0f, 1.0), 16777216.0f);
        // The result equals the double term rounded once to float.
        QCOMPARE(::addToSum(0.0f, 29.7), 29.7f);
        float sum = 0;
        for (int i = 0; i < 10; ++i)
            sum = ::addToSum(sum, 0.1);
        QCOMPARE(bits(sum), bits(1.0000001192092896)); // each step rounded to float
        // Out of range: infinities, never an undefined conversion.
        QVERIFY(std::isinf(::addToSum(0.0f, 1e300)) && ::addToSum(0.0f, 1e300) > 0);
        QVERIFY(std::isinf(::addToSum(0.0f, -1e300)) && ::addToSum(0.0f, -1e300) < 0);
        // Adding a term this small to FLT_MAX rounds back to FLT_MAX instead of reaching infinity.
        QCOMPARE(::addToSum(FLT_MAX, double(FLT_MAX) * 1e-9), FLT_MAX);
        // NaN passes through to the sum.
        QVERIFY(std::isnan(::addToSum(0.0f, kNaN)));
    }
};
// The tests need no QApplication. The .moc include is required because a class with Q_OBJECT is
// defined in this .cpp file.
QTEST_APPLESS_MAIN(TestNumberText)
#include "test_numbertext.moc"
