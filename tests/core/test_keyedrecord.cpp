/*
 * Checks KeyedRecord, which holds named numbers and byte arrays, and KeyedRecordStack, which holds
 * copies of records. The checks cover case-sensitive names, the failure to read a value as the
 * wrong kind, replacement when a name is added again, and the saturation of doubles into int. They
 * also show that the stack returns records last-in first-out, as copies taken at push time.
 */
#include <QtTest>

#include "core/KeyedRecord.h"

#include <climits>
#include <cmath>
#include <limits>

class TestKeyedRecord : public QObject {
    Q_OBJECT
private slots:
    void namedValues();
    void numbersSaturate_data();
    void numbersSaturate();
    void stackKeepsCopies();
};

void TestKeyedRecord::namedValues()
{
    KeyedRecord r;
    QVERIFY(r.isEmpty());
    r.addNumber(u"开始行"_qs, 7);
    r.addBytes(u"数据内容"_qs, QByteArray("a\0b", 3));
    r.addNumber("Row", 1);
    r.addNumber("Row", 2);  // a second add replaces

    int n = -1;
    QVERIFY(r.getNumber(u"开始行"_qs, &n));
    QCOMPARE(n, 7);
    QVERIFY(r.getNumber("Row", &n));
    QCOMPARE(n, 2);
    QByteArray b;
    QVERIFY(r.getBytes(u"数据内容"_qs, &b));
    QCOMPARE(b, QByteArray("a\0b", 3));

    // Reset so the failed reads below can be seen to leave n untouched.
    n = -1;
    QVERIFY(!r.getNumber("row", &n));           // names are case-sensitive
    QVERIFY(!r.getNumber(u"开始列"_qs, &n));     // missing
    QVERIFY(!r.getNumber(u"数据内容"_qs, &n));   // bytes are not a number
    QCOMPARE(n, -1);
    QVERIFY(!r.getBytes(u"开始行"_qs, &b));
    QVERIFY(!r.getBytes(u"标志性"_qs, &b));

    r.clear();
    QVERIFY(r.isEmpty());
    QVERIFY(!r.getNumber(u"开始行"_qs, &n));
}

void TestKeyedRecord::numbersSaturate_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("row") << 27.0 << 27;
    QTest::newRow("truncated") << 2.9 << 2;
    QTest::newRow("negative truncated") << -2.9 << -2;
    QTest::newRow("int max") << 2147483647.0 << INT_MAX;
    QTest::newRow("int min") << -2147483648.0 << INT_MIN;
    // Only just past INT_MAX, this still clamps to INT_MAX instead of wrapping. Infinities clamp
    // the same way, and NaN gives 0.
    QTest::newRow("just above") << 2147483648.5 << INT_MAX;
    QTest::newRow("1e300") << 1e300 << INT_MAX;
    QTest::newRow("-1e300") << -1e300 << INT_MIN;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << INT_MAX;
    QTest::newRow("nan") << std::nan("") << 0;
}

void TestKeyedRecord::numbersSaturate()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    KeyedRecord r;
    r.addNumber("x", value);
    // Preset to a value no row expects, so a getNumber that reports success but never writes would
    // show.
    int n = 12345;
    QVERIFY(r.getNumber("x", &n));
    QCOMPARE(n, expected);
}

void TestKeyedRecord::stackKeepsCopies()
{
    KeyedRecordStack stack;
    KeyedRecord out;
    out.addNumber("kept", 1);
    QVERIFY(!stack.pop(&out));  // empty: fails and leaves the record alone
    // A null output pointer still answers whether the number exists.
    QVERIFY(out.getNumber("kept", nullptr));

    KeyedRecord r;
    QByteArray data("old");
    r.addBytes("data", data);
    r.addNumber("row", 1);
    stack.push(r);
    // These changes happen after the first push; the pops below still give "old" and 1, so the
    // push kept its own copy.
    data[0] = 'X';               // the caller's bytes and record change after the push
    r.addBytes("data", "new");
    r.addNumber("row", 2);
    stack.push(r);
    r.clear();
    QCOMPARE(stack.count(), 2);

    const KeyedRecordStack copy = stack;  // a copied stack owns its records too

    int row = 0;
    QByteArray bytes;
    QVERIFY(stack.pop(&out));
    QVERIFY(!out.getNumber("kept", nullptr));  // the popped record replaces what out held
    QVERIFY(out.getNumber("row", &row) && out.getBytes("data", &bytes));
    QCOMPARE(row, 2);
    QCOMPARE(bytes, QByteArray("new"));
    QVERIFY(stack.pop(&out));
    QVERIFY(out.getNumber("row", &row) && out.getBytes("data", &bytes));
    QCOMPARE(row, 1);
    QCOMPARE(bytes, QByteArray("old"));
    QVERIFY(!stack.pop(&out));
    QCOMPARE(stack.count(), 0);

    QCOMPARE(copy.count(), 2);
    // Clearing a copy of the stack leaves the stack it came from at two records.
    KeyedRecordStack other = copy;
    other.clear();
    QCOMPARE(other.count(), 0);
    QCOMPARE(copy.count(), 2);
}

QTEST_APPLESS_MAIN(TestKeyedRecord)
#include "test_keyedrecord.moc"
