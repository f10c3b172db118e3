/*
 * Tests DocumentCodec, which turns a Document into INI text encoded by ini::encodeAnsi and back.
 * encode and parse work on bytes, while write, read, load and readTexts work on files. Round trips
 * of filled documents come first. The tests then pin how the counts in [ZMT6] are read, defaulted
 * and rejected, and how failures of the file system are reported. They also check that writing
 * keeps foreign lines and key spelling, that a memo write changes one line, that the size bound
 * kMaxDocumentBytes counts the encoded bytes, and that a failed write gives a reason. Each test
 * builds its own data, using temporary folders for files.
 */
#include <QtTest>
#include "core/DocumentCodec.h"
#include "core/Ini.h"
#include <QTemporaryDir>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using namespace DocumentCodec;

Q_DECLARE_METATYPE(DocumentCodec::Status)
Q_DECLARE_METATYPE(DocumentCodec::Counts)

namespace DocumentCodec {

char* toString(Status s)
{
    // QCOMPARE finds these toString overloads through the DocumentCodec namespace and prints them
    // on failure. The names must stay in the order of Status, because int(s) indexes the array.
    // QtTest frees the returned copy, hence qstrdup.
    static const char* const names[] = {"Read", "Missing", "Folder", "NotAFile", "TooLarge", "Unreadable", "BadCounts"};
    return qstrdup(names[int(s)]);
}

char* toString(const Counts& c)
{
    // Prints a Counts as customers x technicals, followed by K, the single-competitor flag.
    return qstrdup(QByteArray::number(c.customers) + " x " + QByteArray::number(c.technicals) + ", K "
                   + QByteArray::number(c.singleCompetitor));
}

}  // namespace DocumentCodec

namespace {

// The main section name. Per-item keys such as C1, T20, CCB1 and CORR1 live in this section, and
// it is the first section of every encoded document.
const QString kMain = QStringLiteral("矩阵规划(ZMT)");

QByteArray lines(const QStringList& l)
{
    // Builds test input the same way the writer lays out its output: CRLF after every line,
    // including the last, then encoded with encodeAnsi.
    return ini::encodeAnsi(l.join("\r\n") + "\r\n");
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Returns true only when every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every value of a document, one line each, to compare.
QStringList describe(const Document& d)
{
    // One entry per value, so a failed QCOMPARE of two lists points at the value that differs. All
    // kMaxTechnicalCount names are listed, not just the counted ones.
    QStringList s{QStringLiteral("counts %1 %2 %3 heights %4 %5 modes %6%7%8")
                      .arg(d.customerCount)
                      .arg(d.technicalCount)
                      .arg(d.singleCompetitor)
                      .arg(d.rowHeight)
                      .arg(d.roofHeight)
                      .arg(d.markModes[0])
                      .arg(d.markModes[1])
                      .arg(d.markModes[2])};
    s << "corner cell " + d.headerCornerCell << "corners " + d.technicalCorner + "|" + d.customerCorner;
    for (const QString& n : d.technicalNames)
        s << "name " + n;
    for (const CustomerRequirement& c : d.customers)
        s << QStringList{"customer", c.text, c.importance, c.ratingA, c.ratingB, c.ownRating, c.target, c.salesPoint}
                     .join('|')
          << "relationships " + c.relationships.join('|');
    for (const TechnicalRequirement& t : d.technicals)
        s << QStringList{"technical", t.direction, t.evaluationA, t.evaluationB, t.ownEvaluation, t.designTarget}
                 .join('|');
    s << QStringList{"companies", d.companyA, d.companyB, d.ownCompany}.join('|')
      << QStringList{"evaluation names", d.evaluationNameA, d.evaluationNameB, d.ownEvaluationName}.join('|');
    QString roof;
    for (CorrelationState c : d.roof)
        roof += correlationLetter(c);
    s << "roof " + roof << "description " + d.description << "memo " + d.memo;
    return s;
}

// A document with a text of its own in every place, line breaks in the
// multi-line ones.
Document filled(int nC, int nT, int K)
{
    // Every text carries its index, so a value that lands in the wrong place shows up in describe.
    Document d = Document::ofSize(nC, nT, K);
    d.rowHeight = 16;
    d.roofHeight = 200;
    d.markModes = {false, true, false};
    d.headerCornerCell = QStringLiteral("角\r\n格");
    d.technicalCorner = QStringLiteral("技术\r\n特性");
    d.customerCorner = QStringLiteral("顾客\r\n心声");
    // Names past nT are set too, so the round trip can show that reading drops them.
    for (int k = 0; k < kMaxTechnicalCount; ++k)
        d.technicalNames[size_t(k)] = QStringLiteral("技术%1").arg(k + 1);
    for (int j = 0; j < nC; ++j) {
        CustomerRequirement& c = d.customers[j];
        const QString J = QString::number(j + 1);
        // The sales point is 1 + (j+1)/100. For example, j=0 gives "1.01" and j=14 gives "1.15".
        // Relationships start empty and are filled below, one per technical.
        c = {"需求" + J, "5." + J, "a" + J, "b" + J, "o" + J, "t" + J, QString::number(1 + (j + 1) / 100.0), {}};
        for (int k = 0; k < nT; ++k)
            c.relationships << QStringLiteral("r%1_%2").arg(j + 1).arg(k + 1);
    }
    for (int k = 0; k < nT; ++k) {
        const QString n = QString::number(k + 1);
        // Direction is "-" when k is 0, 3, 6 and so on, and "+" for every other k.
        d.technicals[k] = {k % 3 ? "+" : "-", "ea" + n, "eb" + n, "eo" + n, "it" + n};
    }
    d.companyA = QStringLiteral("竞争者甲");
    d.companyB = QStringLiteral("竞争者乙");
    d.ownCompany = QStringLiteral("本公司");
    d.evaluationNameA = "row A";
    d.evaluationNameB = "row B";
    d.ownEvaluationName = "row own";
    const CorrelationState states[3] = {CorrelationState::Positive, CorrelationState::Negative, CorrelationState::None};
    // The roof cycles through Positive, Negative and None. Its size comes from ofSize.
    for (int m = 0; m < d.roof.size(); ++m)
        d.roof[m] = states[m % 3];
    // The uppercase #HHF must come back as plain text, since the round trip compares the
    // description exactly.
    d.description = QStringLiteral("第一行\r\n\r\n第三行 #HHF");
    d.memo = QStringLiteral("备忘\r\n第二行");
    return d;
}

ini::IniFile iniOf(const QByteArray& bytes)
{
    ini::IniFile f;
    f.loadBytes(bytes);
    return f;
}

}  // namespace

class TestDocumentCodec : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        // K 0 means two competitors and K 1 means one, as the row names say.
        QTest::newRow("15 x 20, two competitors") << 15 << 20 << 0;
        QTest::newRow("3 x 3, one competitor") << 3 << 3 << 1;
        QTest::newRow("7 x 10, two competitors") << 7 << 10 << 0;
    }
    void roundTrip()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        const Document d = filled(nC, nT, K);
        // Content::Sheet writes everything except the memo.
        const QByteArray bytes = encode(d, Content::Sheet);
        const Reading back = parse(bytes);
        QCOMPARE(back.status, Status::Read);
        QCOMPARE(back.stated, (Counts{nC, nT, K}));

        // What is written but not read back: the corner cell, the names past
        // the count, the B values of one competitor; the memo goes on its own.
        Document expected = d;
        // The corner cell is written (see the Table check below) but parse leaves it empty.
        expected.headerCornerCell.clear();
        for (int k = nT; k < kMaxTechnicalCount; ++k)
            expected.technicalNames[size_t(k)].clear();
        // With one competitor, the B ratings, B evaluations, company B and its row name do not
        // come back.
        if (K == 1) {
            for (CustomerRequirement& c : expected.customers)
                c.ratingB.clear();
            for (TechnicalRequirement& t : expected.technicals)
                t.evaluationB.clear();
            expected.companyB.clear();
            expected.evaluationNameB.clear();
        }
        expected.memo.clear();
        QCOMPARE(describe(back.document), describe(expected));

        const ini::IniFile file = iniOf(bytes);
        // A Sheet write produces no Memo section. The sections come out in this order.
        QCOMPARE(file.sections(), (QStringList{kMain, "Table", "ZMT6", "Title"}));
        // The corner cell follows a leading A, and its CRLF is written as #hhf.
        QCOMPARE(file.value("Table", "Content"), QStringLiteral("A角#hhf格"));
        // T20 is written even when only 3 technicals are counted.
        QCOMPARE(file.value(kMain, "T20"), QStringLiteral("技术20"));
        // The B rating is written only when there are two competitors.
        QCOMPARE(file.value(kMain, "CCB1"), K == 1 ? QString() : QStringLiteral("b1"));
        QCOMPARE(file.value(kMain, "CORR1"), QStringLiteral("100B"));

        // Saved again over its own file, the document gives the same bytes:
        // every value is replaced in place.
        Document again = back.document;
        again.headerCornerCell = d.headerCornerCell;
        again.technicalNames = d.technicalNames;
        QCOMPARE(encode(again, Content::Sheet), bytes);

        // The memo alone, into the same file.
        again.memo = d.memo;
        // A memo write into the same source adds the memo and leaves every other value as parsed.
        const Reading withMemo = parse(encode(again, Content::Memo));
        QCOMPARE(withMemo.document.memo, d.memo);
        expected.memo = d.memo;
        QCOMPARE(describe(withMemo.document), describe(expected));
    }

    void countsAndDamagedCounts_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Counts>("stated");
        QTest::addColumn<Counts>("used");
        const Counts none{0, 0, 0};
        // Qtyt gives the technical count, Qtyc the customers and Qtyo the single-competitor flag.
        // Counts lists customers, technicals, K.
        QTest::newRow("as stated") << QStringList{"Qtyt=4", "Qtyc=5", "Qtyo=1"} << Status::Read << Counts{5, 4, 1}
                                   << Counts{5, 4, 1};
        // With no counts given, a document has 15 customers, 20 technicals and two competitors.
        QTest::newRow("missing: 15 x 20, two") << QStringList{} << Status::Read << Counts{15, 20, 0} << Counts{15, 20, 0};
        QTest::newRow("empty values") << QStringList{"Qtyt=", "Qtyc=", "Qtyo="} << Status::Read << Counts{15, 20, 0}
                                      << Counts{15, 20, 0};
        // Qtyt=0 is stated as 0 but 20 technicals are used. Qtyc=abc is stated as 0 and 15
        // customers are used.
        QTest::newRow("0 and non-numbers are stated as 0, used as the default")
            << QStringList{"Qtyt=0", "Qtyc=abc"} << Status::Read << Counts{0, 0, 0} << Counts{15, 20, 0};
        // The values are cut, not rounded: 3.9 gives 3 and 15.99 gives 15.
        QTest::newRow("fractions are cut") << QStringList{"Qtyt=3.9", "Qtyc=15.99"} << Status::Read << Counts{15, 3, 0}
                                           << Counts{15, 3, 0};
        // These rows pin the bounds: technicals below 3 or above 20, customers below 3 or above
        // 15, and competitor values other than 0 or 1 give BadCounts with no sizes used.
        QTest::newRow("2 technical") << QStringList{"Qtyt=2"} << Status::BadCounts << Counts{15, 2, 0} << none;
        QTest::newRow("21 technical") << QStringList{"Qtyt=21"} << Status::BadCounts << Counts{15, 21, 0} << none;
        QTest::newRow("negative technical") << QStringList{"Qtyt=-3"} << Status::BadCounts << Counts{15, -3, 0} << none;
        // Out-of-range numbers clamp: 1e300 becomes INT_MAX technicals and -1e300 becomes INT_MIN
        // customers.
        QTest::newRow("1e300 technical saturates")
            << QStringList{"Qtyt=1e300", "Qtyc=-1e300"} << Status::BadCounts << Counts{INT_MIN, INT_MAX, 0} << none;
        QTest::newRow("2 customers") << QStringList{"Qtyc=2"} << Status::BadCounts << Counts{2, 20, 0} << none;
        QTest::newRow("16 customers") << QStringList{"Qtyc=16"} << Status::BadCounts << Counts{16, 20, 0} << none;
        QTest::newRow("competitors 2") << QStringList{"Qtyo=2"} << Status::BadCounts << Counts{15, 20, 2} << none;
        QTest::newRow("competitors -1") << QStringList{"Qtyo=-1"} << Status::BadCounts << Counts{15, 20, -1} << none;
    }
    void countsAndDamagedCounts()
    {
        QFETCH(QStringList, counts);
        QFETCH(Status, status);
        QFETCH(Counts, stated);
        QFETCH(Counts, used);
        // [ZMT6] comes last, so the count lines appended after it fall into that section. cor3
        // sets markModes[2].
        const QStringList body{"[" + kMain + "]", "C1=first", "cor3=真", "[Title]", "Content=about#hhfit",
                               "[Memo]", "Content=memo", "[ZMT6]"};
        const Reading r = parse(lines(body + counts));
        QCOMPARE(r.status, status);
        QCOMPARE(r.stated, stated);
        const Document& d = r.document;
        // What does not depend on the counts is read all the same.
        QCOMPARE(d.description, QStringLiteral("about\r\nit"));
        QCOMPARE(d.memo, QStringLiteral("memo"));
        QVERIFY(d.markModes[2]);
        // With bad counts, the description, memo and marks are still read, but no rows are built.
        if (status == Status::BadCounts) {
            QVERIFY(d.customers.isEmpty());
            QVERIFY(d.technicals.isEmpty());
            return;
        }
        QCOMPARE((Counts{d.customerCount, d.technicalCount, d.singleCompetitor}), used);
        QCOMPARE(d.customers.size(), used.customers);
        QCOMPARE(d.technicals.size(), used.technicals);
        // The roof has one cell per pair of technicals, n(n-1)/2. For example, 20 technicals give
        // 190 cells and 4 give 6.
        QCOMPARE(d.roof.size(), used.technicals * (used.technicals - 1) / 2);
        QCOMPARE(d.customers[0].text, QStringLiteral("first"));
        // The last customer has no sales point in the file, so it keeps the default "1.0".
        QCOMPARE(d.customers.back().salesPoint, QStringLiteral("1.0"));
    }

    // The texts alone come as the whole reading gives them, whatever the
    // counts, and none from a file that cannot be read.
    void theTextsAloneComeAsReadGivesThem()
    {
        QTemporaryDir dir;
        const QString full = dir.filePath("full.zmt"), badCounts = dir.filePath("bad.zmt"),
                      big = dir.filePath("big.zmt");
        const Document d = filled(5, 4, 1);
        // A sheet write, a parse and then a memo write leave one file holding both the sheet and
        // the memo.
        Document again = parse(encode(d, Content::Sheet)).document;
        again.memo = d.memo;
        QVERIFY(writeAll(full, encode(again, Content::Memo)));
        QVERIFY(writeAll(badCounts, lines({"[ZMT6]", "Qtyt=2", "[Title]", "Content=about#hhfit", "[Memo]", "Content=memo"})));
        QFile file(big);
        // Resizing the file makes it one byte over the bound without writing any content.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMaxDocumentBytes + 1));
        file.close();
        auto texts = [](const Document& t) {
            return QStringList{t.technicalCorner, t.customerCorner, t.description, t.memo};
        };
        // The corners, description and memo of the full file all survive.
        QCOMPARE(texts(readTexts(full)), texts(d));
        // This includes paths that fail, such as a missing file and a folder.
        for (const QString& path : {full, badCounts, big, dir.filePath("missing.zmt"), dir.path()})
            QCOMPARE(texts(readTexts(path)), texts(read(path).document));
        // Bad counts do not stop the description from being read.
        QCOMPARE(readTexts(badCounts).description, QStringLiteral("about\r\nit"));
    }

    void filesThatCannotBeRead()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.zmt"), fifo = dir.filePath("fifo.zmt"),
                      big = dir.filePath("big.zmt"), locked = dir.filePath("locked.zmt");
        // A named pipe exists on disk but is not a regular file.
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMaxDocumentBytes + 1));
        file.close();
        QVERIFY(writeAll(locked, lines({"[Title]", "Content=secret"})));
        // The file gets no permissions at all, so only root can open it.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));

        const QList<std::pair<QString, Status>> cases{
            {missing, Status::Missing}, {dir.path(), Status::Folder}, {fifo, Status::NotAFile}, {big, Status::TooLarge}};
        for (const auto& [path, status] : cases) {
            const Reading r = read(path);
            QCOMPARE(r.status, status);
            // A missing file is the empty document of the default counts.
            QCOMPARE(r.document.customers.size(), 15);
            QCOMPARE(r.document.customers[14].salesPoint, QStringLiteral("1.0"));
            QCOMPARE(r.document.roof.size(), 190);
            // The source is filled before the call, so the check below shows that a failed load
            // empties it.
            ini::IniFile source;
            source.loadBytes("[x]\r\ny=z\r\n");
            QCOMPARE(load(path, &source), status);
            QVERIFY(source.sections().isEmpty());
        }
        // Root reads every file.
        if (geteuid() != 0)
            QCOMPARE(read(locked).status, Status::Unreadable);
        // Gives the owner read and write access back before the temporary folder is removed.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The writer changes only the document's own keys: every other line
    // stays byte for byte, names match without regard to case, and nothing
    // is deleted.
    void foreignLinesAndKeysStay()
    {
        // The before lines hold a comment line, a foreign section with spaces around its = sign, a
        // lowercase c1 key, CORR150 (a roof key past the roof size of 3 technicals), a line with
        // no = sign, and lowercase memo and zmt6 sections.
        const QStringList before{"; written by hand",
                                 "[Other]",
                                 "foreign = keep me ",
                                 "[" + kMain + "]",
                                 "c1 = old",
                                 "CORR150=249B",
                                 "a line without a key",
                                 "[memo]",
                                 "Content=old#hhfmemo",
                                 "[zmt6]",
                                 "QTYT=9"};
        Document d = Document::ofSize(3, 3, 0);
        d.source = iniOf(lines(before));
        d.customers[0].text = "new";
        d.memo = "not written with the sheet";
        const QByteArray bytes = encode(d, Content::Sheet);
        const QStringList after = ini::decodeAnsi(bytes).split("\r\n");

        // The comment line and the foreign section stay byte for byte, trailing space included.
        QCOMPARE(after.mid(0, 4), before.mid(0, 4));
        // The key keeps its spelling and the text before =, and only the value after = is
        // replaced.
        QVERIFY(after.contains("c1 =new"));
        QVERIFY(after.contains("CORR150=249B"));
        QVERIFY(after.contains("a line without a key"));
        QVERIFY(after.contains("Content=old#hhfmemo"));
        // QTYT keeps its uppercase name and gets the new technical count.
        QVERIFY(after.contains("QTYT=3"));
        QVERIFY(!after.contains("C1=new") && !after.contains("Qtyt=3"));
        // The existing sections are matched without regard to case, so nothing is duplicated. The
        // missing Table and Title sections are appended at the end.
        QCOMPARE(iniOf(bytes).sections(), (QStringList{"Other", kMain, "memo", "zmt6", "Table", "Title"}));

        const Reading back = parse(bytes);
        QCOMPARE(back.document.customers[0].text, QStringLiteral("new"));
        // The sheet write left the old memo alone, and parse finds it under the lowercase [memo].
        QCOMPARE(back.document.memo, QStringLiteral("old\r\nmemo"));
        // The roof size follows the counts, 3·2/2, whatever CORR keys the file holds.
        QCOMPARE(back.document.roof.size(), 3);
    }

    void theMemoWritesOnlyItsLine()
    {
        // ZMT_TEST_DATA is a macro that expands to a string literal, joined here to the file name.
        const QByteArray sample = readAll(QStringLiteral(ZMT_TEST_DATA "/sample-gb18030.zmt"));
        QVERIFY(sample.contains("[Memo]"));
        Reading r = parse(sample);
        QCOMPARE(r.status, Status::Read);
        r.document.memo = QStringLiteral("新的\r\n备忘");
        r.document.customers[0].text = "not written with the memo";
        // A memo write ignores changes to the sheet, such as this customer text.
        const QByteArray bytes = encode(r.document, Content::Memo);
        const QStringList old = ini::decodeAnsi(sample).split("\r\n"), now = ini::decodeAnsi(bytes).split("\r\n");
        // Same line count, and exactly one line differs: the memo's Content line.
        QCOMPARE(now.size(), old.size());
        int changed = 0;
        for (int i = 0; i < old.size(); ++i)
            if (now[i] != old[i]) {
                ++changed;
                QCOMPARE(now[i], QStringLiteral("Content=新的#hhf备忘"));
            }
        QCOMPARE(changed, 1);

        // A file without a memo gets it at its end.
        Document fresh;
        fresh.source = iniOf(lines({"[Title]", "Content=x"}));
        fresh.memo = "m";
        // A file without a [Memo] section gets one appended after its last line.
        QCOMPARE(encode(fresh, Content::Memo), lines({"[Title]", "Content=x", "[Memo]", "Content=m"}));
    }

    // The bound counts the bytes as written (GB18030), for reading and writing alike.
    void theSizeBound_data()
    {
        QTest::addColumn<int>("over");
        QTest::newRow("at the bound") << 0;
        QTest::newRow("one byte over") << 1;
    }
    void theSizeBound()
    {
        QFETCH(int, over);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.zmt");
        Document d = filled(3, 3, 0);
        d.memo.clear();
        // Taking the source from a parse means that both encodes below write into a file that
        // already holds the sheet.
        d.source = parse(encode(d, Content::Sheet)).document.source;
        // room is the number of bytes left for the memo. Each 备 takes 2 bytes in GB18030 and x
        // takes 1. For example, room 7 gives three 备 and one x.
        const qint64 room = kMaxDocumentBytes - encode(d, Content::Memo).size() + over;
        d.memo = QString(room / 2, u'备') + QString(room % 2, u'x');
        const QByteArray bytes = encode(d, Content::Memo);
        QCOMPARE(bytes.size(), kMaxDocumentBytes + over);

        // parse applies the same bound to bytes as read does to files.
        QCOMPARE(parse(bytes).status, over ? Status::TooLarge : Status::Read);
        // Prewritten content shows that a refused write leaves the file unchanged.
        QVERIFY(writeAll(path, "old"));
        // Starting from a non-empty string proves that write clears the reason on success and on
        // TooLarge alike.
        QString why = "stale";
        QCOMPARE(write(path, d, Content::Memo, &why), over ? WriteStatus::TooLarge : WriteStatus::Written);
        QVERIFY(why.isEmpty());
        if (over) {
            QCOMPARE(readAll(path), QByteArray("old"));
            // The oversized bytes are written directly, so the next line checks read's own size
            // check.
            QVERIFY(writeAll(path, bytes));
            QCOMPARE(read(path).status, Status::TooLarge);
            return;
        }
        // A file exactly at the bound is written and read back.
        QCOMPARE(QFileInfo(path).size(), kMaxDocumentBytes);
        const Reading back = read(path);
        QCOMPARE(back.status, Status::Read);
        QCOMPARE(back.document.memo, d.memo);
    }

    void aFailedWriteSaysWhy()
    {
        QTemporaryDir dir;
        QString why;
        // A path in a missing folder fails and gives a reason.
        QCOMPARE(write(dir.filePath("no/such/folder.zmt"), Document(), Content::Sheet, &why), WriteStatus::Failed);
        QVERIFY(!why.isEmpty());
        // A path that names a folder fails, and the folder is still there.
        QCOMPARE(write(dir.path(), Document(), Content::Sheet, &why), WriteStatus::Failed);
        QVERIFY(QFileInfo(dir.path()).isDir());
    }
};

// QTEST_MAIN builds the application object and runs every private slot in turn.
QTEST_MAIN(TestDocumentCodec)
#include "test_documentcodec.moc"
