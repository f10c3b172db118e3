#pragma once
#include "core/Colorref.h"
#include <QStringList>
#include <QVector>
#include <QWidget>

class QChart;
class QChartView;
class QLineSeries;
class QBarCategoryAxis;
class QValueAxis;

// A line chart holding one series of values by categories. Callers pick a
// current category and set its label and value, as the program's charts are
// filled; the drawing is refreshed once the event loop runs again.
class LineChart : public QWidget {
    Q_OBJECT
public:
    explicit LineChart(QWidget* parent = nullptr);

    int categoryCount() const { return int(m_labels.size()); }
    void setCategoryCount(int n);
    int currentCategory() const { return m_current; }
    void setCurrentCategory(int i);
    QString categoryLabel() const;
    void setCategoryLabel(const QString& label);
    double categoryValue() const;
    void setCategoryValue(double value);
    QString labelAt(int i) const { return (i >= 0 && i < m_labels.size()) ? m_labels[i] : QString(); }
    double valueAt(int i) const { return (i >= 0 && i < m_values.size()) ? m_values[i] : 0.0; }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    int titleFontSize() const { return m_titleSize; }
    void setTitleFontSize(int points);
    int axisTitleFontSize() const { return m_axisSize; }
    void setAxisTitleFontSize(int points);
    int labelFontSize() const { return m_labelSize; }
    void setLabelFontSize(int points);
    QString fontFace() const { return m_face; }
    void setFontFace(const QString& face);
    void setBackColor(Colorref c);
    Colorref backColor() const { return m_back; }
    void setBorderColor(Colorref c);
    Colorref borderColor() const { return m_border; }
    bool isBorderShown() const { return m_borderShown; }
    void setBorderShown(bool on);
    void setTitleColor(Colorref c);
    void setAxisColor(Colorref c);

    // The category texts the axis shows.
    QStringList shownCategories() const;
    // Brings the drawing up to date now (otherwise it follows on the next event loop turn).
    void refresh();

signals:
    void doubleClicked();
    void mouseMoved();

protected:
    void resizeEvent(QResizeEvent*) override;
    // The drawing surface takes the mouse; its clicks, moves and tip requests
    // are the chart's own.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The parts of the drawing a setter changed; refresh() brings only these up to date.
    enum Part { Title = 1, Look = 2, Fonts = 4, Categories = 8, Values = 16, Geometry = 32 };
    // A label fitted again after a layout lays out again; it settles in two rounds.
    static constexpr int kMaxLayoutRounds = 4;
    void scheduleRefresh(int parts);
    void apply(int parts);
    // Where the line and its points are drawn, in the view.
    QRect lineArea() const;
    // The width of one category on the axis as last laid out.
    double categoryWidth() const;
    QStringList axisCategories() const;
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QLineSeries* m_series = nullptr;
    QBarCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QStringList m_labels;
    QStringList m_shownCategories;  // what the axis shows, as plain text
    QVector<double> m_values;
    int m_current = 0;
    QString m_title;
    int m_titleSize = 8, m_axisSize = 7, m_labelSize = 7;
    QString m_face;
    Colorref m_back = 0xFFFFFF, m_border = 0x808080, m_titleColor = 0, m_axisColor = 0;
    int m_dirty = 0;
    bool m_queued = false, m_refreshing = false;
    // The plot width the shown labels were fitted to.
    double m_fittedWidth = -1;
    bool m_borderShown = false;
};
