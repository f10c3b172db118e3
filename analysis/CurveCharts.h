#pragma once

class MainForm;
class LineChart;

// The two line charts beside the roof: a double click on either zooms both
// to 3.5 times their docked size in the middle of the screen, and docks them
// again; the tip says which comes next.
namespace CurveCharts {
constexpr double kZoomFactor = 3.5;

void install(MainForm* w);
// technical: the double click was on the technical chart.
void onDoubleClick(MainForm* w, bool technical);
void onMouseMove(LineChart* chart);
bool isZoomed();
}  // namespace CurveCharts
