#include "app/Program.h"
#include "app/MainWindow.h"
#include "app/ProgramState.h"
#include "appearance/Preferences.h"
#include "form/MainForm.h"
#include "help/OnlineServices.h"
#include "platform/DiskWork.h"
#include "platform/FirstFrameReport.h"
#include "platform/Net.h"
#include "platform/ProgramStyle.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>
#include <QDir>
#include <QFont>
#include <cstdlib>
#include <memory>

// The pictures live in the static program library; its resource object must
// be pulled in by hand.
static void initProgramResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace Program {

namespace {
// Made by initGlobals, gone with releaseGlobals (the exit hook).
std::unique_ptr<ProgramState> g_state;
}  // namespace

void initPlatform()
{
    initProgramResources();
    installProgramStyle();
    // The menu bar belongs to the window, whose layout counts on it. Asking
    // the desktop for a global menu instead waits for the session bus, on
    // every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    keepOwnedWindowsAboveTheirOwners();
    // The program asks for the Windows faces; these are their Debian stand-ins.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QDir::setCurrent(programDirectory());
    // What the disk thread hands back (a snapshot's message, a preference the
    // file did not keep) waits while a command is under way or a dialog is open.
    DiskWork::setDeliveryHold([] {
        const MainWindow* w = MainWindow::instance();
        return (w && w->isBusy()) || QApplication::activeModalWidget();
    });
}

void takeEnvironmentSecrets()
{
    OnlineSettings::takePasswordFromEnvironment();
}

void initGlobals()
{
    // The old state goes first: the accessors reach one bundle at a time.
    g_state.reset();
    g_state = std::make_unique<ProgramState>();
}

void releaseGlobals()
{
    // Network workers give up and are joined before anything they might reach goes.
    abortNetworkJobs();
    g_state.reset();
}

void resetState()
{
    initGlobals();
    Preferences::resetSession();
}

MainWindow* loadStartupWindow(bool show)
{
    auto* w = new MainWindow();
    w->onCreated();
    if (show)
        w->show();
    return w;
}

int main(int argc, char** argv)
{
    // Before QApplication: it may start threads of its own.
    takeEnvironmentSecrets();
    QApplication app(argc, argv);
    initPlatform();
    initGlobals();
    std::atexit(releaseGlobals);
    MainWindow* w = loadStartupWindow(true);
    FirstFrameReport::installIfAsked(w);
    app.exec();
    abortNetworkJobs();
    DiskWork::drain();
    delete w;
    return 0;
}

}  // namespace Program
