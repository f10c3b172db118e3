#pragma once

// The look of the Mark top 3 / Mark last 3 weight marks.
namespace AnalysisMarks {
void clearMarks();
void clearMarksThreadProc();
}
