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
      matrixEditor(form, *form.client, *form.matrixGrid, form.headerLabels, *form.roofCanvas, *form.menu(MenuId::Undo),
                   *form.menu(MenuId::Redo), *form.toolbarButton(ToolbarButton::Undo),
                   *form.toolbarButton(ToolbarButton::Redo))
{
}
