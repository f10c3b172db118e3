#pragma once
#include "core/MatrixLayout.h"
#include <QObject>

// The sheet's shape and geometry in pixels. The counts are written by what
// builds a document (start-up, the start page, DocumentFile::read, the row
// and column commands, the example); the heights by start-up, the layout
// build and the height commands (LayoutHeights); the zoom by CurveCharts.
class SheetState : public QObject {
    Q_OBJECT
public:
    int customerCount = 0;     // nC
    int technicalCount = 0;    // nT
    int singleCompetitor = 0;  // K: 1 with one competitor
    int columnUnit = 0;
    int rowHeight = 0;
    int maxRowHeight = 0;      // the largest row height offered
    int roofHeight = 0;
    int dockedChartHeight = 0;
    bool chartsZoomed = false;  // the two line charts stand zoomed in the middle of the screen

    // The height commands tell whoever shows the heights.
    void announceHeights() { emit heightsChanged(); }

signals:
    void heightsChanged();
};

SheetState& sheetState();

// The index rules for the current counts.
inline MatrixLayout currentLayout()
{
    const SheetState& s = sheetState();
    return MatrixLayout{s.customerCount, s.technicalCount, s.singleCompetitor};
}
