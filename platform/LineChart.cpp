#include "platform/LineChart.h"
#include "platform/ChartFont.h"
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>

LineChart::LineChart(QWidget* parent) : QWidget(parent)
{
    m_chart = new QChart();
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->setBackgroundRoundness(0);
    m_series = new QLineSeries();
    m_series->setPointsVisible(true);
    m_chart->addSeries(m_series);
    m_axisX = new QBarCategoryAxis();
    m_axisY = new QValueAxis();
    m_axisY->setRange(0, 1);
    m_axisY->setTickCount(3);
    m_axisY->setLabelFormat("%.1f");
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::Box);
    scheduleRefresh();
}

void LineChart::setCategoryCount(int n)
{
    n = std::clamp(n, 0, 1000);
    m_labels.resize(n);
    m_values.resize(n);
    m_current = std::clamp(m_current, 0, std::max(0, n - 1));
    scheduleRefresh();
}

void LineChart::setCurrentCategory(int i)
{
    if (i >= 0 && i < m_labels.size())
        m_current = i;
}

QString LineChart::categoryLabel() const
{
    return labelAt(m_current);
}

void LineChart::setCategoryLabel(const QString& label)
{
    if (m_current < m_labels.size()) {
        m_labels[m_current] = label;
        scheduleRefresh();
    }
}

double LineChart::categoryValue() const
{
    return valueAt(m_current);
}

void LineChart::setCategoryValue(double value)
{
    if (m_current < m_values.size()) {
        m_values[m_current] = value;
        scheduleRefresh();
    }
}

void LineChart::setTitle(const QString& title)
{
    m_title = title;
    scheduleRefresh();
}

void LineChart::setTitleFontSize(int points)
{
    m_titleSize = points;
    scheduleRefresh();
}

void LineChart::setAxisTitleFontSize(int points)
{
    m_axisSize = points;
    scheduleRefresh();
}

void LineChart::setLabelFontSize(int points)
{
    m_labelSize = points;
    scheduleRefresh();
}

void LineChart::setFontFace(const QString& face)
{
    m_face = face;
    scheduleRefresh();
}

void LineChart::setBackColor(Colorref c)
{
    m_back = c;
    scheduleRefresh();
}

void LineChart::setBorderColor(Colorref c)
{
    m_border = c;
    scheduleRefresh();
}

void LineChart::setTitleColor(Colorref c)
{
    m_titleColor = c;
    scheduleRefresh();
}

void LineChart::setAxisColor(Colorref c)
{
    m_axisColor = c;
    scheduleRefresh();
}

void LineChart::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void LineChart::refresh()
{
    m_pending = false;
    m_chart->setTitle(m_title);
    m_chart->setTitleFont(chartFont(m_face, m_titleSize));
    m_chart->setTitleBrush(toQColor(m_titleColor));
    m_chart->setBackgroundBrush(toQColor(m_back));
    m_view->setBackgroundBrush(toQColor(m_back));
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::WindowText, toQColor(m_border));
    m_view->setPalette(pal);
    QStringList cats;
    cats.reserve(m_labels.size());
    // Category axes need distinct names; equal labels get invisible padding.
    for (int i = 0; i < m_labels.size(); ++i) {
        QString l = m_labels[i];
        while (cats.contains(l))
            l += QChar(0x200B);
        cats << l;
    }
    m_axisX->clear();
    m_axisX->append(cats);
    QList<QPointF> pts;
    for (int i = 0; i < m_values.size(); ++i)
        pts << QPointF(i, m_values[i]);
    m_series->replace(pts);
    const QFont labels = chartFont(m_face, m_labelSize);
    m_axisX->setLabelsFont(labels);
    m_axisY->setLabelsFont(labels);
    m_axisX->setTitleFont(chartFont(m_face, m_axisSize));
    m_axisY->setTitleFont(chartFont(m_face, m_axisSize));
    m_axisX->setLabelsColor(toQColor(m_axisColor));
    m_axisY->setLabelsColor(toQColor(m_axisColor));
}

void LineChart::resizeEvent(QResizeEvent*)
{
    m_view->setGeometry(rect());
}
