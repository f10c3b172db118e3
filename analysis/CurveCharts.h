#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

class Canvas;
class LineChart;
class MainForm;

// The two line charts beside the roof: a double click on either zooms both
// to 3.5 times their docked size in the middle of the screen, and docks them
// again; the tip says which comes next.
class CurveCharts : public QObject {
public:
    static constexpr double kZoomFactor = 3.5;

    // The charts dock beside the roof canvas; the form is handed for its busy
    // count, which the zoom holds.
    CurveCharts(LineChart& customerChart, LineChart& technicalChart, const Canvas& roofCanvas, MainForm& form);

    void install();
    // technical: the double click was on the technical chart.
    void onDoubleClick(bool technical);
    void onMouseMove(LineChart* chart);
    static bool isZoomed();

private:
    void styleBoth(bool zoomed);
    void zoomIn(double dockedWidth);
    void dock(double dockedWidth, bool technical);

    LineChart& m_customerChart;
    LineChart& m_technicalChart;
    const Canvas& m_roofCanvas;
    MainForm& m_form;
    // The sibling each docked chart stood under before the zoom raised it.
    // Docking puts it back there: lowered beneath everything, the charts would
    // lie under the roof frame's top line, which then runs across them.
    QPointer<QWidget> m_dockedUnder[2];
};
