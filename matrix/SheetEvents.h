#pragma once
#include <QObject>

// What the sheet tells the features above it. The sheet includes no feature:
// each connects to these when the main window installs it.
class SheetEvents : public QObject {
    Q_OBJECT
signals:
    // A cell edit has ended (quick input closes).
    void cellEditEnded();
    // The layout build lets go of the document being replaced (quick input closes).
    void documentForgotten();
    // A technical requirement's header label was renamed (the correlation overview closes).
    void technicalNameChanged();
    // A recalculation made the comparison's Old data stale (the comparison window closes).
    void comparisonOutdated();
    // The sheet is laid out again for a height command's new roof or row
    // height (the start page shows the heights).
    void heightsLaidOut();
    // The layout build's font steps: the stored font preset runs again, then,
    // once the language's texts are written, the font size applies to them.
    void storedFontPresetDue();
    void fontSizeDue();
};

SheetEvents& sheetEvents();
