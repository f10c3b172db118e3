#include "platform/BarChart.h"
#include "platform/ChartFont.h"
#include "platform/ChartLayout.h"
#include "platform/ColorConversion.h"
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLinearGradient>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

QBrush barBrush(Colorref c, bool threeD)
{
    const QColor base = toQColor(c);
    if (!threeD)
        return QBrush(base);
    // Light from the upper left: bright edge, full colour, dark edge.
    QLinearGradient g(0, 0, 1, 0);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.35, base);
    g.setColorAt(1, base.darker(200));
    return QBrush(g);
}

bool isFinite(double v)
{
    return std::isfinite(v);
}

// The value axis: whole steps from 20 up (20, 50, 100, 200, 500, ...), the
// smallest of which spans 0 to 100 and every bar in at most five; a
// document that passes validation gives 0 to 100 in steps of 20.
struct ValueScale {
    double from, to, step;
};

ValueScale valueScale(double low, double high)
{
    constexpr int kMaxSteps = 5;
    low = std::min(low, 0.0);
    high = std::max(high, 100.0);
    double step = 20;
    for (int i = 0;; ++i) {
        const double from = std::floor(low / step) * step, to = std::ceil(high / step) * step;
        if ((to - from) / step <= kMaxSteps + 1e-9)
            return {from, to, step};
        step *= i % 3 == 0 ? 2.5 : 2;
    }
}

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_chart = new QChart();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->setBackgroundRoundness(0);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_series = new QBarSeries();
    for (int s = 0; s < kSeriesCount; ++s) {
        m_sets[s] = new QBarSet(QString());
        m_series->append(m_sets[s]);
    }
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Wide bars leave room for a value label over each.
    m_series->setBarWidth(0.8);
    m_chart->addSeries(m_series);
    m_axisX = new QBarCategoryAxis();
    m_axisY = new QValueAxis();
    // Numbers of any size, as numbers: an integer format would wrap a huge one.
    m_axisY->setLabelFormat("%g");
    // Qt Charts shortens labels it finds short of room, down to "...", and
    // leaves out a first or last name wider than its category: labels are
    // drawn whole, and fitted to their categories here.
    m_axisX->setTruncateLabels(false);
    m_axisY->setTruncateLabels(false);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    // The room around the background goes to the plot and its labels.
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    // The plot's width is known once the chart is laid out: labels are
    // fitted again when it changes.
    connect(m_chart, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        if (plot.width() != m_fittedWidth)
            scheduleRefresh();
    });
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    // Qt repaints a view from queued passes over its scene, each of which
    // paints the whole window there and then: a command's changes would
    // reach the screen over several frames. refresh() repaints it instead.
    m_view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    scheduleRefresh();
}

void BarChart::setCategoryCount(int n)
{
    n = std::clamp(n, 0, 1000);
    m_labels.resize(n);
    for (auto& v : m_values)
        v.resize(n);
    m_currentCategory = std::clamp(m_currentCategory, 0, std::max(0, n - 1));
    scheduleRefresh();
}

void BarChart::setCurrentSeries(int s)
{
    if (s >= 0 && s < kSeriesCount)
        m_currentSeries = s;
}

void BarChart::setCurrentCategory(int i)
{
    if (i >= 0 && i < m_labels.size())
        m_currentCategory = i;
}

void BarChart::setCategoryLabel(const QString& label)
{
    if (m_currentCategory < m_labels.size()) {
        m_labels[m_currentCategory] = label;
        scheduleRefresh();
    }
}

void BarChart::setCategoryValue(double value)
{
    QVector<double>& v = m_values[m_currentSeries];
    if (m_currentCategory < v.size()) {
        v[m_currentCategory] = isFinite(value) ? value : 0.0;
        scheduleRefresh();
    }
}

double BarChart::valueAt(int series, int i) const
{
    if (series < 0 || series >= kSeriesCount || i < 0 || i >= m_values[series].size())
        return 0.0;
    return m_values[series][i];
}

QString BarChart::seriesName(int s) const
{
    return (s >= 0 && s < kSeriesCount) ? m_names[s] : QString();
}

void BarChart::setSeriesName(int s, const QString& name)
{
    if (s >= 0 && s < kSeriesCount) {
        m_names[s] = name;
        scheduleRefresh();
    }
}

Colorref BarChart::seriesColor(int s) const
{
    return (s >= 0 && s < kSeriesCount) ? m_colors[s] : 0;
}

void BarChart::setSeriesColor(int s, Colorref c)
{
    if (s >= 0 && s < kSeriesCount) {
        m_colors[s] = c;
        scheduleRefresh();
    }
}

std::pair<double, double> BarChart::valueRange() const
{
    return {m_axisY->min(), m_axisY->max()};
}

void BarChart::scheduleRefresh()
{
    m_dirty = true;
    if (m_queued || m_refreshing)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        m_queued = false;
        refresh();
    });
}

void BarChart::refresh()
{
    if (!m_dirty || m_refreshing)
        return;
    m_refreshing = true;
    // A layout can move the plot, which fits the labels again, which lays
    // out again: all of it is done now, so that the drawing lands in the
    // frame of the command that changed it.
    for (int round = 0; round < kMaxLayoutRounds; ++round) {
        m_dirty = false;
        apply();
        layOutNow(m_chart);
        if (!m_dirty && isLaidOut(m_chart))
            break;
    }
    m_refreshing = false;
    m_view->viewport()->update();
    if (m_dirty)
        scheduleRefresh();
}

void BarChart::apply()
{
    m_view->setGeometry(rect());
    const QColor text = toQColor(m_text);
    m_chart->setTitle(m_title.toHtmlEscaped());
    m_chart->setTitleFont(chartFont(m_face, m_titleSize));
    m_chart->setTitleBrush(text);
    m_chart->setBackgroundBrush(toQColor(m_back));
    m_view->setBackgroundBrush(toQColor(m_back));

    m_fittedWidth = m_chart->plotArea().width();
    const double plot = m_fittedWidth > 0 ? m_fittedWidth : double(width());  // before the first layout
    const double category = plot / std::max<qsizetype>(1, m_labels.size());
    QFont categoryFont = chartFont(m_face, m_labelSize);
    for (const QString& whole : m_wholeLabels) {
        const QString caption = whole.left(kMaxLabelCharacters);
        while (categoryFont.pointSize() > 1 && fittedLabel(caption, QFontMetrics(categoryFont), category) != caption)
            categoryFont.setPointSize(categoryFont.pointSize() - 1);
    }
    const QFontMetrics metrics(categoryFont);
    // Category axes need distinct names; equal labels get invisible padding.
    QStringList cats;
    for (const QString& label : m_labels) {
        QString l = fittedLabel(label, metrics, category);
        while (cats.contains(l))
            l += QChar(0x200B);
        cats << l;
    }
    // In one step: a clear first is one more round of label work.
    if (const QStringList shown = chartTexts(cats); shown != m_axisX->categories())
        m_axisX->setCategories(shown);

    double low = 0, high = 100;
    for (int s = 0; s < kSeriesCount; ++s) {
        QBarSet* set = m_sets[s];
        set->remove(0, set->count());
        for (double v : m_values[s]) {
            set->append(v);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        set->setLabel(m_names[s]);
        set->setBrush(barBrush(m_colors[s], m_threeD));
        set->setPen(QPen(toQColor(m_colors[s]).darker(140)));
        set->setLabelColor(text);
        set->setLabelFont(chartFont(m_face, m_labelSize));
    }
    // A file with values outside 0 .. 100 still shows every bar.
    const ValueScale scale = valueScale(low, high);
    m_axisY->setRange(scale.from, scale.to);
    m_axisY->setTickCount(int(std::lround((scale.to - scale.from) / scale.step)) + 1);
    m_axisY->setMinorTickCount(m_yTicks == 5 ? 4 : 0);
    m_axisY->setTitleText(m_valueCaption);

    m_series->setLabelsVisible(m_valueLabels);
    m_chart->legend()->setVisible(m_legend);
    m_chart->legend()->setLabelColor(text);
    m_chart->legend()->setFont(chartFont(m_face, m_labelSize));
    const QFont labels = chartFont(m_face, m_labelSize);
    const QFont titles = chartFont(m_face, m_axisSize);
    m_axisX->setLabelsFont(categoryFont);
    m_axisY->setLabelsFont(labels);
    for (auto* axis : {static_cast<QAbstractAxis*>(m_axisX), static_cast<QAbstractAxis*>(m_axisY)}) {
        axis->setLabelsColor(text);
        axis->setTitleFont(titles);
        axis->setTitleBrush(text);
    }
}

void BarChart::resizeEvent(QResizeEvent*)
{
    // The view follows with the next refresh: resized now, its scene would
    // be laid out and repainted on a turn of its own.
    scheduleRefresh();
}
