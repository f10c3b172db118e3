#pragma once

// The View menu's five toggles: charts or description in the area right of
// the roof, the toolbar strip, and the row and column mark lines.
namespace ViewOptions {
// Each runs on the item's state before the click.
void onShowChartsCommand();
void onShowDescriptionCommand();
void onShowToolbarCommand();
void onMarkRowCommand();
void onMarkColumnCommand();
}  // namespace ViewOptions
