#pragma once

class MainForm;

// Handlers of the main grid's events, each given the window of the grid.
namespace MatrixSheet {
void installGridHandlers(MainForm* w);
void onEditStarted(MainForm* w);
void onEditFinished(MainForm* w);
void onLeftButtonUp(MainForm* w, int x, int y);
void onKeyDown(MainForm* w, int key);
void onRightButtonDown(MainForm* w);
void onMouseMove(MainForm* w);
}
