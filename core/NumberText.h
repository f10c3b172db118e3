#pragma once
#include <QString>

// The number rules of cell text. Every number of the matrix is read, rounded
// and written through these functions so that all modules agree on the text.

// Values within this distance of zero count as zero; input bounds are tested
// with the same tolerance.
constexpr double kValueTolerance = 1e-7;

// The decimal number at the start of the text: leading blanks (spaces and
// tabs), an optional sign, digits with an optional decimal point (".5" and
// "5." are numbers, "." is not) and an optional exponent ("e" or "E", an
// optional sign and at least one digit; "1e" and "1e+" read as 1). Anything
// after the number is ignored; 0 when the text does not start with a number.
// The result is always finite: magnitudes beyond the double range saturate at
// the largest finite double, magnitudes below it become 0.
double toNumber(const QString& text);

// Whether the text is one number and nothing else: what toNumber reads, an
// exponent marker without digits included, with blanks at most around it;
// or what formatNumber writes for an infinity or NaN. "12abc" is no number.
bool isNumberText(const QString& text);

// Half away from zero after adding 1e-12 to |x| * 10^n, so that values that
// are a half in decimal but slightly less in binary (2.675 at n = 2) round up.
// 0 stays 0; infinities and NaN pass through, and a finite value so large
// that |x| * 10^n overflows is returned as it is (it has no decimals).
double roundNumber(double x, int n);

// roundNumber(x, n) in its shortest form with at most 13 significant digits,
// padded with zeros to exactly n decimals: formatNumber(1, 1) is "1.0".
// A negative value that rounds to zero is written without its sign. From
// 1e15 on the value is written in exponent form ("1.5e+20") and not padded;
// infinities and NaN are written "inf", "-inf" and "nan".
QString formatNumber(double x, int n);

// At most 13 significant digits without trailing zeros: 1.5, 0.016, 12.
// Plain decimals for magnitudes from 1e-15 up to 1e15, exponent form outside.
QString toText(double x);
// The same with six significant digits, the precision of a 4-byte float.
QString toText(float x);

// Reals to integers: toward zero and rounding down, saturating at INT_MIN and
// INT_MAX; NaN gives 0. Never a plain cast, which is undefined out of range.
int truncToInt(double x);
int floorToInt(double x);

// The signed value of the first byte of the text in the ANSI code page
// (GB18030): an ASCII first character gives its code, any other character a
// negative value (every GB18030 lead byte is at least 0x81), an empty text 0.
// A lone surrogate, which the code page cannot encode, counts as '?'.
int charCodeAt(const QString& text);

// One step of a 4-byte float sum: double(sum) + term, rounded to float.
// A result beyond the float range becomes an infinity of its sign.
float addToSum(float sum, double term);
