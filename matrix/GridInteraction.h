#pragma once

class MainWindow;

// Handlers of the main grid's events, each given the window of the grid.
namespace MatrixSheet {
void installGridHandlers(MainWindow* w);
void onEditStarted(MainWindow* w);
void onEditFinished(MainWindow* w);
void onLeftButtonUp(MainWindow* w, int x, int y);
void onKeyDown(MainWindow* w, int key);
void onRightButtonDown(MainWindow* w);
void onMouseMove(MainWindow* w);
}
