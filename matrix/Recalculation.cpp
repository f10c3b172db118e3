#include "matrix/Recalculation.h"

namespace MatrixSheet {
void recalculate() {}
void recalculateThreadProc() {}
}  // namespace MatrixSheet
