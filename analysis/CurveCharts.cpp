#include "analysis/CurveCharts.h"
#include "appearance/UiFont.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "platform/BalloonTip.h"
#include "platform/Canvas.h"
#include "platform/LineChart.h"
#include "platform/System.h"
#include <QPointer>

namespace CurveCharts {
namespace {

// The sibling each docked chart stood under before the zoom raised it.
// Docking puts it back there: lowered beneath everything, the charts would
// lie under the roof frame's top line, which then runs across them.
QPointer<QWidget> g_dockedUnder[2];

QWidget* siblingAbove(const QWidget* w)
{
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (above && !above->isWindow())
            return above;
    }
    return nullptr;
}

void styleBoth(MainForm* w, bool zoomed)
{
    const int s = appearanceState().fontSize();
    const double title = zoomed ? UiFont::kZoomedTitleFactor : UiFont::kDockedTitleFactor;
    const double axis = zoomed ? UiFont::kZoomedAxisFactor : UiFont::kDockedAxisFactor;
    LineChart* charts[2] = {w->customerChart, w->technicalChart};
    if (zoomed) {
        for (int i = 0; i < 2; ++i)
            g_dockedUnder[i] = siblingAbove(charts[i]);
        for (LineChart* c : charts)
            c->raise();
    } else {
        // In the reverse order of raising, so that a chart that stood under
        // the other finds it already back in place.
        for (int i = 1; i >= 0; --i) {
            if (g_dockedUnder[i])
                charts[i]->stackUnder(g_dockedUnder[i]);
            else
                charts[i]->raise();
        }
    }
    for (LineChart* c : charts) {
        if (zoomed)
            c->setBorderColor(themeColors().line);
        c->setBorderShown(zoomed);
        c->setTitleFontSize(UiFont::scaledSize(title, s));
        c->setAxisTitleFontSize(UiFont::scaledSize(axis, s));
    }
}

void zoomIn(MainForm* w, double dockedWidth)
{
    LineChart* cc = w->customerChart;
    LineChart* tc = w->technicalChart;
    styleBoth(w, true);
    const int width = truncToInt(kZoomFactor * dockedWidth);
    const int height = truncToInt(kZoomFactor * sheetState().dockedChartHeight());
    const int left = truncToInt((screenWidth() - width) / 2.0);
    cc->setGeometry(left, truncToInt(screenHeight() / 2.0 - height), std::max(0, width), std::max(0, height));
    tc->setGeometry(left, truncToInt(screenHeight() / 2.0), cc->width(), cc->height());
}

void dock(MainForm* w, double dockedWidth, bool technical)
{
    LineChart* cc = w->customerChart;
    LineChart* tc = w->technicalChart;
    const Canvas* R = w->roofCanvas;
    styleBoth(w, false);
    cc->setGeometry(R->x() + R->width(), 0, std::max(0, truncToInt(dockedWidth)), std::max(0, sheetState().dockedChartHeight()));
    const int half = truncToInt(R->height() / 2.0);
    tc->setGeometry(cc->x(), half, cc->width(), technical ? cc->height() : half);
}

}  // namespace

void install(MainForm* w)
{
    QObject::connect(w->customerChart, &LineChart::doubleClicked, w->mainWindow, [w] { onDoubleClick(w, false); });
    QObject::connect(w->technicalChart, &LineChart::doubleClicked, w->mainWindow, [w] { onDoubleClick(w, true); });
    QObject::connect(w->customerChart, &LineChart::mouseMoved, w->mainWindow, [w] { onMouseMove(w->customerChart); });
    QObject::connect(w->technicalChart, &LineChart::mouseMoved, w->mainWindow, [w] { onMouseMove(w->technicalChart); });
}

bool isZoomed()
{
    return sheetState().chartsZoomed();
}

void onDoubleClick(MainForm* w, bool technical)
{
    if (w->isBusy())
        return;
    w->setBusy(true);
    if (technical)
        processEvents();
    const Canvas* R = w->roofCanvas;
    const double dockedWidth = double(sheetState().columnUnit()) * currentLayout().gridColumnCount() - R->x() - R->width();
    if (!sheetState().chartsZoomed())
        zoomIn(w, dockedWidth);
    else
        dock(w, dockedWidth, technical);
    sheetState().setChartsZoomed(!sheetState().chartsZoomed());
    if (technical) {
        delayWithEvents(100);
        processEvents();
    }
    w->setBusy(false);
}

void onMouseMove(LineChart* chart)
{
    const Language language = languageState().current();
    BalloonTip::of(chart)->setText((sheetState().chartsZoomed() ? Texts::zoomOutTip : Texts::zoomInTip).text(language));
}
}  // namespace CurveCharts
