/*
 * Tests computeRecalculation, which turns a RecalcInput snapshot of the matrix sheet into a
 * RecalcResult: an ordered list of effects (close the compare window, set cell text or colours,
 * set label captions, show messages, set relationship sums, figures and charts) plus a completed
 * flag. Most tests build the input with Sheet and call run(). The helpers render each effect as
 * one line of text, so a whole run can be compared as a string list and its order checked. A bad
 * entry shows a message, restores the cell's pre-edit text and ends the run, while a refused sales
 * point is restored and the run goes on.
 */
#include <QtTest>
#include <climits>
#include "core/NumberText.h"
#include "core/RecalcCore.h"
#include "support/SheetBuilder.h"

namespace {

QString hex(Colorref c)
{
    // A colour becomes six hex digits padded with zeros, so 0xff reads "0000ff".
    return QString::number(c, 16).rightJustified(6, u'0');
}

QString describe(const RecalcEffect& e)
{
    // Each effect kind becomes one line. Doubles pass through toText, so the expected strings hold
    // no binary noise. A kind outside the switch falls through to "?".
    switch (e.kind) {
    case RecalcEffect::CloseCompareWindow:
        return "close";
    case RecalcEffect::SetCellText:
        return QString("text %1,%2=%3").arg(e.row).arg(e.column).arg(e.text);
    case RecalcEffect::SetCellColors:
        return QString("colors %1,%2 %3/%4").arg(e.row).arg(e.column).arg(hex(e.background), hex(e.textColor));
    case RecalcEffect::SetLabelCaption:
        return QString("label %1=%2").arg(e.label).arg(e.text);
    case RecalcEffect::ShowMessage:
        // The style is printed as a number; the tests expect 16 for every message.
        return QString("message %1|%2|%3").arg(e.title, e.text).arg(e.style);
    case RecalcEffect::SetRelationSums: {
        QStringList parts;
        for (int s : e.sums)
            parts << QString::number(s);
        return "sums " + parts.join(' ');
    }
    case RecalcEffect::SetFigures: {
        const ComparisonFigures& f = e.figures;
        // Four customer figures come first, then four technical figures, then "two" or "one" from
        // twoCompetitors.
        return QString("figures %1 %2 %3 %4 / %5 %6 %7 %8 %9")
            .arg(toText(f.customerA), toText(f.customerB), toText(f.customerOwn), toText(f.customerTarget),
                 toText(f.technicalA), toText(f.technicalB), toText(f.technicalOwn), toText(f.technicalTarget),
                 e.twoCompetitors ? "two" : "one");
    }
    case RecalcEffect::SetChart: {
        QStringList parts;
        for (int i = 0; i < e.categoryLabels.size(); ++i)
            parts << e.categoryLabels[i] + "=" + toText(e.categoryValues.value(i));
        return QString("chart %1 %2 \"%3\" %4").arg(e.chart).arg(e.visible ? "visible" : "hidden", e.text, parts.join(' '));
    }
    }
    return "?";
}

QStringList describeAll(const RecalcResult& result)
{
    QStringList lines;
    for (const RecalcEffect& e : result.effects)
        lines << describe(e);
    return lines;
}

QStringList messagesOf(const RecalcResult& result)
{
    QStringList texts;
    for (const RecalcEffect& e : result.effects)
        if (e.kind == RecalcEffect::ShowMessage)
            texts << e.text;
    return texts;
}

int countOf(const RecalcResult& result, RecalcEffect::Kind kind)
{
    int n = 0;
    for (const RecalcEffect& e : result.effects)
        n += e.kind == kind;
    return n;
}

bool anyNonFinite(const RecalcResult& result)
{
    // Any effect text containing the letters "nan" or "inf" counts, as does any chart value that
    // is NaN or infinite.
    for (const RecalcEffect& e : result.effects) {
        if (e.text.contains("nan") || e.text.contains("inf"))
            return true;
        for (double v : e.categoryValues)
            if (!std::isfinite(v))
                return true;
    }
    return false;
}

// A valid matrix with two competitors, 3 customer and 3 technical
// requirements; its results are worked out in twoCompetitorMatrix().
Sheet twoCompetitorSheet()
{
    // The three captions 22 to 25 are the names shown in the first chart, and captions 30 and 31
    // are joined into the second chart's title, "Tech Eval".
    Sheet s(3, 3, 0);
    s.in.labelCaptions[22] = "Alpha";
    s.in.labelCaptions[23] = "Beta";
    s.in.labelCaptions[24] = "Ours";
    s.in.labelCaptions[25] = "Target";
    s.in.labelCaptions[30] = "Tech";
    s.in.labelCaptions[31] = "Eval";
    // Cell 11,10 gives the first chart its title, and cell 15,0 names the design-targets bar of
    // the second chart.
    s.set({11, 10}, "Customer satisfaction");
    s.set({15, 0}, "Design targets");
    // importance, relationships, ratings A B own target, sales point
    s.set(s.importance(1), "5");
    s.relations(1, {"9", "3", ""});
    s.ratings(1, {"3", "2", "3", "4"});
    s.set(s.salesPoint(1), "1.5");
    s.set(s.importance(2), "3");
    s.relations(2, {"1", "", "9"});
    s.ratings(2, {"4", "5", "2", "5"});
    s.set(s.salesPoint(2), "1");
    s.set(s.importance(3), "2");
    s.relations(3, {"", "9", "3"});
    s.ratings(3, {"5", "1", "4", "4"});
    s.set(s.salesPoint(3), "1.2");
    s.set(s.direction(1), "+");
    s.set(s.direction(2), "-");
    s.evaluations(1, {"3", "4", "2"});
    s.evaluations(2, {"2", "2", "5"});
    s.evaluations(3, {"4", "3", "3"});
    s.evaluations(4, {"5", "5", "4"});
    return s;
}

// These texts are compared verbatim, quote marks included, with the ShowMessage effects.
const QString kRelationMessage = QString::fromUtf8("Please input the number: \u20181', '3' or '9'");
const QString kImportanceMessage = "Please input a number: '(0-10]'\r\n[0-excluded, 10-inclued]";
const QString kSalesPointMessage = "Please input the number: '1', '1.2' or '1.5'";
const QString kRatingMessage = QString::fromUtf8("Please input an integer: \u20181-5'");
const QString kDirectionMessage = QString::fromUtf8("Please input the symbol: \u2018+' or '-'");

} // namespace

class TestRecalcCore : public QObject {
    Q_OBJECT
private slots:
    void twoCompetitorMatrix()
    {
        // Column sums: 9+1 = 10, 3+9 = 12, 9+3 = 12.
        // Ratios: 4/3 -> 1.333, 5/2 -> 2.500, 4/4 -> 1.000.
        // Absolute: 5*1.333*1.5 = 9.9975 -> 10.0 (9.997 or 9.998, both 10.0);
        //   3*2.5*1 = 7.5; 2*1*1.2 = 2.4; total 19.9.
        // Relative: 10/19.9 = 0.5025 -> 0.503; 7.5/19.9 = 0.3769 -> 0.377;
        //   2.4/19.9 = 0.1206 -> 0.121.
        // Technical: 5*9+3*1 = 48; 5*3+2*9 = 33; 3*9+2*3 = 33; total 114:
        //   48/114 = 0.4211, 33/114 = 0.2895.
        // Satisfaction (importance total 10): A 15+12+10 = 37 -> 37/50 = 0.740;
        //   B 10+15+2 = 27 -> 0.540; own 15+6+8 = 29 -> 0.580; target 20+15+8 = 43 -> 0.860.
        // Evaluation (sum total 34, /170): A 30+48+24 = 102 -> 0.600;
        //   B 20+24+60 = 104 -> 0.6118; own 40+36+36 = 112 -> 0.6588;
        //   design 50+60+48 = 158 -> 0.9294.
        const RecalcResult result = twoCompetitorSheet().run();
        // Order: close, then names copied into column 0 of rows 12 to 14, then the relationship
        // sums, then relationship colours by strength (9 is 0000ff, 3 is ff8800, 1 is 606060, and
        // a blank cell is white with 000000 text). After these come each row's importance and
        // sales point, ratios and weights, technical weights, the indices paired by competitor,
        // figures and the two charts. Figures are the indices as percentages, taken from the
        // four-decimal values: 0.6118 gives 61.2, while the chart shows 0.612.
        const QStringList expected = {
            "close",
            "text 12,0=Alpha", "text 13,0=Beta", "text 14,0=Ours",
            "sums 10 12 12",
            "colors 7,7 0000ff/0000ff", "colors 7,8 ff8800/ff8800", "colors 7,9 ffffff/000000",
            "colors 8,7 606060/606060", "colors 8,8 ffffff/000000", "colors 8,9 0000ff/0000ff",
            "colors 9,7 ffffff/000000", "colors 9,8 0000ff/0000ff", "colors 9,9 ff8800/ff8800",
            "text 7,6=5.0", "text 7,15=1.5", "text 8,6=3.0", "text 8,15=1.0", "text 9,6=2.0", "text 9,15=1.2",
            "text 7,14=1.333", "text 7,16=10.0", "text 8,14=2.500", "text 8,16=7.5", "text 9,14=1.000", "text 9,16=2.4",
            "text 7,17=0.503", "text 8,17=0.377", "text 9,17=0.121",
            "text 10,7=48.0", "text 10,8=33.0", "text 10,9=33.0",
            "text 11,7=0.421", "text 11,8=0.289", "text 11,9=0.289",
            "text 10,10=0.740", "text 12,10=0.600", "text 10,11=0.540", "text 13,10=0.612",
            "text 10,12=0.580", "text 14,10=0.659", "text 10,13=0.860", "text 15,10=0.929",
            "figures 74 54 58 86 / 60 61.2 65.9 92.9 two",
            "chart 0 visible \"Customer satisfaction\" Alpha=0.74 Beta=0.54 Ours=0.58 Target=0.86",
            "chart 1 visible \"Tech Eval\" Alpha=0.6 Beta=0.612 Ours=0.659 Design targets=0.929",
        };
        QCOMPARE(describeAll(result), expected);
        // The run reached its end without refusing any input.
        QVERIFY(result.completed);
    }

    void oneCompetitorMatrix()
    {
        // One competitor, Chinese interface, names copied into the captions,
        // charts switched off.
        Sheet s(3, 3, 1);
        s.in.language = Language::Chinese;
        s.in.companyNamesFromHeaders = false;
        s.in.showCharts = false;
        s.in.labelCaptions[22] = "old A";
        s.in.labelCaptions[23] = "old own";
        s.in.labelCaptions[25] = "目标";
        s.in.labelCaptions[30] = "技术";
        s.in.labelCaptions[31] = "评估";
        s.set(s.name(1), "Rival");
        s.set(s.name(2), "Us");
        s.set({14, 0}, "改进目标");
        s.set({11, 10}, "客户满意度");
        // importance, relationships, ratings A own target, sales point
        s.set(s.importance(1), "0.9");
        s.relations(1, {"3", "1", ""});
        s.ratings(1, {"2", "3", "1"});
        s.set(s.salesPoint(1), "1.5");
        s.set(s.importance(2), "10");
        s.relations(2, {"9", "9", "1"});
        s.ratings(2, {"4", "5", "5"});
        s.set(s.importance(3), "4.25");
        s.relations(3, {"", "3", "9"});
        s.ratings(3, {"5", "", "4"});
        s.set(s.salesPoint(3), "1.2");
        s.set(s.direction(2), "+");
        s.set(s.direction(3), "-");
        s.evaluations(1, {"1", "2", "3"});
        s.evaluations(2, {"5", "", "4"});
        s.evaluations(3, {"5", "5", "5"});

        // Column sums: 3+9 = 12, 1+9+3 = 13, 1+9 = 10 (total 35).
        // Importance 4.25 is written 4.3 and read back as 4.3 below.
        // Row 1: 1/3 -> 0.333; 0.9*0.333*1.5 = 0.44955 -> 0.450 -> 0.5 (one
        //   rounding straight to one decimal would give 0.4).
        // Row 2: 5/5 -> 1.000; 10*1*1 = 10.0. Row 3: no own rating -> 1.000, 0.0.
        // Relative (total 10.5): 0.5/10.5 = 0.0476 -> 0.048; 10/10.5 = 0.9524;
        //   row 3 has no own rating -> 0.000.
        // Technical: 0.9*3+10*9 = 92.7; 0.9+90+12.9 = 103.8; 10+38.7 = 48.7;
        //   total 245.2: 0.3781, 0.4233, 0.1986.
        // Satisfaction (importance total 15.2, /76): A 1.8+40+21.5 = 63.3 -> 0.8329;
        //   own 2.7+50 = 52.7 -> 0.6934; target 0.9+50+17.2 = 68.1 -> 0.8961.
        // Evaluation (/175): A 12+26+30 = 68 -> 0.3886; own 60+40 = 100 -> 0.5714;
        //   design 5*35 = 175 -> 1.000.
        const RecalcResult result = s.run();
        // With companyNamesFromHeaders off, the name cells become label captions 22 and 23 rather
        // than texts in column 0. Every row's later columns sit one place to the left, with the
        // ratio at 13 instead of 14. The absent competitor shows as 0 in the figures and has no
        // chart bar. The Chinese chart title is joined without a blank.
        const QStringList expected = {
            "close",
            "label 22=Rival", "label 23=Us",
            "sums 12 13 10",
            "colors 7,7 ff8800/ff8800", "colors 7,8 606060/606060", "colors 7,9 ffffff/000000",
            "colors 8,7 0000ff/0000ff", "colors 8,8 0000ff/0000ff", "colors 8,9 606060/606060",
            "colors 9,7 ffffff/000000", "colors 9,8 ff8800/ff8800", "colors 9,9 0000ff/0000ff",
            "text 7,6=0.9", "text 7,14=1.5", "text 8,6=10.0", "text 8,14=1.0", "text 9,6=4.3", "text 9,14=1.2",
            "text 7,13=0.333", "text 7,15=0.5", "text 8,13=1.000", "text 8,15=10.0", "text 9,13=1.000", "text 9,15=0.0",
            "text 7,16=0.048", "text 8,16=0.952", "text 9,16=0.000",
            "text 10,7=92.7", "text 10,8=103.8", "text 10,9=48.7",
            "text 11,7=0.378", "text 11,8=0.423", "text 11,9=0.199",
            "text 10,10=0.833", "text 12,10=0.389", "text 10,11=0.693", "text 13,10=0.571",
            "text 10,12=0.896", "text 14,10=1.000",
            "figures 83.3 0 69.3 89.6 / 38.9 0 57.1 100 one",
            "chart 0 hidden \"客户满意度\" Rival=0.833 Us=0.693 目标=0.896",
            "chart 1 hidden \"技术评估\" Rival=0.389 Us=0.571 改进目标=1",
        };
        QCOMPARE(describeAll(result), expected);
        // Turning charts off only marks the chart effects hidden; they are still emitted.
        QVERIFY(result.completed);
    }

    void badInputEndsTheRun_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("a"); // customer row j, or slot e for evaluations
        QTest::addColumn<int>("b"); // technical column k, or slot e for ratings
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        // colored follows from relationships being checked cell by cell in row order, with each
        // cell coloured before the next is read. A bad cell at 2,2 comes after 4 colourings (3 in
        // row 1 and 1 in row 2), at 1,1 after none, and at 3,3 after 8. A bad entry anywhere else
        // comes after all 9.
        QTest::addColumn<int>("colored"); // relationship cells recoloured before the end

        const QString zhRelation = "请输入数字： ‘1‘，’3‘或’9'";
        const QString zhImportance = "请输入一个数字：‘(0-10]’\r\n[0-不包括, 10-包括]";
        const QString zhRating = "请输入一个整数：'1-5'";
        const QString zhDirection = "请输入字符：‘+‘或’-'";

        QTest::newRow("relationship 2") << "relation" << 2 << 2 << "2" << true << kRelationMessage << 4;
        // A relationship must be exactly "1", "3" or "9": a trailing blank or "9.0" is refused.
        QTest::newRow("relationship 9 with blank") << "relation" << 1 << 1 << "9 " << true << kRelationMessage << 0;
        QTest::newRow("relationship 9.0, Chinese") << "relation" << 3 << 3 << "9.0" << false << zhRelation << 8;
        QTest::newRow("importance 0") << "importance" << 2 << 0 << "0" << true << kImportanceMessage << 9;
        QTest::newRow("importance negative") << "importance" << 1 << 0 << "-1" << true << kImportanceMessage << 9;
        // Importance may exceed 10 only within a small tolerance: 10.00000005 passes in
        // importanceIsNormalised, but 10.0000002 is refused here.
        QTest::newRow("importance above 10") << "importance" << 1 << 0 << "10.0000002" << true << kImportanceMessage << 9;
        // A leading blank, point or sign is refused even though toNumber would read a number from
        // such text.
        QTest::newRow("importance leading blank") << "importance" << 1 << 0 << " 5" << true << kImportanceMessage << 9;
        QTest::newRow("importance leading point") << "importance" << 1 << 0 << ".5" << true << kImportanceMessage << 9;
        QTest::newRow("importance leading sign") << "importance" << 1 << 0 << "+5" << true << kImportanceMessage << 9;
        QTest::newRow("importance word") << "importance" << 1 << 0 << "abc" << true << kImportanceMessage << 9;
        QTest::newRow("importance hanzi, Chinese") << "importance" << 3 << 0 << "五" << false << zhImportance << 9;
        QTest::newRow("rating 6") << "rating" << 2 << 3 << "6" << true << kRatingMessage << 9;
        QTest::newRow("rating 0") << "rating" << 1 << 1 << "0" << true << kRatingMessage << 9;
        // Ratings and evaluations must be integer texts from 1 to 5, so "1.0" is refused.
        QTest::newRow("target 1.0, Chinese") << "rating" << 3 << 4 << "1.0" << false << zhRating << 9;
        QTest::newRow("direction *") << "direction" << 0 << 3 << "*" << true << kDirectionMessage << 9;
        QTest::newRow("direction ++, Chinese") << "direction" << 0 << 1 << "++" << false << zhDirection << 9;
        QTest::newRow("evaluation 6") << "evaluation" << 1 << 2 << "6" << true << kRatingMessage << 9;
        QTest::newRow("design target x") << "evaluation" << 4 << 3 << "x" << true << kRatingMessage << 9;
    }
    void badInputEndsTheRun()
    {
        QFETCH(QString, region);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        QFETCH(bool, english);
        QFETCH(QString, message);
        QFETCH(int, colored);

        Sheet s = twoCompetitorSheet();
        s.in.language = english ? Language::English : Language::Chinese;
        s.in.cellTextBeforeEdit = "before";
        // A direction cell is chosen by column b alone, while evaluations take slot a and column
        // b.
        const SheetCell bad = region == "relation"     ? s.relation(a, b)
                         : region == "importance" ? s.importance(a)
                         : region == "rating"     ? s.rating(a, b)
                         : region == "direction"  ? s.direction(b)
                                                  : s.evaluation(a, b);
        s.set(bad, text);
        const RecalcResult result = s.run();

        // Every case must end the same way: close comes first, the message with its language's
        // title and style 16 is second to last, and the last effect restores "before" to the bad
        // cell. The sums are written once, no figures or charts appear, and no output cell gets
        // text.
        QVERIFY(!result.completed);
        QCOMPARE(messagesOf(result), QStringList{message});
        const QStringList lines = describeAll(result);
        QCOMPARE(lines.first(), QString("close"));
        QCOMPARE(lines.at(lines.size() - 2),
                 QString("message %1|%2|16").arg(english ? "Message:" : "信息：", message));
        QCOMPARE(lines.last(), QString("text %1,%2=before").arg(bad.r).arg(bad.c));
        QCOMPARE(countOf(result, RecalcEffect::SetRelationSums), 1);
        QCOMPARE(countOf(result, RecalcEffect::SetCellColors), colored);
        QCOMPARE(countOf(result, RecalcEffect::SetFigures), 0);
        QCOMPARE(countOf(result, RecalcEffect::SetChart), 0);
        for (const RecalcEffect& e : result.effects)
            if (e.kind == RecalcEffect::SetCellText)
                QVERIFY2(!s.isOutput({e.row, e.column}), qPrintable(describe(e)));
    }

    void importanceIsNormalised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // "-" when nothing is written
        // Valid importance is rewritten with one decimal after rounding half up, so 3.25 becomes
        // "3.3". Empty text is left alone and never written. Trailing text after a leading number
        // is dropped, so "5abc" becomes "5.0".
        QTest::newRow("empty stays") << "" << "-";
        QTest::newRow("0.0 passes") << "0.0" << "0.0";
        QTest::newRow("tiny rounds to zero") << "0.04" << "0.0";
        QTest::newRow("10") << "10" << "10.0";
        QTest::newRow("within tolerance of 10") << "10.00000005" << "10.0";
        QTest::newRow("half up") << "3.25" << "3.3";
        QTest::newRow("leading number of a text") << "5abc" << "5.0";
        QTest::newRow("leading zeros") << "007" << "7.0";
        QTest::newRow("exponent") << "1e1" << "10.0";
    }
    void importanceIsNormalised()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        Sheet s = twoCompetitorSheet();
        s.set(s.importance(2), text);
        const RecalcResult result = s.run();
        QVERIFY(result.completed);
        int writes = 0;
        for (const RecalcEffect& e : result.effects)
            if (e.kind == RecalcEffect::SetCellText && e.row == s.importance(2).r && e.column == 6) {
                ++writes;
                QCOMPARE(e.text, written);
            }
        // Only empty text gives no write; every other row writes exactly once.
        QCOMPARE(writes, written == "-" ? 0 : 1);
    }

    void salesPoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after"); // "before" when refused
        // Only 1, 1.2 and 1.5 pass. "1" is given a tolerance and may carry a leading blank and
        // trailing text, but "1.20", "1.50" and "1.2 " are refused. A refused cell gets its
        // pre-edit text back and one message is shown.
        QTest::newRow("1") << "1" << "1.0";
        QTest::newRow("1 within tolerance") << "1.00000005" << "1.0";
        QTest::newRow("1 with blank and text") << " 1.0x" << "1.0";
        QTest::newRow("1.2") << "1.2" << "1.2";
        QTest::newRow("1.5") << "1.5" << "1.5";
        QTest::newRow("1.20 refused") << "1.20" << "before";
        QTest::newRow("1.50 refused") << "1.50" << "before";
        QTest::newRow("empty refused") << "" << "before";
        QTest::newRow("2 refused") << "2" << "before";
        QTest::newRow("1.3 refused") << "1.3" << "before";
        QTest::newRow("1.2 with blank refused") << "1.2 " << "before";
    }
    void salesPoint()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        Sheet s = twoCompetitorSheet();
        s.in.cellTextBeforeEdit = "before";
        s.set(s.salesPoint(2), text);
        const RecalcResult result = s.run();
        QVERIFY(result.completed); // a bad sales point does not end the run
        QCOMPARE(s.textAfter(result, s.salesPoint(2)), after);
        QCOMPARE(messagesOf(result), after == "before" ? QStringList{kSalesPointMessage} : QStringList{});
    }

    void severalBadSalesPoints()
    {
        // Rows 1 and 3 are refused and get the unformatted pre-edit text "1",
        // which the weights then read: row 1 5*1.333*1 = 6.665 -> 6.7,
        // row 3 2*1*1 = 2.0; row 2 3*2.5*1 = 7.5.
        Sheet s = twoCompetitorSheet();
        s.in.cellTextBeforeEdit = "1";
        s.set(s.salesPoint(1), "2");
        s.set(s.salesPoint(3), "1.50");
        const RecalcResult result = s.run();
        QVERIFY(result.completed);
        QCOMPARE(messagesOf(result), QStringList({kSalesPointMessage, kSalesPointMessage}));

        const QStringList lines = describeAll(result);
        const auto at = [&](const QString& line) { return lines.indexOf(line); };
        // Each refusal's message is followed directly by the restore of that cell. lastIndexOf
        // finds the second message, because both messages have the same text.
        QVERIFY(at("text 7,15=1") == at(QString("message Message:|%1|16").arg(kSalesPointMessage)) + 1);
        QVERIFY(at("text 8,6=3.0") > at("text 7,15=1")); // the run went on with row 2
        QVERIFY(at("text 9,15=1") == lines.lastIndexOf(QString("message Message:|%1|16").arg(kSalesPointMessage)) + 1);
        // Restored cells keep the unformatted "1", but the weights still read 1 from them.
        QCOMPARE(s.textAfter(result, s.absoluteWeight(1)), QString("6.7"));
        QCOMPARE(s.textAfter(result, s.absoluteWeight(2)), QString("7.5"));
        QCOMPARE(s.textAfter(result, s.absoluteWeight(3)), QString("2.0"));
        // Total 16.2: 6.7/16.2 = 0.4136, 7.5/16.2 = 0.4630, 2/16.2 = 0.1235.
        QCOMPARE(s.textAfter(result, s.relativeWeight(1)), QString("0.414"));
        QCOMPARE(s.textAfter(result, s.relativeWeight(2)), QString("0.463"));
        QCOMPARE(s.textAfter(result, s.relativeWeight(3)), QString("0.123"));
    }

    void zeroTotalsNeverDivide_data()
    {
        // Each case blanks inputs so that a ratio, weight or index would divide by a zero total.
        // The run must still complete, write 0.0 or 0.000 where listed, and put no NaN or infinity
        // anywhere.
        QTest::addColumn<QString>("blank"); // what the case empties
        QTest::addColumn<QStringList>("cells"); // cell=text pairs expected afterwards
        QTest::newRow("own rating of row 2") << "own2" << QStringList{"ratio2=1.000", "absolute2=0.0", "relative2=0.000"};
        QTest::newRow("target of row 1") << "target1" << QStringList{"ratio1=1.000", "absolute1=0.0"};
        QTest::newRow("every target") << "targets"
                                       << QStringList{"absolute1=0.0", "absolute2=0.0", "absolute3=0.0", "relative1=0.000",
                                                      "relative2=0.000", "relative3=0.000", "satisfaction4=0.000"};
        QTest::newRow("every relationship")
            << "relations" << QStringList{"technicalAbsolute1=0.0", "technicalRelative1=0.000", "technicalRelative3=0.000",
                                          "evaluation1=0.000", "evaluation4=0.000"};
        QTest::newRow("every importance")
            << "importances" << QStringList{"relative1=0.000", "technicalRelative2=0.000", "satisfaction1=0.000",
                                            "satisfaction4=0.000"};
    }
    void zeroTotalsNeverDivide()
    {
        QFETCH(QString, blank);
        QFETCH(QStringList, cells);
        Sheet s = twoCompetitorSheet();
        for (int j = 1; j <= 3; ++j) {
            if (blank == "targets")
                s.set(s.rating(j, 4), "");
            if (blank == "relations")
                s.relations(j, {"", "", ""});
            if (blank == "importances")
                s.set(s.importance(j), "");
        }
        if (blank == "own2")
            s.set(s.rating(2, 3), "");
        if (blank == "target1")
            s.set(s.rating(1, 4), "");
        const RecalcResult result = s.run();
        QVERIFY(result.completed);
        QVERIFY(!anyNonFinite(result));
        for (const QString& pair : cells) {
            const QString name = pair.section('=', 0, 0);
            const QString expected = pair.section('=', 1);
            // A cell name ends in its one-digit index, and the rest of the name picks the
            // accessor; for example "relative2" means relativeWeight(2).
            const int i = name.right(1).toInt();
            const QString kind = name.chopped(1);
            const SheetCell cell = kind == "ratio"               ? s.ratio(i)
                              : kind == "absolute"          ? s.absoluteWeight(i)
                              : kind == "relative"          ? s.relativeWeight(i)
                              : kind == "technicalAbsolute" ? s.technicalAbsolute(i)
                              : kind == "technicalRelative" ? s.technicalRelative(i)
                              : kind == "satisfaction"      ? s.satisfactionIndex(i)
                                                            : s.evaluationIndex(i);
            // The name is appended on both sides so that a failure shows which cell differed.
            QCOMPARE(s.textAfter(result, cell) + " " + name, expected + " " + name);
        }
    }

    void allFivesGiveFullIndex()
    {
        Sheet s = twoCompetitorSheet();
        // Competitor B gets 5 in every rating and evaluation, which is the top score, so both of
        // its indices reach 1.000 and its figures reach 100.
        for (int j = 1; j <= 3; ++j)
            s.set(s.rating(j, 2), "5");
        s.evaluations(2, {"5", "5", "5"});
        const RecalcResult result = s.run();
        QCOMPARE(s.textAfter(result, s.satisfactionIndex(2)), QString("1.000"));
        QCOMPARE(s.textAfter(result, s.evaluationIndex(2)), QString("1.000"));
        // The figures effect sits third from last, just before the two charts.
        const RecalcEffect& figures = result.effects[result.effects.size() - 3];
        QCOMPARE(figures.kind, RecalcEffect::SetFigures);
        QCOMPARE(figures.figures.customerB, 100.0f);
        QCOMPARE(figures.figures.technicalB, 100.0f);
    }

    void hugeTextsNeverOverflow()
    {
        // Column sums are taken before validation: a huge relationship text
        // saturates its sum (no undefined conversion), then validation stops.
        Sheet s = twoCompetitorSheet();
        s.set(s.relation(1, 1), "1e300");
        s.set(s.relation(2, 3), "-1e999");
        const RecalcResult result = s.run();
        QVERIFY(!result.completed);
        QCOMPARE(describeAll(result).at(4), QString("sums %1 12 %2").arg(INT_MAX).arg(INT_MIN));
        QCOMPARE(messagesOf(result), QStringList{kRelationMessage});

        // A refused sales point restored to a huge pre-edit text overflows
        // the weights that read it, but the run completes and the indices,
        // which do not read it, stay exact.
        Sheet t = twoCompetitorSheet();
        t.in.cellTextBeforeEdit = "1e308";
        t.set(t.salesPoint(1), "");
        const RecalcResult huge = t.run();
        QVERIFY(huge.completed);
        // The run still reaches its final chart effect, and the technical indices match the
        // unmodified matrix.
        QCOMPARE(describeAll(huge).last(),
                 QString("chart 1 visible \"Tech Eval\" Alpha=0.6 Beta=0.612 Ours=0.659 Design targets=0.929"));
    }

    void damagedSnapshotDoesNotCrash()
    {
        Sheet s = twoCompetitorSheet();
        // With fewer texts than cells and an out-of-range K, the run must still produce effects
        // instead of crashing.
        s.in.cells.resize(40); // fewer texts than the grid has cells
        s.in.K = 7;            // counts as one competitor
        QVERIFY(!s.run().effects.isEmpty());

        // A default input with a negative customer count and an oversized technical count
        // completes and writes no cell text.
        RecalcInput empty;
        empty.nC = -3;
        empty.nT = 99;
        const RecalcResult result = computeRecalculation(empty);
        QVERIFY(result.completed);
        QCOMPARE(countOf(result, RecalcEffect::SetCellText), 0);
    }
};
// The tests need no QApplication. The .moc include is required because a class with Q_OBJECT is
// defined in this .cpp file.
QTEST_APPLESS_MAIN(TestRecalcCore)
#include "test_recalccore.moc"
