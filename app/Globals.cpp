/*
 * Defines the program-wide globals, each starting at zero, empty or null. resetProgramState puts
 * the ones it lists back to those values. It also clears the modified flag, sets the language to
 * Chinese and resets the session preferences.
 */
#include "app/Globals.h"
#include "form/LanguageState.h"
#include "form/ModifiedState.h"
#include "appearance/Preferences.h"
#include "matrix/RoofCell.h"

int g_customerCount = 0;
int g_technicalCount = 0;
int g_singleCompetitor = 0;
int g_selectedRow = 0, g_selectedColumn = 0;
bool g_companyNamesFromHeaders = false;
int g_columnUnit = 0;
int g_rowHeight = 0;
int g_maxRowHeight = 0;
int g_roofHeight = 0;
int g_dockedChartHeight = 0;
bool g_chartsZoomed = false;
// QPointer entries turn null on their own when a roof cell is destroyed, so a stale entry reads as
// null rather than dangling.
QVector<QPointer<RoofCell>> g_roofCells;
int g_roofBuiltForCount = 0;
ThemeColors g_theme;
int g_uiFontSize = 0;
QString g_programVersion;
QString g_scanReportUrl;
QString g_documentPath;
QString g_loadedDocumentPath;
QString g_saveTargetPath;
std::int64_t g_operationStartMs = 0;
int g_busyTimerPeriodMs = 0;
QVector<int> g_relationColumnSums;
QString g_cellTextBeforeEdit;
// Both figure sets start default-constructed and are reset to that state together.
ComparisonFigures g_currentFigures, g_otherFigures;
OtherDocumentData g_otherDocument;
EditHistory* g_editHistory = nullptr;
KeyedRecordStack* g_initialUndoStack = nullptr;
KeyedRecordStack* g_initialRedoStack = nullptr;
int g_shownCorrelationCell = 0;
int g_startPageSavedLeft = 0, g_startPageSavedTop = 0;
QString g_latestVersionText;
std::array<QString, 3> g_companyNames;
std::array<QString, 2> g_targetLabels;
QVector<QString> g_technicalCaptionParts, g_customerCaptionParts;

void resetProgramState()
{
    g_customerCount = g_technicalCount = g_singleCompetitor = 0;
    g_selectedRow = g_selectedColumn = 0;
    g_companyNamesFromHeaders = false;
    g_columnUnit = g_rowHeight = g_maxRowHeight = g_roofHeight = g_dockedChartHeight = 0;
    g_chartsZoomed = false;
    // Clearing drops only the pointers; it does not delete the roof cells.
    g_roofCells.clear();
    g_roofBuiltForCount = 0;
    g_theme = ThemeColors();
    g_uiFontSize = 0;
    g_programVersion.clear();
    g_scanReportUrl.clear();
    g_documentPath.clear();
    g_loadedDocumentPath.clear();
    g_saveTargetPath.clear();
    g_operationStartMs = 0;
    g_busyTimerPeriodMs = 0;
    g_relationColumnSums.clear();
    g_cellTextBeforeEdit.clear();
    g_currentFigures = g_otherFigures = ComparisonFigures();
    g_otherDocument = OtherDocumentData();
    g_shownCorrelationCell = 0;
    g_startPageSavedLeft = g_startPageSavedTop = 0;
    g_latestVersionText.clear();
    // Assigning {} empties every string in the array while keeping its fixed size.
    g_companyNames = {};
    g_targetLabels = {};
    g_technicalCaptionParts.clear();
    g_customerCaptionParts.clear();
    // The modified flag and the language live in their own state objects, so they are reset
    // through those objects rather than through a global here.
    modifiedState().set(false);
    // The reset language is Chinese whatever language was stored.
    languageState().set(Language::Chinese);
    Preferences::resetSession();
}
