/*
 * Reads and writes the decimal numbers of cell text, and converts reals to integers and floats
 * with saturation instead of casts that are undefined out of range. toNumber scans the text with
 * scanNumber and hands the ASCII span to std::from_chars; when that overflows or underflows,
 * leadingExponent decides between the largest double and 0. isNumberText uses the same scan to
 * check that only blanks follow the number. formatNumber and both toText overloads write through
 * decimalText, and formatNumber first rounds with roundNumber and then pads the decimals.
 */
#include "core/NumberText.h"
#include "core/Gb18030.h"

#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Decimal exponent of the first significant digit of the mantissa plus the
// written exponent: tells whether a value out of the double range is too
// large or too small.
long long leadingExponent(const std::string& mantissa, long long exponent)
{
    // Example: mantissa "0.00123" has no nonzero integer digit and its first nonzero fraction
    // digit at index 2, so the magnitude is -3; with exponent -400 the result is -403. For "123.4"
    // the magnitude is 2.
    const auto point = mantissa.find('.');
    const std::string intPart = mantissa.substr(0, point);
    const std::string fracPart = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    const auto firstInt = intPart.find_first_not_of('0');
    long long magnitude;
    if (firstInt != std::string::npos) {
        magnitude = static_cast<long long>(intPart.size() - firstInt) - 1;
    } else {
        const auto firstFrac = fracPart.find_first_not_of('0');
        if (firstFrac == std::string::npos)
            return LLONG_MIN; // all zeros
        magnitude = -static_cast<long long>(firstFrac) - 1;
    }
    return magnitude + exponent;
}

// Shortest text of v with at most maxDigits significant digits.
QString decimalText(double v, int maxDigits)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (v == 0)
        return QStringLiteral("0"); // also -0

    // Scientific form rounds correctly to the digit count and gives the
    // exponent after rounding (9.99999999999999 becomes 1.000...e+01).
    char buf[64];
    // With maxDigits - 1 fraction digits, 12.5 at 13 digits becomes "1.250000000000e+01".
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, maxDigits - 1);
    const char* p = buf;
    const char* end = res.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[32];
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    // Trailing zeros are dropped but one digit always stays; the example keeps "125".
    while (count > 1 && digits[count - 1] == '0')
        --count;
    int exponent = 0;
    // The '+' of the exponent is skipped by hand because from_chars accepts no plus sign.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);

    QString out;
    out.reserve(40);
    if (negative)
        out += u'-';
    // Example: 1.5e20 is written "1.5e+20".
    if (exponent >= 15 || exponent < -15) {
        out += QLatin1Char(digits[0]);
        if (count > 1) {
            out += u'.';
            out += QLatin1String(digits + 1, count - 1);
        }
        out += exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
        const int e = std::abs(exponent);
        if (e < 10)
            out += u'0';
        out += QString::number(e);
        return out;
    }
    if (exponent < 0) {
        out += QStringLiteral("0.");
        // Example: 0.0015 has exponent -3, so two zeros follow "0." before the digits "15".
        out += QString(-exponent - 1, u'0');
        out += QLatin1String(digits, count);
        return out;
    }
    const int intDigits = exponent + 1;
    // Positions past the kept digits are zeros: 1000 has the single digit "1" and exponent 3,
    // giving "1000"; 12.5 gives "12" and then ".5".
    for (int i = 0; i < intDigits; ++i)
        out += i < count ? QLatin1Char(digits[i]) : QLatin1Char('0');
    if (count > intDigits) {
        out += u'.';
        out += QLatin1String(digits + intDigits, count - intDigits);
    }
    return out;
}

// The parts of the number at the start of a text, as toNumber reads it.
struct NumberScan {
    bool negative = false;
    qsizetype mantissaBegin = 0, mantissaEnd = 0;
    qsizetype numberEnd = 0;  // after the exponent's digits, if any
    qsizetype scanEnd = 0;    // after an exponent marker without digits too
    qsizetype digitCount = 0;
};

NumberScan scanNumber(const QString& text)
{
    NumberScan s;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        s.negative = text[i] == u'-';
        ++i;
    }
    s.mantissaBegin = i;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++s.digitCount;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++s.digitCount;
        }
    }
    // Without a digit only negative and mantissaBegin are set; every caller checks digitCount
    // before using the other fields.
    if (s.digitCount == 0)
        return s;
    s.mantissaEnd = s.numberEnd = s.scanEnd = i;
    // scanEnd passes an exponent marker and its sign even without digits, numberEnd only with
    // digits: for "1e+" scanEnd is 3 and numberEnd 1.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        s.scanEnd = j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            s.numberEnd = s.scanEnd = j;
        }
    }
    return s;
}

} // namespace

bool isNumberText(const QString& text)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const NumberScan s = scanNumber(text);
    qsizetype end = text.size();
    while (end > 0 && blank(text[end - 1]))
        --end;
    // Example: "12abc" scans to 2 while the trimmed end is 5, so it is no number; "1e " scans to 2
    // and passes.
    if (s.digitCount > 0)
        return s.scanEnd >= end;
    qsizetype begin = 0;
    while (begin < end && blank(text[begin]))
        ++begin;
    const QStringView word = QStringView(text).mid(begin, end - begin);
    // A text without digits is a number only when it is one of the words formatNumber writes for
    // non-finite values.
    return word == u"inf" || word == u"-inf" || word == u"nan";
}

double toNumber(const QString& text)
{
    const NumberScan s = scanNumber(text);
    if (s.digitCount == 0)
        return 0;
    const bool negative = s.negative;
    const qsizetype mantissaBegin = s.mantissaBegin, mantissaEnd = s.mantissaEnd, numberEnd = s.numberEnd;

    // Only ASCII is left in the range, so a Latin-1 copy is exact;
    // from_chars is locale-independent, unlike strtod.
    std::string number;
    number.reserve(numberEnd - mantissaBegin);
    // The sign is left out of the copy and applied at the return, so the overflow handling sees
    // only the magnitude.
    for (qsizetype k = mantissaBegin; k < numberEnd; ++k)
        number += char(text[k].unicode());
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        long long exponent = 0;
        if (numberEnd > mantissaEnd) {
            qsizetype k = mantissaEnd + 1;
            bool negExp = false;
            if (text[k] == u'+' || text[k] == u'-')
                negExp = text[k++] == u'-';
            // The exponent is capped at 1e9 so that a long run of digits cannot overflow; only its
            // sum with the mantissa's magnitude matters.
            for (; k < numberEnd; ++k)
                exponent = std::min(exponent * 10 + (text[k].unicode() - u'0'), 1000000000LL);
            if (negExp)
                exponent = -exponent;
        }
        const std::string mantissa = number.substr(0, mantissaEnd - mantissaBegin);
        // Example: "1e400" has leading exponent 400 and gives DBL_MAX; "1e-400" has -400 and gives
        // 0.
        value = leadingExponent(mantissa, exponent) > 0 ? DBL_MAX : 0.0;
    } else if (res.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

double roundNumber(double x, int n)
{
    if (x == 0)
        return 0;
    const double scale = std::pow(10.0, n);
    // Example: 2.675 at n = 2 scales to 267.49999999999997, the 1e-12 lifts it past 267.5, and the
    // result is 2.68. A negative n rounds to tens, hundreds and so on.
    const double scaled = std::fabs(x) * scale + 1e-12;
    // A finite x too large to scale has no decimals to round away.
    if (std::isinf(scaled) && std::isfinite(x))
        return x;
    double whole = 0;
    const double fraction = std::modf(scaled, &whole);
    // Rounding works on the magnitude, so halves go away from zero for negative x too.
    if (fraction >= 0.5)
        whole += 1;
    const double result = whole / scale;
    return x < 0 ? -result : result;
}

QString formatNumber(double x, int n)
{
    const double rounded = roundNumber(x, n);
    QString text = decimalText(rounded, 13);
    if (n <= 0 || !std::isfinite(rounded) || text.contains(u'e'))
        return text;
    qsizetype point = text.indexOf(u'.');
    // Example: formatNumber(1, 1) writes "1", appends a point here and pads one zero below.
    if (point < 0) {
        point = text.size();
        text += u'.';
    }
    const qsizetype decimals = text.size() - point - 1;
    if (decimals < n)
        text += QString(n - decimals, u'0');
    return text;
}

QString toText(double x)
{
    return decimalText(x, 13);
}

QString toText(float x)
{
    return decimalText(double(x), 6);
}

int truncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    if (t >= double(INT_MAX))
        return INT_MAX;
    if (t <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

int floorToInt(double x)
{
    // Example: -2.5 floors to -3 and then passes through the same saturation.
    return truncToInt(std::floor(x));
}

int charCodeAt(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const char16_t first = text[0].unicode();
    if (first < 0x80)
        return first;

    QString character(text[0]);
    // Both halves of a surrogate pair go to the encoder together, since the lead byte depends on
    // the whole character.
    if (QChar::isHighSurrogate(first) && text.size() > 1 && QChar::isLowSurrogate(text[1].unicode()))
        character += text[1];
    else if (QChar::isSurrogate(first))
        return '?';
    const QByteArray bytes = gb18030::encode(character);
    if (bytes.isEmpty())
        return '?';
    // The cast makes a lead byte such as 0x81 come out as -127.
    return static_cast<signed char>(bytes[0]);
}

float addToSum(float sum, double term)
{
    // The sum is formed in double and rounded to float once, after the range checks.
    const double result = double(sum) + term;
    if (std::isnan(result))
        return std::numeric_limits<float>::quiet_NaN();
    // Round to nearest even overflows from FLT_MAX + half an ulp on; between
    // FLT_MAX and that point the result is FLT_MAX. The explicit branches
    // keep the conversion within the float range.
    constexpr double overflow = double(FLT_MAX) + 0x1p103;
    if (std::fabs(result) >= overflow)
        return result < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (std::fabs(result) > double(FLT_MAX))
        return result < 0 ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(result);
}
