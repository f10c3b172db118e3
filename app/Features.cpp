#include "app/Features.h"
#include "form/MainForm.h"

Features::Features(MainForm& form)
    : viewOptions(form),
      layoutHeights(*form.roofCanvas),
      uiFont(form),
      themeManager(form),
      uiLanguage(form, uiFont),
      onlineServices(form),
      updateChecker(onlineServices, *form.updateNoticeTimer)
{
}
