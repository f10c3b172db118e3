#pragma once
#include <QString>

class MainForm;

// Where the user is on the main grid, written by the grid's handlers below
// (and the first value of companyNamesFromHeaders by start-up).
struct Selection {
    int row = 0;
    int column = 0;
    QString textBeforeEdit;  // the current cell's text when its edit began
    // The last click was outside the company name cells, so the names follow
    // the header labels.
    bool companyNamesFromHeaders = false;
};
Selection& selection();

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
