/*
 * Compares the open document's index figures with those of another document file in two bar
 * charts, one for the customer side and one for the technical side. Each chart holds an Old series
 * (0) from the open document's results and a New series (1) read from the chosen file.
 * CompareWindow creates or raises the window; the button leads through onOpenOtherClicked and
 * compareWith to readFigures, which fills the shared comparisonState with the file's work arrays
 * and figures. Company names and target labels must be in that state before any fillChart call,
 * because fillChart labels categories from them.
 */
#include "analysis/CompareWindow.h"
#include "core/DocumentCodec.h"
#include "core/NumberText.h"
#include "core/RecalcCore.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/Recalculation.h"
#include "matrix/SheetEvents.h"
#include "platform/DesktopWindows.h"
#include "platform/BarChart.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

const QString kFilter = QStringLiteral("ZMT文件(*.zmt)|*.zmt");
constexpr Colorref kCustomerOldColor = 0x00FF00, kTechnicalOldColor = 0x00FFFF, kNewColor = 0x0000FF;

// Maps NaN and infinities to 0 and clamps finite values to the float range before narrowing, so
// the conversion never overflows; 1e40 becomes FLT_MAX and -1e40 becomes -FLT_MAX.
float saturatedFloat(double v)
{
    if (!std::isfinite(v))
        return 0.0f;
    return float(std::clamp(v, -double(FLT_MAX), double(FLT_MAX)));
}

// Clamps a 64-bit sum into int range, so 3,000,000,000 becomes 2147483647 instead of wrapping.
int saturatedInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// sum / 5 / total as a 4-byte real, rounded to three decimals, times 100.
float indexFigure(float sum, double total)
{
    // total must be nonzero, which readFigures checks before calling. Example: sum 370 and total
    // 100 give 370 / 5 / 100 = 0.74, rounded to 0.740, returned as 74.
    const float x = saturatedFloat(double(sum) / 5.0 / total);
    return saturatedFloat(roundNumber(x, 3) * 100.0);
}

// The parties of one chart side: A, B, own, target.
std::array<float, 4> sideFigures(const ComparisonFigures& f, bool customer)
{
    // The order must match the party order that fillChart walks and the labels it pairs with them.
    if (customer)
        return {f.customerA, f.customerB, f.customerOwn, f.customerTarget};
    return {f.technicalA, f.technicalB, f.technicalOwn, f.technicalTarget};
}

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* owner, const Grid& matrixGrid) : QWidget(owner, ownedWindowFlags())
{
    // Closing deletes the window, so the destructor below runs.
    setAttribute(Qt::WA_DeleteOnClose);
    followTheme(this);
    // Its Old data are never refreshed.
    connect(&sheetEvents(), &SheetEvents::comparisonOutdated, this, [] {
        comparisonState().setOtherFigures(ComparisonFigures());
        CompareWindow::destroyLaterIfOpen();
    });
    // Read once here; only compareWith takes the layout again, for its count check.
    const Language language = languageState().current();
    const MatrixLayout m = currentLayout();
    setMinimumSize(400, 510);
    openOtherButton = new QPushButton(this);
    openOtherButton->setGeometry(8, 3, 105, 20);
    otherFileLabel = new QLabel(this);
    otherFileLabel->setGeometry(120, 6, 260, 16);
    // Fixed places for the 400 by 510 layout: three boxes on the top row and the fourth below on
    // the left; onSizeChanged later moves the middle and right columns.
    const QRect optionPlaces[4] = {{10, 32, 100, 20}, {139, 32, 100, 20}, {268, 32, 100, 20}, {10, 57, 136, 20}};
    for (int i = 0; i < 4; ++i) {
        optionBoxes[i] = new QCheckBox(this);
        optionBoxes[i]->setGeometry(optionPlaces[i]);
        // i is captured by value, so each box reports its own index from 0 to 3.
        connect(optionBoxes[i], &QCheckBox::clicked, this, [this, i] { onOptionBoxClicked(i); });
    }
    competitorABox = new QCheckBox(this);
    competitorABox->setGeometry(139, 57, 110, 20);
    competitorBBox = new QCheckBox(this);
    competitorBBox->setGeometry(268, 57, 110, 20);
    // Either competitor box changes which categories exist, so both boxes rebuild the charts.
    for (QCheckBox* b : {competitorABox, competitorBBox})
        connect(b, &QCheckBox::clicked, this, [this] { onCompetitorBoxClicked(); });
    dividerBar = new QFrame(this);
    dividerBar->setFrameShape(QFrame::HLine);
    dividerBar->setFrameShadow(QFrame::Sunken);
    dividerBar->setGeometry(8, 82, 375, 1);
    customerCompareChart = new BarChart(this);
    customerCompareChart->setGeometry(3, 83, 390, 200);
    technicalCompareChart = new BarChart(this);
    technicalCompareChart->setGeometry(2, 281, 390, 200);
    connect(openOtherButton, &QPushButton::clicked, this, [this] { onOpenOtherClicked(); });

    // The design's chart options, which the boxes show.
    optionBoxes[1]->setChecked(true);
    optionBoxes[2]->setChecked(true);
    competitorABox->setChecked(true);
    competitorBBox->setChecked(true);
    for (BarChart* c : {customerCompareChart, technicalCompareChart}) {
        c->setValueCaption(QStringLiteral("(%)"));
        c->setThreeD(false);
        c->setValueLabelsVisible(true);
        c->setLegendVisible(true);
        c->setYTickSetting(1);
    }
    applyTheme();

    // K of 1 is the single-competitor layout, which mismatchText shows as one competitor. Box B is
    // hidden and unchecked so fillChart never shows party B, and B's name is left empty.
    if (m.K == 1) {
        competitorBBox->hide();
        competitorBBox->setChecked(false);
        comparisonState().setCompanyNames({matrixGrid.cellText(m.companyNameRow(1), kRequirementTextColumn), QString(),
                                           matrixGrid.cellText(m.ownEvaluationRow(), kRequirementTextColumn)});
    } else {
        // Names go into the shared state before rebuildCharts, because fillChart takes its
        // category labels from there.
        comparisonState().setCompanyNames({matrixGrid.cellText(m.companyNameRow(1), kRequirementTextColumn),
                                           matrixGrid.cellText(m.companyNameRow(2), kRequirementTextColumn),
                                           matrixGrid.cellText(m.ownEvaluationRow(), kRequirementTextColumn)});
    }

    openOtherButton->setText(Texts::compareOpenOther.text(language));
    setWindowTitle(Texts::compareCaption.text(language));
    customerCompareChart->setTitle(Texts::compareCustomerTitle.text(language));
    technicalCompareChart->setTitle(Texts::compareTechnicalTitle.text(language));
    const std::array<QString, 3>& names = comparisonState().companyNames();
    // When all three names are empty, the Old series stays unnamed.
    const bool unnamed = std::all_of(names.begin(), names.end(), [](const QString& s) { return s.isEmpty(); });
    for (BarChart* c : {customerCompareChart, technicalCompareChart})
        c->setSeriesName(0, unnamed ? QString() : Texts::compareOldData.text(language));
    for (int i = 0; i < 4; ++i)
        optionBoxes[i]->setText(Texts::compareOptions[i].text(language));
    competitorABox->setText(Texts::compareCompetitorA.text(language));
    competitorBBox->setText(Texts::compareCompetitorB.text(language));
    // Index 0 labels the customer chart's target category and index 1 the technical chart's;
    // fillChart picks by side, so these must be set before rebuildCharts.
    comparisonState().setTargetLabels({Texts::customerTargetCaption.text(language), Texts::designTargets.text(language)});
    // Each chart draws both targets' captions whole, so that the two label
    // their categories in one font.
    const std::array<QString, 2>& targetLabels = comparisonState().targetLabels();
    const QStringList targets(targetLabels.begin(), targetLabels.end());
    customerCompareChart->setWholeLabels(targets);
    technicalCompareChart->setWholeLabels(targets);
    // Fills both series; New comes from whatever otherFigures holds, which the destructor and the
    // outdated signal reset.
    rebuildCharts();

    // The language's font family goes to the button, the six boxes and both charts.
    QFont face = font();
    face.setFamily(fontFace(language));
    openOtherButton->setFont(face);
    for (QCheckBox* b : {optionBoxes[0], optionBoxes[1], optionBoxes[2], optionBoxes[3], competitorABox, competitorBBox})
        b->setFont(face);
    for (BarChart* c : {customerCompareChart, technicalCompareChart})
        c->setFontFace(face.family());
    // Layout runs once for the initial size and the window is then centred; later sizes go through
    // resizeEvent.
    resize(400, 510);
    onSizeChanged();
    centreOnScreen(this);
}

ComparisonWindow::~ComparisonWindow()
{
    // A new window starts without New data. A window that a recalculation
    // closed has dropped them already, and a newer one may have its own.
    if (CompareWindow::window() == this)
        comparisonState().setOtherFigures(ComparisonFigures());
}

void ComparisonWindow::applyTheme()
{
    // Background and text follow the theme, but the series colours are fixed: each chart has its
    // own Old colour, while both share the New colour.
    const Colorref bg = themeColors().background, text = themeColors().text;
    setWidgetColors(this, bg, text);
    setWidgetColors(otherFileLabel, bg, text);
    for (QCheckBox* b : {optionBoxes[0], optionBoxes[1], optionBoxes[2], optionBoxes[3], competitorABox, competitorBBox})
        setWidgetColors(b, bg, text);
    customerCompareChart->setSeriesColor(0, kCustomerOldColor);
    technicalCompareChart->setSeriesColor(0, kTechnicalOldColor);
    for (BarChart* c : {customerCompareChart, technicalCompareChart}) {
        c->setSeriesColor(1, kNewColor);
        c->setBackColor(bg);
        c->setTextColor(text);
    }
}

// Writes one series (0 Old, 1 New) of one chart. Own and target are always shown, A and B follow
// their boxes, and shown parties take consecutive categories. Example: A checked and B unchecked
// give 3 categories, with A at 0, own at 1 and target at 2. Only the Old pass writes labels, so
// the New pass relies on an earlier Old pass made with the same boxes.
void ComparisonWindow::fillChart(BarChart* chart, bool customerSide, bool oldData)
{
    // Parties by the boxes: A, B, own, target.
    const bool shown[4] = {competitorABox->isChecked(), competitorBBox->isChecked(), true, true};
    // Old figures come from the open document's results, New ones from the shared state that
    // compareWith filled.
    const std::array<float, 4> figures = sideFigures(oldData ? sheetResults().figures() : comparisonState().otherFigures(), customerSide);
    const ComparisonState& state = comparisonState();
    const QString labels[4] = {state.companyNames()[0], state.companyNames()[1], state.companyNames()[2],
                               state.targetLabels()[customerSide ? 0 : 1]};
    // Both passes set the same count, since it depends only on the boxes.
    chart->setCategoryCount(int(std::count(std::begin(shown), std::end(shown), true)));
    chart->setCurrentSeries(oldData ? 0 : 1);
    int i = 0;
    for (int party = 0; party < 4; ++party) {
        if (!shown[party])
            continue;
        chart->setCurrentCategory(i++);
        if (oldData)
            chart->setCategoryLabel(labels[party]);
        chart->setCategoryValue(figures[size_t(party)]);
    }
}

// Old comes before New on each chart, so the categories are labelled before the New values land in
// them.
void ComparisonWindow::rebuildCharts()
{
    for (bool customer : {true, false}) {
        BarChart* chart = customer ? customerCompareChart : technicalCompareChart;
        fillChart(chart, customer, true);
        fillChart(chart, customer, false);
    }
}

void ComparisonWindow::onOptionBoxClicked(int box)
{
    // box is the index the constructor captured; box 3 switches the tick setting between 5 when
    // checked and 1 when not.
    const bool on = optionBoxes[size_t(box)]->isChecked();
    for (BarChart* c : {customerCompareChart, technicalCompareChart}) {
        switch (box) {
        case 0: c->setThreeD(on); break;
        case 1: c->setValueLabelsVisible(on); break;
        case 2: c->setLegendVisible(on); break;
        default: c->setYTickSetting(on ? 5 : 1); break;
        }
    }
    customerCompareChart->setFocus();
}

void ComparisonWindow::onCompetitorBoxClicked()
{
    // Competitor choices change the category set, so both series of both charts are refilled
    // rather than only restyled.
    rebuildCharts();
    customerCompareChart->setFocus();
}

void ComparisonWindow::onOpenOtherClicked()
{
    // When a saved document folder exists, it becomes the process-wide current directory before
    // the dialog opens.
    const QString dir = readSetting(Setting::DocumentFolder);
    if (!dir.isEmpty())
        QDir::setCurrent(dir);
    const QString path = dialogs().openFileName(QString(), kFilter, QStringLiteral("ZMT"), this);
    // An empty path means the dialog was cancelled, and nothing is read.
    if (!path.isEmpty())
        compareWith(path);
    // Focus is set only while CompareWindow still holds this window, since message boxes may have
    // run in between.
    if (CompareWindow::window() == this)
        customerCompareChart->setFocus();
}

void ComparisonWindow::compareWith(const QString& path)
{
    const Language language = languageState().current();
    const DocumentCodec::Reading other = DocumentCodec::read(path);
    // BadCounts still carries the file's stated counts, so it goes on to the count check; any
    // other status stops here.
    if (other.status != DocumentCodec::Status::Read && other.status != DocumentCodec::Status::BadCounts) {
        dialogs().messageBox(Texts::compareUnreadable.text(language) + path, Texts::titleInfo.text(language), MessageStyle::Error,
                             this);
        return;
    }
    // The counts as the file states them decide, before any default stands in.
    const MatrixLayout m = currentLayout();
    // Customers, technicals and the competitor flag must all match. Example: a file stating 10
    // customers against an open 12 shows the mismatch text and keeps the previous New data.
    if (other.stated != DocumentCodec::Counts{m.nC, m.nT, m.K}) {
        dialogs().messageBox(CompareWindow::mismatchText(other.stated, m, language), Texts::titleInfo.text(language),
                             MessageStyle::Error, this);
        return;
    }
    // readFigures re-dimensions and refills the shared work arrays before the figures are stored.
    comparisonState().setOtherFigures(CompareWindow::readFigures(other.document, comparisonState().otherDocument()));
    setWindowTitle(Texts::compareCaptionWithFile.text(language) + path);
    // Takes the later of the last backslash and the last slash. With neither, cut is -1 and the
    // whole path is shown; C:\docs\b.zmt gives b.zmt.
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    otherFileLabel->setText(Texts::compareCurrentFile.text(language) + path.mid(cut + 1) + "]");
    for (bool customer : {true, false}) {
        BarChart* chart = customer ? customerCompareChart : technicalCompareChart;
        chart->setSeriesName(1, Texts::compareNewData.text(language));
        // Only the New series is refilled; the Old values and the labels stay from the last
        // rebuild, which used the same boxes.
        fillChart(chart, customer, false);
    }
}

void ComparisonWindow::resizeEvent(QResizeEvent* e)
{
    // Base handling runs first, then the child layout follows the new size.
    QWidget::resizeEvent(e);
    onSizeChanged();
}

void ComparisonWindow::onSizeChanged()
{
    // The rules work on the outer size of the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A negative frame difference counts as 0, so W and H are never below the client size.
    const int W = width() + std::max(0, frame.width()), H = height() + std::max(0, frame.height());
    // The layout is skipped only when both sides are below the minimum; one small side still lays
    // out.
    if (W < 400 && H < 510)
        return;  // the minimum size corrects this at once
    auto t = [](double v) { return truncToInt(v); };
    otherFileLabel->resize(W - 140, otherFileLabel->height());
    // At W 400, middle is 139 and right 268, the constructor's places; at W 500 they become 189
    // and 368. truncToInt drops the fraction, so W 401 gives 139.5 and then 139.
    const int middle = t((W - 400) / 2.0 + 139), right = W - 132;
    optionBoxes[1]->move(middle, optionBoxes[1]->y());
    competitorABox->move(middle, competitorABox->y());
    optionBoxes[2]->move(right, optionBoxes[2]->y());
    competitorBBox->move(right, competitorBBox->y());
    dividerBar->resize(W - 30, dividerBar->height());
    // Each chart gets half the height beyond 515 added to 200: H 515 gives 200 and H 615 gives
    // 250. The technical chart starts 80 pixels below the customer chart's height.
    const int chartHeight = t((H - 515) / 2.0 + 200);
    customerCompareChart->resize(W - 15, chartHeight);
    technicalCompareChart->setGeometry(technicalCompareChart->x(), customerCompareChart->height() + 80, W - 15,
                                       chartHeight);
    // Title size steps with width: W 450 gives 9, W 650 gives 11, and 700 or wider gives 12. Axis
    // titles and labels are one point smaller.
    const int title = W < 500 ? 9 : W < 600 ? 10 : W < 700 ? 11 : 12;
    for (BarChart* c : {customerCompareChart, technicalCompareChart}) {
        c->setTitleFontSize(title);
        c->setAxisTitleFontSize(title - 1);
        c->setLabelFontSize(title - 1);
    }
}

// Keeps a reference, so the grid must outlive this object.
CompareWindow::CompareWindow(const Grid& matrixGrid) : m_matrixGrid(matrixGrid) {}

void CompareWindow::onCompareCommand()
{
    ComparisonWindow* w = window();
    if (!w) {
        destroyIfOpen();
        // The new window is owned by the dialog owner and reads its company names from the grid
        // kept at construction.
        w = new ComparisonWindow(dialogOwner(), m_matrixGrid);
        adopt(w);
    }
    desktop::showInFront(w);
    w->customerCompareChart->setFocus();
}

QString CompareWindow::mismatchText(const DocumentCodec::Counts& other, const MatrixLayout& open, Language language)
{
    // Each count reads other/open with a tick or a cross; 10 customers against an open 12 gives
    // 10/12 [×].
    auto line = [](const QString& a, const QString& b, bool same) {
        return a + "/" + b + (same ? QStringLiteral(" [√]") : QStringLiteral(" [×]"));
    };
    // A file's competitor flag other than 0 or 1 states no count of competitors.
    const int K = other.singleCompetitor;
    // Flag 0 means two competitors and flag 1 means one. The open layout's K is mapped the same
    // way, while the check compares the raw flags.
    const QString otherCompetitors = K == 0 ? "2" : K == 1 ? "1" : "?";
    // Three lines joined by CR LF, with no line end after the last.
    return Texts::compareMismatch.text(language) + Texts::compareCustomerCount.text(language)
           + line(QString::number(other.customers), QString::number(open.nC), other.customers == open.nC) + "\r\n"
           + Texts::compareTechnicalCount.text(language)
           + line(QString::number(other.technicals), QString::number(open.nT), other.technicals == open.nT) + "\r\n"
           + Texts::compareCompetitorCount.text(language)
           + line(otherCompetitors, open.K == 0 ? "2" : "1", K == open.K);
}

ComparisonFigures CompareWindow::readFigures(const DocumentCodec::Document& document, OtherDocumentData& d)
{
    // Stated counts are clamped between 0 and the maxima, so negative or oversized counts never
    // size the arrays beyond those bounds.
    const int nC = std::clamp(document.customerCount, 0, kMaxCustomerCount);
    const int nT = std::clamp(document.technicalCount, 0, kMaxTechnicalCount);
    // Flag 0 means two competitors; otherwise B's ratings and evaluations keep the zeros that
    // reset wrote, and B's figures are left at 0.
    const bool two = document.singleCompetitor == 0;
    // Re-dimensions and zeroes the shared arrays for this file's counts.
    d.reset(nC, nT);
    auto integer = [](const QString& text) { return truncToInt(toNumber(text)); };

    // Running sums of the parties A, B, own, target on each side.
    float customer[4] = {}, technical[4] = {};
    qint64 relationTotal = 0;
    for (int j = 1; j <= nC; ++j) {
        const int i = j - 1;
        // value() returns a default-constructed entry when the file holds fewer rows than its
        // count.
        const DocumentCodec::CustomerRequirement c = document.customers.value(i);
        d.importance[i] = saturatedFloat(toNumber(c.importance));
        d.competitorARating[i] = integer(c.ratingA);
        if (two)
            d.competitorBRating[i] = integer(c.ratingB);
        d.ownRating[i] = integer(c.ownRating);
        d.customerTarget[i] = integer(c.target);
        const int ratings[4] = {d.competitorARating[i], d.competitorBRating[i], d.ownRating[i], d.customerTarget[i]};
        for (int p = 0; p < 4; ++p)
            customer[p] = addToSum(customer[p], double(d.importance[i]) * ratings[p]);
        for (int k = 1; k <= nT; ++k) {
            const int r = integer(c.relationships.value(k - 1));
            d.relationships[i][k - 1] = r;
            // The total is kept in 64 bits and saturated only at the end, so a large matrix never
            // overflows partway through.
            relationTotal += r;
        }
    }
    // Column sums weight each technical requirement by its total relationship strength over all
    // customers.
    for (int k = 0; k < nT; ++k) {
        qint64 sum = 0;
        for (int j = 0; j < nC; ++j)
            sum += d.relationships[j][k];
        d.relationColumnSums[k] = saturatedInt(sum);
    }
    for (int k = 1; k <= nT; ++k) {
        const int i = k - 1;
        const DocumentCodec::TechnicalRequirement t = document.technicals.value(i);
        d.competitorAEvaluation[i] = integer(t.evaluationA);
        if (two)
            d.competitorBEvaluation[i] = integer(t.evaluationB);
        d.ownEvaluation[i] = integer(t.ownEvaluation);
        d.designTarget[i] = integer(t.designTarget);
        const int evaluations[4] = {d.competitorAEvaluation[i], d.competitorBEvaluation[i], d.ownEvaluation[i],
                                    d.designTarget[i]};
        for (int p = 0; p < 4; ++p)
            technical[p] = addToSum(technical[p], double(evaluations[p]) * d.relationColumnSums[i]);
    }
    // The importance total divides the customer sums; the relationship total, which equals the sum
    // of the column sums when unsaturated, divides the technical ones.
    float importanceTotal = 0;
    for (float v : d.importance)
        importanceTotal = addToSum(importanceTotal, v);
    const int relations = saturatedInt(relationTotal);

    float c[4] = {}, t[4] = {};
    for (int p = 0; p < 4; ++p) {
        if (p == 1 && !two)
            continue;
        // A total within tolerance of zero, or zero relations, leaves that side's figures at 0.
        // Continuing the examples, 22 / 5 / 5 = 0.88 gives 88, and 51 / 5 / 12 = 0.85 gives 85.
        if (std::fabs(importanceTotal) > kValueTolerance)
            c[p] = indexFigure(customer[p], importanceTotal);
        if (relations != 0)
            t[p] = indexFigure(technical[p], relations);
    }
    return ComparisonFigures{c[0], c[1], c[2], c[3], t[0], t[1], t[2], t[3]};
}
