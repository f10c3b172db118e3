#include "app/Program.h"
#include "analysis/CompareWindow.h"
#include "app/MainWindow.h"
#include "appearance/Preferences.h"
#include "core/KeyedRecord.h"
#include "documents/StartPage.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ModifiedState.h"
#include "form/ProgramInfo.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "help/OnlineServices.h"
#include "matrix/CornerCaptions.h"
#include "matrix/EditHistory.h"
#include "matrix/GridInteraction.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCell.h"
#include "matrix/RoofCells.h"
#include "platform/DiskWork.h"
#include "platform/FirstFrameReport.h"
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
    // What the disk thread hands back (a snapshot's message, a preference the
    // file did not keep) waits while a command is under way or a dialog is open.
    DiskWork::setDeliveryHold([] {
        const MainForm* w = mainForm();
        return (w && w->isBusy()) || QApplication::activeModalWidget();
    });
}

void takeEnvironmentSecrets()
{
    OnlineSettings::takePasswordFromEnvironment();
}

void initGlobals()
{
    cornerCaptionParts().technical = QVector<QString>(2);
    cornerCaptionParts().customer = QVector<QString>(2);
    roofCellSet().cells = QVector<RoofCell>(kMaxRoofCells + 1);
    sheetResults().relationColumnSums = QVector<int>(20, 0);
    editHistoryState().history = new EditHistory();
    editHistoryState().initialUndo = new KeyedRecordStack();
    editHistoryState().initialRedo = new KeyedRecordStack();
    comparisonState().otherDocument.reset(kMaxCustomerCount, kMaxTechnicalCount);
}

void releaseGlobals()
{
    // Network workers give up and are joined before anything they might reach goes.
    abortNetworkJobs();
    cornerCaptionParts().technical.clear();
    cornerCaptionParts().customer.clear();
    roofCellSet().cells.clear();
    sheetResults().relationColumnSums.clear();
    delete editHistoryState().history;
    editHistoryState().history = nullptr;
    delete editHistoryState().initialUndo;
    editHistoryState().initialUndo = nullptr;
    delete editHistoryState().initialRedo;
    editHistoryState().initialRedo = nullptr;
    comparisonState().otherDocument = OtherDocumentData();
    roofCellSet().builtForCount = 0;
}

void resetState()
{
    sheetState().reset();
    selection() = Selection();
    roofCellSet() = RoofCellSet();
    appearanceState().reset();
    programInfo() = ProgramInfo();
    documentPaths() = DocumentPaths();
    OperationTimer::reset();
    BusyIndicator::setTimerPeriod(0);
    sheetResults() = SheetResults();
    comparisonState() = ComparisonState();
    startPagePlace() = StartPagePlace();
    onlineAnswers() = OnlineAnswers();
    cornerCaptionParts() = CornerCaptionParts();
    modifiedState().set(false);
    languageState().set(Language::Chinese);
    Preferences::resetSession();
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
    DiskWork::drain();
    delete w;
    return 0;
}

}  // namespace Program
