#include "platform/LineChart.h"
#include "platform/ChartFont.h"
#include "platform/ChartLayout.h"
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
    // The view fills the background: a new chart background would lay the
    // whole chart out again.
    m_chart->setBackgroundVisible(false);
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
    // Qt repaints a view from queued passes over its scene, each of which
    // paints the whole window there and then: a command's changes would
    // reach the screen over several frames. refresh() repaints it instead.
    m_view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    m_view->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    scheduleRefresh(Title | Look | Fonts | Categories | Values | Geometry);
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
    m_dirty |= parts;
    if (m_queued || m_refreshing)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        m_queued = false;
        refresh();
    });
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
    if (m_dirty == 0 || m_refreshing)
        return;
    m_refreshing = true;
    const QRectF plot = m_chart->plotArea();
    const QRect lineBefore = m_dirty == Values ? lineArea() : QRect();
    int applied = 0;
    // A layout can move the plot, which fits the labels again, which lays
    // out again: all of it is done now, so that the drawing lands in the
    // frame of the command that changed it.
    for (int round = 0; round < kMaxLayoutRounds; ++round) {
        applied |= m_dirty;
        apply(std::exchange(m_dirty, 0));
        layOutNow(m_chart);
        if (m_dirty == 0 && isLaidOut(m_chart))
            break;
    }
    m_refreshing = false;
    // New values move only the line and its points.
    if (applied == Values && m_chart->plotArea() == plot)
        m_view->viewport()->update(lineBefore | lineArea());
    else
        m_view->viewport()->update();
    if (m_dirty != 0)
        scheduleRefresh(0);
}

QRect LineChart::lineArea() const
{
    const QList<QPointF> points = m_series->points();
    if (points.isEmpty())
        return {};
    QPointF low = m_chart->mapToPosition(points.first(), m_series), high = low;
    for (const QPointF& p : points) {
        const QPointF at = m_chart->mapToPosition(p, m_series);
        low = QPointF(std::min(low.x(), at.x()), std::min(low.y(), at.y()));
        high = QPointF(std::max(high.x(), at.x()), std::max(high.y(), at.y()));
    }
    // The points' marks, the pen and the antialiased edge stand out of it.
    const qreal m = m_series->markerSize() / 2 + m_series->pen().widthF() + 2;
    return m_view->mapFromScene(QRectF(low, high).adjusted(-m, -m, m, m)).boundingRect();
}

void LineChart::apply(int dirty)
{
    if (dirty & Geometry)
        m_view->setGeometry(rect());
    if (dirty & Title) {
        m_chart->setTitle(m_title.toHtmlEscaped());
        m_chart->setTitleFont(chartFont(m_face, m_titleSize));
        m_chart->setTitleBrush(toQColor(m_titleColor));
    }
    if (dirty & Look) {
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
            // In one step: a clear first is one more round of label work.
            m_axisX->setCategories(chartTexts(cats));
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
    // The view follows with the next refresh: resized now, its scene would
    // be laid out and repainted on a turn of its own.
    scheduleRefresh(Geometry);
}
