/*
 * Tests writing and reading document files through features().documentFile, and uses the INI
 * helpers to inspect and edit the stored sections and keys. Each helper points documentPaths at a
 * save target or a loaded path before the write or read it calls. build sets the three counts
 * before building the sheet layout. fillEveryStoredItem gives each stored item a distinct text,
 * and snapshot gathers everything the reader restores so two states compare as one list. Other
 * tests write documents by hand in ANSI encoding to check roof codes, sales points, the #hhf
 * line-break escape, defaults, height limits, refused counts, damaged or huge files and a
 * byte-for-byte resave of a sample.
 */
#include "analysis/ModeCursors.h"
#include "app/Features.h"
#include "app/MainWindow.h"
#include "appearance/ThemeManager.h"
#include "core/Ini.h"
#include "core/MatrixLayout.h"
#include "documents/DocumentFile.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/CellLayer.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "support/MainWindowFixture.h"
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Name of the main section, which holds the cell, label and roof keys.
const QString S = QStringLiteral("矩阵规划(ZMT)");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, so a comparison fails instead of
    // aborting.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The write must take every byte, or the test fails.
    QCOMPARE(f.write(bytes), bytes.size());
}

// A document written by hand: "[section]" and "key=value" lines.
void writeDocument(const QString& path, const QStringList& lines)
{
    // Lines are joined with CRLF, given a final CRLF and encoded with ini::encodeAnsi before
    // writing.
    writeAll(path, ini::encodeAnsi(lines.join("\r\n") + "\r\n"));
}

// The counts must be set before buildLayout, which builds the sheet from them.
void build(int nC, int nT, int K)
{
    sheetState().setCustomerCount(nC);
    sheetState().setTechnicalCount(nT);
    sheetState().setSingleCompetitor(K);
    features().sheet.buildLayout();
}

bool save(const QString& path)
{
    // Writing uses the save target and reading uses the loaded path, so each helper sets its own
    // path first.
    documentPaths().setSaveTarget(path);
    return features().documentFile.write();
}

bool open(const QString& path)
{
    documentPaths().setLoaded(path);
    return features().documentFile.read();
}

MatrixLayout layout()
{
    // The current counts, in the order customers, technical, single competitor.
    return {sheetState().customerCount(), sheetState().technicalCount(), sheetState().singleCompetitor()};
}

Colorref roofColour(int m)
{
    return RoofCells::cell(m)->backColor();
}

// Every item the file stores gets a text of its own, the header captions
// mirrored in row 1 as the header labels keep them.
void fillEveryStoredItem(MainWindow* w)
{
    const MatrixLayout m = layout();
    Grid* g = w->matrixGrid;
    // The "格r_c" text is unique to each cell, so any cell read back into the wrong place shows in
    // the snapshot.
    auto text = [](int r, int c) { return QStringLiteral("格%1_%2").arg(r).arg(c); };
    for (int k = 1; k <= m.nT; ++k) {
        // Row 0 holds the mark over each technical column, "+" unless k is a multiple of 3: k = 3
        // gives "-".
        g->setCellText(0, k + 6, k % 3 ? "+" : "-");
        // Header labels 2 to nT+1 name the technical columns.
        w->headerLabels[k + 1]->setCaption(QStringLiteral("技术%1").arg(k));
    }
    // The company labels run from 22 to 24-K: 22, 23 and 24 with K = 0, and 22 and 23 with K = 1.
    for (int n = 22; n <= 24 - m.K; ++n)
        w->headerLabels[n]->setCaption(QStringLiteral("公司%1").arg(n));
    QVector<int> customerColumns{0, 6, m.nT + 7, m.ownRatingColumn(), m.customerTargetColumn()};
    // Column nT+8 is filled only when K is 0.
    if (m.K == 0)
        customerColumns << m.nT + 8;
    for (int j = 1; j <= m.nC; ++j) {
        const int r = j + 6;
        for (int c : customerColumns)
            g->setCellText(r, c, text(r, c));
        for (int k = 1; k <= m.nT; ++k)
            g->setCellText(r, k + 6, text(r, k + 6));
        // Sales points are 1 + j/100, e.g. "1.07" for j = 7, all nonzero so the reader keeps them
        // as written.
        g->setCellText(r, m.salesPointColumn(), QString::number(1 + j / 100.0));
    }
    // Rows nC+9 to the design target row get column 0 and columns 7 to nT+6, except the design
    // target row, which starts at column 7.
    for (int r = m.nC + 9; r <= m.designTargetRow(); ++r)
        for (int c = r == m.designTargetRow() ? 7 : 0; c <= m.nT + 6; ++c)
            if (c == 0 || c >= 7)
                g->setCellText(r, c, text(r, c));
    // Row 1 mirrors the captions at each label's column, as the reader restores them, so the
    // snapshot matches.
    for (int n = 2; n <= m.nT + 1; ++n)
        g->setCellText(1, m.headerLabelColumn(n), w->headerLabels[n]->caption());
    for (int n = 22; n <= 24 - m.K; ++n)
        g->setCellText(1, m.headerLabelColumn(n), w->headerLabels[n]->caption());
    const CorrelationState states[3] = {CorrelationState::Positive, CorrelationState::Negative,
                                        CorrelationState::None};
    // States cycle by i % 3: cell 1 negative, 2 unmarked, 3 positive, and so on.
    for (int i = 1; i <= roofCellCount(m.nT); ++i)
        RoofCells::cell(i)->setState(states[i % 3]);
    // Checking box 1 makes the read-back roof cells take the negative cursor, which the round trip
    // checks.
    w->markModeBoxes[1]->setChecked(true);
    w->technicalCornerCaption->setCaption(QStringLiteral("技术\r\n特性"));
    w->customerCornerCaption->setCaption(QStringLiteral("顾客\r\n心声"));
    // "#HHF" in capitals stays literal text, because the escape match is case-sensitive.
    w->descriptionBox->setPlainText(QStringLiteral("第一行\n\n第三行 #HHF"));
    sheetState().setRowHeight(16);
    sheetState().setRoofHeight(200);
}

// Everything the reader puts back, in one list to compare.
QStringList snapshot(MainWindow* w)
{
    const MatrixLayout m = layout();
    QStringList s{QStringLiteral("counts %1 %2 %3 heights %4 %5")
                      .arg(m.nC)
                      .arg(m.nT)
                      .arg(m.K)
                      .arg(sheetState().rowHeight())
                      .arg(sheetState().roofHeight())};
    Grid* g = w->matrixGrid;
    // Every cell of the grid is listed, so stale text left after a read shows up as a difference.
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            s << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(g->cellText(r, c));
    for (int n = 2; n <= 24; ++n)
        s << QStringLiteral("label %1=%2").arg(n).arg(w->headerLabels[n]->caption());
    for (int i = 1; i <= roofCellCount(m.nT); ++i)
        s << QStringLiteral("roof %1=%2").arg(i).arg(roofColour(i), 0, 16);
    for (QCheckBox* b : w->markModeBoxes)
        s << QStringLiteral("mode %1").arg(b->isChecked());
    s << w->technicalCornerCaption->caption() << w->customerCornerCaption->caption()
      << w->descriptionBox->toPlainText();
    return s;
}

}  // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT
private slots:
    void everyStoredItemRoundTrips_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::newRow("15 x 20, two competitors") << 15 << 20 << 0;
        QTest::newRow("3 x 3, one competitor") << 3 << 3 << 1;
        QTest::newRow("7 x 10, two competitors") << 7 << 10 << 0;
        QTest::newRow("4 x 12, one competitor") << 4 << 12 << 1;
    }
    void everyStoredItemRoundTrips()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        MainWindowFixture f;
        MainWindow* w = f.start();
        build(nC, nT, K);
        fillEveryStoredItem(w);
        const QStringList before = snapshot(w);
        const QString path = f.dir() + "/doc.zmt";
        QVERIFY(save(path));

        // A different layout, a stale cell and another checked mode box make sure the read has to
        // restore every item.
        build(5, 5, 0);
        w->matrixGrid->setCellText(7, 0, "stale");
        w->markModeBoxes[0]->setChecked(true);
        QVERIFY(open(path));
        QCOMPARE(snapshot(w), before);
        for (int i = 1; i <= roofCellCount(nT); ++i)
            QCOMPARE(RoofCells::cell(i)->cursor(), ModeCursors::negative());

        // A new file: sections and keys in writing order, all twenty names.
        ini::IniFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.sections(), (QStringList{S, "Table", "ZMT6", "Title"}));
        QCOMPARE(file.keys(S).mid(0, 4), (QStringList{"cor1", "cor2", "cor3", "DI1"}));
        QCOMPARE(file.keys("ZMT6"), (QStringList{"Qtyt", "Qtyc", "Qtyo", "Hg", "Rh"}));
        // All twenty T keys are written whatever nT is; T20 is empty unless nT is 20.
        for (int k = 1; k <= 20; ++k)
            QVERIFY(file.keys(S).contains(QStringLiteral("T%1").arg(k)));
        QCOMPARE(file.value(S, "T20"), nT == 20 ? QStringLiteral("技术20") : QString());
        QCOMPARE(file.value("Table", "Content"), QStringLiteral("A"));
        // The CRLF in the corner caption is stored as #hhf.
        QCOMPARE(file.value("Table", "Content1"), QStringLiteral("技术#hhf特性"));
        // Each newline in the description becomes #hhf, and the literal "#HHF" is kept.
        QCOMPARE(file.value("Title", "Content"), QStringLiteral("第一行#hhf#hhf第三行 #HHF"));
        // The written file uses CRLF line ends.
        QVERIFY(readAll(path).contains("\r\n"));
    }

    void oneCompetitorWritesAndIgnoresTheBValues()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        build(3, 3, 1);
        fillEveryStoredItem(w);
        const QString path = f.dir() + "/one.zmt";
        QVERIFY(save(path));
        ini::IniFile file;
        QVERIFY(file.load(path));
        // With one competitor the B keys are still written, but empty.
        const QStringList bKeys{"CCB1", "CCB2", "CCB3", "CCB", "TCB", "TCB1", "TCB2", "TCB3"};
        for (const QString& k : bKeys) {
            QVERIFY2(file.keys(S).contains(k), qPrintable(k));
            QCOMPARE(file.value(S, k), QString());
            // The B keys are then filled in the file itself, and the read that follows must ignore
            // every one.
            file.setValue(S, k, "B-" + k);
        }
        QVERIFY(file.saveAtomic(path));
        QVERIFY(open(path));
        for (int r = 0; r < w->matrixGrid->rowCount(); ++r)
            for (int c = 0; c < w->matrixGrid->columnCount(); ++c)
                QVERIFY(!w->matrixGrid->cellText(r, c).startsWith("B-"));
        // Label 23 keeps its caption while label 24 stays empty.
        QCOMPARE(w->headerLabels[23]->caption(), QStringLiteral("公司23"));  // the own product
        QVERIFY(w->headerLabels[24]->caption().isEmpty());
    }

    void smallerDocumentLeavesTheLargerOnesKeys()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        build(15, 20, 0);
        // Twenty technical columns make 20·19/2 = 190 roof cells, and ten make 45.
        for (int i = 1; i <= 190; ++i)
            RoofCells::cell(i)->setState(CorrelationState::Positive);
        QVERIFY(save(path));
        // A Memo section is added outside the document writer, to see that a later save keeps it.
        QVERIFY(ini::writeValue(path, "Memo", "Content", "memo#hhftext"));
        build(15, 10, 0);
        w->headerLabels[11]->setCaption("ten");
        QVERIFY(save(path));

        ini::IniFile file;
        QVERIFY(file.load(path));
        for (int i = 46; i <= 190; ++i)
            QCOMPARE(file.value(S, QStringLiteral("CORR%1").arg(i)), QStringLiteral("%1B").arg(99 + i));
        QCOMPARE(file.value(S, "CORR45"), QStringLiteral("144D"));
        QCOMPARE(file.value("Memo", "Content"), QStringLiteral("memo#hhftext"));
        // T11 lies beyond the ten technical columns, so the reader ignores it; label 11 shows the
        // tenth column's "ten".
        file.setValue(S, "T11", "eleven");
        QVERIFY(file.saveAtomic(path));

        build(15, 20, 0);
        QVERIFY(open(path));
        // Reading rebuilds the counts, the roof cell set and its layer for ten technical columns.
        QCOMPARE(sheetState().technicalCount(), 10);
        QCOMPARE(roofCellSet().builtForCount(), 10);
        QCOMPARE(w->roofCellLayer->count(), 45);
        QCOMPARE(w->headerLabels[11]->caption(), QStringLiteral("ten"));
        QVERIFY(w->headerLabels[12]->caption().isEmpty());
        QVERIFY(!w->headerLabels[12]->isVisible());
    }

    void roofCodes()
    {
        MainWindowFixture f;
        f.start();
        build(3, 3, 0);
        RoofCells::cell(1)->setState(CorrelationState::Positive);
        RoofCells::cell(2)->setState(CorrelationState::Negative);
        // An unmarked cell is stored as unmarked whatever colour it shows, also
        // under a theme whose background is a correlation colour.
        RoofCells::cell(3)->setBackColor(kPositiveCorrelationColor);
        ThemeColors colors = themeColors();
        colors.background = kNegativeCorrelationColor;
        appearanceState().setColors(colors);
        f.window->features().themeManager.applyTheme();
        QCOMPARE(roofColour(3), Colorref(kNegativeCorrelationColor));
        QCOMPARE(roofColour(1), Colorref(kPositiveCorrelationColor));
        const QString path = f.dir() + "/roof.zmt";
        QVERIFY(save(path));
        ini::IniFile file;
        QVERIFY(file.load(path));
        QStringList codes;
        for (const QString& k : file.keys(S))
            if (k.startsWith("CORR"))
                codes << k + "=" + file.value(S, k);
        // Each code is a number, 99 plus the cell index, followed by B for positive, Y for
        // negative and D for unmarked.
        QCOMPARE(codes, (QStringList{"CORR1=100B", "CORR2=101Y", "CORR3=102D"}));
    }

    void roofCodeReading_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Colorref>("colour");
        const Colorref none = 0xECECEC;  // the grey theme's background
        QTest::newRow("B") << "100B" << Colorref(kPositiveCorrelationColor);
        QTest::newRow("Y") << "100Y" << Colorref(kNegativeCorrelationColor);
        QTest::newRow("D") << "100D" << none;
        QTest::newRow("lower-case b") << "100b" << none;
        // Only an upper-case B or Y as the last character sets a colour; anything else leaves the
        // cell unmarked.
        QTest::newRow("only the last character counts") << "xyzY" << Colorref(kNegativeCorrelationColor);
        QTest::newRow("letter alone") << "B" << Colorref(kPositiveCorrelationColor);
        QTest::newRow("empty") << "" << none;
        QTest::newRow("B not last") << "B100" << none;
    }
    void roofCodeReading()
    {
        QFETCH(QString, code);
        QFETCH(Colorref, colour);
        MainWindowFixture f;
        f.start();
        const QString path = f.dir() + "/roof.zmt";
        // CORR3 is absent, so cell 3 takes the background colour.
        writeDocument(path, {"[ZMT6]", "Qtyt=3", "Qtyc=3", "[" + S + "]", "CORR1=" + code, "CORR2=101B"});
        QVERIFY(open(path));
        QCOMPARE(roofColour(1), colour);
        QCOMPARE(roofColour(2), Colorref(kPositiveCorrelationColor));
        QCOMPARE(roofColour(3), Colorref(0xECECEC));
    }

    void salesPoints_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0" << "1.0";
        QTest::newRow("empty") << "" << "1.0";
        QTest::newRow("not a number") << "abc" << "1.0";
        // A value within the tolerance of zero counts as zero and is shown as "1.0".
        QTest::newRow("within the tolerance of 0") << "0.00000001" << "1.0";
        QTest::newRow("1.5") << "1.5" << "1.5";
        // A valid sales point is kept as written, with no reformatting.
        QTest::newRow("kept as written") << "1.20" << "1.20";
    }
    void salesPoints()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/sp.zmt";
        writeDocument(path, {"[" + S + "]", "SP1=" + stored, "[ZMT6]", "Qtyt=3", "Qtyc=3", "Qtyo=0"});
        QVERIFY(open(path));
        QCOMPARE(w->matrixGrid->cellText(7, layout().salesPointColumn()), shown);
        // Row 8 has no SP2 key and gets the "1.0" default.
        QCOMPARE(w->matrixGrid->cellText(8, layout().salesPointColumn()), QStringLiteral("1.0"));
    }

    void lineBreakEscape_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("writtenAgain");
        QTest::newRow("blank lines") << "a#hhf#hhfb" << "a\n\nb" << "a#hhf#hhfb";
        QTest::newRow("typed #hhf becomes a break") << "x#hhfy" << "x\ny" << "x#hhfy";
        QTest::newRow("the match is case-sensitive") << "x#HHFy" << "x#HHFy" << "x#HHFy";
        QTest::newRow("at both ends") << "#hhfmid#hhf" << "\nmid\n" << "#hhfmid#hhf";
    }
    void lineBreakEscape()
    {
        QFETCH(QString, stored);
        QFETCH(QString, description);
        QFETCH(QString, writtenAgain);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/title.zmt";
        // The same stored text goes into both the description and the corner caption.
        writeDocument(path, {"[Title]", "Content=" + stored, "[Table]", "Content1=" + stored});
        QVERIFY(open(path));
        QCOMPARE(w->descriptionBox->toPlainText(), description);
        // The corner caption uses CRLF for each break the description shows as a newline.
        QCOMPARE(w->technicalCornerCaption->caption(), QString(description).replace("\n", "\r\n"));
        QVERIFY(save(path));
        QCOMPARE(ini::readValue(path, "Title", "Content"), writtenAgain);
        QCOMPARE(ini::readValue(path, "Table", "Content1"), writtenAgain);
    }

    void defaultsOfAnEmptyFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("english");
        // Text without sections, empty counts and a missing file all read successfully and give
        // the defaults.
        QTest::newRow("no sections") << QByteArray("just text\r\n") << false;
        QTest::newRow("empty counts, English") << QByteArray("[ZMT6]\r\nQtyt=\r\nQtyc=\r\nHg=\r\nRh=\r\n") << true;
        QTest::newRow("missing file") << QByteArray() << false;
    }
    void defaultsOfAnEmptyFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, english);
        MainWindowFixture f;
        f.setSetting("Lan", english ? "EN" : "CN");
        MainWindow* w = f.start();
        // A 3 x 3 layout with one competitor and a checked mode box make the defaults visible once
        // they replace them.
        build(3, 3, 1);
        w->markModeBoxes[0]->setChecked(true);
        const QString path = f.dir() + "/empty.zmt";
        if (!bytes.isEmpty())
            writeAll(path, bytes);
        QVERIFY(open(path));
        QCOMPARE(layout().nC, 15);
        QCOMPARE(layout().nT, 20);
        QCOMPARE(layout().K, 0);
        QCOMPARE(sheetState().rowHeight(), 17);
        QCOMPARE(sheetState().roofHeight(), 160);
        // With the default 15 customers, row 21 (15 + 6) is the last customer row.
        QCOMPARE(w->matrixGrid->cellText(21, layout().salesPointColumn()), QStringLiteral("1.0"));
        QCOMPARE(w->technicalCornerCaption->caption(),
                 english ? QStringLiteral("Technical\r\nRequirements") : QStringLiteral("技术\r\n需求"));
        QCOMPARE(w->customerCornerCaption->caption(),
                 english ? QStringLiteral("Customer\r\nRequirements") : QStringLiteral("客户\r\n需求"));
        for (QCheckBox* b : w->markModeBoxes)
            QVERIFY(!b->isChecked());
        // Roof cell 190 exists only with the default 20 technical columns, and it takes the theme
        // background.
        QCOMPARE(roofColour(190), themeColors().background);
        QVERIFY(w->descriptionBox->toPlainText().isEmpty());
    }

    void modePointers_data()
    {
        QTest::addColumn<int>("mode");  // the cor key set to 真
        QTest::newRow("positive") << 1;
        QTest::newRow("negative") << 2;
        QTest::newRow("clear") << 3;
    }
    void modePointers()
    {
        QFETCH(int, mode);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/mode.zmt";
        writeDocument(path, {"[" + S + "]", QStringLiteral("cor%1=真").arg(mode), "CORR1=100B", "CORR2=101D",
                             "CORR3=102Y", "[ZMT6]", "Qtyt=3", "Qtyc=3"});
        QVERIFY(open(path));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->markModeBoxes[i]->isChecked(), i + 1 == mode);
        for (int i = 1; i <= 3; ++i) {
            const QCursor c = RoofCells::cell(i)->cursor();
            if (mode == 1)
                QCOMPARE(c, ModeCursors::positive());
            else if (mode == 2)
                QCOMPARE(c, ModeCursors::negative());
            else if (i == 2)
                QCOMPARE(c.shape(), Qt::ArrowCursor);
            else
                QCOMPARE(c, ModeCursors::clear());
        }
    }

    void damagedCountsAreRefused_data()
    {
        QTest::addColumn<QStringList>("counts");
        // The rows test the limits of 3 to 20 technical columns, 3 to 15 customers and 0 or 1
        // competitors.
        QTest::newRow("2 technical") << QStringList{"Qtyt=2"};
        QTest::newRow("21 technical") << QStringList{"Qtyt=21"};
        QTest::newRow("negative technical") << QStringList{"Qtyt=-3"};
        QTest::newRow("1e300 technical") << QStringList{"Qtyt=1e300"};
        QTest::newRow("2 customers") << QStringList{"Qtyc=2"};
        QTest::newRow("16 customers") << QStringList{"Qtyc=16"};
        QTest::newRow("competitors 2") << QStringList{"Qtyo=2"};
        QTest::newRow("competitors -1") << QStringList{"Qtyo=-1"};
    }
    void damagedCountsAreRefused()
    {
        QFETCH(QStringList, counts);
        MainWindowFixture f;
        MainWindow* w = f.start();
        build(4, 5, 1);
        w->matrixGrid->setCellText(7, 0, "kept");
        const QStringList before = snapshot(w);
        const QString path = f.dir() + "/bad.zmt";
        // C1=new would change cell 7,0 if a refused file were applied at all.
        writeDocument(path, QStringList{"[" + S + "]", "C1=new", "[ZMT6]"} + counts);
        documentPaths().setLoaded(path);
        QString error;
        // The error text starts with the open-failure prefix and ends with the path, and the
        // unchanged snapshot shows nothing was applied.
        QVERIFY(!features().documentFile.read(&error));
        QVERIFY(error.startsWith(QStringLiteral("无法打开该文件")));
        QVERIFY(error.endsWith(path));
        QCOMPARE(snapshot(w), before);
    }

    void heightsAreHeldToTheirRanges_data()
    {
        QTest::addColumn<QString>("rh");
        QTest::addColumn<QString>("hg");
        QTest::addColumn<int>("roof");
        QTest::addColumn<int>("row");
        // 1920 x 1080, 3 x 3 with two competitors: (1080 - roof - 65) / 16 rows fit.
        QTest::newRow("in range") << "250" << "20" << 250 << 20;
        QTest::newRow("roof too low") << "50" << "17" << 100 << 17;
        QTest::newRow("roof too high") << "999" << "17" << 250 << 17;
        QTest::newRow("row too low") << "160" << "3" << 160 << 15;
        QTest::newRow("row too high") << "160" << "500" << 160 << -1;  // the largest the height commands offer
        QTest::newRow("zero heights are numbers") << "0" << "0" << 100 << 15;
        // Values that are not numbers fall back to the defaults, 160 and 17.
        QTest::newRow("not numbers") << "abc" << "x" << 160 << 17;
        QTest::newRow("fractions are truncated") << "150.9" << "18.7" << 150 << 18;
    }
    void heightsAreHeldToTheirRanges()
    {
        QFETCH(QString, rh);
        QFETCH(QString, hg);
        QFETCH(int, roof);
        QFETCH(int, row);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/h.zmt";
        writeDocument(path, {"[ZMT6]", "Qtyt=3", "Qtyc=3", "Rh=" + rh, "Hg=" + hg});
        QVERIFY(open(path));
        if (row < 0)
            row = (w->matrixGrid->geometry().bottom() + 1 - roof) / 16;
        QCOMPARE(sheetState().roofHeight(), roof);
        QCOMPARE(sheetState().rowHeight(), row);
        QCOMPARE(w->roofCanvas->height(), roof);
        QCOMPARE(w->matrixGrid->rowHeight(7), row);
    }

    void damagedFilesDoNotCrash()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/junk.zmt";
        QByteArray junk;
        // The fixed seed makes the junk the same on every run.
        QRandomGenerator random(7);
        for (int i = 0; i < 200000; ++i)
            junk.append(char(random.bounded(256)));
        // Each zero byte becomes a section header and a count key, so random bytes get parsed as
        // count values.
        junk.replace('\0', "[ZMT6]\r\nQtyt=");
        writeAll(path, junk);
        documentPaths().setLoaded(path);
        // The result is ignored; the read only has to finish without crashing.
        features().documentFile.read();

        // Values beyond 10,239 bytes come back whole; a line of megabytes is read.
        const QString longText = QString(12000, u'长');
        writeDocument(path, {"[Title]", "Content=" + longText, "[" + S + "]", "C1=" + longText, "[ZMT6]",
                             "Qtyt=3", "Qtyc=3", "[Memo]", "Content=" + QString(4 << 20, u'x')});
        QVERIFY(open(path));
        QCOMPARE(w->descriptionBox->toPlainText(), longText);
        QCOMPARE(w->matrixGrid->cellText(7, 0), longText);

        // A file too large to be a document, and a folder in the file's place.
        QFile big(f.dir() + "/big.zmt");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // A 65 MiB file is treated as too large for a document.
        QVERIFY(big.resize(qint64(65) << 20));
        big.close();
        // Both the oversized file and the folder must be refused with a non-empty error.
        for (const QString& p : {big.fileName(), f.dir()}) {
            documentPaths().setLoaded(p);
            QString error;
            QVERIFY2(!features().documentFile.read(&error), qPrintable(p));
            QVERIFY(!error.isEmpty());
        }
    }

    void chineseWindowsDocument()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString sample = QStringLiteral(ZMT_TEST_DATA "/sample-gb18030.zmt");
        QVERIFY(open(sample));
        Grid* g = w->matrixGrid;
        QCOMPARE(layout().nC, 3);
        QCOMPARE(layout().nT, 4);
        QCOMPARE(layout().K, 1);
        QCOMPARE(sheetState().rowHeight(), 20);
        QCOMPARE(sheetState().roofHeight(), 180);
        QCOMPARE(w->headerLabels[3]->caption(), QStringLiteral("电池寿命"));
        QCOMPARE(g->cellText(1, 8), QStringLiteral("电池寿命"));
        QCOMPARE(w->headerLabels[22]->caption(), QStringLiteral("竞争者甲"));
        QCOMPARE(w->headerLabels[23]->caption(), QStringLiteral("本公司"));
        QCOMPARE(g->cellText(1, 12), QStringLiteral("本公司"));
        QCOMPARE(g->cellText(8, 0), QStringLiteral("续航时间长"));
        QCOMPARE(g->cellText(7, 15), QStringLiteral("1.5"));  // sales point
        QCOMPARE(g->cellText(9, 9), QStringLiteral("9"));
        QCOMPARE(g->cellText(13, 0), QStringLiteral("本公司"));  // own evaluation row
        QCOMPARE(g->cellText(14, 10), QStringLiteral("5"));  // design target
        QCOMPARE(g->cellText(0, 8), QStringLiteral("-"));
        QCOMPARE(w->technicalCornerCaption->caption(), QStringLiteral("技术\r\n特性"));
        QCOMPARE(w->descriptionBox->toPlainText(), QStringLiteral("项目名称：手机\n\n作者：张三"));
        QVERIFY(w->markModeBoxes[0]->isChecked());
        QCOMPARE(roofColour(1), Colorref(kPositiveCorrelationColor));
        QCOMPARE(roofColour(3), Colorref(kNegativeCorrelationColor));
        QCOMPARE(roofColour(6), Colorref(kPositiveCorrelationColor));

        // Saved again into a copy, the file is the same byte for byte, memo included.
        const QString copy = f.dir() + "/copy.zmt";
        QVERIFY(QFile::copy(sample, copy));
        // Saving over a copy of the sample leaves the Memo section in place, so the bytes must
        // match the sample exactly.
        QVERIFY(save(copy));
        QCOMPARE(readAll(copy), readAll(sample));
    }
};

QTEST_MAIN(TestDocumentFile)
#include "test_documentfile.moc"
