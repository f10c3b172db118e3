/*
 * Switches the customer and technical line charts together between a docked place beside the roof
 * canvas and a zoomed place in the middle of the screen. A double click on either chart runs
 * onDoubleClick, which holds the form busy, works out the docked width, calls zoomIn or dock, then
 * flips the zoomed flag kept in the sheet state. Both paths first go through styleBoth, which
 * saves or restores the charts' stacking and sets their borders and font sizes. Mouse moves only
 * read that flag to choose the balloon tip.
 */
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

namespace {

// Children later in the parent's list stack higher, so the first non-window widget after w is the
// one lying directly over it; null when w is topmost. w must have a parent widget.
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

}  // namespace

CurveCharts::CurveCharts(LineChart& customerChart, LineChart& technicalChart, const Canvas& roofCanvas, MainForm& form)
    : m_customerChart(customerChart), m_technicalChart(technicalChart), m_roofCanvas(roofCanvas), m_form(form)
{
}

void CurveCharts::styleBoth(bool zoomed)
{
    const int s = appearanceState().fontSize();
    const double title = zoomed ? UiFont::kZoomedTitleFactor : UiFont::kDockedTitleFactor;
    const double axis = zoomed ? UiFont::kZoomedAxisFactor : UiFont::kDockedAxisFactor;
    LineChart* charts[2] = {&m_customerChart, &m_technicalChart};
    // The widgets above are read before either raise, since raising moves a chart to the end of
    // the child list; the technical chart, raised last, ends on top.
    if (zoomed) {
        for (int i = 0; i < 2; ++i)
            m_dockedUnder[i] = siblingAbove(charts[i]);
        for (LineChart* c : charts)
            c->raise();
    } else {
        // In the reverse order of raising, so that a chart that stood under
        // the other finds it already back in place.
        for (int i = 1; i >= 0; --i) {
            // A null entry leaves the chart raised instead. That happens when the chart was
            // topmost or when its sibling has since been destroyed.
            if (m_dockedUnder[i])
                charts[i]->stackUnder(m_dockedUnder[i]);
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

void CurveCharts::zoomIn(double dockedWidth)
{
    LineChart* cc = &m_customerChart;
    LineChart* tc = &m_technicalChart;
    styleBoth(true);
    // With dockedWidth 200 and a docked height of 150, the zoomed size is 700 by 525. The customer
    // chart's bottom then meets the screen's middle line and the technical chart starts there,
    // both centred horizontally.
    const int width = truncToInt(kZoomFactor * dockedWidth);
    const int height = truncToInt(kZoomFactor * sheetState().dockedChartHeight());
    const int left = truncToInt((screenWidth() - width) / 2.0);
    cc->setGeometry(left, truncToInt(screenHeight() / 2.0 - height), std::max(0, width), std::max(0, height));
    tc->setGeometry(left, truncToInt(screenHeight() / 2.0), cc->width(), cc->height());
}

void CurveCharts::dock(double dockedWidth, bool technical)
{
    LineChart* cc = &m_customerChart;
    LineChart* tc = &m_technicalChart;
    const Canvas* R = &m_roofCanvas;
    styleBoth(false);
    cc->setGeometry(R->x() + R->width(), 0, std::max(0, truncToInt(dockedWidth)), std::max(0, sheetState().dockedChartHeight()));
    // The technical chart starts halfway down the roof. It takes the customer chart's full height
    // when the technical chart was double-clicked, otherwise half the roof height.
    const int half = truncToInt(R->height() / 2.0);
    tc->setGeometry(cc->x(), half, cc->width(), technical ? cc->height() : half);
}

void CurveCharts::install()
{
    QObject::connect(&m_customerChart, &LineChart::doubleClicked, this, [this] { onDoubleClick(false); });
    QObject::connect(&m_technicalChart, &LineChart::doubleClicked, this, [this] { onDoubleClick(true); });
    QObject::connect(&m_customerChart, &LineChart::mouseMoved, this, [this] { onMouseMove(&m_customerChart); });
    QObject::connect(&m_technicalChart, &LineChart::mouseMoved, this, [this] { onMouseMove(&m_technicalChart); });
}

bool CurveCharts::isZoomed()
{
    return sheetState().chartsZoomed();
}

void CurveCharts::onDoubleClick(bool technical)
{
    // A double click that arrives while the form is busy is dropped, including one handled during
    // the event processing below.
    if (m_form.isBusy())
        return;
    m_form.setBusy(true);
    if (technical)
        processEvents();
    const Canvas* R = &m_roofCanvas;
    // This is the space from the roof's right edge to the grid's full width: a column unit of 40
    // and 20 columns, with the roof spanning 0 to 300, give 500.
    const double dockedWidth = double(sheetState().columnUnit()) * currentLayout().gridColumnCount() - R->x() - R->width();
    if (!sheetState().chartsZoomed())
        zoomIn(dockedWidth);
    else
        dock(dockedWidth, technical);
    sheetState().setChartsZoomed(!sheetState().chartsZoomed());
    if (technical) {
        delayWithEvents(100);
        processEvents();
    }
    m_form.setBusy(false);
}

void CurveCharts::onMouseMove(LineChart* chart)
{
    const Language language = languageState().current();
    BalloonTip::of(chart)->setText((sheetState().chartsZoomed() ? Texts::zoomOutTip : Texts::zoomInTip).text(language));
}
