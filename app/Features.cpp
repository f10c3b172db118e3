#include "app/Features.h"
#include "form/MainForm.h"

Features::Features(MainForm& form)
    : viewOptions(form),
      layoutHeights(*form.roofCanvas),
      uiFont(form),
      themeManager(form),
      uiLanguage(form, uiFont),
      onlineServices(form),
      updateChecker(onlineServices, *form.updateNoticeTimer),
      documentFile(form, *form.matrixGrid, form.headerLabels, *form.technicalCornerCaption, *form.customerCornerCaption,
                   form.markModeBoxes, *form.descriptionBox),
      startPage(*form.mainWindow, {*form.descriptionBox, *form.technicalCornerCaption, *form.customerCornerCaption,
                                   *form.toolbarButton(ToolbarButton::Undo), *form.toolbarButton(ToolbarButton::Redo)}),
      fileCommands(documentFile, startPage, *form.updateNoticeTimer, *form.toolbarButton(ToolbarButton::Undo),
                   *form.toolbarButton(ToolbarButton::Redo), *form.toolbarButton(ToolbarButton::Save)),
      matrixEditor(form, *form.client, *form.matrixGrid, form.headerLabels, *form.roofCanvas, *form.menu(MenuId::Undo),
                   *form.menu(MenuId::Redo), *form.toolbarButton(ToolbarButton::Undo),
                   *form.toolbarButton(ToolbarButton::Redo)),
      quickInputDialog(*form.matrixGrid, form.headerLabels),
      memoDialog(*form.mainWindow)
{
    startPage.setFileCommands(fileCommands);
}
