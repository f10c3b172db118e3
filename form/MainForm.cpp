#include "form/MainForm.h"
#include <QMainWindow>
#include <QPointer>

namespace {
MainForm* g_form = nullptr;
QWidget* g_mainWindow = nullptr;
QPointer<QWidget> g_startPage;
}  // namespace

void MainForm::setMenuItem(MenuId id, QAction* item, QMenu* menu)
{
    m_actions[int(id)] = item;
    m_menus[int(id)] = menu;
}

MainForm* mainForm()
{
    return g_form;
}

void setMainForm(MainForm* form)
{
    g_form = form;
}

QWidget* dialogOwner()
{
    if (g_startPage)
        return g_startPage;
    return g_mainWindow;
}

void setMainDialogOwner(QWidget* window)
{
    g_mainWindow = window;
}

void setStartPageWindow(QWidget* page)
{
    g_startPage = page;
}
