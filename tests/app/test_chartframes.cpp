#include "analysis/CompareWindow.h"
#include "app/MainWindow.h"
#include "documents/FileCommands.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "matrix/Recalculation.h"
#include "platform/BarChart.h"
#include "platform/Grid.h"
#include "platform/LineChart.h"
#include "platform/WindowCapture.h"
#include "support/MainWindowFixture.h"
#include "support/SheetBuilder.h"
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <optional>

namespace {

// The frames each window paints while it is kept, and the frames of its
// window in which each widget drew (counted from 1), a chart's surface
// counted as the chart. An update of the window that paints nothing (an X
// server may expose a new window twice) is no frame.
class FrameLog : public QObject {
public:
    FrameLog() { qApp->installEventFilter(this); }
    ~FrameLog() override { qApp->removeEventFilter(this); }

    // Runs what is queued until two turns in a row paint nothing.
    void settle()
    {
        for (int quiet = 0, turn = 0; quiet < 2 && turn < 100; ++turn) {
            const int before = m_updates;
            QApplication::processEvents();
            quiet = m_updates == before ? quiet + 1 : 0;
        }
    }

    // What is painted from here on is counted.
    void restart()
    {
        frames.clear();
        drawnIn.clear();
        m_updating.clear();
    }

    QHash<const QWidget*, int> frames;
    QHash<const QWidget*, QList<int>> drawnIn;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::UpdateRequest) {
            m_updating.insert(w->window());
            ++m_updates;
        } else if (e->type() == QEvent::Paint) {
            const QWidget* window = w->window();
            if (m_updating.remove(window))
                ++frames[window];
            const bool surface = qobject_cast<QChartView*>(w->parentWidget());
            drawnIn[surface ? w->parentWidget()->parentWidget() : w] << frames.value(window);
        }
        return false;
    }

private:
    // The windows whose update has painted nothing yet.
    QSet<const QWidget*> m_updating;
    int m_updates = 0;
};

// The window's pixels show each chart as it stands: a chart whose drawing
// changed without a repaint differs from a fresh rendering of it.
void verifyShownAsTheyStand(QWidget* window, const QList<QWidget*>& charts)
{
    const QImage shown = captureWindow(window).convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shown.isNull());
    for (const QWidget* c : charts) {
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        QVERIFY2(shown.copy(r) == fresh.copy(r), qPrintable(QStringLiteral("the chart at %1,%2").arg(r.x()).arg(r.y())));
    }
}

// Each chart drew once, in the last frame its window painted, which also
// painted what the command changed beside it.
void verifyDrawnOnceAtTheEnd(const FrameLog& log, const QList<QWidget*>& charts, const QWidget* beside)
{
    const int last = log.frames.value(beside->window());
    QVERIFY(last > 0);
    QVERIFY(log.drawnIn.value(beside).contains(last));
    for (const QWidget* c : charts)
        QCOMPARE(log.drawnIn.value(c), QList<int>{last});
}

// A full document with two competitors, saved to path.
void fullDocument(MainWindowFixture& f, const QString& path)
{
    Grid* g = f.window->matrixGrid;
    fillValidMatrix(currentLayout(), [g](int r, int c, const QString& text) { g->setCellText(r, c, text); });
    features().recalculation.recalculate();
    documentPaths().setCurrent(path);
    QVERIFY(features().fileCommands.onSaveCommand());
}

}  // namespace

// A command's chart changes land in the frame that paints the rest of the
// window: the charts lay out and draw at once, never a frame after.
class TestChartFrames : public QObject {
    Q_OBJECT
private slots:
    void theLineChartsDrawInTheCommandsLastFrame_data()
    {
        // A menu command, or none for a typed competitor rating.
        QTest::addColumn<std::optional<MenuId>>("command");
        QTest::addColumn<bool>("oneFrame");
        // The charts the command changes; the others are not drawn again.
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("technical");
        QTest::newRow("English") << std::optional(MenuId::LanguageEnglish) << true << true << true;
        QTest::newRow("Blue theme") << std::optional(MenuId::ThemeBlue) << true << true << true;
        QTest::newRow("Larger font") << std::optional(MenuId::FontLarger) << true << true << true;
        // The edit shows the busy bar before it recalculates.
        QTest::newRow("rating typed") << std::optional<MenuId>() << false << true << false;
    }

    void theLineChartsDrawInTheCommandsLastFrame()
    {
        QFETCH(std::optional<MenuId>, command);
        QFETCH(bool, oneFrame);
        QFETCH(bool, customer);
        QFETCH(bool, technical);
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The clock's tick paints a frame of its own, which on a loaded
        // machine falls among the command's.
        w->clockTimer->stop();
        fullDocument(f, f.dir() + "/full.zmt");
        const QList<QWidget*> charts{w->customerChart, w->technicalChart};
        {
            FrameLog log;
            log.settle();
            log.restart();
            if (command)
                w->menu(*command)->trigger();
            else
                f.typeInto(currentLayout().customerRow(1), currentLayout().competitorRatingColumn(1), "5");
            log.settle();
            if (oneFrame)
                QCOMPARE(log.frames.value(w), 1);
            QList<QWidget*> changed;
            if (customer)
                changed << w->customerChart;
            if (technical)
                changed << w->technicalChart;
            verifyDrawnOnceAtTheEnd(log, changed, w->matrixGrid);
            if (!technical)
                QVERIFY(log.drawnIn.value(w->technicalChart).isEmpty());
        }
        verifyShownAsTheyStand(w, charts);
    }

    // The comparison window's opening, the other file's figures and an
    // option each paint the window once, both bar charts with it.
    void theComparisonChartsDrawInOneFrame()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/full.zmt";
        fullDocument(f, path);
        ComparisonWindow* c = nullptr;
        QList<QWidget*> charts;
        const QWidget* beside = nullptr;
        for (int step = 0; step < 3; ++step) {
            FrameLog log;
            log.settle();
            log.restart();
            if (step == 0) {
                w->menu(MenuId::Compare)->trigger();
                c = CompareWindow::window();
                QVERIFY(c);
                charts = {c->customerCompareChart, c->technicalCompareChart};
                beside = c->openOtherButton;
            } else if (step == 1) {
                f.dialogs->fileAnswers.push_back(path);
                c->openOtherButton->click();
                QCOMPARE(c->customerCompareChart->valueAt(1, 2), c->customerCompareChart->valueAt(0, 2));
                beside = c->otherFileLabel;
            } else {
                c->optionBoxes[1]->click();
                QVERIFY(!c->customerCompareChart->valueLabelsVisible());
                beside = c->optionBoxes[1];
            }
            log.settle();
            QCOMPARE(log.frames.value(c), 1);
            verifyDrawnOnceAtTheEnd(log, charts, beside);
        }
        verifyShownAsTheyStand(c, charts);
    }
};

QTEST_MAIN(TestChartFrames)
#include "test_chartframes.moc"
