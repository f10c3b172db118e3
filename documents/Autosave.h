#pragma once

class DocumentFile;
class MainForm;
class QLineEdit;
class QWidget;
class StatusText;

// Autosave: the interval box in the toolbar strip (minutes, 1 to 15; empty
// is off), its spinner and hover tips, and the timer's tick.
namespace Autosave {

// Connects the timer, the interval box and its caption, and adds the spinner;
// the tick writes through file.
void install(MainForm* w, DocumentFile& file, StatusText& status);

void onTick(MainForm* w, DocumentFile& file, StatusText& status);
void onIntervalChanged(MainForm* w);
void onIntervalGotFocus(QLineEdit* box);
// The mouse moved over the interval box or its caption.
void onMouseMove(QWidget* over);

}  // namespace Autosave
