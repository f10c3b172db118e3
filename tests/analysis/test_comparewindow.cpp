/*
 * Qt Test cases for the comparison window, which sets the open document (old data) against a
 * second document file chosen through the fixture's queued file-dialog answers (new data). They
 * check the title and file label, the old and new series of both bar charts, the message for files
 * with other counts, the figures read from hand-written document text, damaged and oversized
 * files, the size rules, the option and party boxes, and that a recalculation or a language change
 * closes the window. Example documents are generated with a fixed random seed and saved through
 * the save command so every run compares the same figures.
 */
#include "analysis/CompareWindow.h"
#include "app/MainWindow.h"
#include "core/DocumentCodec.h"
#include "core/Ini.h"
#include "core/RecalcCore.h"
#include "documents/ExampleGenerator.h"
#include "documents/FileCommands.h"
#include "form/DocumentState.h"
#include "matrix/Recalculation.h"
#include "platform/BarChart.h"
#include "platform/Grid.h"
#include "platform/RandomSource.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <limits>

namespace {

// QVERIFY and QCOMPARE return from this helper only; the failure is recorded and the calling test
// goes on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A document file written by hand from "key=value" lines of the main section.
DocumentCodec::Document documentOf(int nC, int nT, int K, const QStringList& mainKeys)
{
    // The ZMT6 section carries the technical, customer and competitor counts, followed by the main
    // section header and the given keys, joined with CRLF and encoded before parsing.
    QStringList lines{"[ZMT6]", QString("Qtyt=%1").arg(nT), QString("Qtyc=%1").arg(nC), QString("Qtyo=%1").arg(K),
                      QStringLiteral("[矩阵规划(ZMT)]")};
    return DocumentCodec::parse(ini::encodeAnsi((lines + mainKeys).join("\r\n"))).document;
}

ComparisonWindow* openCompare(MainWindow* w)
{
    w->menu(MenuId::Compare)->trigger();
    return CompareWindow::window();
}

// Compares through the window's own button, the dialog answering with path.
void chooseOther(MainWindowFixture& f, ComparisonWindow* c, const QString& path)
{
    // The queued path answers the file dialog that the button click opens.
    f.dialogs->fileAnswers.push_back(path);
    QTest::mouseClick(c->openOtherButton, Qt::LeftButton);
}

QStringList labels(const BarChart* chart)
{
    QStringList l;
    for (int i = 0; i < chart->categoryCount(); ++i)
        l << chart->labelAt(i);
    return l;
}

// An example saved at path: a document with every figure filled.
void savedExample(MainWindowFixture& f, int nC, int nT, int K, const QString& path)
{
    f.rebuild(nC, nT, K);
    // The seed is derived from the counts, 504 for 5 x 4, so each layout gets the same figures in
    // every run; it is released afterwards so later randomness is not fixed.
    randomSource().setFixedSeed(std::uint32_t(nC * 100 + nT));
    ExampleGenerator::generate(f.window, f.window->features().services);
    randomSource().setFixedSeed(std::nullopt);
    documentPaths().setCurrent(path);
    QVERIFY(features().fileCommands.onSaveCommand());
    // Dialogs shown while saving are forgotten, so later message checks see only the test's own.
    f.dialogs->shown.clear();
}

}  // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT
private slots:
    void comparedWithItselfNewEqualsOld_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::newRow("15 x 20, two competitors") << 15 << 20 << 0;
        QTest::newRow("5 x 7, one competitor") << 5 << 7 << 1;
        QTest::newRow("3 x 3, two competitors") << 3 << 3 << 0;
    }
    void comparedWithItselfNewEqualsOld()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/self.zmt";
        savedExample(f, nC, nT, K, path);
        ComparisonWindow* c = openCompare(w);
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("对比"));
        // With one competitor (K == 1) the box for competitor B is hidden.
        QCOMPARE(c->competitorBBox->isHidden(), K == 1);
        chooseOther(f, c, path);
        QVERIFY(f.dialogs->messageTexts().isEmpty());
        QCOMPARE(c->windowTitle(), QStringLiteral("对比 - ") + path);
        QCOMPARE(c->otherFileLabel->text(), QStringLiteral("[当前文件：self.zmt]"));
        for (BarChart* chart : {c->customerCompareChart, c->technicalCompareChart}) {
            // Four categories with two competitors, three with one.
            QCOMPARE(chart->categoryCount(), 4 - K);
            QCOMPARE(chart->seriesName(0), QStringLiteral("旧数据"));
            QCOMPARE(chart->seriesName(1), QStringLiteral("新数据"));
            for (int i = 0; i < chart->categoryCount(); ++i) {
                QVERIFY(chart->valueAt(0, i) > 0);
                QCOMPARE(chart->valueAt(1, i), chart->valueAt(0, i));
            }
        }
        QCOMPARE(labels(c->technicalCompareChart).last(), QStringLiteral("改进目标"));
        QCOMPARE(labels(c->customerCompareChart).first(), QStringLiteral("竞争对手 A"));
        // The boxes choose the parties; both series follow.
        c->competitorABox->click();
        // Unchecking competitor A removes one category; the first label becomes competitor B, or
        // the user's own company when there is only one competitor.
        QCOMPARE(c->customerCompareChart->categoryCount(), 3 - K);
        QCOMPARE(labels(c->customerCompareChart).first(), K == 1 ? QStringLiteral("贵公司") : QStringLiteral("竞争对手 B"));
        QCOMPARE(c->customerCompareChart->valueAt(1, 0), c->customerCompareChart->valueAt(0, 0));
        // The old series takes its first value from the sheet's own results.
        QCOMPARE(c->customerCompareChart->valueAt(0, 0), double(K == 1 ? sheetResults().figures().customerOwn : sheetResults().figures().customerB));
    }

    void filesOfOtherCountsGetTheMessage_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("message");
        // The message lists new/old for each count; the matching file saved below is 5 customer, 4
        // technical, one competitor.
        const QString head = QStringLiteral("文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   ");
        QTest::newRow("other customer count")
            << QStringList{"Qtyt=4", "Qtyc=6", "Qtyo=1"}
            << head + QStringLiteral("6/5 [×]\r\n技术需求数量（新/旧）：   4/4 [√]\r\n竞争对手数量（新/旧）：   1/1 [√]");
        QTest::newRow("two competitors against one")
            << QStringList{"Qtyt=4", "Qtyc=5", "Qtyo=0"}
            << head + QStringLiteral("5/5 [√]\r\n技术需求数量（新/旧）：   4/4 [√]\r\n竞争对手数量（新/旧）：   2/1 [×]");
        // Without a ZMT6 section the counts are read as 15, 20 and two competitors.
        QTest::newRow("no ZMT6 section counts as 15 x 20 with two")
            << QStringList{}
            << head + QStringLiteral("15/5 [×]\r\n技术需求数量（新/旧）：   20/4 [×]\r\n竞争对手数量（新/旧）：   2/1 [×]");
        // Qtyo 0 shows as 2 competitors and 1 as 1; any other value shows "?" and fails the match.
        QTest::newRow("a competitor flag that is neither 0 nor 1")
            << QStringList{"Qtyt=4", "Qtyc=5", "Qtyo=7"}
            << head + QStringLiteral("5/5 [√]\r\n技术需求数量（新/旧）：   4/4 [√]\r\n竞争对手数量（新/旧）：   ?/1 [×]");
        // Counts out of int range are clamped to its limits instead of wrapping.
        QTest::newRow("huge numbers saturate")
            << QStringList{"Qtyt=1e300", "Qtyc=-1e300", "Qtyo=1"}
            << head + QStringLiteral("-2147483648/5 [×]\r\n技术需求数量（新/旧）：   2147483647/4 [×]\r\n竞争对手数量（新/旧）：   1/1 [√]");
    }
    void filesOfOtherCountsGetTheMessage()
    {
        QFETCH(QStringList, counts);
        QFETCH(QString, message);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString matching = f.dir() + "/match.zmt";
        savedExample(f, 5, 4, 1, matching);
        ComparisonWindow* c = openCompare(w);
        chooseOther(f, c, matching);
        const double before = c->customerCompareChart->valueAt(1, 0);
        const ComparisonFigures figures = comparisonState().otherFigures();
        const QString other = f.dir() + "/other.zmt";
        writeAll(other, ini::encodeAnsi((QStringList{"[ZMT6]"} + counts).join("\r\n") + "\r\n"));
        chooseOther(f, c, other);
        QCOMPARE(f.dialogs->messageTexts(), QStringList{message});
        QCOMPARE(f.dialogs->shown.last().owner, c);
        QCOMPARE(f.dialogs->shown.last().style, 16);
        // A refused file changes nothing.
        QCOMPARE(c->windowTitle(), QStringLiteral("对比 - ") + matching);
        QCOMPARE(c->customerCompareChart->valueAt(1, 0), before);
        QCOMPARE(comparisonState().otherFigures().customerA, figures.customerA);
    }

    void figuresOfStoredValues_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<float>("customerA");
        QTest::addColumn<float>("technicalA");
        // 3 x 3 with two competitors.
        QTest::newRow("every rating of A is 5")
            << QStringList{"CI1=2", "CCA1=5", "CI2=3", "CCA2=5", "C1T1=9", "TCA1=4"} << 100.0f << 80.0f;
        QTest::newRow("no importance, no relationship") << QStringList{"CCA1=5", "TCA1=5"} << 0.0f << 0.0f;
        // With importance kept and ratings cut, (0.5 x 4 + 1.5 x 2) / (2 x 5) gives the expected
        // 50.
        QTest::newRow("fractions of ratings are cut, importance kept")
            << QStringList{"CI1=0.5", "CCA1=4.9", "CI2=1.5", "CCA2=2", "C1T1=3.7", "C2T2=1", "TCA1=5", "TCA2=1"}
            << 50.0f << 80.0f;
        // The NaN in the row stands for any finite value, as the check below reads it.
        QTest::newRow("huge and odd values never overflow")
            << QStringList{"CI1=1e300", "CCA1=1e300", "CI2=-1e300", "C1T1=1e300", "C2T1=1e300", "TCA1=1e300", "C3T3=nan",
                           "CI3=inf"}
            << 0.0f << std::numeric_limits<float>::quiet_NaN();
    }
    void figuresOfStoredValues()
    {
        QFETCH(QStringList, keys);
        QFETCH(float, customerA);
        QFETCH(float, technicalA);
        OtherDocumentData data;
        // readFigures also fills data with the other document's importance and relationship
        // values.
        const ComparisonFigures got = CompareWindow::readFigures(documentOf(3, 3, 0, keys), data);
        QCOMPARE(got.customerA, customerA);
        // NaN here: any finite figure (the file's values are not validated).
        if (qIsNaN(technicalA))
            QVERIFY(std::isfinite(got.technicalA));
        else
            QCOMPARE(got.technicalA, technicalA);
        for (float v : {got.customerB, got.customerOwn, got.customerTarget, got.technicalB, got.technicalOwn})
            QVERIFY(std::isfinite(v));
        // The vectors have the document's counts, 3 here, even when keys are missing.
        QCOMPARE(data.importance.size(), 3);
        QCOMPARE(data.relationships.size(), 3);
        QCOMPARE(data.relationColumnSums.size(), 3);
    }

    void damagedFilesNeverCrash()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        ComparisonWindow* c = openCompare(w);
        // Binary noise and an empty file read as a file without counts: 15 x 20
        // with two competitors, which the open document is, so the figures are 0.
        QByteArray noise;
        for (int i = 0; i < 70000; ++i)
            noise.append(char((i * 7919) % 256));
        const QString binary = f.dir() + "/noise.zmt", empty = f.dir() + "/empty.zmt", huge = f.dir() + "/huge.zmt";
        writeAll(binary, noise);
        writeAll(empty, QByteArray());
        // 9 MiB of text, which is refused with a read-error message while the window stays open.
        writeAll(huge, QByteArray(9 << 20, 'x'));
        for (const QString& p : {binary, empty}) {
            chooseOther(f, c, p);
            QCOMPARE(c->customerCompareChart->valueAt(1, 0), 0.0);
            // The label shows the file name only, the part after the last slash.
            QCOMPARE(c->otherFileLabel->text(), QStringLiteral("[当前文件：") + p.section('/', -1) + "]");
        }
        QVERIFY(f.dialogs->messageTexts().isEmpty());
        chooseOther(f, c, huge);
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("无法读取该文件：") + huge});
        QVERIFY(CompareWindow::isOpen());
    }

    void sizeRules()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        ComparisonWindow* c = openCompare(w);
        QCOMPARE(c->size(), QSize(400, 510));
        QCOMPARE(c->minimumSize(), QSize(400, 510));
        QCOMPARE(c->customerCompareChart->titleFontSize(), 9);
        QCOMPARE(c->customerCompareChart->labelFontSize(), 8);
        // A width below the minimum is raised back to 400.
        c->resize(399, 600);
        QCOMPARE(c->width(), 400);
        // The rules work on the outer size, the frame included.
        const QSize frame = c->frameGeometry().size() - c->size();
        c->resize(QSize(800, 700) - frame);
        // Lets the queued layout of the window run before its children are measured.
        QApplication::processEvents();
        for (BarChart* chart : {c->customerCompareChart, c->technicalCompareChart}) {
            QCOMPARE(chart->size(), QSize(785, 292));
            QCOMPARE(chart->titleFontSize(), 12);
            QCOMPARE(chart->axisTitleFontSize(), 11);
            QCOMPARE(chart->labelFontSize(), 11);
        }
        QCOMPARE(c->technicalCompareChart->y(), 372);
        // Competitor B's box stays 132 pixels from the outer right edge.
        QCOMPARE(c->competitorBBox->x(), 800 - 132);
        QCOMPARE(c->optionBoxes[1]->x(), 339);
        QCOMPARE(c->otherFileLabel->width(), 660);
        // A narrower outer width takes the title font down to 11.
        c->resize(QSize(650, 510) - frame);
        QCOMPARE(c->customerCompareChart->titleFontSize(), 11);
    }

    void optionsAndCategoriesByTheBoxes()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        ComparisonWindow* c = openCompare(w);
        // The default state of the four option boxes.
        QCOMPARE(c->optionBoxes[0]->isChecked(), false);
        QCOMPARE(c->optionBoxes[1]->isChecked(), true);
        QCOMPARE(c->optionBoxes[2]->isChecked(), true);
        QCOMPARE(c->optionBoxes[3]->isChecked(), false);
        BarChart* chart = c->technicalCompareChart;
        QCOMPARE(chart->valueCaption(), QStringLiteral("(%)"));
        // Flipping every box gives a 3-D chart without value labels and legend and with tick
        // setting 5.
        c->optionBoxes[0]->click();
        c->optionBoxes[1]->click();
        c->optionBoxes[2]->click();
        c->optionBoxes[3]->click();
        QVERIFY(chart->threeD() && !chart->valueLabelsVisible() && !chart->legendVisible());
        QCOMPARE(chart->yTickSetting(), 5);
        // Focus moves to the customer chart; it can only be checked while the window is active.
        QVERIFY(c->customerCompareChart->hasFocus() || !c->isActiveWindow());
        // No names in the evaluation rows: empty labels and an unnamed Old data series.
        QCOMPARE(labels(chart), (QStringList{"", "", "", QStringLiteral("改进目标")}));
        QCOMPARE(chart->seriesName(0), QString());
        c->competitorABox->click();
        c->competitorBBox->click();
        // With both competitors unchecked only one unnamed row and the target remain; checking B
        // again gives three categories.
        QCOMPARE(labels(chart), (QStringList{"", QStringLiteral("改进目标")}));
        c->competitorBBox->click();
        QCOMPARE(chart->categoryCount(), 3);
    }

    // Opened while a cell is being edited: taking the focus ends the edit, and
    // the recalculation closes the window again while it is being given the focus.
    void openedDuringACellEdit()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Starts editing cell (7, 6) with the text "3".
        QVERIFY(f.startEditing(7, 6, QStringLiteral("3")));
        QPointer<ComparisonWindow> c = openCompare(w);
        QVERIFY(c);
        // The window is deleted when closed, so the QPointer turns null; qWaitFor keeps the event
        // loop running until then.
        QVERIFY(QTest::qWaitFor([&] { return c.isNull(); }));
        QVERIFY(!w->matrixGrid->isEditing());
        // The edit was committed and the value shown with one decimal.
        QCOMPARE(f.cell(7, 6), QStringLiteral("3.0"));
    }

    void closedByRecalculationAndLanguage()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        savedExample(f, 4, 4, 0, path);
        ComparisonWindow* c = openCompare(w);
        chooseOther(f, c, path);
        QVERIFY(comparisonState().otherFigures().customerA > 0);
        // Typing a value recalculates, which closes the window and clears the other file's
        // figures.
        f.typeInto(7, 6, "3");
        QVERIFY(!CompareWindow::isOpen());
        QCOMPARE(comparisonState().otherFigures().customerA, 0.0f);
        // A reopened window starts without any other file.
        c = openCompare(w);
        QCOMPARE(c->windowTitle(), QStringLiteral("对比"));
        QCOMPARE(c->customerCompareChart->valueAt(1, 0), 0.0);
        w->menu(MenuId::LanguageEnglish)->trigger();
        QVERIFY(!CompareWindow::isOpen());
        c = openCompare(w);
        QCOMPARE(c->windowTitle(), QStringLiteral("Comparison"));
        QCOMPARE(c->customerCompareChart->title(), QStringLiteral("Customer Satisfaction Comparison"));
        QCOMPARE(c->competitorBBox->text(), QStringLiteral("CompetitorB (R)"));
        QCOMPARE(labels(c->customerCompareChart).last(), QStringLiteral("Customer targets"));
        // A new layout leaves no figures of the document it replaced.
        f.rebuild(4, 4, 0);
        QCOMPARE(sheetResults().figures().customerA, 0.0f);
        QCOMPARE(sheetResults().figures().technicalTarget, 0.0f);
    }
};

QTEST_MAIN(TestCompareWindow)
#include "test_comparewindow.moc"
