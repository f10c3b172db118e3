#pragma once
#include "form/SheetState.h"
#include <QString>

class Canvas;
class MatrixSheet;

// Edit > Roof height and Row height, and the relayout after every change.
class LayoutHeights {
public:
    static constexpr int kRoofHeightStep = 10, kRowHeightStep = 1;

    // The roof canvas's height bounds the rows.
    LayoutHeights(Canvas& roofCanvas, MatrixSheet& sheet) : m_roofCanvas(roofCanvas), m_sheet(sheet) {}

    void onRoofHeightUpCommand();
    void onRoofHeightDownCommand();
    void onRowHeightUpCommand();
    void onRowHeightDownCommand();
    void onRoofHeightCustomCommand();
    void onRowHeightCustomCommand();
    // Lays the main window out again for sheetState().roofHeight() and sheetState().rowHeight().
    void applyHeights();

    // A step down stops at the smallest height the custom commands accept;
    // a height already below it stays.
    static int stepDown(int height, int step, int minimum);
    // floor((client height - roof height) / grid row count), the largest row height that fits.
    int maxRowHeight() const;

private:
    void changeRoofHeight(int to);
    void changeRowHeight(int to);
    Canvas& m_roofCanvas;
    MatrixSheet& m_sheet;
};
