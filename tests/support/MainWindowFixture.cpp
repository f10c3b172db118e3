#include "support/MainWindowFixture.h"
#include "app/Globals.h"
#include "app/Program.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>

MainWindowFixture::MainWindowFixture(int screenWidth, int screenHeight)
{
    setProgramDirectory(m_dir.path());
    setFixedScreenSize(screenWidth, screenHeight);
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    setDialogService(std::move(scripted));
}

MainWindowFixture::~MainWindowFixture()
{
    delete window;
    window = nullptr;
    Program::releaseGlobals();
    resetProgramState();
    setDialogService(nullptr);
    setFixedUptime(-1);
    setFixedDateTime(QDateTime());
    setFixedScreenSize(0, 0);
    setProgramDirectory(QString());
}

void MainWindowFixture::setSetting(const QString& key, const QString& value)
{
    writeSetting(key, value);
}

QString MainWindowFixture::setting(const QString& key) const
{
    return readSetting(key);
}

MainWindow* MainWindowFixture::start()
{
    setFixedUptime(uptime);
    setFixedDateTime(now);
    Program::initPlatform();
    resetProgramState();
    Program::initGlobals();
    window = Program::loadStartupWindow(true);
    QApplication::processEvents();
    return window;
}
