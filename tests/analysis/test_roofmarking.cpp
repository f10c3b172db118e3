/*
 * Qt Test cases for marking correlations in the roof, whose cells stand for pairs of technical
 * requirements. Three mode boxes pick positive, negative or clearing marks and set the cells'
 * cursors; clicks are checked against the requirement names, the right button shows a pair's
 * correlation as a tip and highlights the two header labels, and a menu item switches that display
 * off. Session starts an English main window with five customer requirements, a chosen technical
 * count and two competitors, and gives short access to cells, labels and boxes.
 */
#include "analysis/CorrelationOverview.h"
#include "analysis/CorrelationRoof.h"
#include "analysis/ModeCursors.h"
#include "app/Features.h"
#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/SheetState.h"
#include "matrix/RoofCells.h"
#include "platform/ColorConversion.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include "support/MainWindowFixture.h"
#include "support/RoofCellInput.h"
#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

namespace {
struct Session {
    MainWindowFixture f;
    MainWindow* w = nullptr;

    explicit Session(int nT = 6)
    {
        // Set before start so all messages and tips come in English.
        f.setSetting("Lan", "EN");
        w = f.start();
        f.rebuild(5, nT, 0);
    }
    Label* label(int n) const { return w->headerLabels[n]; }
    // Names the technical requirements from the first on; an empty string leaves that requirement
    // unnamed.
    void name(const QStringList& names)
    {
        for (int k = 1; k <= names.size(); ++k)
            label(technicalLabel(k))->setCaption(names[k - 1]);
    }
    // Pairs are given 1-based with a < b; the cell index comes from the first requirement and the
    // distance between the two.
    RoofCell* cell(int a, int b) const { return RoofCells::cell(roofCellIndex(sheetState().technicalCount(), a, b - a)); }
    void clickBox(int box) { QTest::mouseClick(w->markModeBoxes[box - 1], Qt::LeftButton); }
    void click(int a, int b) { clickRoofCell(cell(a, b)); }
    bool modified() const { return w->windowTitle().endsWith("*"); }
    // Registers a new plain widget as the open overview window; the QPointer turns null once it is
    // deleted, which the tests check.
    QPointer<QWidget> openOverview()
    {
        auto* overview = new QWidget;
        CorrelationOverview::registerOpenWindow(overview);
        return overview;
    }
    // Highlighted means a gradient in the mark's colour with white text; plain means no gradient,
    // a white back and black text.
    bool highlighted(int n, Colorref mark) const
    {
        return label(n)->gradient() && label(n)->backColor() == mark && label(n)->textColor() == 0xFFFFFF;
    }
    bool plain(int n) const
    {
        return !label(n)->gradient() && label(n)->backColor() == 0xFFFFFF && label(n)->textColor() == 0;
    }
};

// The colour the screen shows at a cell's centre: the window's pixels as the
// event loop last painted them, not a fresh rendering.
QString shownColor(MainWindow* w, const RoofCell* cell)
{
    // The cell's centre is mapped into window coordinates, the frame of the grabbed image.
    const QPoint at = cell->control()->mapTo(w, roofCellCentre(cell));
    const QImage shown = w->screen()->grabWindow(w->winId()).toImage();
    return shown.pixelColor(at).name();
}

QString colorName(Colorref c)
{
    return toQColor(c).name();
}

bool sameCursor(const RoofCell* cell, const QCursor& c)
{
    // hasCursor() is true only for a cursor set on the cell, so "default" means none was set.
    return cell->hasCursor() && cell->cursor() == c;
}

bool defaultCursor(const RoofCell* cell)
{
    return !cell->hasCursor();
}
}  // namespace

class TestRoofMarking : public QObject {
    Q_OBJECT
private slots:
    void modeBoxesAreExclusiveAndSetTheCursors()
    {
        Session s(4);
        // Marked before any box is chosen, so the clearing mode below can tell marked from
        // unmarked cells.
        s.cell(1, 2)->setState(CorrelationState::Positive);
        s.clickBox(1);
        // Four requirements make six pairs, cells 1 to 6.
        for (int m = 1; m <= 6; ++m)
            QVERIFY(sameCursor(RoofCells::cell(m), ModeCursors::positive()));
        QCOMPARE(s.w->features().correlationRoof.markMode(), MarkMode::Positive);

        s.clickBox(2);
        QVERIFY(!s.w->markModeBoxes[0]->isChecked());
        // The chosen box's caption is one point larger than the others.
        QCOMPARE(s.w->markModeCaptions[1]->fontSize(), appearanceState().fontSize() + 1);
        QCOMPARE(s.w->markModeCaptions[0]->fontSize(), appearanceState().fontSize());
        for (int m = 1; m <= 6; ++m)
            QVERIFY(sameCursor(RoofCells::cell(m), ModeCursors::negative()));

        // Clicking the checked box again unchecks it: no mode and no set cursors.
        s.clickBox(2);
        QCOMPARE(s.w->features().correlationRoof.markMode(), MarkMode::None);
        QCOMPARE(s.w->markModeCaptions[1]->fontSize(), appearanceState().fontSize());
        for (int m = 1; m <= 6; ++m)
            QVERIFY(defaultCursor(RoofCells::cell(m)));

        s.clickBox(3);
        // In clearing mode only marked cells take the clearing cursor.
        QVERIFY(sameCursor(s.cell(1, 2), ModeCursors::clear()));
        QVERIFY(defaultCursor(s.cell(2, 3)));
    }

    // Requirement 5 of six has no name.
    void positiveClicksCheckTheNamesUpToTheCell_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("refused");
        QTest::newRow("pair 1-2 comes before any unnamed pair") << 1 << 2 << false;
        // The rows imply that cells are ordered with adjacent pairs before pairs further apart,
        // and that a positive click checks the names of every pair up to the clicked one.
        QTest::newRow("pair 5-6 names the unnamed one") << 5 << 6 << true;
        QTest::newRow("pair 1-3 comes after pair 4-5") << 1 << 3 << true;
    }
    void positiveClicksCheckTheNamesUpToTheCell()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, refused);
        Session s(6);
        s.name({"A", "B", "C", "D", "", "F"});
        s.clickBox(1);
        auto overview = s.openOverview();
        s.click(a, b);
        QCOMPARE(s.f.dialogs->messageTexts(),
                 refused ? QStringList{"Please define Technical Requirements first!"} : QStringList{});
        QCOMPARE(s.cell(a, b)->state(), refused ? CorrelationState::None : CorrelationState::Positive);
        QCOMPARE(s.cell(a, b)->backColor(), refused ? themeColors().background : Colorref(kPositiveCorrelationColor));
        // The title shows the document as modified after the click whether or not it was refused.
        QVERIFY(s.modified());
        // The overview is closed only when the mark is set.
        QCOMPARE(overview.isNull(), !refused);
    }

    // A roof built again for the same count keeps its cells: each click is
    // still answered once.
    void aRoofBuiltAgainAnswersEachClickOnce()
    {
        Session s(4);
        // Built again twice for the same count; a click answered more than once would show extra
        // messages.
        s.f.rebuild(5, 4, 0);
        s.f.rebuild(5, 4, 0);
        s.name({"A", "", "C", "D"});
        s.click(1, 2);
        QCOMPARE(s.f.dialogs->messageTexts(), QStringList{"Please select the left checkbox first!"});
        s.clickBox(1);
        s.click(1, 2);
        // Requirement 2 is unnamed, so pair 1-2 is refused, with one message per click.
        QCOMPARE(s.f.dialogs->messageTexts(),
                 (QStringList{"Please select the left checkbox first!", "Please define Technical Requirements first!"}));
    }

    void clicksByMode()
    {
        Session s(4);
        s.name({"A", "B", "C", "D"});
        s.click(1, 2);
        QCOMPARE(s.f.dialogs->messageTexts(), QStringList{"Please select the left checkbox first!"});
        // The refusal without a mode is shown in the error style and leaves the document
        // unmodified.
        QCOMPARE(s.f.dialogs->shown.back().style, MessageStyle::Error);
        QVERIFY(!s.modified());

        s.clickBox(1);
        s.click(1, 2);
        s.clickBox(2);
        // A negative click on a positive cell makes it negative.
        s.click(1, 2);
        s.click(2, 4);
        QCOMPARE(s.cell(1, 2)->state(), CorrelationState::Negative);
        QCOMPARE(s.cell(2, 4)->backColor(), Colorref(kNegativeCorrelationColor));

        s.clickBox(3);
        auto overview = s.openOverview();
        s.click(1, 3);  // unmarked: nothing changes but the overview closes
        QVERIFY(!overview);
        QCOMPARE(s.cell(1, 3)->state(), CorrelationState::None);
        // Clearing also removes the cell's tip and its cursor.
        s.cell(1, 2)->setTip("tip");
        s.click(1, 2);
        QCOMPARE(s.cell(1, 2)->state(), CorrelationState::None);
        QCOMPARE(s.cell(1, 2)->backColor(), themeColors().background);
        QVERIFY(defaultCursor(s.cell(1, 2)));
        QVERIFY(roofCellTip(s.cell(1, 2)).isEmpty());
        // A pair with an unnamed requirement is not cleared.
        s.label(technicalLabel(4))->setCaption(QString());
        s.click(2, 4);
        QCOMPARE(s.cell(2, 4)->state(), CorrelationState::Negative);
        // Still only the first message: the refused clear shows none.
        QCOMPARE(s.f.dialogs->messageTexts().size(), 1);
    }

    // Marking and clearing repaint the cell: the screen shows its new colour.
    void aMarkedOrClearedCellShowsItsColourOnTheScreen()
    {
        Session s(4);
        s.name({"A", "B", "C", "D"});
        // Waits until the first paint has reached the screen.
        QTRY_COMPARE(shownColor(s.w, s.cell(1, 2)), colorName(themeColors().background));
        // The same cell is marked positive, then negative, then cleared back to the background
        // colour.
        const std::pair<int, Colorref> steps[] = {
            {1, kPositiveCorrelationColor}, {2, kNegativeCorrelationColor}, {3, themeColors().background}};
        for (const auto& [box, color] : steps) {
            s.clickBox(box);
            s.click(1, 2);
            QCOMPARE(s.cell(1, 2)->backColor(), color);
            // Up to a second for the repaint to reach the screen.
            QTRY_COMPARE_WITH_TIMEOUT(shownColor(s.w, s.cell(1, 2)), colorName(color), 1000);
        }
    }

    void rightButtonShowsTheCorrelation()
    {
        Session s(6);
        s.name({"A", "Bee", "C", "D", "Eve", "F"});
        s.cell(2, 5)->setState(CorrelationState::Positive);
        s.cell(1, 2)->setState(CorrelationState::Negative);
        s.label(3)->setTextColor(0x0000FF);  // a weight mark
        // The index of pair 2-5, which the roof reports as shown while the button is held and as 0
        // after release.
        const int m = roofCellIndex(6, 2, 3);

        pressRoofCell(s.cell(2, 5), Qt::RightButton);
        // The tip gives the kind of correlation and the two names, separated by CRLF.
        QCOMPARE(roofCellTip(s.cell(2, 5)), QStringLiteral("[Positive correlation]\r\nBee\r\nEve"));
        QVERIFY(s.highlighted(3, kPositiveCorrelationColor));
        QVERIFY(s.highlighted(6, kPositiveCorrelationColor));
        QVERIFY(s.plain(4));
        QCOMPARE(roofCellSet().shownCorrelationCell(), m);
        releaseRoofCell(s.cell(2, 5), Qt::RightButton);
        QVERIFY(s.plain(3));
        QVERIFY(s.plain(6));
        QVERIFY(roofCellTip(s.cell(2, 5)).isEmpty());
        QCOMPARE(roofCellSet().shownCorrelationCell(), 0);

        pressRoofCell(s.cell(1, 2), Qt::RightButton);
        QCOMPARE(roofCellTip(s.cell(1, 2)), QStringLiteral("[Negative correlation]\r\nA\r\nBee"));
        QVERIFY(s.highlighted(2, kNegativeCorrelationColor));
        // A release over the grid ends the highlight and leaves the tip.
        QTest::mouseRelease(s.w->matrixGrid, Qt::RightButton);
        QVERIFY(s.plain(2));
        QVERIFY(s.plain(3));
        QCOMPARE(roofCellSet().shownCorrelationCell(), 1);

        // An unmarked cell shows nothing.
        pressRoofCell(s.cell(3, 4), Qt::RightButton);
        QVERIFY(roofCellTip(s.cell(3, 4)).isEmpty());
        QVERIFY(s.plain(4));
    }

    // The roof height moves the cells; a cell's hint stays over it.
    void aHintMovesWithItsCell()
    {
        Session s(4);
        RoofCell* c = s.cell(2, 4);
        c->setState(CorrelationState::Positive);
        hoverRoofCell(c);
        const QPoint before = roofCellCentre(c);
        s.w->menu(MenuId::RoofHeightUp)->trigger();
        s.w->menu(MenuId::RoofHeightUp)->trigger();
        // Two steps up of the roof height move the cell's centre.
        QVERIFY(roofCellCentre(c) != before);
        QCOMPARE(roofCellTip(c), QStringLiteral("Right click to view the correlation"));
        // No hint is left at the old point.
        QVERIFY(BalloonTip::of(c->control())->textAt(before).isEmpty());
    }

    void rightClickViewSwitchedOff()
    {
        Session s(4);
        s.name({"A", "B", "C", "D"});
        s.cell(1, 2)->setState(CorrelationState::Positive);
        // The correlation display is on by default.
        QVERIFY(s.w->menu(MenuId::MarkCorrelation)->isChecked());
        hoverRoofCell(s.cell(1, 2));
        QCOMPARE(roofCellTip(s.cell(1, 2)), QStringLiteral("Right click to view the correlation"));

        // Switching off shows no message; hovering gives no hint and a right press only hides the
        // mark line and highlights nothing.
        s.w->menu(MenuId::MarkCorrelation)->trigger();
        QVERIFY(!s.w->menu(MenuId::MarkCorrelation)->isChecked());
        QVERIFY(s.f.dialogs->messageTexts().isEmpty());
        hoverRoofCell(s.cell(1, 2));
        QVERIFY(roofCellTip(s.cell(1, 2)).isEmpty());
        s.w->markLines[1]->show();
        pressRoofCell(s.cell(1, 2), Qt::RightButton);
        QVERIFY(s.w->markLines[1]->isHidden());
        QVERIFY(s.plain(2));
        QCOMPARE(roofCellSet().shownCorrelationCell(), 0);

        // Switching on again shows the hint as an information message.
        s.w->menu(MenuId::MarkCorrelation)->trigger();
        QVERIFY(s.w->menu(MenuId::MarkCorrelation)->isChecked());
        QCOMPARE(s.f.dialogs->messageTexts(), QStringList{"Right click to display the correlation."});
        QCOMPARE(s.f.dialogs->shown.back().style, MessageStyle::Info);
    }
};

QTEST_MAIN(TestRoofMarking)
#include "test_roofmarking.moc"
