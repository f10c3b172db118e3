/*
 * Builds every feature object of the main window from the form's controls, handing each one
 * references to the controls it uses and to features already built. The services bundle gathers
 * seven earlier features so that documentFile, startPage, fileCommands and matrixEditor take them
 * as a single argument. After all members exist, the body finishes the wiring that the
 * initializers cannot do.
 */
#include "app/Features.h"
#include "form/MainForm.h"
#include <QAction>

// Members are built in their declaration order in the header, not in the order of this list. A
// reference to an earlier member such as roofCells, sheet or services is valid only because that
// member is declared first. Moving a member below one that takes it would hand over an object not
// yet constructed.
Features::Features(MainForm& form)
    : status(*form.statusBar, form.statusMirrorLabels),
      operationTimer(status),
      statusClock(status),
      busyIndicator(*form.busyBar, *form.loadingLabel, *form.statusMirrorLabels[int(StatusPart::Welcome)],
                    *form.busyTimer, *form.mainWindow, form),
      caption(*form.mainWindow),
      analysisMarks(*form.menu(MenuId::MarkTopThree), *form.menu(MenuId::MarkLastThree), *form.matrixGrid,
                    form.headerLabels),
      roofCells(*form.roofCanvas, *form.roofCellTemplate, *form.roofCellLayer),
      sheet(form, roofCells, analysisMarks),
      recalculation(*form.matrixGrid, form.headerLabels, *form.menu(MenuId::ShowCharts), *form.customerChart,
                    *form.technicalChart),
      headerLabels(*form.matrixGrid, form.headerLabels, form.markLines, *form.menu(MenuId::MarkColumn),
                   *form.popup(MenuId::Edit), sheet, analysisMarks),
      gridInteraction(form, sheet, recalculation, analysisMarks, operationTimer, busyIndicator),
      services{status, operationTimer, busyIndicator, caption, sheet, recalculation, analysisMarks},
      viewOptions(form),
      layoutHeights(*form.roofCanvas, sheet),
      uiFont(form),
      themeManager(form, sheet),
      uiLanguage(form, uiFont, sheet, status, caption),
      onlineServices(form),
      updateChecker(onlineServices, *form.updateNoticeTimer, operationTimer),
      curveCharts(*form.customerChart, *form.technicalChart, *form.roofCanvas, form),
      correlationRoof(form.markModeBoxes, form.markModeCaptions, form.headerLabels, *form.menu(MenuId::MarkCorrelation),
                      *form.roofCellLayer, *form.roofCanvas, *form.client, *form.matrixGrid, *form.customerChart,
                      *form.technicalChart, sheet),
      correlationOverview(form.headerLabels),
      compareWindow(*form.matrixGrid),
      weightMarks(*form.matrixGrid, form.headerLabels, *form.menu(MenuId::MarkTopThree),
                  *form.menu(MenuId::MarkLastThree), analysisMarks),
      snapshots(form, operationTimer),
      documentFile(form, *form.matrixGrid, form.headerLabels, *form.technicalCornerCaption, *form.customerCornerCaption,
                   form.markModeBoxes, *form.descriptionBox, services),
      startPage(*form.mainWindow, {*form.descriptionBox, *form.technicalCornerCaption, *form.customerCornerCaption,
                                   *form.toolbarButton(ToolbarButton::Undo), *form.toolbarButton(ToolbarButton::Redo),
                                   services}),
      fileCommands(documentFile, startPage, *form.updateNoticeTimer, *form.toolbarButton(ToolbarButton::Undo),
                   *form.toolbarButton(ToolbarButton::Redo), *form.toolbarButton(ToolbarButton::Save), services),
      matrixEditor(form, *form.client, *form.matrixGrid, form.headerLabels, *form.roofCanvas, *form.menu(MenuId::Undo),
                   *form.menu(MenuId::Redo), *form.toolbarButton(ToolbarButton::Undo),
                   *form.toolbarButton(ToolbarButton::Redo), services),
      quickInputDialog(*form.matrixGrid, form.headerLabels),
      memoDialog(*form.mainWindow)
{
    // The installs run in the body, so every member they might reach already exists.
    curveCharts.install();
    correlationRoof.install();
    // startPage is built before fileCommands, and fileCommands is handed startPage. The link back
    // to fileCommands can therefore only be set once both exist.
    startPage.setFileCommands(fileCommands);
}

// Members are destroyed in reverse declaration order, so each feature goes before the features and
// services it was handed.
Features::~Features() = default;
