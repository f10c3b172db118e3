/*
 * Tests the top- and last-three weight marks and the correlation overview window. The pure rule
 * AnalysisMarks::markedByWeight is checked on tables of weights. Session then drives a real main
 * window through the fixture: it writes weights into the grid and reads back which rows and
 * columns carry kMarkTopLastColor. The overview tests set roof-cell states directly, open the
 * preview from its menu and compare list texts and captions. The last test watches through a
 * QPointer which commands destroy an open overview.
 */
#include "analysis/CorrelationOverview.h"
#include "analysis/WeightMarks.h"
#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/SheetState.h"
#include "matrix/RoofCells.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "support/MainWindowFixture.h"
#include "support/RoofCellInput.h"
#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
// A started main window in the given language whose matrix is rebuilt to nC customer rows and nT
// technical columns; each test builds its own, so marks never carry over between tests.
struct Session {
    MainWindowFixture f;
    MainWindow* w = nullptr;

    explicit Session(const QString& lan = "EN", int nC = 4, int nT = 3)
    {
        f.setSetting("Lan", lan);
        w = f.start();
        f.rebuild(nC, nT, 0);
    }
    Grid* grid() const { return w->matrixGrid; }
    // Named customer requirements with these absolute weights.
    void customers(const QStringList& weights)
    {
        const MatrixLayout m = currentLayout();
        // Requirements are numbered from 1, so weights[j - 1] goes to customerRow(j); giving fewer
        // weights than nC leaves the remaining rows untouched.
        for (int j = 1; j <= weights.size(); ++j) {
            grid()->setCellText(m.customerRow(j), 0, QStringLiteral("need %1").arg(j));
            grid()->setCellText(m.customerRow(j), m.absoluteWeightColumn(), weights[j - 1]);
        }
    }
    void technicals(const QStringList& weights)
    {
        const MatrixLayout m = currentLayout();
        for (int k = 1; k <= weights.size(); ++k) {
            grid()->setCellText(kHeaderCaptionRow, m.technicalColumn(k), QStringLiteral("T%1").arg(k));
            grid()->setCellText(m.technicalAbsoluteWeightRow(), m.technicalColumn(k), weights[k - 1]);
        }
    }
    // One character per customer row: the name cell decides marked or not, and '?' shows that the
    // absolute or relative weight cell was coloured differently, so a partial recolouring cannot
    // pass as a mark.
    QString customerMarks() const
    {
        const MatrixLayout m = currentLayout();
        QString s;
        for (int j = 1; j <= m.nC; ++j) {
            const int r = m.customerRow(j);
            // x marked, . unmarked, ? when the three cells disagree
            const bool red = grid()->cellTextColor(r, 0) == kMarkTopLastColor;
            const bool same = (grid()->cellTextColor(r, m.absoluteWeightColumn()) == kMarkTopLastColor) == red
                              && (grid()->cellTextColor(r, m.relativeWeightColumn()) == kMarkTopLastColor) == red;
            s += !same ? '?' : red ? 'x' : '.';
        }
        return s;
    }
    QString technicalMarks() const
    {
        const MatrixLayout m = currentLayout();
        QString s;
        for (int k = 1; k <= m.nT; ++k) {
            // For technicals the mark is read from the header label's text colour, while both
            // weight rows of that column must agree with it.
            const bool red = w->headerLabels[technicalLabel(k)]->textColor() == kMarkTopLastColor;
            const bool same = [&] {
                for (int r : {m.technicalAbsoluteWeightRow(), m.technicalRelativeWeightRow()})
                    if ((grid()->cellTextColor(r, m.technicalColumn(k)) == kMarkTopLastColor) != red)
                        return false;
                return true;
            }();
            s += !same ? '?' : red ? 'x' : '.';
        }
        return s;
    }
    bool top() const { return w->menu(MenuId::MarkTopThree)->isChecked(); }
    bool last() const { return w->menu(MenuId::MarkLastThree)->isChecked(); }
    void name(const QStringList& names)
    {
        for (int k = 1; k <= names.size(); ++k)
            w->headerLabels[technicalLabel(k)]->setCaption(names[k - 1]);
    }
};
}  // namespace

class TestWeightMarks : public QObject {
    Q_OBJECT
private slots:
    void markedByWeight_data()
    {
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QString>("named");  // n = named, - = unnamed
        QTest::addColumn<bool>("highest");
        QTest::addColumn<QString>("marked");  // x = marked, empty = no result
        // Top three of 9.0, 9.0, 7.5, 5.0: the tied 9.0s take two places and 7.5 the third, so 5.0
        // stays unmarked.
        QTest::newRow("a tie fills two of the three places") << QStringList{"9.0", "9.0", "7.5", "5.0"} << "nnnn"
                                                             << true << "xxx.";
        QTest::newRow("ties mark more than three") << QStringList{"9.0", "9.0", "9.0", "9.0"} << "nnnn" << true
                                                   << "xxxx";
        // Marking goes by value, not by name: the named lowest three are 0.0, 5 and 6, and the
        // unnamed 0.0 equals one of them, so it is marked too.
        QTest::newRow("an unnamed row equal to the lowest") << QStringList{"0.0", "0.0", "5", "6", "7"} << "n-nnn"
                                                            << false << "xxxx.";
        QTest::newRow("one named weight") << QStringList{"12.0", "12.0", "3.0"} << "n--" << true << "xx.";
        // 1.00000001 rounds to 1 as a 4-byte float, so the unnamed first row ties with the named 1
        // and is marked along with the other three.
        QTest::newRow("equal as 4-byte floats") << QStringList{"1.00000001", "1", "0.5", "0.25"} << "-nnn" << true
                                                << "xxxx";
        // An empty expectation means markedByWeight returned no value at all, which is different
        // from a result with nothing marked.
        QTest::newRow("every weight below 1") << QStringList{"0.5", "0.6"} << "nn" << true << "";
        QTest::newRow("no named weight") << QStringList{"5", "6"} << "--" << true << "";
        // "abc" reads as 0, so the lowest three are 0, 3 and 4, and 5 is left unmarked.
        QTest::newRow("a text that is no number counts as 0") << QStringList{"abc", "3", "4", "5"} << "nnnn" << false
                                                              << "xxx.";
    }
    void markedByWeight()
    {
        QFETCH(QStringList, weights);
        QFETCH(QString, named);
        QFETCH(bool, highest);
        QFETCH(QString, marked);
        QVector<bool> isNamed;
        for (QChar c : named)
            isNamed << (c == u'n');
        const auto result = AnalysisMarks::markedByWeight(weights, isNamed, highest);
        QString got;
        // A missing result leaves got empty, which is how the "no result" rows compare equal.
        if (result)
            for (bool b : *result)
                got += b ? 'x' : '.';
        QCOMPARE(got, marked);
    }

    void topAndLastThreeOnTheWindow()
    {
        Session s("EN", 5, 4);
        s.customers({"9.0", "9.0", "7.5", "5.0", "2.5"});
        // Top three of 12, 30, 12, 4 are 30 and both 12s, giving "xxx.".
        s.technicals({"12.0", "30.0", "12.0", "4.0"});
        s.w->menu(MenuId::MarkTopThree)->trigger();
        QVERIFY(s.top());
        QCOMPARE(s.customerMarks(), QStringLiteral("xxx.."));
        QCOMPARE(s.technicalMarks(), QStringLiteral("xxx."));

        // Turning on the last three also unchecks the top three. The lowest technicals are 4 and
        // the two tied 12s, so column 2 (30) is the only one left unmarked.
        s.w->menu(MenuId::MarkLastThree)->trigger();
        QVERIFY(s.last());
        QVERIFY(!s.top());
        QCOMPARE(s.customerMarks(), QStringLiteral("..xxx"));
        QCOMPARE(s.technicalMarks(), QStringLiteral("x.xx"));

        // Triggering the checked last-three item again turns it off and removes every mark instead
        // of switching back to the top three.
        s.w->menu(MenuId::MarkLastThree)->trigger();
        QVERIFY(!s.last());
        QCOMPARE(s.customerMarks(), QStringLiteral("....."));
        QCOMPARE(s.technicalMarks(), QStringLiteral("...."));
        // Removing marks restores the theme's text colour rather than leaving some other colour
        // behind.
        QCOMPARE(s.grid()->cellTextColor(7, currentLayout().absoluteWeightColumn()), themeColors().text);
        QVERIFY(s.f.dialogs->messageTexts().isEmpty());
    }

    void aSideWithoutWeightsIsLeftAlone()
    {
        Session s("EN", 4, 3);
        s.customers({"0.5", "0.6", "0.2", "0.1"});
        s.technicals({"3", "2", "1"});
        // The red placed here beforehand must survive: customer weights all below 1 give no
        // result, so that side is not recoloured at all.
        s.grid()->setRangeTextColor(7, 0, 7, 0, kMarkTopLastColor);  // left from before
        s.w->menu(MenuId::MarkTopThree)->trigger();
        QVERIFY(s.top());
        QCOMPARE(s.technicalMarks(), QStringLiteral("xxx"));
        QCOMPARE(s.grid()->cellTextColor(7, 0), Colorref(kMarkTopLastColor));

        // With no technical weights and all customer weights below 1, neither side has a result: a
        // message asks for data and neither menu item ends up checked.
        Session none("ZH", 4, 3);
        none.customers({"0.5", "0.6", "0.2", "0.1"});
        none.w->menu(MenuId::MarkLastThree)->trigger();
        QCOMPARE(none.f.dialogs->messageTexts(), QStringList{QStringLiteral("请填入数据！")});
        QCOMPARE(none.f.dialogs->shown.back().title, QStringLiteral("信息："));
        QVERIFY(!none.top());
        QVERIFY(!none.last());
    }

    void overviewLists_data()
    {
        QTest::addColumn<QString>("lan");
        // Each mark is "a b" technical numbers plus P or N, for the roof cell joining technicals a
        // and b.
        QTest::addColumn<QStringList>("marks");  // "a b P|N"
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("positiveCaption");
        QTest::addColumn<QString>("negativeCaption");
        QTest::newRow("one of each") << "EN" << QStringList{"1 2 P", "1 3 N"} << " 1) Alpha * Beta\r\n"
                                     << " 1) Alpha * Gamma\r\n"
                                     << "Positive correlation (1)" << "Negative correlation (1)";
        // Pairs of neighbours, the bottom row of the roof, are listed before wider pairs, whatever
        // order the cells were set in: 1*2 and 2*3 come before 1*3.
        QTest::newRow("bottom row first, left to right")
            << "EN" << QStringList{"1 3 P", "2 3 P", "1 2 P"}
            << " 1) Alpha * Beta\r\n 2) Beta * Gamma\r\n 3) Alpha * Gamma\r\n" << ""
            << "Positive correlation (3)" << "Negative correlation (0)";
        QTest::newRow("an empty roof") << "ZH" << QStringList{} << "" << "" << QStringLiteral("正相关（0）")
                                       << QStringLiteral("负相关（0）");
    }
    void overviewLists()
    {
        QFETCH(QString, lan);
        QFETCH(QStringList, marks);
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        QFETCH(QString, positiveCaption);
        QFETCH(QString, negativeCaption);
        Session s(lan, 4, 3);
        s.name({"Alpha", "Beta", "Gamma"});
        for (const QString& m : marks) {
            const QStringList p = m.split(' ');
            const int a = p[0].toInt(), b = p[1].toInt();
            // Counts from 1 with a three-technical roof: the cell is addressed by its left
            // technical a and its distance b - a.
            RoofCells::cell(roofCellIndex(3, a, b - a))
                ->setState(p[2] == "P" ? CorrelationState::Positive : CorrelationState::Negative);
        }
        s.w->menu(MenuId::PreviewCorrelations)->trigger();
        CorrelationOverviewWindow* o = CorrelationOverview::window();
        QVERIFY(o);
        QVERIFY(o->isVisible());
        QCOMPARE(CorrelationOverviewWindow::listText(o->positiveList), positive);
        QCOMPARE(CorrelationOverviewWindow::listText(o->negativeList), negative);
        QCOMPARE(o->positiveCaption->caption(), positiveCaption);
        QCOMPARE(o->negativeCaption->caption(), negativeCaption);
        QCOMPARE(o->windowTitle(), lan == "EN" ? QStringLiteral("All correlations") : QStringLiteral("全部相关性"));
        QCOMPARE(o->geometry().size(), QSize(400, 250));
        QCOMPARE(o->directionNote->backColor(), themeColors().background);
        // A second preview shows the same one window again.
        s.w->menu(MenuId::PreviewCorrelations)->trigger();
        QCOMPARE(CorrelationOverview::window(), o);
    }

    void overviewClosedByWhatChangesIt()
    {
        Session s("EN", 4, 3);
        s.name({"Alpha", "Beta", "Gamma"});
        auto preview = [&] {
            s.w->menu(MenuId::PreviewCorrelations)->trigger();
            // The QPointer becomes null once the overview window is deleted, which is how each
            // step below detects that the window was closed and not just hidden.
            return QPointer<QWidget>(CorrelationOverview::window());
        };
        QPointer<QWidget> o = preview();
        // The mode box is chosen first so that the roof-cell click actually changes a correlation.
        s.w->markModeBoxes[0]->click();
        clickRoofCell(RoofCells::cell(1));
        QVERIFY(!o);
        o = preview();
        s.w->menu(MenuId::ClearCorrelations)->trigger();  // answered Yes
        QVERIFY(!o);
        o = preview();
        s.w->menu(MenuId::LanguageChinese)->trigger();
        QVERIFY(!o);
        o = preview();
        // The current cell at (8, 8) is where the column is inserted. Adding a column closes the
        // overview, while adding a row leaves it open.
        s.grid()->setCurrentCell(8, 8);
        s.w->menu(MenuId::InsertColumn)->trigger();
        QVERIFY(!o);
        o = preview();
        s.w->menu(MenuId::InsertRow)->trigger();
        QVERIFY(o);
    }
};

QTEST_MAIN(TestWeightMarks)
#include "test_weightmarks.moc"
