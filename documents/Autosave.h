#pragma once

class MainWindow;
class QLineEdit;
class QWidget;

// Autosave: the interval box in the toolbar strip (minutes, 1 to 15; empty
// is off), its spinner and hover tips, and the timer's tick.
namespace Autosave {

// Connects the timer, the interval box and its caption, and adds the spinner.
void install(MainWindow* w);

void onTick(MainWindow* w);
void onIntervalChanged(MainWindow* w);
void onIntervalGotFocus(QLineEdit* box);
// The mouse moved over the interval box or its caption.
void onMouseMove(QWidget* over);

}  // namespace Autosave
