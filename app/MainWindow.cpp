#include "app/MainWindow.h"
#include "app/CommandTable.h"
#include "app/Features.h"
#include "appearance/Preferences.h"
#include "appearance/ThemeManager.h"
#include "appearance/UiFont.h"
#include "appearance/UiLanguage.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "documents/Autosave.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/ModifiedState.h"
#include "form/ProgramInfo.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "help/OnlineServices.h"
#include "matrix/CornerCaptions.h"
#include "matrix/EditHistory.h"
#include "matrix/GridInteraction.h"
#include "matrix/HeaderLabels.h"
#include "matrix/MatrixSheet.h"
#include "platform/BalloonTip.h"
#include "platform/CellLayer.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/PlainTextBox.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "platform/StyledMenuBar.h"
#include "platform/System.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindowStateChangeEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
MainWindow* g_mainWindow = nullptr;
}  // namespace

MainWindow* MainWindow::instance()
{
    return g_mainWindow;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    // The stored language's face before the first control: the controls lay
    // out their texts as they are made, and Chinese laid out in the desktop's
    // font would load that font and its fallback for Chinese first.
    QFont face = font();
    face.setFamily(fontFace(UiLanguage::storedLanguage()));
    setFont(face);
    g_mainWindow = this;
    mainWindow = this;
    setMainDialogOwner(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    styledMenuBar = new StyledMenuBar(this);
    // A style sheet puts back the font its widget had when first styled; an
    // inherited one comes back as the desktop's, so the bar holds its own.
    styledMenuBar->setFont(face);
    setMenuBar(styledMenuBar);
    CommandTable::buildMenus(this);
    createControls();
    m_features = std::make_unique<Features>(*this);
    installHandlers();
    CommandTable::connectCommands(this);
    followProgramState();
}

void MainWindow::followProgramState()
{
    ModifiedState* modified = &modifiedState();
    connect(modified, &ModifiedState::changed, this, &MainWindow::showCaption);
    connect(modified, &ModifiedState::marked, this, [this] { toolbarButton(ToolbarButton::Save)->setEnabled(true); });
    connect(modified, &ModifiedState::saved, this, [this] {
        showCaption();
        toolbarButton(ToolbarButton::Save)->setEnabled(false);
    });
    connect(&languageState(), &LanguageState::changed, this, [this] {
        showLanguageChecks();
        showCaption();
    });
    showLanguageChecks();
}

void MainWindow::showCaption()
{
    setWindowTitle(WindowCaption::withMarker());
}

// The item of the current language is checked and disabled, so that it cannot
// be chosen twice in a row.
void MainWindow::showLanguageChecks()
{
    const Language current = languageState().current();
    for (auto [item, language] : {std::pair{MenuId::LanguageChinese, Language::Chinese},
                                  std::pair{MenuId::LanguageEnglish, Language::English}}) {
        menu(item)->setChecked(language == current);
        menu(item)->setEnabled(language != current);
    }
}

MainWindow::~MainWindow()
{
    // The grid loses its focus as the window goes, after the features its
    // handlers call are gone.
    matrixGrid->disconnect(this);
    if (g_mainWindow == this) {
        g_mainWindow = nullptr;
        setMainDialogOwner(nullptr);
    }
}

void MainWindow::createControls()
{
    MainForm::createControls(*this);
    // Only what the user types marks the document; texts the program writes do not.
    descriptionBox->installEventFilter(this);
    connect(clockTimer, &QTimer::timeout, this, [this] { features().statusClock.onTick(); });
    connect(busyTimer, &QTimer::timeout, this, [this] { features().busyIndicator.onTick(); });
    connect(updateNoticeTimer, &QTimer::timeout, this, [this] { features().updateChecker.onAutoCheckTick(); });
}

// The controls' events, once the features that take them exist.
void MainWindow::installHandlers()
{
    connect(matrixGrid, &Grid::focusLost, this, [this] { features().sheet.hideMarkLines(); });
    features().gridInteraction.installGridHandlers();
    features().headerLabels.install();
    CornerCaptions::install(this);
    Autosave::install(this, features().documentFile, features().status);
}

namespace {

// The counts of the default template (unless the start page will set them),
// the roof height, the version and the program's switches.
void setStartValues(MainWindow* w)
{
    BusyIndicator::setTimerPeriod(30);
    if (readSetting(Setting::StartWithMain) != kTrueText) {
        sheetState().setTechnicalCount(20);
        sheetState().setCustomerCount(15);
        sheetState().setSingleCompetitor(0);
    } else {
        // Shown at the end of start-up; making it sets the same counts.
        w->features().startPage.create(true);
    }
    sheetState().setRoofHeight(kDefaultRoofHeight);
    OperationTimer::start();
    programInfo().setVersion(kVersionText);
    programInfo().setScanReportUrl(readSetting(Setting::ScanReportUrl));
    selection().setCompanyNamesFromHeaders(true);
}

// An empty clipboard, the edit history on the grid, no mark lines, white
// cells, no taskbar, and the menu checks and Save button of a fresh document.
void prepareGridAndMenus(MainWindow* w)
{
    clipboardSetText(QString());
    EditHistoryState& h = editHistoryState();
    h.history().bind(w->matrixGrid, &h.initialUndo(), &h.initialRedo(), w->menu(MenuId::Undo), w->menu(MenuId::Redo));
    w->features().sheet.hideMarkLines();
    w->matrixGrid->setRangeBackground(0, 0, kMaxGridRows, kMaxGridColumns, 0xFFFFFF);
    setTaskbarWindow(w);
    hideTaskbar();
    w->menu(MenuId::ShowCharts)->setChecked(true);
    w->menu(MenuId::MarkTopThree)->setChecked(false);
    w->menu(MenuId::MarkLastThree)->setChecked(false);
    w->toolbarButton(ToolbarButton::Save)->setEnabled(false);
}

// The window fills the screen (the desktop's work area, inside the window
// manager's frame); the grid's 28 rows and 35 columns fill the space under
// the roof, which gives the row height and the column unit.
void fitToScreen(MainWindow* w)
{
    w->roofCanvas->resize(w->roofCanvas->width(), sheetState().roofHeight());
    w->move(desktopArea().topLeft());
    w->resize(screenWidth(), screenHeight());
    const int gridLeft = 1;
    const int gridWidth = screenWidth() - systemMetric(SM_CXFRAME) - gridLeft;
    const int gridHeight = MatrixSheet::gridHeightFor(sheetState().roofHeight());
    w->matrixGrid->setGeometry(gridLeft, sheetState().roofHeight(), std::max(0, gridWidth), std::max(0, gridHeight));
    w->roofFrameLines[0]->setGeometry(0, 0, screenWidth() - 1, 1);
    w->matrixGrid->setRowHeight(-1, floorToInt(gridHeight / 28.0));
    sheetState().setRowHeight(floorToInt(gridHeight / 28.0));
    sheetState().setMaxRowHeight(sheetState().rowHeight());
    w->matrixGrid->setColumnWidth(-1, floorToInt(gridWidth / 35.0));
    sheetState().setColumnUnit(w->matrixGrid->columnWidth(7));
}

// What the layout build does not place: mark lines, the toolbar strip, the
// corner canvas, chart fonts, roof frame, legend, header labels, status area.
void placeFixedControls(MainWindow* w)
{
    MatrixSheet& sheet = w->features().sheet;
    sheet.setMarkLineFixedSizes();
    QWidget* bar = w->toolbar;
    w->toolbarStripLines[0]->setGeometry(
        0, bar->height(), bar->width() + w->autosaveCaption->width() + w->autosaveIntervalBox->width() + 3, 1);
    w->toolbarStripLines[1]->setGeometry(w->autosaveIntervalBox->x() + w->autosaveIntervalBox->width() + 22, 2, 1,
                                         kToolbarHeight - 4);
    sheet.placeCornerCanvas(true);
    for (LineChart* c : {w->customerChart, w->technicalChart}) {
        c->setTitleFontSize(8);
        c->setAxisTitleFontSize(7);
    }
    sheet.placeRoofFrameLines();
    sheet.placeMarkModeLegend();
    sheet.placeHeaderLabelsAtStartup();
    sheet.placeStatusArea();
    for (Label* l : w->markModeCaptions)
        l->setFontSize(8);
    for (int n = 1; n <= kHeaderLabelCount; ++n) {
        w->headerLabels[n]->setFontAngle(900);
        w->headerLabels[n]->show();
    }
}

// Every fixed text, and the first caption, come from the language command.
void applyStoredLanguage(MainWindow* w)
{
    w->features().uiLanguage.switchTo(UiLanguage::storedLanguage());
}

// Part widths, the grid's frame lines, the welcome and the start-up time.
void fillStatusBar(MainWindow* w)
{
    w->statusBar->setPartWidth(int(StatusPart::Clock), 120);
    w->statusBar->setPartWidth(int(StatusPart::LastSave), screenWidth() - 625);
    w->statusBar->setPartWidth(int(StatusPart::Timing), 280);
    w->statusBar->setPartWidth(int(StatusPart::Welcome), 225);
    w->features().sheet.placeGridFrameLines();
    const Language language = languageState().current();
    StatusText& status = w->features().status;
    status.set(StatusPart::Welcome, Texts::welcome.text(language));
    status.set(StatusPart::Timing, OperationTimer::timingText(Texts::opBooting.text(language), language));
}

// Theme and font size as config.ini holds them.
void applyStoredAppearance(MainWindow* w)
{
    Features& f = w->features();
    f.themeManager.applyStoredTheme();
    f.uiFont.applyStoredFontSize();
    f.themeManager.applyTheme();
}

// The first start of a day shows the update notice shortly after start-up.
void armDailyUpdateCheck(MainWindow* w)
{
    const QString today = StatusClock::updateDateText(currentDateTime().date());
    if (readSetting(Setting::UpdateCheckDay) != today) {
        w->updateNoticeTimer->start(1500);
        writeSettingLater(Setting::UpdateCheckDay, today);
    } else {
        w->updateNoticeTimer->stop();
    }
}

void showStartPageIfAsked(MainWindow* w)
{
    if (readSetting(Setting::StartWithMain) != kTrueText)
        return;
    if (StartPage* page = w->features().startPage.create(true)) {
        // It was made before the theme was read; its height limit needs
        // the client area placed, which a hidden window has not done yet.
        page->applyTheme();
        w->layout()->activate();
        showAfterOwner(page);
        StartPage::rewriteRowHeightCaption();
    }
}

}  // namespace

void MainWindow::onCreated()
{
    // Start-up stores what it applies; only the user's own choices tell of a failure.
    Preferences::Quiet quiet;
    setStartValues(this);
    prepareGridAndMenus(this);
    fitToScreen(this);
    placeFixedControls(this);
    features().sheet.buildLayout();
    applyStoredLanguage(this);
    fillStatusBar(this);
    applyStoredAppearance(this);
    armDailyUpdateCheck(this);
    showStartPageIfAsked(this);
    matrixGrid->setEditable(true);
    // The home-page request runs on its own and delays nothing.
    HomePagePing::start();
}

void MainWindow::onActivated()
{
    hideTaskbar();
}

void MainWindow::onStateChanged()
{
    if (windowState() & Qt::WindowMaximized)
        hideTaskbar();
    else if (windowState() & Qt::WindowMinimized)
        showTaskbar();
}

void MainWindow::onDescriptionTyped()
{
    DocumentState::markModified();
}

bool MainWindow::onCloseRequest()
{
    return m_features->fileCommands.onCloseRequest();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (onCloseRequest())
        e->accept();
    else
        e->ignore();
}

void MainWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange)
        onStateChanged();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow())
        onActivated();
    QMainWindow::changeEvent(e);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == descriptionBox) {
        if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())
            onDescriptionTyped();
        else if (e->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty())
            onDescriptionTyped();
    }
    return QMainWindow::eventFilter(watched, e);
}
