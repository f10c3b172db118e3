#pragma once

class MainWindow;

// The toolbar's five buttons: 1 New, 2 Open, 3 Save, 4 Redo, 5 Undo.
namespace Toolbar {
void install(MainWindow* w);
void onButtonClicked(MainWindow* w, int button);
}
