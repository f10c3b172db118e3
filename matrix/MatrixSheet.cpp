#include "matrix/MatrixSheet.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "appearance/UiFont.h"
#include "appearance/UiLanguage.h"
#include "appearance/UiTexts.h"
#include "documents/QuickInputDialog.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/MatrixLayout.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "platform/System.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace MatrixSheet {
namespace {
constexpr int kGridLeft = 1;
constexpr int kStatusBarHeight = 22;

MainWindow* mw()
{
    return MainWindow::instance();
}

int gridTop()
{
    return mw()->matrixGrid->y();
}

void setTop(QWidget* w, double top)
{
    w->move(w->x(), truncToInt(top));
}

void setLeft(QWidget* w, double left)
{
    w->move(truncToInt(left), w->y());
}

void setHeight(QWidget* w, double h)
{
    w->resize(w->width(), std::max(0, truncToInt(h)));
}

void setWidth(QWidget* w, double width)
{
    w->resize(std::max(0, truncToInt(width)), w->height());
}
}  // namespace

int gridHeightFor(int roofHeight)
{
    return screenHeight() - roofHeight - systemMetric(SM_CYCAPTION) - systemMetric(SM_CYFRAME) - kStatusBarHeight - 15;
}

void applyGridHeightRule()
{
    Grid* g = mw()->matrixGrid;
    const int top = mw()->roofCanvas->height();
    g->setGeometry(g->x(), top, g->width(), std::max(0, gridHeightFor(top)));
}

void setMarkLineFixedSizes()
{
    MainWindow* w = mw();
    const int unit = g_columnUnit, row = g_rowHeight, top = gridTop();
    auto& L = w->markLines;
    L[1]->setGeometry(1, L[1]->y(), 35 * unit - 1, 1);
    L[2]->setGeometry(1, L[2]->y(), 35 * unit - 1, 1);
    L[5]->setGeometry(2, L[5]->y(), 1, row + 1);
    L[6]->setGeometry(35 * unit, L[6]->y(), 1, row + 1);
    L[3]->setGeometry(L[3]->x(), top + 1, 1, 28 * row - 1);
    L[4]->setGeometry(L[4]->x(), top + 1, 1, 28 * row - 1);
    L[7]->setGeometry(L[7]->x(), top + 1, unit + 1, 1);
    L[8]->setGeometry(L[8]->x(), top + 28 * row, unit + 1, 1);
}

void placeCornerCanvas(bool startup)
{
    MainWindow* w = mw();
    Canvas* c = w->cornerCanvas;
    const double row = g_rowHeight, unit = g_columnUnit;
    if (startup) {
        c->move(kGridLeft + 1, c->y());
        setWidth(c, 6 * unit - 2);
    }
    setTop(c, gridTop() + row + 1);
    setHeight(c, 6 * row - 2);
    const double W = c->width(), Hc = c->height();
    c->setPenColor(g_theme.line);
    drawCornerDiagonals();
    Label* t = w->technicalCornerCaption;
    Label* u = w->customerCornerCaption;
    Label* r = w->correlationCornerCaption;
    if (startup) {
        setWidth(t, 0.45 * W - 1);
        setLeft(t, W - t->width() + 1);
        setHeight(t, Hc / 4 - 1);
        setLeft(u, 1);
        setWidth(u, 0.45 * W - 1);
        setHeight(u, Hc / 4 - 1);
        setLeft(r, 0.6 * W);
        setWidth(r, 0.35 * W - 1);
        setHeight(r, Hc / 5 - 1);
    }
    setTop(t, 1);
    setTop(u, Hc - u->height() - 1);
    setTop(r, 0.6 * Hc + 1);
}

void drawCornerDiagonals()
{
    Canvas* c = mw()->cornerCanvas;
    const double W = c->width(), Hc = c->height();
    c->clear();
    c->drawLine(0, 0, truncToInt(W), truncToInt(0.6 * Hc));
    c->drawLine(0, 0, truncToInt(0.6 * W), truncToInt(Hc));
}

void placeRoofFrameLines()
{
    MainWindow* w = mw();
    const int H = g_roofHeight;
    w->roofFrameLines[1]->setGeometry(0, 0, 1, H);
    w->roofFrameLines[2]->setGeometry(w->matrixGrid->width(), 0, 1, H);
    for (ShapeBox* b : w->roofFrameLines)
        b->setLineColor(g_theme.line);
}

void placeMarkModeLegend()
{
    MainWindow* w = mw();
    const double h = w->markModeIcons[0]->height();
    const double T = w->toolbar->height();
    const double g = (g_roofHeight - T - 3 * h) / 4;
    double top = T + g;
    for (int i = 0; i < 3; ++i) {
        const int t = truncToInt(top);
        setTop(w->markModeIcons[i], t);
        setTop(w->markModeCaptions[i], t);
        setTop(w->markModeBoxes[i], t - 2);
        top = t + h + g;
    }
}

void placeGridFrameLines()
{
    MainWindow* w = mw();
    const int top = gridTop();
    w->gridFrameLines[0]->setGeometry(kGridLeft, top, 35 * g_columnUnit, 1);
    w->gridFrameLines[1]->setGeometry(kGridLeft, top, 1, 28 * g_rowHeight);
    for (ShapeBox* b : w->gridFrameLines)
        b->setLineColor(g_theme.line);
}

int headerLabelLeft(int n)
{
    return kGridLeft + g_columnUnit * currentLayout().headerLabelColumn(n);
}

void placeHeaderLabels()
{
    MainWindow* w = mw();
    for (int n = 1; n <= 29; ++n) {
        Label* l = w->headerLabels[n];
        l->setGeometry(l->x(), gridTop() + g_rowHeight + 1, l->width(), std::max(0, 6 * g_rowHeight - 1));
    }
}

void placeHeaderLabelsAtStartup()
{
    MainWindow* w = mw();
    for (int n = 1; n <= 29; ++n) {
        Label* l = w->headerLabels[n];
        l->setGeometry(l->x(), gridTop() + g_rowHeight + 1, std::max(0, g_columnUnit - 1),
                       std::max(0, 6 * g_rowHeight - 1));
        l->setCaption(QString());
    }
    w->headerLabels[1]->move(kGridLeft + 6 * g_columnUnit, w->headerLabels[1]->y());
    for (int n = 30; n <= 31; ++n)
        setWidth(w->headerLabels[n], g_columnUnit / 2.0 - 1);
}

void placeStatusArea()
{
    MainWindow* w = mw();
    const int top = gridTop() + w->matrixGrid->height() + 2;
    w->statusBar->setGeometry(0, top, screenWidth(), kStatusBarHeight);
    const int widths[4] = {205, 300, screenWidth() - 625, 120};
    int left = kGridLeft;
    for (int i = 0; i < 4; ++i) {
        w->statusMirrorLabels[i]->setGeometry(left, top, std::max(0, widths[i]), kStatusBarHeight - 2);
        w->statusMirrorLabels[i]->raise();
        left += widths[i];
    }
    const int first = w->statusMirrorLabels[0]->x();
    w->busyBar->setGeometry(first + 1, top + 2, 20, kStatusBarHeight - 6);
    w->loadingLabel->setGeometry(first + 1, top + 2, 200, kStatusBarHeight - 6);
}

void placeEvaluationCaptionLabels()
{
    MainWindow* w = mw();
    const MatrixLayout m = currentLayout();
    const double unit = g_columnUnit, row = g_rowHeight;
    const double top = gridTop() + row * (m.nC + 9) + 2;
    const double height = m.K == 0 ? 4 * row - 5 : 3 * row - 2;
    Label* a = w->headerLabels[30];
    Label* b = w->headerLabels[31];
    a->setGeometry(truncToInt(kGridLeft + (m.nT + 8) * unit), truncToInt(top), a->width(), std::max(0, truncToInt(height)));
    b->setGeometry(truncToInt(kGridLeft + (m.nT + 8.5) * unit - 1), truncToInt(top), b->width(),
                   std::max(0, truncToInt(height)));
}

void placeRoofCanvas()
{
    MainWindow* w = mw();
    Canvas* c = w->roofCanvas;
    c->setGeometry(kGridLeft + 7 * g_columnUnit, 0, std::max(0, g_technicalCount * g_columnUnit), g_roofHeight);
    c->setBackColor(g_theme.background);
    c->setPenColor(g_theme.line);
}

void drawRoofLattice()
{
    Canvas* c = mw()->roofCanvas;
    const double W = c->width(), H = c->height();
    const int nT = g_technicalCount;
    if (nT <= 0)
        return;
    for (int f = 1; f <= nT; ++f) {
        c->drawLine(truncToInt((f - 1) * W / nT - 1), truncToInt(H), truncToInt(W / 2 + (f - 1) * W / nT / 2 + 1),
                    truncToInt((f - 1) * H / nT));
        c->drawLine(truncToInt((nT + 1 - f) * W / nT), truncToInt(H), truncToInt(W / 2 - (f - 1) * W / nT / 2 - 1),
                    truncToInt((f - 1) * H / nT));
    }
}

void placeRoofCell(Label* cell, int a, int d)
{
    Canvas* c = mw()->roofCanvas;
    const double W = c->width(), H = c->height();
    const int nT = g_technicalCount;
    const double x = (a + (d - 1) / 2.0) * W / nT;
    const double y = double(nT - d) * H / nT;
    Label* t = mw()->roofCellTemplate;
    cell->move(truncToInt(x - t->width() / 2.0), truncToInt(y - t->height() / 2.0));
}

bool chartsDocked()
{
    return !g_chartsZoomed;
}

void placeDockedCharts()
{
    MainWindow* w = mw();
    Canvas* roof = w->roofCanvas;
    const int left = roof->x() + roof->width();
    const int width = g_columnUnit * currentLayout().gridColumnCount() - roof->x() - roof->width();
    const int h = truncToInt(g_roofHeight / 2.0);
    w->customerChart->setGeometry(left, 0, std::max(0, width), std::max(0, h));
    w->technicalChart->setGeometry(left, h, std::max(0, width), std::max(0, h));
    w->descriptionBox->move(left, w->descriptionBox->y());
    g_dockedChartHeight = w->customerChart->height();
}

void moveRoofCells()
{
    const int nT = g_technicalCount;
    const int built = g_roofBuiltForCount == nT ? roofCellCount(nT) : 0;
    int m = 0;
    for (int d = 1; d <= nT - 1; ++d) {
        for (int a = 1; a <= nT - d; ++a) {
            ++m;
            Label* cell = m <= built && m < g_roofCells.size() ? g_roofCells[m].data() : nullptr;
            if (!cell)
                continue;
            cell->setTag(99 + m);
            placeRoofCell(cell, a, d);
        }
    }
}

void relayout()
{
    MainWindow* w = mw();
    if (!w)
        return;
    const MatrixLayout m = currentLayout();
    Grid* g = w->matrixGrid;
    hideMarkLines();
    setHeight(w->roofCanvas, g_roofHeight);
    applyGridHeightRule();
    g_maxRowHeight = floorToInt(double(g->height()) / std::max(1, m.gridRowCount()));
    g->setRowHeight(-1, g_rowHeight);
    processEvents();

    Label* corner[3] = {w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption};
    for (Label* l : corner)
        l->hide();
    placeCornerCanvas(false);
    placeRoofFrameLines();
    placeMarkModeLegend();
    placeGridFrameLines();
    placeHeaderLabels();
    setLeft(w->headerLabels[kImportanceLabel], headerLabelLeft(kImportanceLabel));
    for (int n = 2; n <= m.nT + 1; ++n)
        setLeft(w->headerLabels[n], headerLabelLeft(n));
    for (int n = kCompetitorALabel; n <= 24 - m.K; ++n)
        setLeft(w->headerLabels[n], headerLabelLeft(n));
    for (int n = kCustomerTargetLabel; n <= kRelativeWeightLabel; ++n)
        setLeft(w->headerLabels[n], headerLabelLeft(n));
    g_dockedChartHeight = truncToInt(g_roofHeight / 2.0);
    placeRoofCanvas();
    if (chartsDocked())
        placeDockedCharts();

    w->roofCanvas->clear();
    drawRoofLattice();
    moveRoofCells();
    placeEvaluationCaptionLabels();
    for (Label* l : corner)
        l->show();
    processEvents();
}

void paintRegionBackgrounds(Colorref bg)
{
    Grid* g = mw()->matrixGrid;
    const MatrixLayout m = currentLayout();
    const int nC = m.nC, nT = m.nT, K = m.K, last = m.lastColumn();
    const int bgRanges[][4] = {{0, 0, 1, 0},
                               {1, 6, 1, 6},
                               {0, nT + 7, 0, last},
                               {1, nT + 10 - K, 1, last},
                               {7, nT + 11 - K, nC + 6, nT + 11 - K},
                               {7, nT + 13 - K, nC + 6, last},
                               {nC + 7, nT + 11 - K, nC + 12 - K, nT + 11 - K},
                               {nC + 9, nT + 9 - K, nC + 9, nT + 9 - K},
                               {nC + 7, 0, nC + 8, nT + 6},
                               {nC + 12 - K, 0, nC + 12 - K, 0},
                               {nC + 12 - K, nT + 9 - K, nC + 12 - K, last}};
    for (const auto& r : bgRanges)
        g->setRangeBackground(r[0], r[1], r[2], r[3], bg);
    for (int r : {nC + 9, nC + 10, nC + 11 - K})
        g->setRangeBackground(r, 0, r, 0, 0xFFFFFF);
    g->setRangeBackground(nC + 9, nT + 10 - K, nC + 9, nT + 10 - K, kStrongRelationColor);
    g->setRangeBackground(nC + 10, nT + 10 - K, nC + 10, nT + 10 - K, kModerateRelationColor);
    g->setRangeBackground(nC + 11, nT + 10 - K, nC + 11, nT + 10 - K, kWeakRelationColor);
}

void showColumnMarkLines(int c)
{
    MainWindow* w = mw();
    Grid* g = w->matrixGrid;
    auto& L = w->markLines;
    const int left = g->x(), top = g->y();
    const int height = g->rowCount() * g->rowHeight(0);
    const int line3Left = left + c * g_columnUnit - 1;
    L[3]->setGeometry(line3Left, top + 1, 1, height);
    L[4]->setGeometry(left + (c + 1) * g_columnUnit - 1, top + 1, 1, height);
    L[7]->setGeometry(line3Left + 1, top + 1, L[7]->width(), 1);
    L[8]->setGeometry(line3Left + 1, top + height, L[8]->width(), 1);
    for (int i : {3, 4, 7, 8}) {
        L[i]->show();
        L[i]->raise();
    }
}

void hideMarkLines()
{
    MainWindow* w = mw();
    if (!w)
        return;
    for (int i = 1; i <= 8; ++i)
        w->markLines[i]->hide();
}

void buildLayout()
{
    MainWindow* w = mw();
    if (!w)
        return;
    // 1. Missing counts take the defaults; counts only a damaged document can
    // bring are held to what the sheet can hold.
    if (g_technicalCount == 0)
        g_technicalCount = 20;
    if (g_customerCount == 0)
        g_customerCount = 15;
    g_technicalCount = std::clamp(g_technicalCount, 1, kMaxTechnicalCount);
    g_customerCount = std::clamp(g_customerCount, 1, kMaxCustomerCount);
    if (g_singleCompetitor != 0 && g_singleCompetitor != 1)
        g_singleCompetitor = 0;
    const MatrixLayout m = currentLayout();
    const int nC = m.nC, nT = m.nT, K = m.K;
    Grid* g = w->matrixGrid;
    // The sheet is emptied and built again; only cells that end up different are repainted.
    const Grid::Changes changes(g);

    // 2-5
    QuickInputDialog::destroyIfOpen();
    // The figures of the document being replaced must not show as Old data.
    g_currentFigures = ComparisonFigures();
    AnalysisMarks::clearMarks();
    // An editor still open belongs to the sheet being replaced: cancelling it
    // leaves the text as it was, so the edit road records and marks nothing.
    g->cancelEdit();
    g->reset();
    g->setRowCount(m.gridRowCount());
    g->setColumnCount(m.gridColumnCount());
    setHeight(w->roofCanvas, g_roofHeight);
    applyGridHeightRule();
    g_maxRowHeight = floorToInt(double(g->height()) / g->rowCount());
    g->setRowHeight(-1, g_rowHeight);
    g->setColumnWidth(-1, floorToInt(g->width() / 35.0));

    // 6-9
    placeCornerCanvas(false);
    placeRoofFrameLines();
    placeMarkModeLegend();
    placeGridFrameLines();
    placeHeaderLabels();
    const bool docked = chartsDocked();
    if (docked) {
        const int h = truncToInt(w->roofCanvas->height() / 2.0);
        setHeight(w->customerChart, h);
        w->customerChart->move(w->customerChart->x(), 0);
        setHeight(w->technicalChart, h);
        w->technicalChart->move(w->technicalChart->x(), h);
    }

    // 10-11
    placeRoofCanvas();
    w->roofCanvas->clear();
    for (int n = 2; n <= 21; ++n) {
        w->headerLabels[n]->setCaption(QString());
        w->headerLabels[n]->hide();
    }
    for (int n = 2; n <= nT + 1; ++n) {
        Label* l = w->headerLabels[n];
        l->setFontAngle(900);
        setLeft(l, headerLabelLeft(n));
        l->show();
    }
    for (int n = 22; n <= 24; ++n) {
        w->headerLabels[n]->setCaption(QString());
        w->headerLabels[n]->hide();
    }
    for (int n = 22; n <= 24 - K; ++n) {
        setLeft(w->headerLabels[n], headerLabelLeft(n));
        w->headerLabels[n]->show();
    }

    // 12-13
    drawRoofLattice();
    RoofCells::rebuild();

    // 14. Fixed texts, formats and template values; a later write wins.
    const int last = m.lastColumn();
    g->mergeRange(0, 0, 0, 6);
    g->setColumnWidth(0, 6 * g_columnUnit);
    for (int c = 1; c <= 5; ++c)
        g->setColumnWidth(c, 0);
    for (int c = 6; c <= last; ++c) {
        g->mergeRange(1, c, 6, c);
        g->setRangeTextColor(1, c, 6, c, 0xFFFFFF);
    }
    g->setRangeAlignment(0, 6, 0, nT + 6, 2);
    for (auto [c1, c2] : {std::pair{7, nT + 6}, std::pair{nT + 7, nT + 7}, std::pair{nT + 11 - K, nT + 11 - K}}) {
        g->setRangeTextColor(0, c1, 0, c2, kDirectionColor);
        g->setRangeFontStyle(0, c1, 0, c2, 1);
    }
    g->setRangeAlignment(0, nT + 7, 0, nT + 7, 2);
    g->setRangeAlignment(0, nT + 11 - K, 0, nT + 11 - K, 2);
    const Colorref text = g_theme.text;
    const int textRanges[][4] = {{0, 0, 0, 0},
                                 {0, nT + 8, 0, nT + 8},
                                 {0, nT + 12 - K, 0, nT + 12 - K},
                                 {nC + 7, 0, nC + 8, 0},
                                 {nC + 12 - K, 0, nC + 12 - K, 0},
                                 {nC + 7, nT + 7, nC + 8, nT + 10 - K},
                                 {nC + 9, nT + 7, nC + 12 - K, nT + 7},
                                 {7, nT + 11 - K, nC + 6, nT + 11 - K},
                                 {7, nT + 13 - K, nC + 6, nT + 14 - K},
                                 {nC + 7, nT + 11 - K, nC + 12 - K, nT + 11 - K}};
    for (const auto& r : textRanges)
        g->setRangeTextColor(r[0], r[1], r[2], r[3], text);
    for (int k = 1; k <= nT; ++k) {
        g->setCellText(nC + 7, k + 6, "0");
        g->setCellText(nC + 8, k + 6, "0");
    }
    for (int j = 1; j <= nC; ++j) {
        g->setCellText(j + 6, m.improvementRatioColumn(), "1");
        g->setCellText(j + 6, m.salesPointColumn(), "1.0");
        g->setCellText(j + 6, m.absoluteWeightColumn(), "0");
        g->setCellText(j + 6, m.relativeWeightColumn(), "0");
    }
    for (int n = 25; n <= 29; ++n)
        setLeft(w->headerLabels[n], headerLabelLeft(n));
    g->setRangeReadOnly(0, 0, 1, 0);
    g->setRangeReadOnly(nC + 7, 0, nC + 8, last);
    g->mergeRange(nC + 7, 6, nC + 12 - K, 6);
    g->setRangeReadOnly(nC + 7, 6, nC + 12 - K, 6);
    g->setRangeReadOnly(nC + 8, nT + 7, nC + 8, nT + 7);
    g->setRangeReadOnly(nC + 12 - K, 0, nC + 12 - K, 0);
    g->mergeRange(nC + 8, nT + 7, nC + 8, nT + 10 - K);
    g->setRangeBackground(nC + 7, nT + 7, nC + 8, nT + 10 - K, kSatisfactionIndexColor);
    g->setRangeReadOnly(nC + 7, nT + 7, nC + 8, nT + 10 - K);
    g->mergeRange(nC + 9, nT + 9 - K, nC + 12 - K, nT + 9 - K);
    g->mergeRange(nC + 7, nT + 11 - K, nC + 8, nT + 14 - K);
    g->setRangeWordWrap(nC + 7, nT + 11 - K, nC + 8, nT + 14 - K, true);
    for (int e = 1; e <= 4 - K; ++e) {
        g->setCellText(nC + 7, nT + 6 + e, "0");
        g->setCellText(nC + 8 + e, nT + 7, "0");
        g->mergeRange(nC + 8 + e, nT + 11 - K, nC + 8 + e, nT + 14 - K);
    }
    g->mergeRange(nC + 9, nT + 8, nC + 12 - K, nT + 8);
    g->setRangeBackground(nC + 9, nT + 7, nC + 12 - K, nT + 8, kEvaluationIndexColor);
    g->setRangeReadOnly(nC + 9, nT + 7, nC + 12 - K, nT + 8);
    g->setCellText(nC + 7, 0, w->headerLabels[28]->caption());
    g->setCellText(nC + 8, 0, w->headerLabels[29]->caption());
    g->setRangeAlignment(7, 6, nC + 6, last, 2);
    g->setRangeAlignment(nC + 7, 7, nC + 8, nT + 10 - K, 2);
    g->setRangeAlignment(nC + 9, 7, nC + 12 - K, nT + 7, 2);
    g->setRangeReadOnly(0, nT + 7, 0, last);
    g->setRangeReadOnly(7, nT + 11 - K, nC + 7, nT + 11 - K);
    g->setRangeReadOnly(nC + 12 - K, 0, nC + 12 - K, 0);
    g->setRangeReadOnly(7, nT + 13 - K, nC + 6, nT + 14 - K);
    g->setRangeReadOnly(nC + 9, nT + 9 - K, nC + 12 - K, nT + 11);

    // 15
    placeEvaluationCaptionLabels();
    if (K == 0) {
        g->mergeRange(0, nT + 8, 0, nT + 10);
        g->mergeRange(0, nT + 12, 0, nT + 14);
    } else {
        g->mergeRange(0, nT + 8, 0, nT + 9);
        g->mergeRange(0, nT + 11, 0, nT + 13);
    }

    // 16. The stored font preset; a custom size stays.
    const QString fonts = readSetting("Fonts");
    if (fonts.isEmpty())
        UiFont::onFontPresetCommand(2);
    else if (fonts.size() == 1 && fonts[0] >= '1' && fonts[0] <= '5')
        UiFont::onFontPresetCommand(fonts[0].unicode() - '0');

    // 17. Language texts.
    const bool chinese = w->menu(MenuId::LanguageChinese)->isChecked();
    const bool en = !chinese;
    g->setRangeFontFace(0, 0, m.gridRowCount() - 1, last, chinese ? kChineseFontFace : kEnglishFontFace);
    g->setCellText(0, 0, Texts::directionTitle.text(en));
    g->setCellText(0, nT + 7, "+");
    g->setCellText(0, nT + 8, Texts::positiveLegend.text(en));
    g->setCellText(0, nT + 11 - K, "-");
    g->setCellText(0, nT + 12 - K, Texts::negativeLegend.text(en));
    g->setCellText(nC + 7, nT + 11 - K, Texts::weightScale.text(en));
    g->setCellText(nC + 12 - K, 0, Texts::designTargets.text(en));
    g->setCellText(nC + 8, nT + 7, Texts::customerSatisfaction.text(en));
    g->setCellText(nC + 9, nT + 11 - K, Texts::strongRelationship.text(en));
    g->setCellText(nC + 10, nT + 11 - K, Texts::moderateRelationship.text(en));
    g->setCellText(nC + 11, nT + 11 - K, Texts::weakRelationship.text(en));

    // 18-19
    UiFont::applyFontSize();
    const Colorref bg = g_theme.background;
    paintRegionBackgrounds(bg);
    g->setOutsideBackground(bg);

    // 20-21
    if (docked)
        placeDockedCharts();
    for (LineChart* chart : {w->customerChart, w->technicalChart}) {
        chart->setCategoryCount(4 - K);
        for (int i = 0; i < 4 - K; ++i) {
            chart->setCurrentCategory(i);
            chart->setCategoryLabel(QString());
            chart->setCategoryValue(0);
        }
    }
    const QString a = w->headerLabels[30]->caption(), b = w->headerLabels[31]->caption();
    w->technicalChart->setTitle(w->menu(MenuId::LanguageEnglish)->isChecked() ? a + " " + b : a + b);
}
}  // namespace MatrixSheet
