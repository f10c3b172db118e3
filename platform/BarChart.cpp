#include "platform/BarChart.h"
#include "platform/ChartFont.h"
#include "platform/ColorConversion.h"
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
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
    m_axisY->setLabelFormat("%d");
    // Company names are short; an elided name is worse than a tight one.
    m_axisX->setTruncateLabels(false);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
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
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void BarChart::refresh()
{
    m_pending = false;
    const QColor text = toQColor(m_text);
    m_chart->setTitle(m_title);
    m_chart->setTitleFont(chartFont(m_face, m_titleSize));
    m_chart->setTitleBrush(text);
    m_chart->setBackgroundBrush(toQColor(m_back));
    m_view->setBackgroundBrush(toQColor(m_back));

    // Category axes need distinct names; equal labels get invisible padding.
    QStringList cats;
    for (QString l : m_labels) {
        while (cats.contains(l))
            l += QChar(0x200B);
        cats << l;
    }
    m_axisX->clear();
    m_axisX->append(cats);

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
    // Valid documents give 0 .. 100; a file with values outside still shows
    // every bar, on a scale that grows in steps of 20.
    constexpr double kStep = 20;
    low = std::floor(low / kStep) * kStep;
    high = std::ceil(high / kStep) * kStep;
    if (high - low > 1e6)
        high = low + 1e6;
    m_axisY->setRange(low, high);
    m_axisY->setTickCount(std::clamp(int((high - low) / kStep) + 1, 2, 51));
    m_axisY->setMinorTickCount(m_yTicks == 5 ? 4 : 0);
    m_axisY->setTitleText(m_valueCaption);

    m_series->setLabelsVisible(m_valueLabels);
    m_chart->legend()->setVisible(m_legend);
    m_chart->legend()->setLabelColor(text);
    m_chart->legend()->setFont(chartFont(m_face, m_labelSize));
    const QFont labels = chartFont(m_face, m_labelSize);
    const QFont titles = chartFont(m_face, m_axisSize);
    for (auto* axis : {static_cast<QAbstractAxis*>(m_axisX), static_cast<QAbstractAxis*>(m_axisY)}) {
        axis->setLabelsFont(labels);
        axis->setLabelsColor(text);
        axis->setTitleFont(titles);
        axis->setTitleBrush(text);
    }
}

void BarChart::resizeEvent(QResizeEvent*)
{
    m_view->setGeometry(rect());
}
