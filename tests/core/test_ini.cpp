/*
 * Checks the INI layer from core/Ini.h: the GB18030 encode and decode helpers, how IniFile turns
 * bytes into sections and keys, how setValue edits that text, and how toBytes writes it back. It
 * also covers the path helpers readValue and writeValue and the IniFile members load and
 * saveAtomic, using real temporary files. Data-driven cases pass raw bytes to loadBytes and
 * compare either a looked-up value or the whole saved byte image with an expected one. The crlf
 * helper lets expected files be typed with plain "\n". Further cases time large inputs, parse
 * random noise, and aim saves at folders, FIFOs and unreadable files, checking that failures leave
 * the disk as it was.
 */
#include <QtTest>

#include "core/Ini.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <unistd.h>

using ini::IniFile;

namespace {

// Test files are written with "\n"; the INI service writes "\r\n".
QByteArray crlf(const QString& text)
{
    // The parameter is const and replace works in place, so a copy is edited; for example
    // "[s]\nk=1\n" becomes "[s]\r\nk=1\r\n" before encoding.
    QString t = text;
    return ini::encodeAnsi(t.replace(u"\n"_qs, u"\r\n"_qs));
}

// An unopenable file gives an empty array, so a missing file compares equal to an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the open works and every byte is written; a short write counts as a failure.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// One setValue call in a writeRules row, carried as a QList<Write> column.
struct Write {
    QString section, key, value;
};

}  // namespace

// Lets QTest::addColumn and QFETCH carry a list of writes.
Q_DECLARE_METATYPE(QList<Write>)

class TestIni : public QObject {
    Q_OBJECT
private slots:
    void encoding();
    void readRules_data();
    void readRules();
    void writeRules_data();
    void writeRules();
    void valuesComeBackAsWritten_data();
    void valuesComeBackAsWritten();
    void untouchedBytesSurviveAWrite();
    void longValueReadsWhole();
    void missingFile();
    void damagedFilesLoad();
    void largeFilesStayLinear();
    void saveOverFolderFails();
    void unreadableFileIsNotReplaced();
};

void TestIni::encoding()
{
    // Known GB18030 bytes, as Chinese Windows writes them.
    const struct {
        QString text;
        QByteArray bytes;
    } known[] = {
        {u"矩阵规划(ZMT)"_qs, QByteArray::fromHex("bed8d5f3b9e6bbae285a4d5429")},
        {u"真"_qs, QByteArray::fromHex("d5e6")},
        {u"假"_qs, QByteArray::fromHex("bcd9")},
        {u"€"_qs, QByteArray::fromHex("a2e3")},
        {u"😀"_qs, QByteArray::fromHex("9439fc36")},  // four-byte form
        {u"Qtyt=20"_qs, "Qtyt=20"},
    };
    // Each pair is checked in both directions, so for these texts decoding undoes encoding.
    for (const auto& k : known) {
        QCOMPARE(ini::encodeAnsi(k.text), k.bytes);
        QCOMPARE(ini::decodeAnsi(k.bytes), k.text);
    }

    // A lone surrogate cannot be encoded; the rest still is.
    const QString lone = u"a"_qs + QChar(0xD800) + u"真"_qs;
    // The unencodable surrogate becomes a single '?', and the character after it still gets its
    // own two bytes.
    QCOMPARE(ini::encodeAnsi(lone), QByteArray("a?") + QByteArray::fromHex("d5e6"));

    // Invalid and cut-off bytes do not stop decoding.
    QCOMPARE(ini::decodeAnsi(QByteArray("\x80" "A\xFF" "B\xD5", 5)),
             QString(u"\uFFFDA\uFFFDB\uFFFD"_qs));
    // An embedded zero byte decodes to QChar(0) instead of ending the text.
    QCOMPARE(ini::decodeAnsi(QByteArray("a\0b", 3)), QString(u"a"_qs + QChar(0) + u"b"_qs));

    // The bytes take the room they need and no more: an undo record keeps
    // a cell's earlier text for the rest of the session.
    const QByteArray name = ini::encodeAnsi(u"客户需求：交付周期与质量"_qs.repeated(500));
    // The phrase has 12 characters of two bytes each, and 500 copies give 12 * 2 * 500 = 12,000
    // bytes.
    QCOMPARE(name.size(), 2 * 12 * 500);
    // Allows at most 16 spare bytes of capacity; on failure the message shows the actual capacity.
    QVERIFY2(name.capacity() <= name.size() + 16, qPrintable(QString::number(name.capacity())));
}

void TestIni::readRules_data()
{
    // Each row is a file image, a section and key to look up, the expected value, and whether the
    // key should be found.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("found");

    // Shared by several rows: CRLF endings and a second section whose name is not ASCII.
    const QByteArray basic = crlf(u"[Settings]\nLan=1\nTheme=3\n[矩阵规划(ZMT)]\ncor1=真\n"_qs);
    QTest::newRow("plain") << basic << "Settings" << "Theme" << "3" << true;
    QTest::newRow("names ignore case") << basic << "SETTINGS" << "lan" << "1" << true;
    QTest::newRow("chinese section") << basic << u"矩阵规划(ZMT)"_qs << "COR1" << u"真"_qs << true;
    // Case is ignored for the ASCII letters inside a non-ASCII section name.
    QTest::newRow("chinese section, ascii part in other case")
        << basic << u"矩阵规划(zmt)"_qs << "cor1" << u"真"_qs << true;
    QTest::newRow("missing key") << basic << "Settings" << "Fonts" << "" << false;
    QTest::newRow("missing section") << basic << "Table" << "Lan" << "" << false;
    // cor1 exists only under the second section, so a lookup never leaves the section it names.
    QTest::newRow("key of another section") << basic << "Settings" << "cor1" << "" << false;
    QTest::newRow("empty value") << QByteArray("[s]\r\nk=\r\n") << "s" << "k" << "" << true;
    // Spaces and tabs around the brackets, key and value are trimmed, but the blank inside "a b"
    // stays.
    QTest::newRow("blanks trimmed") << QByteArray(" [ s ] \r\n\t k \t= a b \t\r\n") << "s" << "k" << "a b" << true;
    // U+3000 is a Unicode space but is not trimmed.
    QTest::newRow("ideographic space is text")
        << crlf(u"[s]\nk=\u3000x\u3000\n"_qs) << "s" << "k" << u"\u3000x\u3000"_qs << true;
    // Quotes come off after trimming, and the blanks inside them stay.
    QTest::newRow("double quotes stripped") << QByteArray("[s]\nk= \" a \" \n") << "s" << "k" << " a " << true;
    QTest::newRow("single quotes stripped") << QByteArray("[s]\nk='a'\n") << "s" << "k" << "a" << true;
    QTest::newRow("unmatched quotes kept") << QByteArray("[s]\nk=\"a'\n") << "s" << "k" << "\"a'" << true;
    QTest::newRow("lone quote kept") << QByteArray("[s]\nk=\"\n") << "s" << "k" << "\"" << true;
    // Two keys that differ only in case: the earlier line is the one read.
    QTest::newRow("first key wins") << QByteArray("[s]\nk=1\nK=2\n") << "s" << "k" << "1" << true;
    // A later section that differs only in case is not searched, so b is not found even though it
    // is in the file.
    QTest::newRow("first section wins") << QByteArray("[s]\na=1\n[S]\nb=2\n") << "s" << "b" << "" << false;
    QTest::newRow("value keeps '='") << QByteArray("[s]\nk=a=b\n") << "s" << "k" << "a=b" << true;
    QTest::newRow("comment ignored") << QByteArray("[s]\n;k=1\nk=2\n") << "s" << "k" << "2" << true;
    QTest::newRow("line without '=' ignored") << QByteArray("[s]\nk\nk=2\n") << "s" << "k" << "2" << true;
    // A key above every header belongs to no section.
    QTest::newRow("key before any section") << QByteArray("k=1\n[s]\n") << "s" << "k" << "" << false;
    QTest::newRow("LF line ends") << QByteArray("[s]\na=1\nk=2") << "s" << "k" << "2" << true;
    // A lone CR ends a line just as LF or CR LF does.
    QTest::newRow("stray CR") << QByteArray("[s]\ra=1\rk=2\r") << "s" << "k" << "2" << true;
    QTest::newRow("mixed line ends") << QByteArray("[s]\r\na=1\rk=2\n") << "s" << "k" << "2" << true;
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[s]\r\nk=2\r\n") << "s" << "k" << "2" << true;
    // 0x5D (']') and 0x5B ('[') are also second bytes of GB18030 characters.
    QTest::newRow("']' inside a character")
        << crlf(u"[乚俔]\n乕=僛]\n"_qs) << u"乚俔"_qs << u"乕"_qs << u"僛]"_qs << true;
    // Case folding also covers letters beyond ASCII, so Ä matches ä.
    QTest::newRow("non-ASCII key ignores case") << crlf(u"[s]\nÄpfel=1\n"_qs) << "S" << u"äPFEL"_qs << "1" << true;
    // The Kelvin sign folds to 'k': an ASCII name and a non-ASCII one can be the same key.
    QTest::newRow("folding across scripts")
        << crlf(u"[\u212Aey]\nKEY=1\n\u212Aey=2\n"_qs) << "key" << u"\u212Aey"_qs << "1" << true;
}

void TestIni::readRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, found);
    IniFile ini;
    ini.loadBytes(file);
    // Starts as the opposite of the expected answer, so the check fails if value() never sets the
    // flag.
    bool wasFound = !found;
    QCOMPARE(ini.value(section, key, &wasFound), value);
    QCOMPARE(wasFound, found);
}

// Each row gives starting bytes, writes applied in order, and the exact bytes expected from
// toBytes.
void TestIni::writeRules_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<Write>>("writes");
    QTest::addColumn<QByteArray>("after");

    // Only the value is rewritten: the indentation, the key's spelling and " =" stay, while the
    // old " 3" becomes "5".
    QTest::newRow("replace in place, key keeps its spelling")
        << crlf(u"[Settings]\nLan=1\n  THEME = 3\nFonts=9\n"_qs)
        << QList<Write>{{"settings", "theme", "5"}}
        << crlf(u"[Settings]\nLan=1\n  THEME =5\nFonts=9\n"_qs);
    // The new key follows the section's last key line, so the blank line before [b] still
    // separates the sections.
    QTest::newRow("append after the last key, before the blank line")
        << crlf(u"[a]\nx=1\n\n[b]\ny=2\n"_qs)
        << QList<Write>{{"A", "z", "3"}}
        << crlf(u"[a]\nx=1\nz=3\n\n[b]\ny=2\n"_qs);
    QTest::newRow("append before trailing comment lines")
        << crlf(u"[a]\nx=1\n;note\n[b]\n"_qs)
        << QList<Write>{{"a", "z", "3"}}
        << crlf(u"[a]\nx=1\nz=3\n;note\n[b]\n"_qs);
    QTest::newRow("section without keys")
        << crlf(u"[a]\n\n[b]\n"_qs)
        << QList<Write>{{"a", "k", "v"}}
        << crlf(u"[a]\nk=v\n\n[b]\n"_qs);
    // A section that does not exist is added at the end of the file, after the existing blank
    // line.
    QTest::newRow("new section at the end")
        << crlf(u"[a]\nx=1\n\n"_qs)
        << QList<Write>{{u"矩阵规划(ZMT)"_qs, "cor1", u"真"_qs}}
        << crlf(u"[a]\nx=1\n\n[矩阵规划(ZMT)]\ncor1=真\n"_qs);
    // Both writes go to the first of two sections whose names differ only in case; [A] is
    // untouched.
    QTest::newRow("duplicate section: the first is written")
        << crlf(u"[a]\nx=1\n[A]\nx=2\n"_qs)
        << QList<Write>{{"a", "x", "9"}, {"a", "y", "8"}}
        << crlf(u"[a]\nx=9\ny=8\n[A]\nx=2\n"_qs);
    QTest::newRow("comment and key before any section stay")
        << crlf(u";top\nk=0\n[a]\nk=1\n"_qs)
        << QList<Write>{{"a", "k", "2"}}
        << crlf(u";top\nk=0\n[a]\nk=2\n"_qs);
    // Every line is written out again with CR LF, including the unchanged y line, and a final line
    // end is added.
    QTest::newRow("line ends become CR LF, missing last one added")
        << QByteArray("[a]\nx=1\ry=2")
        << QList<Write>{{"a", "x", "3"}}
        << QByteArray("[a]\r\nx=3\r\ny=2\r\n");
    // Starting from nothing, sections appear in order of first write and keys in order of first
    // write. The last write, with a different case, updates cor1 and keeps its first spelling.
    QTest::newRow("document keys in writing order")
        << QByteArray()
        << QList<Write>{{u"矩阵规划(ZMT)"_qs, "cor1", u"真"_qs},
                        {u"矩阵规划(ZMT)"_qs, "cor2", u"假"_qs},
                        {"Table", "Content", "A"},
                        {"ZMT6", "Qtyt", "20"},
                        {u"矩阵规划(ZMT)"_qs, "DI1", "+"},
                        {"ZMT6", "Qtyc", "15"},
                        {u"矩阵规划(zmt)"_qs, "COR1", u"假"_qs}}
        << crlf(u"[矩阵规划(ZMT)]\ncor1=假\ncor2=假\nDI1=+\n[Table]\nContent=A\n[ZMT6]\nQtyt=20\nQtyc=15\n"_qs);
    // A value with blanks at either end, or with quotes at both ends, is wrapped in one more pair
    // of double quotes, so a read strips only that pair. "x\"y" neither starts nor ends with a
    // quote, so it is written bare.
    QTest::newRow("surrounding blanks and quotes survive")
        << QByteArray()
        << QList<Write>{{"s", "a", " x "}, {"s", "b", "\"x\""}, {"s", "c", "x\"y"}}
        << QByteArray("[s]\r\na=\" x \"\r\nb=\"\"x\"\"\r\nc=x\"y\r\n");
    // Each CR and each LF in the value becomes one space: "\r\n" gives two spaces and "\n" gives
    // one, so "[t]" never starts a line of its own.
    QTest::newRow("a line break cannot split the line")
        << QByteArray()
        << QList<Write>{{"s", "k", "a\r\n[t]\nb"}}
        << QByteArray("[s]\r\nk=a  [t] b\r\n");
}

// Applies the writes in row order, then compares the full byte image, line ends included.
void TestIni::writeRules()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<Write>, writes);
    QFETCH(QByteArray, after);
    IniFile ini;
    ini.loadBytes(before);
    for (const Write& w : writes)
        ini.setValue(w.section, w.key, w.value);
    QCOMPARE(ini.toBytes(), after);
}

// Values that could be misread on reload: empty, edge blanks, quotes, '=' and ';', brackets, '#',
// and characters outside the BMP.
void TestIni::valuesComeBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    for (const QString& v : {u""_qs, u"矩阵规划(ZMT)"_qs, u" lead"_qs, u"trail\t"_qs, u"\"q\""_qs,
                             u"'s'"_qs, u"\""_qs, u"\"\""_qs, u"a=b;c"_qs, u"[x]"_qs, u"#hhf"_qs,
                             u"😀 €"_qs})
        QTest::newRow(qPrintable(v)) << v;
}

// C2 is written after C1, so a value that broke its line would also spoil C2. keys() shows that no
// extra key appeared.
void TestIni::valuesComeBackAsWritten()
{
    QFETCH(QString, value);
    IniFile written;
    written.setValue(u"矩阵规划(ZMT)"_qs, "C1", value);
    written.setValue(u"矩阵规划(ZMT)"_qs, "C2", "next");
    IniFile read;
    read.loadBytes(written.toBytes());
    QCOMPARE(read.value(u"矩阵规划(ZMT)"_qs, "C1"), value);
    QCOMPARE(read.value(u"矩阵规划(ZMT)"_qs, "C2"), u"next"_qs);
    QCOMPARE(read.keys(u"矩阵规划(ZMT)"_qs), QStringList({"C1", "C2"}));
}

void TestIni::untouchedBytesSurviveAWrite()
{
    // Bytes that are not GB18030 must not be decoded and re-encoded on save.
    const QByteArray junk("[a]\r\nbad=\x80\xFF\xD5\r\n\x01\x02\0\x7F\r\n", 20);
    // The junk array is 20 bytes long, given explicitly because of the embedded zero. After the
    // write, the output must be those bytes unchanged, followed by the new section.
    IniFile ini;
    ini.loadBytes(junk);
    ini.setValue("b", "k", "v");
    QCOMPARE(ini.toBytes(), junk + "[b]\r\nk=v\r\n");
    // The section with undecodable bytes is still listed.
    QCOMPARE(ini.sections(), QStringList({"a", "b"}));
}

// Goes through the path helpers: a 30,000-byte value must come back whole, and a key written after
// it must still be found, ignoring case.
void TestIni::longValueReadsWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.zmt");
    QString longText;
    for (int i = 0; i < 6000; ++i)
        longText += u"矩阵"_qs + QString::number(i % 10);  // 5 bytes each, 30,000 in all
    QVERIFY(ini::encodeAnsi(longText).size() > 10239);
    QVERIFY(ini::writeValue(path, "Title", "Content", longText));
    // A second key after the long line means reading it requires getting past the whole long
    // value.
    QVERIFY(ini::writeValue(path, "Title", "After", "x"));
    QCOMPARE(ini::readValue(path, "Title", "Content"), longText);
    QCOMPARE(ini::readValue(path, "title", "after"), u"x"_qs);
}

void TestIni::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.ini");
    IniFile ini;
    ini.loadBytes("[s]\r\nk=1\r\n");
    // A failed load returns false and also drops what loadBytes put in before, as the next two
    // checks show.
    QVERIFY(!ini.load(path));
    QVERIFY(ini.sections().isEmpty());
    QVERIFY(ini.toBytes().isEmpty());
    QCOMPARE(ini::readValue(path, "s", "k"), QString());
    // A directory path fails to load as well.
    QVERIFY(!ini.load(dir.path()));  // a folder is no file

    // writeValue creates the file when it is missing.
    QVERIFY(ini::writeValue(path, "Settings", "Start", u"真"_qs));
    QCOMPARE(readAll(path), QByteArray("[Settings]\r\nStart=\xD5\xE6\r\n"));
    QVERIFY(ini.load(path));
    QCOMPARE(ini.value("settings", "start"), u"真"_qs);
    // The folder holds only none.ini, so the write left no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"none.ini"}));  // no temporary left
}

void TestIni::damagedFilesLoad()
{
    // A fixed seed gives the same noise on every run, so any failure can be repeated.
    QRandomGenerator random(1234);
    QByteArray noise(200000, '\0');
    for (char& c : noise) {
        // For r below 24, r / 2 picks one of the 12 structure characters (r = 5 gives '=').
        // Otherwise the byte is r itself.
        const quint32 r = random.bounded(256);
        // plenty of structure characters, to hit every branch of the parser
        c = r < 24 ? "[]=;\r\n \"'\x81\xFE\0"[r / 2] : char(r);
    }
    IniFile ini;
    ini.loadBytes(noise);
    // Whatever the noise parsed into, the key written now must survive a save and a reload.
    ini.setValue("s", "k", "v");
    const QByteArray saved = ini.toBytes();
    IniFile again;
    again.loadBytes(saved);
    QCOMPARE(again.value("s", "k"), u"v"_qs);

    // A binary file with a readable part still gives that part.
    ini.loadBytes(noise + "\r\n[readable]\r\nx=1\r\n" + noise);
    QCOMPARE(ini.value("readable", "x"), u"1"_qs);
    // Leading zero bytes and bare LF line ends still let the section be found.
    ini.loadBytes(QByteArray(1000, '\0') + "\n[s]\nk=2\n");
    QCOMPARE(ini.value("s", "k"), u"2"_qs);
}

// The header line opened with '[' never closes, yet the k keys after it must still count as part
// of [s], and new keys must land at the very end.
void TestIni::largeFilesStayLinear()
{
    // A few MB in one line, a section header without its ']' over MBs, and
    // 200,000 keys: all must load and write in well under the timeout.
    QByteArray big = "[s]\r\nlong=" + QByteArray(4'000'000, 'x') + "\r\n[" +
                     QByteArray(2'000'000, '\xB0') + "\r\n";
    for (int i = 0; i < 200000; ++i)
        big += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    QElapsedTimer timer;
    timer.start();
    IniFile ini;
    ini.loadBytes(big);
    // These 20,000 appends, together with the load, count against the time limit below.
    for (int i = 0; i < 20000; ++i)
        ini.setValue("s", "n" + QString::number(i), "v");
    // Finding k199999 in [s] shows that the unclosed header line did not start a new section.
    QCOMPARE(ini.value("s", "k199999"), u"199999"_qs);
    QCOMPARE(ini.value("s", "long").size(), 4'000'000);
    QByteArray tail;
    for (int i = 0; i < 20000; ++i)
        tail += "n" + QByteArray::number(i) + "=v\r\n";
    // The output must be the original bytes unchanged, followed by the new keys in order.
    QVERIFY(ini.toBytes() == big + tail);
    // The limit is 20,000 ms, counted from before the load to after the save.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

// Saving onto a folder, a FIFO or a path in a missing folder must fail with a message and change
// nothing. A save that works must replace the whole file.
void TestIni::saveOverFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.zmt");
    // A folder with the target's name, holding a file, so that any replacement or deletion would
    // show.
    QVERIFY(QDir(dir.path()).mkdir("doc.zmt"));
    QVERIFY(writeAll(path + "/inside.txt", "keep"));

    IniFile ini;
    ini.setValue("s", "k", "v");
    QString error;
    QVERIFY(!ini.saveAtomic(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!ini::writeValue(path, "s", "k", "v"));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(readAll(path + "/inside.txt"), QByteArray("keep"));
    // Nothing but the folder is left, so no temporary file remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"doc.zmt"}));

    // A FIFO is neither read (which would wait for a writer) nor replaced.
    const QString fifo = dir.filePath("x.zmt");
    // Creates a named pipe at the target path with mode 0644.
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    QVERIFY(!ini.load(fifo));
    QVERIFY(!ini::writeValue(fifo, "s", "k", "v"));
    QVERIFY(!ini.saveAtomic(fifo, &error));
    // The path still exists and is still not a regular file.
    QVERIFY(!QFileInfo(fifo).isFile() && QFileInfo::exists(fifo));
    // /dev/zero is a device, not a regular file, and load must return false.
    QVERIFY(!ini.load("/dev/zero"));
    // The failed load above emptied the object, so the value is set again for the save below.
    ini.setValue("s", "k", "v");

    // A folder that does not exist fails cleanly too.
    QVERIFY(!ini.saveAtomic(dir.filePath("missing/doc.zmt"), &error));
    QVERIFY(!error.isEmpty());

    // A save that works replaces the whole old file.
    const QString file = dir.filePath("old.zmt");
    // The old file is longer than the new content, so any leftover tail would show.
    QVERIFY(writeAll(file, QByteArray(5000, 'x')));
    QVERIFY(ini.saveAtomic(file, &error));
    QCOMPARE(readAll(file), QByteArray("[s]\r\nk=v\r\n"));
}

void TestIni::unreadableFileIsNotReplaced()
{
    // Root ignores permission bits, so the unreadable case cannot be set up.
    if (geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    QVERIFY(writeAll(path, "[Settings]\r\nLan=1\r\n"));
    // Write-only: writeValue cannot read the existing keys and must refuse instead of writing a
    // file without them.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QVERIFY(!ini::writeValue(path, "Settings", "Theme", "3"));
    // Read permission is restored only so the check below can read the file back.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readAll(path), QByteArray("[Settings]\r\nLan=1\r\n"));
}

// Builds main() to run the test object without creating an application object.
QTEST_APPLESS_MAIN(TestIni)
#include "test_ini.moc"
