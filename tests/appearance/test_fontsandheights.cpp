/*
 * Qt Test cases that drive the main window through its menu commands and check font sizes, font
 * faces, grid row heights and roof heights. Each test starts a fresh window through
 * MainWindowFixture, usually wrapped in Session, which writes the language setting first and
 * queues scripted dialog answers. After a command, the test reads the results back from the
 * appearanceState() and sheetState() accessors, the stored settings, the grid's per-cell font data
 * and widget geometry. An answer must be queued before the menu action that shows its dialog.
 * layoutOf flattens every placed item into strings, so a layout reached by height commands can be
 * compared line by line with a freshly rebuilt one.
 */
#include "app/Features.h"
#include "app/MainWindow.h"
#include "appearance/LayoutHeights.h"
#include "core/NumberText.h"
#include "documents/StartPage.h"
#include "form/AppearanceState.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCell.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include "support/PaintedTexts.h"
#include "support/SheetBuilder.h"
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
// Every position the layout rules give, as one comparable list.
QStringList layoutOf(MainWindow* w)
{
    // One string per item, always added in the same order, so two lists from the same sheet shape
    // compare position by position.
    QStringList out;
    // Formats a name and rectangle as "name x,y wxh"; for example, a rectangle at 10,20 of size
    // 30x40 named grid gives "grid 10,20 30x40".
    auto place = [&out](const QString& name, const QRect& r) {
        out << QStringLiteral("%1 %2,%3 %4x%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Uses geometry(), which is the widget's position within its parent, so a moved parent alone
    // would not show here.
    auto geo = [&place](const QString& name, const QWidget* c) { place(name, c->geometry()); };
    geo("grid", w->matrixGrid);
    geo("roof", w->roofCanvas);
    geo("corner", w->cornerCanvas);
    geo("techCaption", w->technicalCornerCaption);
    geo("custCaption", w->customerCornerCaption);
    geo("corrCaption", w->correlationCornerCaption);
    // Indices 0 to 2 are read from each of these four arrays; frame lines, icons, captions and
    // boxes are interleaved per index.
    for (int i = 0; i < 3; ++i) {
        geo(QStringLiteral("roofFrame%1").arg(i), w->roofFrameLines[i]);
        geo(QStringLiteral("icon%1").arg(i), w->markModeIcons[i]);
        geo(QStringLiteral("modeCaption%1").arg(i), w->markModeCaptions[i]);
        geo(QStringLiteral("modeBox%1").arg(i), w->markModeBoxes[i]);
    }
    geo("gridFrame0", w->gridFrameLines[0]);
    geo("gridFrame1", w->gridFrameLines[1]);
    // Only visible header labels are listed, so the list length itself changes if a layout shows a
    // different set of labels.
    for (int n = 1; n <= 31; ++n)
        if (!w->headerLabels[n]->isHidden())
            geo(QStringLiteral("label%1").arg(n), w->headerLabels[n]);
    geo("customerChart", w->customerChart);
    geo("technicalChart", w->technicalChart);
    // Roof cells are numbered from 1. Each cell's tag is part of its line, so two cells swapping
    // places would make the lists differ.
    for (int m = 1; m <= roofCellCount(sheetState().technicalCount()); ++m)
        place(QStringLiteral("cell%1 tag %2").arg(m).arg(RoofCells::cell(m)->tag()), RoofCells::cell(m)->geometry());
    // Strokes of the roof canvas come first, then those of the corner canvas, each in the order
    // the canvas returns them.
    for (const Canvas* c : {w->roofCanvas, w->cornerCanvas})
        for (const auto& s : c->strokes())
            out << QStringLiteral("line %1,%2-%3,%4").arg(s.line.x1()).arg(s.line.y1()).arg(s.line.x2()).arg(s.line.y2());
    for (int r = 0; r < w->matrixGrid->rowCount(); ++r)
        out << QStringLiteral("row%1 %2").arg(r).arg(w->matrixGrid->rowHeight(r));
    // The derived maximum row height and docked chart height are included, so a height command
    // must leave them as a fresh build would.
    out << QStringLiteral("max row %1 docked %2").arg(sheetState().maxRowHeight()).arg(sheetState().dockedChartHeight());
    return out;
}

// Checks the count first, then each line, so a failure reports the first differing pair of strings
// rather than two whole lists.
void compareLines(const QStringList& actual, const QStringList& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QCOMPARE(actual[i], expected[i]);
}

// A started window with the given "Lan" setting, "CN" by default. The setting is written before
// start() so that the window comes up in that language.
struct Session {
    MainWindowFixture f;
    MainWindow* w = nullptr;
    explicit Session(const QString& lan = "CN")
    {
        f.setSetting("Lan", lan);
        w = f.start();
    }
    // The most recent dialog record. It needs at least one shown dialog, because last() on an
    // empty list is undefined.
    const ScriptedDialogs::Shown& lastShown() const { return f.dialogs->shown.last(); }
    // Queues an accepted answer (true flag) with this text; a cancelled answer is queued with
    // false, as in the cancel case below.
    void answer(const QString& text) { f.dialogs->inputAnswers.push_back({true, text}); }
};
}  // namespace

// QtTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestFontsAndHeights : public QObject {
    Q_OBJECT
private slots:
    void fontSizes_data()
    {
        // Expected values are the font size, the "Fonts" setting as stored, the grid cell font
        // height, the chart title size, and the size shared by axis titles and labels.
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("command");  // a preset code, or "custom:" and the typed text
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("axis");
        // Chinese grid text is 1.33 times the size, English 1.67; charts 0.85 and 0.7; halves round up.
        QTest::newRow("smaller zh") << "CN" << "1" << 7 << "1" << 9 << 6 << 5;
        QTest::newRow("smaller en") << "EN" << "1" << 7 << "1" << 12 << 6 << 5;
        QTest::newRow("default zh") << "CN" << "2" << 8 << "2" << 11 << 7 << 6;
        QTest::newRow("default en") << "EN" << "2" << 8 << "2" << 13 << 7 << 6;
        QTest::newRow("larger zh") << "CN" << "3" << 9 << "3" << 12 << 8 << 6;
        QTest::newRow("much larger en") << "EN" << "4" << 11 << "4" << 18 << 9 << 8;
        QTest::newRow("largest zh") << "CN" << "5" << 13 << "5" << 17 << 11 << 9;
        QTest::newRow("largest en") << "EN" << "5" << 13 << "5" << 22 << 11 << 9;
        // A typed size equal to a preset is stored as that preset's code, so "7" is stored as "1".
        QTest::newRow("custom 7 en") << "EN" << "custom:7" << 7 << "1" << 12 << 6 << 5;
        QTest::newRow("custom 9 is stored as its preset") << "CN" << "custom:9" << 9 << "3" << 12 << 8 << 6;
        QTest::newRow("custom 10 zh") << "CN" << "custom:10" << 10 << "10" << 13 << 9 << 7;
        QTest::newRow("custom 10 en") << "EN" << "custom:10" << 10 << "10" << 17 << 9 << 7;
        // The typed decimal is cut to 12, not rounded. Then 12 × 1.67 = 20.04 → 20, 12 × 0.85 =
        // 10.2 → 10 and 12 × 0.7 = 8.4 → 8.
        QTest::newRow("custom 12.9 en") << "EN" << "custom:12.9" << 12 << "12" << 20 << 10 << 8;
        // Shows the halves rule: 15 × 1.33 = 19.95 → 20, 15 × 0.85 = 12.75 → 13 and 15 × 0.7 =
        // 10.5 → 11.
        QTest::newRow("custom 15 zh") << "CN" << "custom:15" << 15 << "15" << 20 << 13 << 11;
        QTest::newRow("custom 15 en") << "EN" << "custom:15" << 15 << "15" << 25 << 13 << 11;
        QTest::newRow("custom 25 zh") << "CN" << "custom:25" << 25 << "25" << 33 << 21 << 18;
        QTest::newRow("custom 25 en") << "EN" << "custom:25" << 25 << "25" << 42 << 21 << 18;
    }

    void fontSizes()
    {
        QFETCH(QString, lan);
        QFETCH(QString, command);
        QFETCH(int, size);
        QFETCH(QString, stored);
        QFETCH(int, grid);
        QFETCH(int, title);
        QFETCH(int, axis);
        Session s(lan);
        MainWindow* w = s.w;
        const bool custom = command.startsWith("custom:");
        const MenuId presets[] = {MenuId::FontSmaller, MenuId::FontDefault, MenuId::FontLarger,
                                  MenuId::FontMuchLarger, MenuId::FontLargest};
        if (custom) {
            // mid(7) drops the seven-character "custom:" prefix. The answer is queued before the
            // trigger that shows the input dialog.
            s.answer(command.mid(7));
            w->menu(MenuId::FontCustom)->trigger();
            QCOMPARE(s.lastShown().kind, QStringLiteral("input"));
        } else {
            // From another preset, so that the chosen one is enabled.
            w->menu(command == "2" ? MenuId::FontLargest : MenuId::FontDefault)->trigger();
            // Codes "1" to "5" map to indices 0 to 4 of presets.
            w->menu(presets[command.toInt() - 1])->trigger();
        }
        QCOMPARE(appearanceState().fontSize(), size);
        QCOMPARE(s.f.setting("Fonts"), stored);
        // Exactly the chosen preset is checked and disabled, and every other preset is unchecked
        // and enabled. After a custom size, all five are unchecked and enabled.
        for (int i = 0; i < 5; ++i) {
            const bool chosen = !custom && i == command.toInt() - 1;
            QCOMPARE(w->menu(presets[i])->isChecked(), chosen);
            QCOMPARE(w->menu(presets[i])->isEnabled(), !chosen);
        }
        QCOMPARE(w->menu(MenuId::FontCustom)->isChecked(), custom);
        QVERIFY(w->menu(MenuId::FontCustom)->isEnabled());

        const MatrixLayout m = currentLayout();
        Grid* g = w->matrixGrid;
        QCOMPARE(g->cellFontHeight(0, 0), grid);
        QCOMPARE(g->cellFontHeight(m.customerRow(3), m.technicalColumn(4)), grid);
        QCOMPARE(g->cellFontHeight(m.evaluationRow(1), m.technicalColumn(1)), grid);
        // In header row 0, the cells from technical column 5 and at column nT + 7 use twice the
        // plain size, not the language ratio. The legend at nT + 8 goes back to the scaled height.
        QCOMPARE(g->cellFontHeight(0, m.technicalColumn(5)), 2 * size);
        QCOMPARE(g->cellFontHeight(0, m.nT + 7), 2 * size);
        QCOMPARE(g->cellFontHeight(0, m.nT + 8), grid);
        // The face depends only on the language, not on the size.
        QCOMPARE(g->cellFontFace(5, 5), lan == "EN" ? QStringLiteral("Arial") : QStringLiteral("宋体"));
        for (LineChart* c : {w->customerChart, w->technicalChart}) {
            QCOMPARE(c->titleFontSize(), title);
            QCOMPARE(c->axisTitleFontSize(), axis);
            QCOMPARE(c->labelFontSize(), axis);
        }
        // Header labels, captions and the description box use the plain size, with no language
        // ratio.
        for (int n : {1, 2, 21, 29, 31})
            QCOMPARE(w->headerLabels[n]->fontSize(), size);
        for (Label* l : {w->markModeCaptions[0], w->technicalCornerCaption, w->correlationCornerCaption}) {
            QCOMPARE(l->fontSize(), size);
            QVERIFY(!l->isHidden());
        }
        QCOMPARE(w->descriptionBox->font().pointSize(), size);
    }

    // Both corners of every range of the grid's font table, on sheets with one
    // and two competitors; the size changes so that a missed range keeps the old height.
    void fontHeightsReachEveryRange_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        // K is 0 for two competitors and 1 for one. Each such competitor removes one grid row and
        // one column.
        QTest::addColumn<int>("K");
        QTest::addColumn<MenuId>("preset");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("scaled");
        QTest::newRow("largest zh 15 x 20") << "CN" << 15 << 20 << 0 << MenuId::FontLargest << 13 << 17;
        // 13 in English is 13 × 1.67 = 21.71 → 22; in Chinese 13 × 1.33 = 17.29 → 17.
        QTest::newRow("largest en 15 x 20 one competitor") << "EN" << 15 << 20 << 1 << MenuId::FontLargest << 13 << 22;
        QTest::newRow("smaller en 3 x 3 one competitor") << "EN" << 3 << 3 << 1 << MenuId::FontSmaller << 7 << 12;
        QTest::newRow("much larger zh 4 x 6") << "CN" << 4 << 6 << 0 << MenuId::FontMuchLarger << 11 << 15;
    }
    void fontHeightsReachEveryRange()
    {
        QFETCH(QString, lan);
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(MenuId, preset);
        QFETCH(int, size);
        QFETCH(int, scaled);
        Session s(lan);
        s.f.rebuild(nC, nT, K);
        // Every preset here differs from the starting size 8, so each listed cell must have been
        // recomputed to pass.
        s.w->menu(preset)->trigger();
        const int twice = 2 * size;
        // Column positions follow from nT and K. For example, on a 15 x 20 sheet with K = 0, "+"
        // sits at column 27 and "-" at column 31; with K = 1, "-" moves to column 30.
        const struct {
            int r, c, height;
        } cells[] = {
            {0, 0, scaled},
            {0, 7, twice}, {0, nT + 6, twice},                     // directions
            {0, nT + 7, twice}, {0, nT + 11 - K, twice},           // "+" and "-"
            {0, nT + 8, scaled}, {0, nT + 12 - K, scaled},         // their legends
            {7, 0, scaled}, {nC + 12 - K, 0, scaled},              // requirement and row titles
            {7, 6, scaled}, {nC + 6, nT + 14 - K, scaled},         // customer rows
            {nC + 7, 7, scaled}, {nC + 12 - K, nT + 6, scaled},    // weights and evaluations
            {nC + 7, nT + 7, scaled}, {nC + 7, nT + 10 - K, scaled},  // satisfaction indices
            {nC + 7, nT + 11 - K, scaled}, {nC + 8, nT + 14 - K, scaled},  // weight scale
            {nC + 9, nT + 7, scaled}, {nC + 12 - K, nT + 7, scaled},  // evaluation indices
            {nC + 8, nT + 7, scaled},                              // satisfaction caption
            {nC + 9, nT + 11 - K, scaled}, {nC + 12 - K, nT + 11 - K, scaled},  // relationship legend
        };
        Grid* g = s.w->matrixGrid;
        // With these counts, the last listed cells (nC + 12 - K, nT + 14 - K) are the grid's last
        // row and column. For example, 15 x 20 with K = 0 gives 28 rows and 35 columns.
        QCOMPARE(g->rowCount(), nC + 13 - K);
        QCOMPARE(g->columnCount(), nT + 15 - K);
        for (const auto& c : cells) {
            // QFAIL with the coordinates names the failing cell, which a bare QCOMPARE of two
            // heights would not.
            if (g->cellFontHeight(c.r, c.c) != c.height)
                QFAIL(qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                     .arg(c.r).arg(c.c).arg(g->cellFontHeight(c.r, c.c)).arg(c.height)));
        }
        // The face is checked at the first and last cells only.
        const QString face = lan == "EN" ? QStringLiteral("Arial") : QStringLiteral("宋体");
        QCOMPARE(g->cellFontFace(0, 0), face);
        QCOMPARE(g->cellFontFace(g->rowCount() - 1, g->columnCount() - 1), face);
    }

    // At the largest size on the smallest screens the computed weights are
    // wider than their columns. Each number cell shows its whole number, in
    // whatever size, or "#" marks: a number cut at both sides reads as another.
    void numbersAtTheLargestSizeShowWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("lan");
        // When nonzero, the row height is set and a 15 x 20 sheet with two competitors is rebuilt,
        // so the grid is laid out at that height.
        QTest::addColumn<int>("rowHeight");  // 0: as start-up fits it
        QTest::newRow("1366x768 zh") << 1366 << 768 << "CN" << 0;
        QTest::newRow("1366x768 en") << 1366 << 768 << "EN" << 0;
        QTest::newRow("1920x1080 en, 17 px rows") << 1920 << 1080 << "EN" << 17;
    }
    void numbersAtTheLargestSizeShowWholeOrNotAtAll()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, lan);
        QFETCH(int, rowHeight);
        // The fixture's screen size decides how wide the columns can be.
        MainWindowFixture f(width, height);
        f.setSetting("Lan", lan);
        MainWindow* w = f.start();
        if (rowHeight > 0) {
            sheetState().setRowHeight(rowHeight);
            f.rebuild(15, 20, 0);
        }
        Grid* g = w->matrixGrid;
        const MatrixLayout m = currentLayout();
        // Fills the grid through setCellText, the same call used for the weights below.
        fillValidMatrix(m, [g](int r, int c, const QString& text) { g->setCellText(r, c, text); });
        // Weights past 100 and long decimals, as a heavy requirement gives them.
        for (int j = 1; j <= m.nC; ++j)
            g->setCellText(m.customerRow(j), kImportanceColumn, j % 4 ? QStringLiteral("9.5") : QStringLiteral("10"));
        // The recalculation runs before the font change, so the computed cells already hold their
        // numbers when the larger font is applied.
        features().recalculation.recalculate();
        w->menu(MenuId::FontLargest)->trigger();

        int numbers = 0, whole = 0, marked = 0, past100 = 0;
        for (int r = 0; r < g->rowCount(); ++r) {
            for (int c = 0; c < g->columnCount(); ++c) {
                const QString text = g->cellText(r, c);
                const QRect cell = g->cellRect(r, c);
                // Skips cells that are not the top-left of their merged range, cells with an empty
                // rectangle, and cells whose text is not a number.
                if (g->mergedRange(r, c).topLeft() != QPoint(c, r) || cell.isEmpty() || !isNumberText(text))
                    continue;
                ++numbers;
                // The bool adds 0 or 1.
                past100 += toNumber(text) >= 100;
                QString painted;
                QRect ink;
                // Joins the text pieces painted in the cell and unites their ink rectangles, so a
                // number drawn in several pieces is judged as one.
                for (const PaintedText& t : paintedTexts(g, cell)) {
                    painted += t.text;
                    ink |= t.ink;
                }
                // Only a nonempty string of nothing but '#' counts as marked. "###" does; "#1" and
                // "" do not.
                const bool mark = !painted.isEmpty() && painted.count(u'#') == painted.size();
                whole += painted == text;
                marked += mark;
                // Inside the cell's own pixels, off its grid lines.
                const QRect inside = cell.adjusted(0, 0, -1, -1);
                // A cell fails if it shows anything other than its full text or all marks, or if
                // its ink reaches past the inner rectangle.
                if ((painted != text && !mark) || !inside.contains(ink))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) \"%3\" painted as \"%4\" at %5,%6 %7x%8 in %9,%10 %11x%12")
                                         .arg(r).arg(c).arg(text, painted).arg(ink.x()).arg(ink.y()).arg(ink.width())
                                         .arg(ink.height()).arg(inside.x()).arg(inside.y()).arg(inside.width())
                                         .arg(inside.height())));
            }
        }
        // These floors keep the test from passing with too few number cells, or with no weight of
        // 100 or more to overflow.
        QVERIFY2(numbers > 300 && past100 > 0, qPrintable(QStringLiteral("%1 numbers, %2 past 100").arg(numbers).arg(past100)));
        // More cells must show their whole number than show marks.
        QVERIFY(whole > marked);
    }

    void customSizeOutOfRangeGivesTheNotice()
    {
        for (const QString& lan : {QStringLiteral("CN"), QStringLiteral("EN")}) {
            Session s(lan);
            // The prompt names the range 7 to 25 and the current size, 8, which is the default at
            // start.
            const QString prompt = lan == "EN" ? QStringLiteral("Please enter the number [7-25].\r\nCurrent font size: 8")
                                               : QStringLiteral("请输入[7-25]之间的整数。\r\n当前字体大小：8");
            // The inputs are: above the range, below it, not a number, just under the lower bound,
            // and empty. Each must be refused the same way.
            for (const QString typed : {"26", "6", "abc", "6.9999", ""}) {
                s.answer(typed);
                s.w->menu(MenuId::FontCustom)->trigger();
                const auto& shown = s.f.dialogs->shown;
                // The second-last dialog is the input prompt, whose title is bilingual in both
                // languages. The last one is the notice, which repeats the prompt text.
                QCOMPARE(shown[shown.size() - 2].text, prompt);
                QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("请输入（Please input）："));
                QCOMPARE(shown.last().text, prompt);
                QCOMPARE(shown.last().title, lan == "EN" ? QStringLiteral("Message:") : QStringLiteral("信息："));
                QCOMPARE(shown.last().style, MessageStyle::Info);
                // After each refusal, the size, the stored "Fonts" value and the checked item stay
                // at the default.
                QCOMPARE(appearanceState().fontSize(), 8);
                QCOMPARE(s.f.setting("Fonts"), QStringLiteral("2"));
                QVERIFY(!s.w->menu(MenuId::FontCustom)->isChecked());
                QVERIFY(s.w->menu(MenuId::FontDefault)->isChecked());
            }
            // Cancel changes nothing and shows no notice.
            s.f.dialogs->inputAnswers.push_back({false, QString()});
            const int before = s.f.dialogs->shown.size();
            s.w->menu(MenuId::FontCustom)->trigger();
            // Only the input dialog is added.
            QCOMPARE(s.f.dialogs->shown.size(), before + 1);
            QVERIFY(!s.w->menu(MenuId::FontCustom)->isChecked());
        }
    }

    void customSizeComesBackAtTheNextStart()
    {
        MainWindowFixture f;
        // A stored value other than a preset code restores a custom size at start, with the custom
        // item checked.
        f.setSetting("Fonts", "14");
        MainWindow* w = f.start();
        QCOMPARE(appearanceState().fontSize(), 14);
        QVERIFY(w->menu(MenuId::FontCustom)->isChecked());
        QVERIFY(!w->menu(MenuId::FontDefault)->isChecked());
        // A new sheet keeps the custom size.
        f.rebuild(10, 8, 1);
        QCOMPARE(appearanceState().fontSize(), 14);
        // 19 is 14 × 1.33 = 18.62 rounded, the ratio given for Chinese grid text.
        QCOMPARE(w->matrixGrid->cellFontHeight(7, 7), 19);
    }

    void zoomedChartsKeepTheirFontsButTheBoxFollows()
    {
        Session s;
        // While charts are zoomed, a font command leaves chart fonts alone but still sets the
        // description box to the new size, 13.
        sheetState().setChartsZoomed(true);
        const int title = s.w->customerChart->titleFontSize();
        s.w->menu(MenuId::FontLargest)->trigger();
        QCOMPARE(s.w->customerChart->titleFontSize(), title);
        QCOMPARE(s.w->descriptionBox->font().pointSize(), 13);
        // The zoom flag is set and cleared through sheetState() directly rather than through the
        // session, so it is reset here before the test ends.
        sheetState().setChartsZoomed(false);
    }

    void heightCommandsPlaceLikeAFreshLayout_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::newRow("15 x 20, two competitors") << 15 << 20 << 0;
        QTest::newRow("3 x 3, one competitor") << 3 << 3 << 1;
        QTest::newRow("9 x 14, one competitor") << 9 << 14 << 1;
    }

    void heightCommandsPlaceLikeAFreshLayout()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        Session s("EN");
        MainWindow* w = s.w;
        // The row height is set before rebuilding, so the sheet starts at 17 px rows.
        sheetState().setRowHeight(17);
        s.f.rebuild(nC, nT, K);
        const int cells = roofCellCount(nT);
        // Marked cells: every third one.
        auto marked = [](int m) {
            return (m - 1) % 3 ? CorrelationState::None
                               : (m % 2 ? CorrelationState::Positive : CorrelationState::Negative);
        };
        // Applied again after each rebuild, so every step starts from the same marked roof.
        auto mark = [&] {
            for (int m = 1; m <= cells; ++m)
                RoofCells::cell(m)->setState(marked(m));
        };
        mark();
        // Height commands must not change the window title.
        const QString caption = w->windowTitle();
        // A null answer marks a step command, which opens no dialog. {} gives a null QString,
        // while "" would count as an answer. roof and row are the heights expected after the step.
        const struct {
            MenuId item;
            QString answer;
            int roof, row;
        } steps[] = {
            {MenuId::RoofHeightUp, {}, 170, 17},
            {MenuId::RowHeightUp, {}, 170, 18},
            {MenuId::RoofHeightCustom, "250", 250, 18},
            {MenuId::RoofHeightUp, {}, 260, 18},  // the step has no upper bound
            {MenuId::RowHeightDown, {}, 260, 17},
            {MenuId::RowHeightCustom, "15", 260, 15},
            {MenuId::RoofHeightCustom, "100", 100, 15},
            {MenuId::RoofHeightDown, {}, 100, 15},  // the steps down stop at 100 and 15
            {MenuId::RowHeightDown, {}, 100, 15},
            {MenuId::RoofHeightCustom, "105", 105, 15},  // a step that would pass the bound ends on it
            {MenuId::RoofHeightDown, {}, 100, 15},
            {MenuId::RowHeightCustom, "16", 100, 16},
            {MenuId::RowHeightDown, {}, 100, 15},
            {MenuId::RowHeightCustom, "21.7", 100, 21},
        };
        // The roof steps by 10 from 160 and rows step by 1. For example, custom 105 then down
        // lands on 100, not 95, and "21.7" is cut to 21.
        for (const auto& step : steps) {
            if (!step.answer.isNull())
                s.answer(step.answer);
            const int shown = s.f.dialogs->shown.size();
            w->menu(step.item)->trigger();
            // Only the custom commands add a dialog.
            QCOMPARE(s.f.dialogs->shown.size(), shown + (step.answer.isNull() ? 0 : 1));
            QCOMPARE(sheetState().roofHeight(), step.roof);
            QCOMPARE(sheetState().rowHeight(), step.row);
            QCOMPARE(w->windowTitle(), caption);
            // Marks and their colours must survive every height command.
            for (int m = 1; m <= cells; ++m) {
                QCOMPARE(RoofCells::cell(m)->state(), marked(m));
                QCOMPARE(RoofCells::cell(m)->backColor(), correlationColor(marked(m), themeColors().background));
            }
            // The layout reached by the command is captured before the rebuild replaces it.
            const QStringList moved = layoutOf(w);
            // A fresh build at the same counts and heights places everything the same.
            s.f.rebuild(nC, nT, K);
            compareLines(moved, layoutOf(w));
            mark();
        }
    }

    void customHeightRanges()
    {
        Session s("EN");
        MainWindow* w = s.w;
        const int max = w->features().layoutHeights.maxRowHeight();
        // The maximum row height is the grid's bottom edge (plus 1) minus roof height 160, divided
        // by 28 rows (15 + 13), using integer division. For example, if bottom + 1 = 700, then
        // (700 - 160) / 28 = 19.
        QCOMPARE(max, (w->matrixGrid->geometry().bottom() + 1 - 160) / 28);
        const struct {
            MenuId item;
            QString typed;
            bool accepted;
        } cases[] = {
            {MenuId::RowHeightCustom, QString::number(max + 1), false},
            {MenuId::RowHeightCustom, "14", false},   {MenuId::RowHeightCustom, QString::number(max), true},
            {MenuId::RoofHeightCustom, "251", false}, {MenuId::RoofHeightCustom, "99", false},
            {MenuId::RoofHeightCustom, "x", false},   {MenuId::RoofHeightCustom, "250", true},
        };
        for (const auto& c : cases) {
            // Heights are recorded before each case, so a refusal can be checked to change neither
            // of them.
            const int roof = sheetState().roofHeight(), row = sheetState().rowHeight();
            s.answer(c.typed);
            w->menu(c.item)->trigger();
            const bool isRoof = c.item == MenuId::RoofHeightCustom;
            const auto& shown = s.f.dialogs->shown;
            const QString range = isRoof ? QStringLiteral("Please enter the number [100-250].")
                                         : QStringLiteral("Please enter the number [15-%1].").arg(sheetState().maxRowHeight());
            // On acceptance, the input dialog stays last, with no notice. On refusal, the notice
            // holds only the range line, unlike the font notice, which repeats the whole prompt.
            if (c.accepted) {
                QCOMPARE(shown.last().kind, QStringLiteral("input"));
                QCOMPARE(isRoof ? sheetState().roofHeight() : sheetState().rowHeight(), c.typed.toInt());
            } else {
                QCOMPARE(shown.last().text, range);
                QCOMPARE(shown.last().style, MessageStyle::Info);
                QCOMPARE(sheetState().roofHeight(), roof);
                QCOMPARE(sheetState().rowHeight(), row);
            }
        }
        // The row prompt names the maximum computed before it, below the current roof.
        s.answer("");
        w->menu(MenuId::RowHeightCustom)->trigger();
        const int newMax = (w->matrixGrid->geometry().bottom() + 1 - 250) / 28;
        QCOMPARE(s.f.dialogs->shown[s.f.dialogs->shown.size() - 2].text,
                 QStringLiteral("Please enter the number [15-%1].\r\nCurrent row height: %2").arg(newMax).arg(max));
    }

    // Every way to the largest row height the program offers leaves the last
    // row inside the grid, above the status bar.
    void largestRowHeightKeepsTheLastRowVisible_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Customized at its maximum") << "custom";
        QTest::newRow("Customized at its maximum under the highest roof") << "custom roof 250";
        QTest::newRow("a document asking for more") << "document";
        QTest::newRow("Customized after inserting a row") << "insert row";
    }
    void largestRowHeightKeepsTheLastRowVisible()
    {
        QFETCH(QString, way);
        Session s("EN");
        MainWindow* w = s.w;
        if (way == "document") {
            // Writes a small document into the fixture's directory and opens it through the
            // scripted file dialog. Its roof height then reads 250.
            const QString path = s.f.dir() + "/tall.zmt";
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[ZMT6]\r\nQtyt=20\r\nQtyc=15\r\nQtyo=0\r\nRh=250\r\nHg=999\r\n");
            file.close();
            s.f.dialogs->fileAnswers.push_back(path);
            w->menu(MenuId::Open)->trigger();
            QCOMPARE(sheetState().roofHeight(), 250);
        } else {
            // The insert-row case starts from 14 customers, so inserting one reaches the same 15
            // as the other ways.
            s.f.rebuild(way == "insert row" ? 14 : 15, 20, 0);
            if (way == "custom roof 250") {
                s.answer("250");
                w->menu(MenuId::RoofHeightCustom)->trigger();
                QCOMPARE(sheetState().roofHeight(), 250);
            }
            if (way == "insert row") {
                // Clicking a cell in row 8 gives InsertRow a position to insert at.
                s.f.clickCell(8, 0);
                w->menu(MenuId::InsertRow)->trigger();
                QCOMPARE(sheetState().customerCount(), 15);
            }
            // The maximum is read after any roof change or insertion, so it is the limit the
            // prompt allows at that moment.
            const int max = w->features().layoutHeights.maxRowHeight();
            s.answer(QString::number(max));
            w->menu(MenuId::RowHeightCustom)->trigger();
            QCOMPARE(sheetState().rowHeight(), max);
        }
        const Grid* g = w->matrixGrid;
        // The last row's cell rectangle is in the grid's own coordinates, so it is tested against
        // rect(), not geometry().
        const int lastRow = currentLayout().gridRowCount() - 1;
        const QRect last = g->cellRect(lastRow, 0);
        QVERIFY2(g->rect().contains(last), qPrintable(QStringLiteral("row %1 of height %2 ends at %3 of %4")
                                                          .arg(lastRow).arg(sheetState().rowHeight()).arg(last.bottom())
                                                          .arg(g->height())));
        // The grid's bottom edge, in window coordinates, must lie above the status bar's top.
        QVERIFY(g->geometry().bottom() < w->statusBar->y());
    }

    void startPageTextsFollowTheHeights()
    {
        Session s;
        // The start page comes from the global features(), not from the session's window.
        StartPage* p = features().startPage.create();
        QVERIFY(p);
        // The rows of every sheet end where the grid does.
        const int bottom = s.w->matrixGrid->geometry().bottom() + 1;
        const struct {
            QString count;
            int heldTo;
        } cases[] = {{"15", 15}, {"0", 3}, {"abc", 3}, {"-13", 3}, {"99", 15}};
        for (const auto& c : cases) {
            // The roof box is reset to 160 before each case, so every caption maximum is computed
            // with roof 160. Triggering the roof command is what makes the page refresh its
            // captions.
            p->roofHeightBox->setText("160");
            p->customerCountBox->setText(c.count);
            s.w->menu(MenuId::RoofHeightUp)->trigger();
            QCOMPARE(p->rowHeightCaption->caption(),
                     QStringLiteral("表格行高（15-%1）").arg((bottom - 160) / (c.heldTo + 13)));
            // This label shows the sheet's heights as they are after the roof step.
            QCOMPARE(p->currentHeightsLabel->caption(),
                     QStringLiteral("当前屋顶高度：%1\r\n当前行高：%2").arg(sheetState().roofHeight()).arg(sheetState().rowHeight()));
        }
    }
};

QTEST_MAIN(TestFontsAndHeights)
#include "test_fontsandheights.moc"
