#pragma once
#include <QString>
#include <functional>

// Edit > Roof height and Row height, and the relayout after every change.
namespace LayoutHeights {
constexpr int kRoofHeightStep = 10, kRowHeightStep = 1;

void onRoofHeightUpCommand();
void onRoofHeightDownCommand();
void onRowHeightUpCommand();
void onRowHeightDownCommand();
void onRoofHeightCustomCommand();
void onRowHeightCustomCommand();
// Lays the main window out again for g_roofHeight and g_rowHeight.
void applyHeights();

// A step down stops at the smallest height the custom commands accept;
// a height already below it stays.
int stepDown(int height, int step, int minimum);
// floor((client height - roof height) / grid row count), the largest row height that fits.
int maxRowHeight();

// The start page's row-height caption and current-heights text for the
// numbers in its roof-height and customer-count boxes. The count is held
// to what the start page offers, so a bad number never divides by zero.
QString startPageRowHeightCaption(bool english, int clientHeight, const QString& roofBox, const QString& countBox);
QString startPageCurrentHeights(bool english);
// The start page registers how it takes the two texts while it exists.
void setStartPageRefresh(std::function<void()> refresh);
}  // namespace LayoutHeights
