#pragma once
#include "core/Colorref.h"
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>

class QChart;
class QChartView;
class QBarSeries;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

// A bar chart of two series over named categories. As the program fills its
// charts, a caller picks a current series and a current category and sets
// the category's label and the series' value there; the drawing follows on
// the next turn of the event loop (or at once with refresh()).
class BarChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeriesCount = 2;
    explicit BarChart(QWidget* parent = nullptr);

    int categoryCount() const { return int(m_labels.size()); }
    // Categories that remain keep their values; new ones start at 0.
    void setCategoryCount(int n);
    void setCurrentSeries(int s);
    void setCurrentCategory(int i);
    void setCategoryLabel(const QString& label);
    void setCategoryValue(double value);
    QString labelAt(int i) const { return (i >= 0 && i < m_labels.size()) ? m_labels[i] : QString(); }
    double valueAt(int series, int i) const;

    // Captions drawn whole wherever they stand as a label: all categories
    // take the largest font, up to the label size, at which each of them fits
    // a category. A chart's own caption goes here, and so do those of the
    // charts beside it that must label in the same font. Other labels are
    // cut to their category where they must be.
    void setWholeLabels(const QStringList& captions) { update(m_wholeLabels, captions); }

    QString seriesName(int s) const;
    void setSeriesName(int s, const QString& name);
    Colorref seriesColor(int s) const;
    void setSeriesColor(int s, Colorref c);

    QString title() const { return m_title; }
    void setTitle(const QString& title) { update(m_title, title); }
    QString valueCaption() const { return m_valueCaption; }
    void setValueCaption(const QString& caption) { update(m_valueCaption, caption); }

    // Qt Charts draws no 3-D bars: the option shades each bar from light to
    // dark across its width, so it reads as a rounded column.
    bool threeD() const { return m_threeD; }
    void setThreeD(bool on) { update(m_threeD, on); }
    bool valueLabelsVisible() const { return m_valueLabels; }
    void setValueLabelsVisible(bool on) { update(m_valueLabels, on); }
    bool legendVisible() const { return m_legend; }
    void setLegendVisible(bool on) { update(m_legend, on); }
    // 1: a major tick and grid line every step of the value axis (20 units
    // for figures from 0 to 100); 5: also four minor ticks between them.
    int yTickSetting() const { return m_yTicks; }
    void setYTickSetting(int setting) { update(m_yTicks, setting); }

    QString fontFace() const { return m_face; }
    void setFontFace(const QString& face) { update(m_face, face); }
    int titleFontSize() const { return m_titleSize; }
    void setTitleFontSize(int points) { update(m_titleSize, points); }
    int axisTitleFontSize() const { return m_axisSize; }
    void setAxisTitleFontSize(int points) { update(m_axisSize, points); }
    int labelFontSize() const { return m_labelSize; }
    void setLabelFontSize(int points) { update(m_labelSize, points); }
    Colorref backColor() const { return m_back; }
    void setBackColor(Colorref c) { update(m_back, c); }
    // Title, axis titles and labels.
    Colorref textColor() const { return m_text; }
    void setTextColor(Colorref c) { update(m_text, c); }

    // The value axis as last drawn: from, to.
    std::pair<double, double> valueRange() const;
    void refresh();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    // A label fitted again after a layout lays out again; it settles in two rounds.
    static constexpr int kMaxLayoutRounds = 4;
    void scheduleRefresh();
    void apply();
    template <class T>
    void update(T& field, const T& value)
    {
        field = value;
        scheduleRefresh();
    }
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QBarSeries* m_series = nullptr;
    std::array<QBarSet*, kSeriesCount> m_sets{};
    QBarCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QStringList m_labels;
    std::array<QVector<double>, kSeriesCount> m_values;
    std::array<QString, kSeriesCount> m_names;
    std::array<Colorref, kSeriesCount> m_colors{0x00FF00, 0x0000FF};
    int m_currentSeries = 0, m_currentCategory = 0;
    QString m_title, m_valueCaption;
    bool m_threeD = false, m_valueLabels = true, m_legend = true;
    int m_yTicks = 1;
    QString m_face;
    int m_titleSize = 9, m_axisSize = 8, m_labelSize = 8;
    Colorref m_back = 0xFFFFFF, m_text = 0;
    QStringList m_wholeLabels;
    bool m_dirty = false, m_queued = false, m_refreshing = false;
    // The plot width the shown labels were fitted to.
    double m_fittedWidth = -1;
};
