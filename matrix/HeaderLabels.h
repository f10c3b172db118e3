#pragma once

class MainForm;

// What the user does with header labels 1 to 31: a left click selects the
// label's grid column, hovering shows its caption or an input hint, a right
// click opens the Edit menu on the label's column and a double click renames
// a technical requirement (labels 2 to 21) or a company (22 to 24).
// n is the label's number, which is also its tag.
namespace HeaderLabels {
// Wires the labels' mouse signals to the handlers below.
void install(MainForm* w);

void selectColumn(int n);       // n = 1..29
void onLeftButtonDown(int n);   // n = 1..29
void onMouseMove(int n);        // n = 1..31
void onRightButtonDown(int n);  // n = 2..24
void onDoubleClick(int n);      // n = 2..24
}
