#pragma once
// Program-wide state. Everything is zero or empty until start-up gives it
// its start value.
#include "core/MatrixLayout.h"
#include "core/RecalcCore.h"
#include "core/Colorref.h"
#include <QPointer>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

class Label;
class RoofCell;
class EditHistory;
class KeyedRecordStack;

inline const QString kTrueText = QStringLiteral("真");
inline const QString kFalseText = QStringLiteral("假");
inline const QString kModifiedMarker = QStringLiteral("*");
inline const QString kChineseFontFace = QStringLiteral("宋体");
inline const QString kEnglishFontFace = QStringLiteral("Arial");
inline const QString kVersionText = QStringLiteral("v5.7");

enum class MarkLineStyle { Solid = 1, Dashed = 2, Dotted = 3 };

struct ThemeColors {
    Colorref background = 0;
    Colorref line = 0;
    Colorref text = 0;
    Colorref markLine = 0;
    int markLineStyle = 0;
};

// Work arrays of the compared file, requirement j at j - 1 and k at k - 1.
struct OtherDocumentData {
    QVector<float> importance;
    QVector<int> competitorARating, competitorBRating, ownRating, customerTarget;
    QVector<QVector<int>> relationships;  // [nC][nT]
    QVector<int> relationColumnSums, competitorAEvaluation, competitorBEvaluation, ownEvaluation, designTarget;
    // Re-dimensions every array and fills it with zeros.
    void reset(int nC, int nT)
    {
        importance = QVector<float>(nC, 0.0f);
        competitorARating = competitorBRating = ownRating = customerTarget = QVector<int>(nC, 0);
        relationships = QVector<QVector<int>>(nC, QVector<int>(nT, 0));
        relationColumnSums = competitorAEvaluation = competitorBEvaluation = ownEvaluation = designTarget =
            QVector<int>(nT, 0);
    }
};

extern int g_customerCount;
extern int g_technicalCount;
extern int g_singleCompetitor;
extern int g_selectedRow, g_selectedColumn;
extern bool g_companyNamesFromHeaders;
extern int g_columnUnit;
extern int g_rowHeight;
extern int g_maxRowHeight;
extern int g_roofHeight;
extern int g_dockedChartHeight;
extern bool g_chartsZoomed;  // the two line charts stand zoomed in the middle of the screen
extern QVector<QPointer<RoofCell>> g_roofCells;  // index 1..190, 0 unused
extern int g_roofBuiltForCount;
extern ThemeColors g_theme;
extern int g_uiFontSize;
extern QString g_programVersion;
extern QString g_scanReportUrl;
extern QString g_documentPath;
extern QString g_loadedDocumentPath;
extern QString g_saveTargetPath;
extern std::int64_t g_operationStartMs;
extern int g_busyTimerPeriodMs;
extern QVector<int> g_relationColumnSums;
extern QString g_cellTextBeforeEdit;
extern ComparisonFigures g_currentFigures, g_otherFigures;
extern OtherDocumentData g_otherDocument;
extern EditHistory* g_editHistory;
extern KeyedRecordStack* g_initialUndoStack;
extern KeyedRecordStack* g_initialRedoStack;
extern int g_shownCorrelationCell;
extern int g_startPageSavedLeft, g_startPageSavedTop;
extern QString g_latestVersionText;
extern std::array<QString, 3> g_companyNames;
extern std::array<QString, 2> g_targetLabels;
extern QVector<QString> g_technicalCaptionParts, g_customerCaptionParts;

// The index rules for the current counts.
inline MatrixLayout currentLayout()
{
    return MatrixLayout{g_customerCount, g_technicalCount, g_singleCompetitor};
}

// Every global back to its value before start-up (for a second window in one process).
void resetProgramState();
