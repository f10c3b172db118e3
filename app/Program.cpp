#include "app/Program.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "help/OnlineServices.h"
#include "matrix/EditHistory.h"
#include "matrix/RoofCell.h"
#include "platform/FirstFrameReport.h"
#include "core/KeyedRecord.h"
#include "platform/Net.h"
#include "platform/Settings.h"
#include <QApplication>
#include <QDir>
#include <QFont>
#include <cstdlib>

// The pictures live in the static program library; its resource object must
// be pulled in by hand.
static void initProgramResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace Program {

void initPlatform()
{
    initProgramResources();
    // The program asks for the Windows faces; these are their Debian stand-ins.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QDir::setCurrent(programDirectory());
}

void takeEnvironmentSecrets()
{
    OnlineSettings::takePasswordFromEnvironment();
}

void initGlobals()
{
    g_technicalCaptionParts = QVector<QString>(2);
    g_customerCaptionParts = QVector<QString>(2);
    g_roofCells = QVector<QPointer<RoofCell>>(kMaxRoofCells + 1);
    g_relationColumnSums = QVector<int>(20, 0);
    g_editHistory = new EditHistory();
    g_initialUndoStack = new KeyedRecordStack();
    g_initialRedoStack = new KeyedRecordStack();
    g_otherDocument.reset(kMaxCustomerCount, kMaxTechnicalCount);
}

void releaseGlobals()
{
    // Network workers give up and are joined before anything they might reach goes.
    abortNetworkJobs();
    g_technicalCaptionParts.clear();
    g_customerCaptionParts.clear();
    g_roofCells.clear();
    g_relationColumnSums.clear();
    delete g_editHistory;
    g_editHistory = nullptr;
    delete g_initialUndoStack;
    g_initialUndoStack = nullptr;
    delete g_initialRedoStack;
    g_initialRedoStack = nullptr;
    g_otherDocument = OtherDocumentData();
    g_roofBuiltForCount = 0;
}

void startupRoutine() {}

int runStartupRoutine()
{
    startupRoutine();
    return 0;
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
    runStartupRoutine();
    MainWindow* w = loadStartupWindow(true);
    FirstFrameReport::installIfAsked(w);
    app.exec();
    abortNetworkJobs();
    delete w;
    return 0;
}

}  // namespace Program
