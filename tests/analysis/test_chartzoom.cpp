/*
 * Qt Test cases for zooming the two line charts of the main window by double-clicking either one
 * and docking them again with a second double-click. They check the zoomed size and placement on
 * the fixture's screen, the fonts and borders in both states, the stacking above the sheet, that
 * docking gives back the same pixels, the balloon tip text, and that zoomed charts keep their
 * place through layouts and settings. The helpers send mouse events to the chart's drawing surface
 * and grab the window after queued work has run.
 */
#include "analysis/CurveCharts.h"
#include "app/MainWindow.h"
#include "form/AppearanceState.h"
#include "form/SheetState.h"
#include "platform/BalloonTip.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/LineChart.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QtTest>

namespace {
// The chart's mouse events arrive at the viewport of its inner QGraphicsView, so every synthetic
// event targets it; this assumes the chart holds such a view.
QWidget* surfaceOf(LineChart* c)
{
    return c->findChild<QGraphicsView*>()->viewport();
}

void doubleClick(LineChart* c)
{
    QTest::mouseDClick(surfaceOf(c), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

// A move event sent directly at a point other than the first one makes sure the viewport receives
// an actual movement, which is what shows the tip.
void moveOver(LineChart* c)
{
    QTest::mouseMove(surfaceOf(c), QPoint(25, 25));
    QMouseEvent move(QEvent::MouseMove, QPointF(26, 26), surfaceOf(c)->mapToGlobal(QPointF(26, 26)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surfaceOf(c), &move);
}

// A snapshot of both charts' geometry and the customer chart's fonts and border, compared before
// and after a zoom.
struct Charts {
    QRect customer, technical;
    int title, axis;
    bool border;
};

// The main window as drawn, once every pending refresh has run.
QImage drawn(MainWindow* w)
{
    // Several passes, so refreshes queued by earlier refreshes also run before the window is
    // rendered again.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return w->grab().toImage();
}

int differingPixels(const QImage& a, const QImage& b)
{
    // -1 when the sizes differ, which fails both the "> 0" and the "== 0" checks of the callers.
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

Charts chartsOf(MainWindow* w)
{
    return {w->customerChart->geometry(), w->technicalChart->geometry(), w->customerChart->titleFontSize(),
            w->customerChart->axisTitleFontSize(), w->customerChart->isBorderShown()};
}
}  // namespace

class TestChartZoom : public QObject {
    Q_OBJECT
private slots:
    void zoomAndDockBack_data()
    {
        QTest::addColumn<bool>("technical");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("zoomedTitle");
        QTest::addColumn<int>("zoomedAxis");
        QTest::addColumn<int>("dockedTitle");
        QTest::addColumn<int>("dockedAxis");
        // preset 2 picks the default font size, any other value the larger one; each row gives the
        // expected title and axis title sizes zoomed and docked.
        QTest::newRow("customer chart, 8 pt") << false << 2 << 14 << 12 << 7 << 6;
        QTest::newRow("technical chart, 9 pt") << true << 3 << 16 << 14 << 8 << 6;
    }

    void zoomAndDockBack()
    {
        QFETCH(bool, technical);
        QFETCH(int, preset);
        QFETCH(int, zoomedTitle);
        QFETCH(int, zoomedAxis);
        QFETCH(int, dockedTitle);
        QFETCH(int, dockedAxis);
        MainWindowFixture f;
        MainWindow* w = f.start();
        w->menu(preset == 2 ? MenuId::FontDefault : MenuId::FontLarger)->trigger();
        const Charts docked = chartsOf(w);
        QVERIFY(!docked.border);
        LineChart* clicked = technical ? w->technicalChart : w->customerChart;
        const Canvas* R = w->roofCanvas;
        // D is the distance from the roof canvas's right edge to 35 column units; the zoomed width
        // is 3.5 times it, truncated by int().
        const int D = sheetState().columnUnit() * 35 - R->x() - R->width();

        QElapsedTimer t;
        t.start();
        doubleClick(clicked);
        // Only the technical row requires the double-click to take at least 100 ms.
        if (technical)
            QVERIFY(t.elapsed() >= 100);
        QVERIFY(CurveCharts::isZoomed());
        QVERIFY(!w->isBusy());
        const QRect c = w->customerChart->geometry(), k = w->technicalChart->geometry();
        QCOMPARE(c.width(), int(3.5 * D));
        QCOMPARE(c.height(), int(3.5 * sheetState().dockedChartHeight()));
        // One above the other, meeting at the screen's middle line and centred across it.
        QCOMPARE(c.y() + c.height(), 540);
        QCOMPARE(k.y(), 540);
        QCOMPARE(k.size(), c.size());
        QCOMPARE(k.x(), c.x());
        QCOMPARE(c.x(), (1920 - c.width()) / 2);
        for (LineChart* chart : {w->customerChart, w->technicalChart}) {
            QCOMPARE(chart->titleFontSize(), zoomedTitle);
            QCOMPARE(chart->axisTitleFontSize(), zoomedAxis);
            QVERIFY(chart->isBorderShown());
            QCOMPARE(chart->borderColor(), themeColors().line);
        }
        // Stacked above the sheet.
        const auto children = w->client->children();
        // A later child is painted above an earlier one, so a higher index than the grid's means
        // the chart lies over the sheet.
        QVERIFY(children.indexOf(static_cast<QObject*>(w->customerChart)) > children.indexOf(static_cast<QObject*>(w->matrixGrid)));

        doubleClick(clicked);
        QVERIFY(!CurveCharts::isZoomed());
        const Charts back = chartsOf(w);
        QCOMPARE(back.customer, docked.customer);
        QCOMPARE(back.technical, docked.technical);
        QCOMPARE(back.title, dockedTitle);
        QCOMPARE(back.axis, dockedAxis);
        QVERIFY(!back.border);
    }

    // Zooming and docking again leaves the window as it was, the stacking of
    // the charts among the sheet's lines included.
    void dockingGivesBackTheSameWindow_data()
    {
        QTest::addColumn<bool>("technical");
        QTest::addColumn<bool>("english");
        QTest::newRow("customer chart, Chinese") << false << false;
        QTest::newRow("technical chart, English") << true << true;
    }

    void dockingGivesBackTheSameWindow()
    {
        QFETCH(bool, technical);
        QFETCH(bool, english);
        MainWindowFixture f;
        // Set before start so the window is built in that language.
        f.setSetting("Lan", english ? "EN" : "CN");
        MainWindow* w = f.start();
        w->show();
        // The status clock is empty until its first tick, which may come at
        // any point of a slow run; with the fixed time every tick shows the same.
        QVERIFY(QMetaObject::invokeMethod(w->clockTimer, "timeout"));
        const QImage before = drawn(w);
        LineChart* clicked = technical ? w->technicalChart : w->customerChart;
        doubleClick(clicked);
        QVERIFY(CurveCharts::isZoomed());
        // "> 0" also rules out the -1 of a size mismatch.
        QVERIFY(differingPixels(before, drawn(w)) > 0);
        doubleClick(clicked);
        QCOMPARE(differingPixels(before, drawn(w)), 0);
        // A second round trip as well.
        doubleClick(w->customerChart);
        doubleClick(w->technicalChart);
        QCOMPARE(differingPixels(before, drawn(w)), 0);
    }

    void tipFollowsTheState()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        for (LineChart* c : {w->customerChart, w->technicalChart}) {
            moveOver(c);
            QCOMPARE(BalloonTip::of(c)->wholeText(), QStringLiteral("double click to zoom in..."));
        }
        doubleClick(w->customerChart);
        moveOver(w->technicalChart);
        QCOMPARE(BalloonTip::of(w->technicalChart)->wholeText(), QStringLiteral("double click to zoom out..."));
        w->menu(MenuId::LanguageChinese)->trigger();
        moveOver(w->customerChart);
        QCOMPARE(BalloonTip::of(w->customerChart)->wholeText(), QStringLiteral("双击缩小..."));
    }

    void zoomedChartsSurviveLayoutsFontsAndHeights()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        doubleClick(w->customerChart);
        const Charts zoomed = chartsOf(w);
        // A new 6 x 7 layout with one competitor, then a larger font, a higher roof and the charts
        // hidden and shown again.
        f.rebuild(6, 7, 1);
        w->menu(MenuId::FontLargest)->trigger();
        w->menu(MenuId::RoofHeightUp)->trigger();
        w->menu(MenuId::ShowCharts)->trigger();
        w->menu(MenuId::ShowCharts)->trigger();
        const Charts after = chartsOf(w);
        QCOMPARE(after.customer, zoomed.customer);
        QCOMPARE(after.technical, zoomed.technical);
        QCOMPARE(after.title, zoomed.title);
        // The docked height after these changes, used for the docked geometry below.
        QCOMPARE(sheetState().dockedChartHeight(), 85);
        // Docking takes the new sheet's place and the new size's fonts.
        doubleClick(w->technicalChart);
        // Docked again: from the roof canvas's right edge at the top of the client, as wide as the
        // gap up to 21 column units, 85 pixels high.
        QCOMPARE(w->customerChart->geometry(), QRect(w->roofCanvas->x() + w->roofCanvas->width(), 0,
                                                     sheetState().columnUnit() * 21 - w->roofCanvas->x() - w->roofCanvas->width(),
                                                     85));
        QCOMPARE(w->customerChart->titleFontSize(), 11);
    }

    void zoomedAtTheTopOfTheScreenStillDocks()
    {
        // 3.5 x 80 = 280 = half of a 560 pixel screen: the zoomed customer chart has top 0.
        MainWindowFixture f(1920, 560);
        MainWindow* w = f.start();
        const QRect docked = w->customerChart->geometry();
        doubleClick(w->customerChart);
        QCOMPARE(w->customerChart->y(), 0);
        QVERIFY(CurveCharts::isZoomed());
        // A layout meanwhile leaves the zoomed charts alone.
        f.rebuild(15, 20, 0);
        // Still 3.5 x 80, the zoomed height from before the layout.
        QCOMPARE(w->customerChart->height(), 280);
        doubleClick(w->customerChart);
        QVERIFY(!CurveCharts::isZoomed());
        QCOMPARE(w->customerChart->geometry(), docked);
    }
};

QTEST_MAIN(TestChartZoom)
#include "test_chartzoom.moc"
