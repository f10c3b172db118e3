#pragma once
#include "analysis/CompareWindow.h"
#include "analysis/CorrelationOverview.h"
#include "analysis/CorrelationRoof.h"
#include "analysis/CurveCharts.h"
#include "analysis/Snapshots.h"
#include "analysis/WeightMarks.h"
#include "appearance/LayoutHeights.h"
#include "appearance/ThemeManager.h"
#include "appearance/UiFont.h"
#include "appearance/UiLanguage.h"
#include "appearance/ViewOptions.h"
#include "documents/DocumentFile.h"
#include "documents/FileCommands.h"
#include "documents/MatrixEditor.h"
#include "documents/MemoDialog.h"
#include "documents/QuickInputDialog.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/Status.h"
#include "help/OnlineServices.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/GridInteraction.h"
#include "matrix/HeaderLabels.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetServices.h"

class MainForm;

// The main window's feature objects, made once its controls exist. Each is
// handed, when it is made, the controls it uses and the features it calls,
// so the members stand bottom layer first: a feature comes after everything
// it is handed.
class Features {
public:
    explicit Features(MainForm& form);
    ~Features();
    Features(const Features&) = delete;
    Features& operator=(const Features&) = delete;

    // form
    StatusText status;
    OperationTimer operationTimer;
    StatusClock statusClock;
    BusyIndicator busyIndicator;
    WindowCaption caption;

    // matrix
    AnalysisMarkLook analysisMarks;
    RoofCells roofCells;
    MatrixSheet sheet;
    Recalculation recalculation;
    HeaderLabels headerLabels;
    GridInteraction gridInteraction;
    SheetServices services;

    // appearance
    ViewOptions viewOptions;
    LayoutHeights layoutHeights;
    UiFont uiFont;
    ThemeManager themeManager;
    UiLanguage uiLanguage;

    // help
    OnlineServices onlineServices;
    UpdateChecker updateChecker;

    // analysis
    CurveCharts curveCharts;
    CorrelationRoof correlationRoof;
    CorrelationOverview correlationOverview;
    CompareWindow compareWindow;
    WeightMarks weightMarks;
    Snapshots snapshots;

    // documents
    DocumentFile documentFile;
    StartPageCommands startPage;
    FileCommands fileCommands;
    MatrixEditor matrixEditor;
    QuickInputDialog quickInputDialog;
    MemoDialog memoDialog;
};
