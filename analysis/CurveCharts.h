#pragma once

class MainWindow;
class LineChart;

// The two line charts beside the roof: a double click on either zooms both
// to 3.5 times their docked size in the middle of the screen, and docks them
// again; the tip says which comes next.
namespace CurveCharts {
constexpr double kZoomFactor = 3.5;

void install(MainWindow* w);
// technical: the double click was on the technical chart.
void onDoubleClick(MainWindow* w, bool technical);
void onMouseMove(LineChart* chart);
bool isZoomed();
}  // namespace CurveCharts
