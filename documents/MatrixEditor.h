#pragma once

// The Edit menu's structural commands: insert, delete and clear one customer
// requirement (row) or technical requirement (column) at the grid's current
// cell, and clear every correlation of the roof.
namespace MatrixEditor {
void onInsertRowCommand();
void onInsertColumnCommand();
void onClearRowCommand();
void onClearColumnCommand();
void onDeleteRowCommand();
void onDeleteColumnCommand();
void onClearCorrelationsCommand();
}
