#pragma once
#include "core/MatrixLayout.h"

// The sheet's shape and geometry in pixels. The counts are written by what
// builds a document (start-up, the start page, DocumentFile::read, the row
// and column commands, the example); the heights by start-up, the layout
// build, the start page's templates, DocumentFile::read and the height
// commands (LayoutHeights); the docked chart height by the layout build; the
// zoom by CurveCharts. Nobody follows a value as it changes: the start page's
// height captions follow the height commands (SheetEvents::heightsLaidOut),
// and an open, a template and start-up show the heights in their own way.
class SheetState {
public:
    int customerCount() const { return m_customerCount; }  // nC
    void setCustomerCount(int n) { m_customerCount = n; }
    int technicalCount() const { return m_technicalCount; }  // nT
    void setTechnicalCount(int n) { m_technicalCount = n; }
    int singleCompetitor() const { return m_singleCompetitor; }  // K: 1 with one competitor
    void setSingleCompetitor(int k) { m_singleCompetitor = k; }

    int columnUnit() const { return m_columnUnit; }
    void setColumnUnit(int px) { m_columnUnit = px; }
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int px) { m_rowHeight = px; }
    // The largest row height offered.
    int maxRowHeight() const { return m_maxRowHeight; }
    void setMaxRowHeight(int px) { m_maxRowHeight = px; }
    int roofHeight() const { return m_roofHeight; }
    void setRoofHeight(int px) { m_roofHeight = px; }
    int dockedChartHeight() const { return m_dockedChartHeight; }
    void setDockedChartHeight(int px) { m_dockedChartHeight = px; }
    // The two line charts stand zoomed in the middle of the screen.
    bool chartsZoomed() const { return m_chartsZoomed; }
    void setChartsZoomed(bool zoomed) { m_chartsZoomed = zoomed; }

private:
    int m_customerCount = 0;
    int m_technicalCount = 0;
    int m_singleCompetitor = 0;
    int m_columnUnit = 0;
    int m_rowHeight = 0;
    int m_maxRowHeight = 0;
    int m_roofHeight = 0;
    int m_dockedChartHeight = 0;
    bool m_chartsZoomed = false;
};

SheetState& sheetState();

// The index rules for the current counts.
inline MatrixLayout currentLayout()
{
    const SheetState& s = sheetState();
    return MatrixLayout{s.customerCount(), s.technicalCount(), s.singleCompetitor()};
}
