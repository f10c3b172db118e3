#pragma once

class Label;
class MainWindow;

// The two editable captions on the corner canvas that name the technical and
// the customer side of the matrix, in one line or two joined by CR LF.
namespace CornerCaptions {
// Wires the mouse signals of both captions to the handlers below.
void install(MainWindow* w);

// caption is MainWindow::technicalCornerCaption or MainWindow::customerCornerCaption.
void onDoubleClick(MainWindow* w, Label* caption);
void onMouseMove(Label* caption);
}
