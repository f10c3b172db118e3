#pragma once

class MainWindow;

// Handlers of the main grid's events.
namespace MatrixSheet {
void installGridHandlers(MainWindow* w);
void onEditStarted();
void onEditFinished();
void onLeftButtonUp(int x, int y);
void onKeyDown(int key);
void onRightButtonDown();
void onMouseMove();
}
