#pragma once

namespace MatrixSheet {
// Validates the whole matrix and recalculates it, on the UI thread.
void recalculate();
// The same after an edit, an open or the example: computed on a worker from a
// snapshot, its window work applied here in order. Runs never overlap.
void recalculateThreadProc();
bool isRecalculating();
}
