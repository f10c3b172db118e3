#include "analysis/CurveCharts.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "appearance/UiFont.h"
#include "appearance/UiLanguage.h"
#include "appearance/UiTexts.h"
#include "platform/BalloonTip.h"
#include "platform/Canvas.h"
#include "platform/LineChart.h"
#include "platform/NumberText.h"
#include "platform/System.h"

namespace CurveCharts {
namespace {

void styleBoth(MainWindow* w, bool zoomed)
{
    const int s = g_uiFontSize;
    const double title = zoomed ? UiFont::kZoomedTitleFactor : UiFont::kDockedTitleFactor;
    const double axis = zoomed ? UiFont::kZoomedAxisFactor : UiFont::kDockedAxisFactor;
    for (LineChart* c : {w->customerChart, w->technicalChart}) {
        if (zoomed) {
            c->raise();
            c->setBorderColor(g_theme.line);
        } else {
            c->lower();
        }
        c->setBorderShown(zoomed);
        c->setTitleFontSize(UiFont::scaledSize(title, s));
        c->setAxisTitleFontSize(UiFont::scaledSize(axis, s));
    }
}

void zoomIn(MainWindow* w, double dockedWidth)
{
    LineChart* cc = w->customerChart;
    LineChart* tc = w->technicalChart;
    styleBoth(w, true);
    const int width = truncToInt(kZoomFactor * dockedWidth);
    const int height = truncToInt(kZoomFactor * g_dockedChartHeight);
    const int left = truncToInt((screenWidth() - width) / 2.0);
    cc->setGeometry(left, truncToInt(screenHeight() / 2.0 - height), std::max(0, width), std::max(0, height));
    tc->setGeometry(left, truncToInt(screenHeight() / 2.0), cc->width(), cc->height());
}

void dock(MainWindow* w, double dockedWidth, bool technical)
{
    LineChart* cc = w->customerChart;
    LineChart* tc = w->technicalChart;
    const Canvas* R = w->roofCanvas;
    styleBoth(w, false);
    cc->setGeometry(R->x() + R->width(), 0, std::max(0, truncToInt(dockedWidth)), std::max(0, g_dockedChartHeight));
    const int half = truncToInt(R->height() / 2.0);
    tc->setGeometry(cc->x(), half, cc->width(), technical ? cc->height() : half);
}

}  // namespace

void install(MainWindow* w)
{
    QObject::connect(w->customerChart, &LineChart::doubleClicked, w, [w] { onDoubleClick(w, false); });
    QObject::connect(w->technicalChart, &LineChart::doubleClicked, w, [w] { onDoubleClick(w, true); });
    QObject::connect(w->customerChart, &LineChart::mouseMoved, w, [w] { onMouseMove(w->customerChart); });
    QObject::connect(w->technicalChart, &LineChart::mouseMoved, w, [w] { onMouseMove(w->technicalChart); });
}

bool isZoomed()
{
    return g_chartsZoomed;
}

void onDoubleClick(MainWindow* w, bool technical)
{
    if (w->isBusy())
        return;
    w->setBusy(true);
    if (technical)
        processEvents();
    const Canvas* R = w->roofCanvas;
    const double dockedWidth = double(g_columnUnit) * currentLayout().gridColumnCount() - R->x() - R->width();
    if (!g_chartsZoomed)
        zoomIn(w, dockedWidth);
    else
        dock(w, dockedWidth, technical);
    g_chartsZoomed = !g_chartsZoomed;
    if (technical) {
        delayWithEvents(100);
        processEvents();
    }
    w->setBusy(false);
}

void onMouseMove(LineChart* chart)
{
    const bool en = UiLanguage::current() == Language::English;
    BalloonTip::of(chart)->setText((g_chartsZoomed ? Texts::zoomOutTip : Texts::zoomInTip).text(en));
}
}  // namespace CurveCharts
