/*
 * Sizes and places the main grid and everything drawn over and around it: the corner canvas and
 * its captions, the roof canvas with its lattice and roof cells, frame and mark lines, header
 * labels, evaluation caption labels, docked charts and the status area. It also writes the fixed
 * cells of a new sheet. Every position comes from sheetState's row height, column unit and roof
 * height and from currentLayout's row and column rules, so the counts in sheetState must be
 * settled first. buildLayout empties the grid and builds the whole sheet for a new document, while
 * relayout only moves and redraws after a change of heights or of the technical count. The grid's
 * top is the roof canvas height, so the roof canvas must be sized before the grid.
 */
#include "matrix/MatrixSheet.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/RecalcCore.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetEvents.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "platform/System.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Pixel offset of the grid's left edge; column positions of labels, frame lines and status labels
// are counted from here.
constexpr int kGridLeft = 1;
// Shared by gridBottom and placeStatusArea, so the grid and the status bar below it agree.
constexpr int kStatusBarHeight = 22;

// These helpers take fractional sizes from layout arithmetic and truncate them through truncToInt.
// Only the one coordinate or extent named is changed; the others are kept.
void setTop(QWidget* w, double top)
{
    w->move(w->x(), truncToInt(top));
}

void setLeft(QWidget* w, double left)
{
    w->move(truncToInt(left), w->y());
}

// A negative computed extent becomes 0, so a cramped layout gives an empty widget rather than an
// invalid size.
void setHeight(QWidget* w, double h)
{
    w->resize(w->width(), std::max(0, truncToInt(h)));
}

void setWidth(QWidget* w, double width)
{
    w->resize(std::max(0, truncToInt(width)), w->height());
}
}  // namespace

namespace {
// The grid ends here whatever the roof height; the status area begins 2 pixels below.
int gridBottom()
{
    // Screen height minus the caption, the frame, the status bar and a 15-pixel margin. For
    // example 768 - 23 - 4 - 22 - 15 = 704 with a 23-pixel caption and a 4-pixel frame.
    return screenHeight() - systemMetric(SM_CYCAPTION) - systemMetric(SM_CYFRAME) - kStatusBarHeight - 15;
}

// The labels over the grid columns cover the header band below its first row line.
int headerLabelHeight()
{
    // One pixel less than the band, so the labels stop above the band's lower grid line. A zero or
    // negative product gives 0.
    return std::max(0, kHeaderBandRowCount * sheetState().rowHeight() - 1);
}

// Missing counts take the defaults; counts only a damaged document can bring
// are held to what the sheet can hold.
void takeUsableCounts()
{
    // The defaults must come before the clamps: clamping first would turn a missing count of 0
    // into 1. Negative counts clamp to 1, and a competitor flag other than 0 or 1 means two
    // competitors.
    if (sheetState().technicalCount() == 0)
        sheetState().setTechnicalCount(kDefaultTechnicalCount);
    if (sheetState().customerCount() == 0)
        sheetState().setCustomerCount(kDefaultCustomerCount);
    sheetState().setTechnicalCount(std::clamp(sheetState().technicalCount(), 1, kMaxTechnicalCount));
    sheetState().setCustomerCount(std::clamp(sheetState().customerCount(), 1, kMaxCustomerCount));
    if (sheetState().singleCompetitor() != 0 && sheetState().singleCompetitor() != 1)
        sheetState().setSingleCompetitor(0);
}
}  // namespace

MatrixSheet::MatrixSheet(MainForm& form, RoofCells& roofCells, AnalysisMarkLook& marks)
    : m_form(form), m_roofCells(roofCells), m_marks(marks)
{
}

int MatrixSheet::gridTop() const
{
    // applyGridHeightRule puts this at the roof canvas height.
    return m_form.matrixGrid->y();
}

int MatrixSheet::gridHeightFor(int roofHeight)
{
    // The roof and the grid together end at gridBottom, so a taller roof leaves a shorter grid.
    return gridBottom() - roofHeight;
}

int MatrixSheet::maxRowHeightFor(double roofHeight, double rows)
{
    // Fewer than one row, within the tolerance, returns -1 because no row height can be offered.
    // For example (704 - 200) / 28 rows gives 18.
    if (rows < 1 - kValueTolerance)
        return -1;
    return std::max(0, floorToInt((gridBottom() - roofHeight) / rows));
}

void MatrixSheet::applyGridHeightRule()
{
    // The grid starts straight below the roof canvas, so the canvas height must be final before
    // this runs.
    Grid* g = m_form.matrixGrid;
    const int top = m_form.roofCanvas->height();
    g->setGeometry(g->x(), top, g->width(), std::max(0, gridHeightFor(top)));
}

void MatrixSheet::setMarkLineFixedSizes()
{
    const int unit = sheetState().columnUnit(), row = sheetState().rowHeight(), top = gridTop();
    // Sized for the largest grid; a click sets the lengths for the one shown.
    const int width = kMaxGridColumns * unit, height = kMaxGridRows * row;
    auto& L = m_form.markLines;
    L[1]->setGeometry(1, L[1]->y(), width - 1, 1);
    L[2]->setGeometry(1, L[2]->y(), width - 1, 1);
    L[5]->setGeometry(2, L[5]->y(), 1, row + 1);
    L[6]->setGeometry(width, L[6]->y(), 1, row + 1);
    L[3]->setGeometry(L[3]->x(), top + 1, 1, height - 1);
    L[4]->setGeometry(L[4]->x(), top + 1, 1, height - 1);
    L[7]->setGeometry(L[7]->x(), top + 1, unit + 1, 1);
    L[8]->setGeometry(L[8]->x(), top + height, unit + 1, 1);
}

// Left and width are set only at start-up. Top and height follow the row height on every call,
// since a change of heights moves the header band.
void MatrixSheet::placeCornerCanvas(bool startup)
{
    Canvas* c = m_form.cornerCanvas;
    const double row = sheetState().rowHeight(), unit = sheetState().columnUnit();
    // The canvas covers column 0 of the header band, inside the grid lines.
    if (startup) {
        c->move(kGridLeft + 1, c->y());
        setWidth(c, kRequirementTextColumnUnits * unit - 2);
    }
    // Just below the first header band row's upper grid line, the same top as headerLabelTop.
    setTop(c, gridTop() + kFirstHeaderBandRow * row + 1);
    setHeight(c, kHeaderBandRowCount * row - 2);
    // The captions' places are fractions of these sizes. For example with W = 200 and Hc = 100 the
    // technical caption is 89 wide at left 112, the customer caption 89 wide at left 1, and the
    // correlation caption 69 wide at left 120.
    const double W = c->width(), Hc = c->height();
    c->setPenColor(themeColors().line);
    drawCornerDiagonals();
    Label* t = m_form.technicalCornerCaption;
    Label* u = m_form.customerCornerCaption;
    Label* r = m_form.correlationCornerCaption;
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
    // The technical caption sits at the top, the customer caption at the bottom, and the
    // correlation caption 60 percent down, one in each region the two diagonals cut off.
    setTop(t, 1);
    setTop(u, Hc - u->height() - 1);
    setTop(r, 0.6 * Hc + 1);
}

void MatrixSheet::drawCornerDiagonals()
{
    Canvas* c = m_form.cornerCanvas;
    const double W = c->width(), Hc = c->height();
    // Cleared first so that earlier diagonals of another size do not stay. Both lines start at the
    // top-left corner: one ends on the right edge at 60 percent of the height, the other on the
    // bottom edge at 60 percent of the width.
    c->clear();
    c->drawLine(0, 0, truncToInt(W), truncToInt(0.6 * Hc));
    c->drawLine(0, 0, truncToInt(0.6 * W), truncToInt(Hc));
}

void MatrixSheet::placeRoofFrameLines()
{
    // Two vertical lines of roof height, one at the left edge and one at the grid's width. The
    // colour loop covers every roof frame line.
    const int H = sheetState().roofHeight();
    m_form.roofFrameLines[1]->setGeometry(0, 0, 1, H);
    m_form.roofFrameLines[2]->setGeometry(m_form.matrixGrid->width(), 0, 1, H);
    for (ShapeBox* b : m_form.roofFrameLines)
        b->setLineColor(themeColors().line);
}

void MatrixSheet::placeMarkModeLegend()
{
    // The three icons are spread evenly over the roof height below the toolbar, with four equal
    // gaps. For example with a roof of 200, a toolbar of 28 and icons 16 high, g = 31 and the tops
    // are 59, 106 and 153. Each box sits 2 pixels above its icon.
    const double h = m_form.markModeIcons[0]->height();
    const double T = m_form.toolbar->height();
    const double g = (sheetState().roofHeight() - T - 3 * h) / 4;
    double top = T + g;
    for (int i = 0; i < 3; ++i) {
        const int t = truncToInt(top);
        setTop(m_form.markModeIcons[i], t);
        setTop(m_form.markModeCaptions[i], t);
        setTop(m_form.markModeBoxes[i], t - 2);
        top = t + h + g;
    }
}

void MatrixSheet::placeGridFrameLines()
{
    // A top and a left line sized for the largest grid, so they never need resizing when the
    // counts change.
    const int top = gridTop();
    m_form.gridFrameLines[0]->setGeometry(kGridLeft, top, kMaxGridColumns * sheetState().columnUnit(), 1);
    m_form.gridFrameLines[1]->setGeometry(kGridLeft, top, 1, kMaxGridRows * sheetState().rowHeight());
    for (ShapeBox* b : m_form.gridFrameLines)
        b->setLineColor(themeColors().line);
}

int MatrixSheet::headerLabelLeft(int n)
{
    // For example with a unit of 30, label 5 maps to column 10 and gets left 1 + 300 = 301.
    return kGridLeft + sheetState().columnUnit() * currentLayout().headerLabelColumn(n);
}

int MatrixSheet::headerLabelTop() const
{
    return gridTop() + kFirstHeaderBandRow * sheetState().rowHeight() + 1;
}

void MatrixSheet::placeHeaderLabels()
{
    // Only tops and heights change; lefts and widths stay as placed.
    for (int n = kImportanceLabel; n <= kLastColumnLabel; ++n) {
        Label* l = m_form.headerLabels[n];
        l->setGeometry(l->x(), headerLabelTop(), l->width(), headerLabelHeight());
    }
}

void MatrixSheet::placeHeaderLabelsAtStartup()
{
    // At start-up every column label gets a width one pixel under a column unit and an empty
    // caption. The two evaluation caption labels get half a unit each, matching the offset
    // placeEvaluationCaptionLabels gives the second one.
    for (int n = kImportanceLabel; n <= kLastColumnLabel; ++n) {
        Label* l = m_form.headerLabels[n];
        l->setGeometry(l->x(), headerLabelTop(), std::max(0, sheetState().columnUnit() - 1), headerLabelHeight());
        l->setCaption(QString());
    }
    setLeft(m_form.headerLabels[kImportanceLabel], headerLabelLeft(kImportanceLabel));
    for (int n : {kEvaluationCaptionLabel1, kEvaluationCaptionLabel2})
        setWidth(m_form.headerLabels[n], sheetState().columnUnit() / 2.0 - 1);
}

void MatrixSheet::placeHeaderLabelLefts()
{
    // Only the labels of the current counts are moved. Company labels are shown here too, while
    // technical labels are shown by resetRequirementLabels.
    const MatrixLayout m = currentLayout();
    setLeft(m_form.headerLabels[kImportanceLabel], headerLabelLeft(kImportanceLabel));
    for (int k = 1; k <= m.nT; ++k)
        setLeft(m_form.headerLabels[technicalLabel(k)], headerLabelLeft(technicalLabel(k)));
    for (int e = 1; e <= m.companyCount(); ++e) {
        Label* l = m_form.headerLabels[m.companyLabel(e)];
        setLeft(l, headerLabelLeft(m.companyLabel(e)));
        l->show();
    }
    // These labels sit right of the company columns. For example label 25 with nT = 20 and K = 1
    // gets column 25 - 15 + 20 - 1 = 29, which is customerTargetColumn.
    for (int n = kCustomerTargetLabel; n <= kRelativeWeightLabel; ++n)
        setLeft(m_form.headerLabels[n], headerLabelLeft(n));
}

void MatrixSheet::placeStatusArea()
{
    // The status bar starts 2 pixels below the grid and spans the screen width.
    const int top = gridTop() + m_form.matrixGrid->height() + 2;
    m_form.statusBar->setGeometry(0, top, screenWidth(), kStatusBarHeight);
    // The third width takes what the other three, 205 + 300 + 120 = 625, leave, so the four labels
    // fill the screen. On a 1024-pixel screen it is 399, and a screen under 625 gives it 0.
    const int widths[4] = {205, 300, screenWidth() - 625, 120};
    int left = kGridLeft;
    for (int i = 0; i < 4; ++i) {
        m_form.statusMirrorLabels[i]->setGeometry(left, top, std::max(0, widths[i]), kStatusBarHeight - 2);
        // Raised so the mirror labels stay above the status bar.
        m_form.statusMirrorLabels[i]->raise();
        left += widths[i];
    }
    const int first = m_form.statusMirrorLabels[0]->x();
    // The busy bar and the loading label overlay the first mirror label.
    m_form.busyBar->setGeometry(first + 1, top + 2, 20, kStatusBarHeight - 6);
    m_form.loadingLabel->setGeometry(first + 1, top + 2, 200, kStatusBarHeight - 6);
}

void MatrixSheet::placeEvaluationCaptionLabels()
{
    const MatrixLayout m = currentLayout();
    const double unit = sheetState().columnUnit(), row = sheetState().rowHeight();
    // Two half-width labels side by side over the merged caption column of the evaluation rows.
    const double top = gridTop() + row * m.firstEvaluationRow() + 2;
    // With two competitors (K = 0) there are four evaluation rows, with one competitor three. For
    // example rows of 18 pixels give heights 67 and 52.
    const double height = m.K == 0 ? 4 * row - 5 : 3 * row - 2;
    const double left = kGridLeft + m.evaluationCaptionColumn() * unit;
    Label* a = m_form.headerLabels[kEvaluationCaptionLabel1];
    Label* b = m_form.headerLabels[kEvaluationCaptionLabel2];
    a->setGeometry(truncToInt(left), truncToInt(top), a->width(), std::max(0, truncToInt(height)));
    // The second label sits half a unit minus one pixel right of the first; both keep their
    // widths.
    b->setGeometry(truncToInt(left + unit / 2 - 1), truncToInt(top), b->width(), std::max(0, truncToInt(height)));
}

void MatrixSheet::placeRoofCanvas()
{
    Canvas* c = m_form.roofCanvas;
    const int left = kGridLeft + currentLayout().firstTechnicalColumn() * sheetState().columnUnit();
    // The roof spans exactly the technical columns and is as tall as the roof height, with its top
    // at 0.
    c->setGeometry(left, 0, std::max(0, sheetState().technicalCount() * sheetState().columnUnit()), sheetState().roofHeight());
    c->setBackColor(themeColors().background);
    c->setPenColor(themeColors().line);
}

void MatrixSheet::drawRoofLattice()
{
    Canvas* c = m_form.roofCanvas;
    const double W = c->width(), H = c->height();
    const int nT = sheetState().technicalCount();
    // Returns early on no technical requirements, which also avoids dividing by zero below.
    if (nT <= 0)
        return;
    // Each f draws one line of each of two mirrored families parallel to the roof's two sides, so
    // their crossings form one diamond for each pair of technical columns. For example with nT =
    // 4, W = 120 and H = 60, f = 2 draws (29, 60) to (76, 15) and (90, 60) to (44, 15); f = 1
    // draws the two outer sides meeting at the apex.
    for (int f = 1; f <= nT; ++f) {
        c->drawLine(truncToInt((f - 1) * W / nT - 1), truncToInt(H), truncToInt(W / 2 + (f - 1) * W / nT / 2 + 1),
                    truncToInt((f - 1) * H / nT));
        c->drawLine(truncToInt((nT + 1 - f) * W / nT), truncToInt(H), truncToInt(W / 2 - (f - 1) * W / nT / 2 - 1),
                    truncToInt((f - 1) * H / nT));
    }
}

bool MatrixSheet::chartsDocked()
{
    // Charts stand right of the roof unless they are zoomed.
    return !sheetState().chartsZoomed();
}

void MatrixSheet::placeDockedCharts()
{
    // The charts fill the space from the roof canvas's right edge to the end of the grid's
    // columns, each half the roof height, one above the other. The description box moves to the
    // same left.
    Canvas* roof = m_form.roofCanvas;
    const int left = roof->x() + roof->width();
    const int width = sheetState().columnUnit() * currentLayout().gridColumnCount() - roof->x() - roof->width();
    const int h = truncToInt(sheetState().roofHeight() / 2.0);
    m_form.customerChart->setGeometry(left, 0, std::max(0, width), std::max(0, h));
    m_form.technicalChart->setGeometry(left, h, std::max(0, width), std::max(0, h));
    m_form.descriptionBox->move(left, m_form.descriptionBox->y());
    // The height stored is the one the chart actually got.
    sheetState().setDockedChartHeight(m_form.customerChart->height());
}

void MatrixSheet::moveRoofCells()
{
    // Moves only when the existing roof cells were built for the current count; otherwise nothing
    // moves, since a rebuild is due.
    const int nT = sheetState().technicalCount();
    if (roofCellSet().builtForCount() != nT)
        return;
    forEachRoofPair(nT, [&](int m, RoofPair p) {
        RoofCell* cell = RoofCells::cell(m);
        // Missing cells are skipped.
        if (!cell)
            return;
        // The tag is set again from m, so each cell's tag matches its position in roofCellIndex
        // order.
        cell->setTag(roofCellTag(m));
        m_roofCells.placeRoofCell(cell, p.a, p.d);
    });
}

// The roof and grid heights and every row's height; the largest row height
// offered follows the grid's new height.
void MatrixSheet::sizeGridRows()
{
    // Order matters: applyGridHeightRule reads the roof canvas height, and maxRowHeightFor reads
    // the grid top it then sets. The row count is at least 1, so the limit is never -1 for a sheet
    // with rows.
    Grid* g = m_form.matrixGrid;
    setHeight(m_form.roofCanvas, sheetState().roofHeight());
    applyGridHeightRule();
    sheetState().setMaxRowHeight(maxRowHeightFor(g->y(), std::max(1, currentLayout().gridRowCount())));
    g->setRowHeight(-1, sheetState().rowHeight());
}

void MatrixSheet::relayout(LayoutChange change)
{
    // Mark lines are hidden because their places no longer match the moved grid.
    hideMarkLines();
    if (change == LayoutChange::Heights) {
        sizeGridRows();
        // Lets the resized grid settle before the overlays are placed on it.
        processEvents();
    }

    // Hidden while the canvas under them is redrawn.
    Label* corner[3] = {m_form.technicalCornerCaption, m_form.customerCornerCaption, m_form.correlationCornerCaption};
    for (Label* l : corner)
        l->hide();
    placeCornerCanvas(false);
    placeRoofFrameLines();
    placeMarkModeLegend();
    placeGridFrameLines();
    placeHeaderLabels();
    placeHeaderLabelLefts();

    // The roof over the technical columns, and the charts right of it while docked.
    if (change == LayoutChange::Heights)
        sheetState().setDockedChartHeight(truncToInt(sheetState().roofHeight() / 2.0));
    placeRoofCanvas();
    if (chartsDocked())
        placeDockedCharts();
    // The roof canvas is cleared and the lattice drawn before the roof cells are placed over it.
    m_form.roofCanvas->clear();
    drawRoofLattice();
    // A new count needs new roof cells; the cells of an unchanged one move.
    if (change == LayoutChange::TechnicalCount)
        m_roofCells.rebuild();
    else
        moveRoofCells();

    placeEvaluationCaptionLabels();
    for (Label* l : corner)
        l->show();
    // Lets the placed widgets show before listeners are told that heights are laid out.
    processEvents();
    if (change == LayoutChange::Heights)
        emit sheetEvents().heightsLaidOut();
}

void MatrixSheet::paintRegionBackgrounds(Colorref bg)
{
    // Each entry below is {first row, first column, last row, last column}.
    Grid* g = m_form.matrixGrid;
    const MatrixLayout m = currentLayout();
    const int last = m.lastColumn();
    const int lastCustomer = m.lastCustomerRow(), firstCustomer = m.firstCustomerRow();
    const int bgRanges[][4] = {
        // the title and the corner text
        {kDirectionRow, kRequirementTextColumn, kHeaderCaptionRow, kRequirementTextColumn},
        {kHeaderCaptionRow, kImportanceColumn, kHeaderCaptionRow, kImportanceColumn},
        // the direction legend and the header band over the target and computed columns
        {kDirectionRow, m.positiveSymbolColumn(), kDirectionRow, last},
        {kHeaderCaptionRow, m.customerTargetColumn(), kHeaderCaptionRow, last},
        // the computed columns of the customer rows
        {firstCustomer, m.improvementRatioColumn(), lastCustomer, m.improvementRatioColumn()},
        {firstCustomer, m.absoluteWeightColumn(), lastCustomer, last},
        // the weight scale and the relationship legend
        {m.weightScaleRow(), m.legendColumn(), m.lastRow(), m.legendColumn()},
        {m.firstEvaluationRow(), m.evaluationGapColumn(), m.firstEvaluationRow(), m.evaluationGapColumn()},
        // the two weight rows and the design targets' name and right end
        {m.technicalAbsoluteWeightRow(), kRequirementTextColumn, m.technicalRelativeWeightRow(),
         m.lastTechnicalColumn()},
        {m.designTargetRow(), kRequirementTextColumn, m.designTargetRow(), kRequirementTextColumn},
        {m.designTargetRow(), m.evaluationGapColumn(), m.designTargetRow(), last}};
    for (const auto& r : bgRanges)
        g->setRangeBackground(r[0], r[1], r[2], r[3], bg);
    // Company name cells are painted white after the ranges above.
    for (int e = 1; e <= m.companyCount(); ++e)
        g->setRangeBackground(m.companyNameRow(e), kRequirementTextColumn, m.companyNameRow(e),
                              kRequirementTextColumn, 0xFFFFFF);
    // The swatches are painted after the ranges above, so where a range covers a swatch cell the
    // swatch colour wins.
    const Colorref swatches[3] = {kStrongRelationColor, kModerateRelationColor, kWeakRelationColor};
    for (int i = 1; i <= 3; ++i) {
        const int r = m.relationshipLegendRow(i), c = m.relationshipSwatchColumn();
        g->setRangeBackground(r, c, r, c, swatches[i - 1]);
    }
}

void MatrixSheet::showColumnMarkLines(int c)
{
    Grid* g = m_form.matrixGrid;
    auto& L = m_form.markLines;
    const int left = g->x(), top = g->y();
    // The height uses row 0's height for every row, so it relies on all rows being equally tall.
    const int height = g->rowCount() * g->rowHeight(0);
    const int line3Left = left + c * sheetState().columnUnit() - 1;
    L[3]->setGeometry(line3Left, top + 1, 1, height);
    L[4]->setGeometry(left + (c + 1) * sheetState().columnUnit() - 1, top + 1, 1, height);
    L[7]->setGeometry(line3Left + 1, top + 1, L[7]->width(), 1);
    L[8]->setGeometry(line3Left + 1, top + height, L[8]->width(), 1);
    for (int i : {3, 4, 7, 8}) {
        // Raised so the lines draw over the grid.
        L[i]->show();
        L[i]->raise();
    }
}

void MatrixSheet::hideMarkLines()
{
    // Every mark line, row and column ones alike.
    for (int i = 1; i <= 8; ++i)
        m_form.markLines[i]->hide();
}

// The document being replaced goes: its quick input, figures, marks, open
// editor and cells.
void MatrixSheet::forgetTheDocument(const MatrixLayout& m)
{
    Grid* g = m_form.matrixGrid;
    // Listeners hear of the change before the figures, marks and cells go.
    emit sheetEvents().documentForgotten();
    // The figures of the document being replaced must not show as Old data.
    sheetResults().setFigures(ComparisonFigures());
    m_marks.clearMarks();
    // An editor still open belongs to the sheet being replaced: cancelling it
    // leaves the text as it was, so the edit road records and marks nothing.
    g->cancelEdit();
    // The grid is reset and given the new counts only after the editor is gone.
    g->reset();
    g->setRowCount(m.gridRowCount());
    g->setColumnCount(m.gridColumnCount());
}

// The corner canvas, frame lines, mark-mode legend and header label tops, and
// the docked charts' heights.
void MatrixSheet::placeOverTheGrid()
{
    placeCornerCanvas(false);
    placeRoofFrameLines();
    placeMarkModeLegend();
    placeGridFrameLines();
    placeHeaderLabels();
    if (chartsDocked()) {
        // Only the heights and tops of the docked charts are set here; placeDockedCharts sets
        // their lefts and widths later in buildLayout.
        const int h = truncToInt(m_form.roofCanvas->height() / 2.0);
        setHeight(m_form.customerChart, h);
        m_form.customerChart->move(m_form.customerChart->x(), 0);
        setHeight(m_form.technicalChart, h);
        m_form.technicalChart->move(m_form.technicalChart->x(), h);
    }
}

// Every technical and company label starts empty; those of the current counts
// show, in vertical text, over their columns.
void MatrixSheet::resetRequirementLabels(const MatrixLayout& m)
{
    // Every technical label is cleared and hidden first, so labels beyond a smaller new count do
    // not stay visible.
    for (int n = kFirstTechnicalLabel; n <= kLastTechnicalLabel; ++n) {
        m_form.headerLabels[n]->setCaption(QString());
        m_form.headerLabels[n]->hide();
    }
    for (int k = 1; k <= m.nT; ++k) {
        Label* l = m_form.headerLabels[technicalLabel(k)];
        l->setFontAngle(900);
        setLeft(l, headerLabelLeft(technicalLabel(k)));
        l->show();
    }
    // Likewise every company label is cleared and hidden before the current companies' labels are
    // shown.
    for (int n = kCompetitorALabel; n <= kLastEditableLabel; ++n) {
        m_form.headerLabels[n]->setCaption(QString());
        m_form.headerLabels[n]->hide();
    }
    for (int e = 1; e <= m.companyCount(); ++e) {
        setLeft(m_form.headerLabels[m.companyLabel(e)], headerLabelLeft(m.companyLabel(e)));
        m_form.headerLabels[m.companyLabel(e)]->show();
    }
}

// The fixed texts, formats and template values of a new sheet; where two
// groups touch a cell the later one wins.
void MatrixSheet::writeFixedCells(const MatrixLayout& m)
{
    Grid* g = m_form.matrixGrid;
    const int nT = m.nT, last = m.lastColumn();
    const int firstCustomer = m.firstCustomerRow(), lastCustomer = m.lastCustomerRow();
    const int weightRow = m.technicalAbsoluteWeightRow(), relativeRow = m.technicalRelativeWeightRow();
    const int firstEvaluation = m.firstEvaluationRow(), lastRow = m.lastRow();

    // Column widths; the header band is merged per column, its caption copies white.
    g->mergeRange(kDirectionRow, kRequirementTextColumn, kDirectionRow, kImportanceColumn);
    // The requirement text column gets its fixed width and columns 1 to 5 get width 0, overriding
    // the even width buildLayout gave all columns.
    g->setColumnWidth(kRequirementTextColumn, kRequirementTextColumnUnits * sheetState().columnUnit());
    for (int c = kFirstHiddenColumn; c <= kLastHiddenColumn; ++c)
        g->setColumnWidth(c, 0);
    for (int c = kImportanceColumn; c <= last; ++c) {
        g->mergeRange(kFirstHeaderBandRow, c, kLastHeaderBandRow, c);
        g->setRangeTextColor(kFirstHeaderBandRow, c, kLastHeaderBandRow, c, 0xFFFFFF);
    }

    // The direction row: the directions and the "+" and "-" in bold direction colour.
    g->setRangeAlignment(kDirectionRow, kImportanceColumn, kDirectionRow, m.lastTechnicalColumn(), 2);
    // The technical directions and the two symbol cells get the direction colour and font style 1.
    for (auto [c1, c2] : {std::pair{m.firstTechnicalColumn(), m.lastTechnicalColumn()},
                          std::pair{m.positiveSymbolColumn(), m.positiveSymbolColumn()},
                          std::pair{m.negativeSymbolColumn(), m.negativeSymbolColumn()}}) {
        g->setRangeTextColor(kDirectionRow, c1, kDirectionRow, c2, kDirectionColor);
        g->setRangeFontStyle(kDirectionRow, c1, kDirectionRow, c2, 1);
    }
    g->setRangeAlignment(kDirectionRow, m.positiveSymbolColumn(), kDirectionRow, m.positiveSymbolColumn(), 2);
    g->setRangeAlignment(kDirectionRow, m.negativeSymbolColumn(), kDirectionRow, m.negativeSymbolColumn(), 2);

    // Titles, legends and computed cells in the theme's text colour.
    const Colorref text = themeColors().text;
    const int textRanges[][4] = {
        {kDirectionRow, kRequirementTextColumn, kDirectionRow, kRequirementTextColumn},
        {kDirectionRow, m.positiveLegendColumn(), kDirectionRow, m.positiveLegendColumn()},
        {kDirectionRow, m.negativeLegendColumn(), kDirectionRow, m.negativeLegendColumn()},
        {weightRow, kRequirementTextColumn, relativeRow, kRequirementTextColumn},
        {m.designTargetRow(), kRequirementTextColumn, m.designTargetRow(), kRequirementTextColumn},
        {m.satisfactionIndexRow(), m.firstRatingColumn(), m.satisfactionCaptionRow(), m.lastRatingColumn()},
        {firstEvaluation, m.evaluationIndexColumn(), lastRow, m.evaluationIndexColumn()},
        {firstCustomer, m.improvementRatioColumn(), lastCustomer, m.improvementRatioColumn()},
        {firstCustomer, m.absoluteWeightColumn(), lastCustomer, m.relativeWeightColumn()},
        {m.weightScaleRow(), m.legendColumn(), lastRow, m.legendColumn()}};
    for (const auto& r : textRanges)
        g->setRangeTextColor(r[0], r[1], r[2], r[3], text);

    // Template values: zero weights, ratio 1 and sales point 1.0.
    for (int k = 1; k <= nT; ++k) {
        g->setCellText(weightRow, m.technicalColumn(k), "0");
        g->setCellText(relativeRow, m.technicalColumn(k), "0");
    }
    for (int j = 1; j <= m.nC; ++j) {
        g->setCellText(m.customerRow(j), m.improvementRatioColumn(), "1");
        g->setCellText(m.customerRow(j), m.salesPointColumn(), "1.0");
        g->setCellText(m.customerRow(j), m.absoluteWeightColumn(), "0");
        g->setCellText(m.customerRow(j), m.relativeWeightColumn(), "0");
    }
    // These labels' columns depend on nT and K, so they are placed again for the new counts.
    for (int n = kCustomerTargetLabel; n <= kRelativeWeightLabel; ++n)
        setLeft(m_form.headerLabels[n], headerLabelLeft(n));

    // Read-only titles and weight rows; the satisfaction indices and their
    // caption; the merged gap column and the weight scale.
    g->setRangeReadOnly(kDirectionRow, kRequirementTextColumn, kHeaderCaptionRow, kRequirementTextColumn);
    g->setRangeReadOnly(weightRow, kRequirementTextColumn, relativeRow, last);
    // Column 6 is merged into one read-only cell from the weight rows to the last row.
    g->mergeRange(weightRow, kImportanceColumn, lastRow, kImportanceColumn);
    g->setRangeReadOnly(weightRow, kImportanceColumn, lastRow, kImportanceColumn);
    g->setRangeReadOnly(m.satisfactionCaptionRow(), m.satisfactionCaptionColumn(), m.satisfactionCaptionRow(),
                        m.satisfactionCaptionColumn());
    g->setRangeReadOnly(m.designTargetRow(), kRequirementTextColumn, m.designTargetRow(), kRequirementTextColumn);
    g->mergeRange(m.satisfactionCaptionRow(), m.satisfactionCaptionColumn(), m.satisfactionCaptionRow(),
                  m.lastRatingColumn());
    g->setRangeBackground(m.satisfactionIndexRow(), m.firstRatingColumn(), m.satisfactionCaptionRow(),
                          m.lastRatingColumn(), kSatisfactionIndexColor);
    g->setRangeReadOnly(m.satisfactionIndexRow(), m.firstRatingColumn(), m.satisfactionCaptionRow(),
                        m.lastRatingColumn());
    g->mergeRange(firstEvaluation, m.evaluationGapColumn(), lastRow, m.evaluationGapColumn());
    g->mergeRange(m.weightScaleRow(), m.legendColumn(), m.weightScaleLastRow(), last);
    g->setRangeWordWrap(m.weightScaleRow(), m.legendColumn(), m.weightScaleLastRow(), last, true);

    // The index cells start at zero; each evaluation row's legend text is merged.
    for (int e = 1; e <= m.slotCount(); ++e) {
        g->setCellText(m.satisfactionIndexRow(), m.satisfactionIndexColumn(e), "0");
        g->setCellText(m.evaluationIndexRow(e), m.evaluationIndexColumn(), "0");
        g->mergeRange(m.evaluationRow(e), m.legendColumn(), m.evaluationRow(e), last);
    }
    // The evaluation indices and their caption column.
    g->mergeRange(firstEvaluation, m.evaluationCaptionColumn(), lastRow, m.evaluationCaptionColumn());
    g->setRangeBackground(firstEvaluation, m.evaluationIndexColumn(), lastRow, m.evaluationCaptionColumn(),
                          kEvaluationIndexColor);
    g->setRangeReadOnly(firstEvaluation, m.evaluationIndexColumn(), lastRow, m.evaluationCaptionColumn());

    // The weight rows are named after the weight columns' labels.
    g->setCellText(weightRow, kRequirementTextColumn, m_form.headerLabels[kAbsoluteWeightLabel]->caption());
    g->setCellText(relativeRow, kRequirementTextColumn, m_form.headerLabels[kRelativeWeightLabel]->caption());

    // Centred input and computed cells.
    g->setRangeAlignment(firstCustomer, kImportanceColumn, lastCustomer, last, 2);
    g->setRangeAlignment(weightRow, m.firstTechnicalColumn(), relativeRow, m.lastRatingColumn(), 2);
    g->setRangeAlignment(firstEvaluation, m.firstTechnicalColumn(), lastRow, m.evaluationIndexColumn(), 2);

    // Read-only legends and computed columns.
    g->setRangeReadOnly(kDirectionRow, m.positiveSymbolColumn(), kDirectionRow, last);
    // The improvement ratio column is read-only from the first customer row through the absolute
    // weight row.
    g->setRangeReadOnly(firstCustomer, m.improvementRatioColumn(), weightRow, m.improvementRatioColumn());
    g->setRangeReadOnly(m.designTargetRow(), kRequirementTextColumn, m.designTargetRow(), kRequirementTextColumn);
    g->setRangeReadOnly(firstCustomer, m.absoluteWeightColumn(), lastCustomer, m.relativeWeightColumn());
    g->setRangeReadOnly(firstEvaluation, m.evaluationGapColumn(), lastRow, m.legendBlockLastColumn());
}

// The "+" and "-" legend texts are merged up to the next symbol and to the last column.
void MatrixSheet::mergeDirectionLegends(const MatrixLayout& m)
{
    Grid* g = m_form.matrixGrid;
    // Runs in buildLayout after writeFixedCells has made the symbol cells read-only and coloured.
    g->mergeRange(kDirectionRow, m.positiveLegendColumn(), kDirectionRow, m.positiveLegendLastColumn());
    g->mergeRange(kDirectionRow, m.negativeLegendColumn(), kDirectionRow, m.negativeLegendLastColumn());
}

// Both charts get one empty category per slot; the technical chart is titled
// after the evaluation caption labels.
void MatrixSheet::resetCharts(const MatrixLayout& m)
{
    // Each chart gets one category per slot, four with two competitors and three with one.
    for (LineChart* chart : {m_form.customerChart, m_form.technicalChart}) {
        chart->setCategoryCount(m.slotCount());
        for (int i = 0; i < m.slotCount(); ++i) {
            // The category must be made current before its label and value are set.
            chart->setCurrentCategory(i);
            chart->setCategoryLabel(QString());
            chart->setCategoryValue(0);
        }
    }
    // The title is joined from the two evaluation caption labels in the current language, as their
    // shared tip is.
    m_form.technicalChart->setTitle(joinedEvaluationCaption(m_form.headerLabels[kEvaluationCaptionLabel1]->caption(),
                                                        m_form.headerLabels[kEvaluationCaptionLabel2]->caption(),
                                                        languageState().current()));
}

void MatrixSheet::writeLanguageTexts()
{
    // The layout and language are read here rather than passed in, so the texts follow whatever
    // sheet and language are current.
    const MatrixLayout m = currentLayout();
    Grid* g = m_form.matrixGrid;
    const Language language = languageState().current();
    // The language's font face is set over the whole grid before the texts are written.
    g->setRangeFontFace(0, 0, g->rowCount() - 1, g->columnCount() - 1, fontFace(language));
    g->setCellText(kDirectionRow, kRequirementTextColumn, Texts::directionTitle.text(language));
    g->setCellText(kDirectionRow, m.positiveSymbolColumn(), "+");
    g->setCellText(kDirectionRow, m.positiveLegendColumn(), Texts::positiveLegend.text(language));
    g->setCellText(kDirectionRow, m.negativeSymbolColumn(), "-");
    g->setCellText(kDirectionRow, m.negativeLegendColumn(), Texts::negativeLegend.text(language));
    const int scaleRow = m.weightScaleRow(), legend = m.legendColumn();
    g->setCellText(scaleRow, legend, Texts::weightScale.text(language));
    g->setRangeWordWrap(scaleRow, legend, scaleRow, legend, true);
    g->setCellText(m.designTargetRow(), kRequirementTextColumn, Texts::designTargets.text(language));
    g->setCellText(m.satisfactionCaptionRow(), m.satisfactionCaptionColumn(),
                   Texts::customerSatisfaction.text(language));
    const BilingualText* legends[3] = {&Texts::strongRelationship, &Texts::moderateRelationship,
                                       &Texts::weakRelationship};
    // Legend rows 1 to 3 take the strong, moderate and weak texts in that order, matching the
    // swatch colours paintRegionBackgrounds gives them.
    for (int i = 1; i <= 3; ++i)
        g->setCellText(m.relationshipLegendRow(i), legend, legends[i - 1]->text(language));
}

void MatrixSheet::buildLayout()
{
    // The counts are settled before the layout is read, so m reflects the clamped values.
    takeUsableCounts();
    const MatrixLayout m = currentLayout();
    Grid* g = m_form.matrixGrid;
    // The sheet is emptied and built again; only cells that end up different are repainted.
    const Grid::Changes changes(g);

    // The old document's cells go before the grid is sized and written.
    forgetTheDocument(m);
    sizeGridRows();
    // Every column gets an even share of the grid width first. For example a width of 1200 over 40
    // columns gives 30. writeFixedCells then overrides the text and hidden columns.
    g->setColumnWidth(-1, floorToInt(g->width() / double(kMaxGridColumns)));
    placeOverTheGrid();
    // Docked or not is decided once: the charts' heights above and their places at the end.
    const bool docked = chartsDocked();

    placeRoofCanvas();
    m_form.roofCanvas->clear();
    resetRequirementLabels(m);
    drawRoofLattice();
    // Roof cells are rebuilt after the lattice is drawn, over the canvas placed for the new count.
    m_roofCells.rebuild();

    writeFixedCells(m);
    placeEvaluationCaptionLabels();
    mergeDirectionLegends(m);
    // The stored font preset is due before the language texts are written, and the font size
    // after.
    emit sheetEvents().storedFontPresetDue();
    writeLanguageTexts();
    emit sheetEvents().fontSizeDue();
    const Colorref bg = themeColors().background;
    // Region backgrounds are painted after writeFixedCells, so they win over its fills where
    // ranges overlap.
    paintRegionBackgrounds(bg);
    g->setOutsideBackground(bg);

    // Uses the docked state read earlier, so the charts go where their heights were set.
    if (docked)
        placeDockedCharts();
    resetCharts(m);
}
