#include "platform/LineChart.h"
#include "platform/ChartFont.h"
#include "platform/ColorConversion.h"
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHelpEvent>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>
#include <utility>

LineChart::LineChart(QWidget* parent) : QWidget(parent)
{
    m_chart = new QChart();
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    // A docked chart is small: the room around the background goes to the plot and its labels.
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setBackgroundRoundness(0);
    m_series = new QLineSeries();
    m_series->setPointsVisible(true);
    m_chart->addSeries(m_series);
    m_axisX = new QBarCategoryAxis();
    m_axisY = new QValueAxis();
    m_axisY->setRange(0, 1);
    m_axisY->setTickCount(3);
    m_axisY->setLabelFormat("%.1f");
    // Qt Charts shortens labels it finds short of room down to "...", even
    // ones that fit and every one in a low chart, and leaves out a first or
    // last one wider than its category: labels are drawn whole, and a long
    // name is cut here to what its category holds.
    m_axisX->setTruncateLabels(false);
    m_axisY->setTruncateLabels(false);
    // The axes take the chart's fonts before they join it; the chart would
    // first lay out their titles in its theme's bold default face, a font
    // nothing shows.
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(m_axisX), static_cast<QAbstractAxis*>(m_axisY)}) {
        axis->setTitleFont(chartFont(m_face, m_axisSize));
        axis->setLabelsFont(chartFont(m_face, m_labelSize));
    }
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    // The plot's width is known once the chart is laid out: names are
    // fitted again when it changes.
    connect(m_chart, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        if (plot.width() != m_fittedWidth)
            scheduleRefresh(Categories);
    });
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    scheduleRefresh(Title | Look | Fonts | Categories | Values);
}

void LineChart::setBorderShown(bool on)
{
    if (on == m_borderShown)
        return;
    m_borderShown = on;
    m_view->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

bool LineChart::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        emit doubleClicked();
        return true;
    case QEvent::MouseMove:
        emit mouseMoved();
        break;
    case QEvent::ToolTip: {
        auto* he = static_cast<QHelpEvent*>(e);
        QHelpEvent mine(QEvent::ToolTip, m_view->viewport()->mapTo(this, he->pos()), he->globalPos());
        QCoreApplication::sendEvent(this, &mine);
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

void LineChart::setCategoryCount(int n)
{
    n = std::clamp(n, 0, 1000);
    if (n == m_labels.size())
        return;
    m_labels.resize(n);
    m_values.resize(n);
    m_current = std::clamp(m_current, 0, std::max(0, n - 1));
    scheduleRefresh(Categories | Values);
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
    if (m_current < m_labels.size() && m_labels[m_current] != label) {
        m_labels[m_current] = label;
        scheduleRefresh(Categories);
    }
}

double LineChart::categoryValue() const
{
    return valueAt(m_current);
}

void LineChart::setCategoryValue(double value)
{
    if (m_current < m_values.size() && m_values[m_current] != value) {
        m_values[m_current] = value;
        scheduleRefresh(Values);
    }
}

namespace {
// Sets a field and tells whether it changed.
template <typename T, typename U>
bool assign(T& field, const U& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
}  // namespace

void LineChart::setTitle(const QString& title)
{
    if (assign(m_title, title))
        scheduleRefresh(Title);
}

void LineChart::setTitleFontSize(int points)
{
    if (assign(m_titleSize, points))
        scheduleRefresh(Title);
}

void LineChart::setAxisTitleFontSize(int points)
{
    if (assign(m_axisSize, points))
        scheduleRefresh(Fonts);
}

void LineChart::setLabelFontSize(int points)
{
    if (assign(m_labelSize, points))
        scheduleRefresh(Fonts | Categories);
}

void LineChart::setFontFace(const QString& face)
{
    if (assign(m_face, face))
        scheduleRefresh(Title | Fonts | Categories);
}

void LineChart::setBackColor(Colorref c)
{
    if (assign(m_back, c))
        scheduleRefresh(Look);
}

void LineChart::setBorderColor(Colorref c)
{
    if (assign(m_border, c))
        scheduleRefresh(Look);
}

void LineChart::setTitleColor(Colorref c)
{
    if (assign(m_titleColor, c))
        scheduleRefresh(Title);
}

void LineChart::setAxisColor(Colorref c)
{
    if (assign(m_axisColor, c))
        scheduleRefresh(Fonts);
}

void LineChart::scheduleRefresh(int parts)
{
    const bool pending = m_dirty != 0;
    m_dirty |= parts;
    if (!pending)
        QTimer::singleShot(0, this, [this] { refresh(); });
}

double LineChart::categoryWidth() const
{
    const double plot = m_chart->plotArea().width();
    // Before the first layout: the chart's own width.
    const double width = plot > 0 ? plot : double(this->width());
    return width / std::max<qsizetype>(1, m_labels.size());
}

QStringList LineChart::axisCategories() const
{
    const QFontMetrics metrics(chartFont(m_face, m_labelSize));
    const double room = categoryWidth();
    QStringList cats;
    cats.reserve(m_labels.size());
    for (const QString& label : m_labels) {
        QString shown = fittedLabel(label, metrics, room);
        // The axis drops a null or repeated category: blanks keep each one
        // distinct and still show the name (or nothing).
        if (shown.isEmpty())
            shown = QStringLiteral(" ");
        while (cats.contains(shown))
            shown += u' ';
        cats << shown;
    }
    return cats;
}

QStringList LineChart::shownCategories() const
{
    return m_shownCategories;
}

void LineChart::refresh()
{
    const int dirty = std::exchange(m_dirty, 0);
    if (dirty & Title) {
        m_chart->setTitle(m_title.toHtmlEscaped());
        m_chart->setTitleFont(chartFont(m_face, m_titleSize));
        m_chart->setTitleBrush(toQColor(m_titleColor));
    }
    if (dirty & Look) {
        m_chart->setBackgroundBrush(toQColor(m_back));
        m_view->setBackgroundBrush(toQColor(m_back));
        QPalette pal = m_view->palette();
        pal.setColor(QPalette::WindowText, toQColor(m_border));
        m_view->setPalette(pal);
    }
    if (dirty & Fonts) {
        const QFont labels = chartFont(m_face, m_labelSize);
        m_axisX->setLabelsFont(labels);
        m_axisY->setLabelsFont(labels);
        m_axisX->setTitleFont(chartFont(m_face, m_axisSize));
        m_axisY->setTitleFont(chartFont(m_face, m_axisSize));
        m_axisX->setLabelsColor(toQColor(m_axisColor));
        m_axisY->setLabelsColor(toQColor(m_axisColor));
    }
    if (dirty & Categories) {
        m_fittedWidth = m_chart->plotArea().width();
        const QStringList cats = axisCategories();
        if (cats != m_shownCategories) {
            m_shownCategories = cats;
            m_axisX->clear();
            m_axisX->append(chartTexts(cats));
        }
    }
    if (dirty & Values) {
        QList<QPointF> pts;
        for (int i = 0; i < m_values.size(); ++i)
            pts << QPointF(i, m_values[i]);
        m_series->replace(pts);
    }
}

void LineChart::resizeEvent(QResizeEvent*)
{
    m_view->setGeometry(rect());
}
