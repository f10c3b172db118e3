#pragma once

class QPlainTextEdit;

// Lets a plain text box lay its text out only while it is shown. Qt lays out
// every paragraph a box is given at once, hidden or not, and a long one costs
// as much to lay out as it is long. A hidden box still holds each change at
// once (its text, document and undo are as ever); what it lays out waits
// until it is shown, and then is what it would have been.
void layOutWhenShown(QPlainTextEdit* box);
