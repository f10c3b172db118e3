/*
 * Builds every control of the main window's client area in a fixed order and records each in
 * MainForm's public pointers, so later layers reach them by name. createControls also makes the
 * client the window's central widget; placing the controls for the screen and wiring their events
 * are left to the caller. setMenuItem fills the action and pop-up tables that menu() and popup()
 * read. dialogOwner and its two setters keep module-wide pointers to the start page and the main
 * window, and dialogOwner gives the start page while it exists, else the main window.
 */
#include "form/MainForm.h"
#include "core/MatrixLayout.h"
#include "platform/BalloonTip.h"
#include "platform/Canvas.h"
#include "platform/CellLayer.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/PlainTextBox.h"
#include "platform/ProgramStyle.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {
// A plain pointer, only as current as setMainDialogOwner keeps it.
QWidget* g_mainWindow = nullptr;
// A QPointer, so it turns null by itself when the start page is deleted, and dialogOwner then
// falls back to the main window.
QPointer<QWidget> g_startPage;
constexpr int kMarkIconSize = 16;
}  // namespace

void MainForm::setMenuItem(MenuId id, QAction* item, QMenu* menu)
{
    // Both tables are indexed by the MenuId's number; a later call for the same id overwrites both
    // slots, and a plain item leaves its pop-up slot null.
    m_actions[int(id)] = item;
    m_menus[int(id)] = menu;
}

void MainForm::createControls(QMainWindow& window)
{
    mainWindow = &window;
    // Every control below is a child of client, except the timers, which hang on the window
    // itself; deleting the window deletes all of them.
    client = new QWidget(&window);
    window.setCentralWidget(client);

    roofCanvas = new Canvas(client);
    roofCellTemplate = new Label(roofCanvas);
    roofCellTemplate->setGeometry(0, 0, 8, 8);
    roofCellTemplate->hide();
    roofCellLayer = new CellLayer(roofCanvas);

    for (int i = 0; i < 3; ++i) {
        auto* box = new ShapeBox(client);
        roofFrameLines[i] = box;
    }

    toolbar = new QWidget(client);
    toolbar->setAutoFillBackground(true);
    // The program's own pictures, in ToolbarButton's order: the style's
    // standard icons would search the desktop's icon theme first.
    const char* const pictures[kToolbarButtonCount] = {"new", "open", "save", "redo", "undo"};
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        auto* b = new QToolButton(toolbar);
        // The first arg fills %1 with the picture's name and leaves %2, which the next two args
        // fill with the size: "new" gives :/toolbar-new-16.png and :/toolbar-new-32.png.
        const QString name = QStringLiteral(":/toolbar-%1-%2.png").arg(QLatin1String(pictures[i]));
        b->setIcon(pngIcon({name.arg(16), name.arg(32)}));
        b->setAutoRaise(true);
        // Buttons are 24 px wide at a 25 px pitch from x 2, so the fifth ends at x 126 and the 129
        // px toolbar leaves 3 px after it.
        b->setGeometry(i * 25 + 2, 1, 24, 24);
        setToolbarButton(ToolbarButton(i), b);
    }
    toolbar->setGeometry(0, 0, 5 * 25 + 4, kToolbarHeight);
    autosaveCaption = new Label(client);
    // Each box below is placed from the right edge of the control before it, so they must be made
    // in this order: the caption starts at 131, the interval box at 240 and the cell box 30 px
    // further, at 300.
    autosaveCaption->setGeometry(toolbar->width() + 2, 5, 108, 16);
    // The two boxes have always written in the desktop's font, not the language's face.
    autosaveIntervalBox = new QLineEdit(client);
    autosaveIntervalBox->setFont(QApplication::font());
    autosaveIntervalBox->setGeometry(autosaveCaption->x() + autosaveCaption->width() + 1, 3, 30, 20);
    cellPositionBox = new QLineEdit(client);
    cellPositionBox->setFont(QApplication::font());
    cellPositionBox->setReadOnly(true);
    cellPositionBox->setGeometry(autosaveIntervalBox->x() + autosaveIntervalBox->width() + 30, 3, 50, 20);
    for (int i = 0; i < 2; ++i)
        toolbarStripLines[i] = new ShapeBox(client);

    const Colorref iconColors[3] = {kPositiveCorrelationColor, kNegativeCorrelationColor, 0xECECEC};
    for (int i = 0; i < 3; ++i) {
        markModeIcons[i] = new Label(client);
        // Rows are 30 px apart from y 40; each 18 px check box sits 2 px above its 16 px icon, so
        // their middles are a pixel apart.
        markModeIcons[i]->setGeometry(8, 40 + i * 30, kMarkIconSize, kMarkIconSize);
        markModeIcons[i]->setBackColor(iconColors[i]);
        markModeCaptions[i] = new Label(client);
        markModeCaptions[i]->setTransparent(true);
        markModeCaptions[i]->setGeometry(28, 40 + i * 30, 150, kMarkIconSize);
        markModeBoxes[i] = new QCheckBox(client);
        markModeBoxes[i]->setGeometry(190, 38 + i * 30, 18, 18);
    }

    matrixGrid = new Grid(client);
    // The grid gets its largest row and column counts once here; the sheet's own counts are not
    // applied at this point.
    matrixGrid->setRowCount(kMaxGridRows);
    matrixGrid->setColumnCount(kMaxGridColumns);
    // The tip is a child of the grid and is destroyed with it.
    balloonTip = new BalloonTip(matrixGrid);

    cornerCanvas = new Canvas(client);
    technicalCornerCaption = new Label(cornerCanvas);
    customerCornerCaption = new Label(cornerCanvas);
    correlationCornerCaption = new Label(cornerCanvas);
    for (Label* l : {technicalCornerCaption, customerCornerCaption, correlationCornerCaption})
        l->setTransparent(true);

    for (int n = 1; n <= kHeaderLabelCount; ++n) {
        // Each label carries its number as a tag; slot 0 of headerLabels stays null and the loop
        // fills 1 through kHeaderLabelCount.
        auto* l = new Label(client, n);
        l->setCentred(true);
        headerLabels[n] = l;
    }
    // Only labels 2 to 24 get a white fill here; the others are left as Label makes them.
    for (int n = 2; n <= 24; ++n)
        headerLabels[n]->setBackColor(0xFFFFFF);

    customerChart = new LineChart(client);
    technicalChart = new LineChart(client);
    descriptionBox = new QPlainTextEdit(client);
    // Hidden unless View > Description is on: a long description waits to be laid out until it shows.
    layOutWhenShown(descriptionBox);
    descriptionBox->hide();

    // Indexed 1 to 8 as the header lists them, so slot 0 stays null; all eight start hidden.
    for (int i = 1; i <= 8; ++i) {
        markLines[i] = new ShapeBox(client);
        markLines[i]->hide();
    }
    for (int i = 0; i < 2; ++i)
        gridFrameLines[i] = new ShapeBox(client);

    statusBar = new StatusBar(client);
    for (int i = 0; i < 4; ++i)
        statusMirrorLabels[i] = new Label(client, 39 + i);
    // Starts hidden; BusyIndicator shows and widens it while a command runs.
    busyBar = new Label(client, 32);
    busyBar->setBackColor(0x00C000);
    busyBar->hide();
    // It too has always written in the desktop's font.
    loadingLabel = new Label(client);
    loadingLabel->setFont(QApplication::font());
    loadingLabel->setTransparent(true);
    loadingLabel->hide();

    clockTimer = new QTimer(&window);
    clockTimer->setInterval(1000);
    // Only the clock timer runs from creation, once a second; the busy, update-notice and autosave
    // timers are made stopped, and BusyIndicator::begin starts the busy one with its period.
    clockTimer->start();
    busyTimer = new QTimer(&window);
    updateNoticeTimer = new QTimer(&window);
    autosaveTimer = new QTimer(&window);
}

QWidget* dialogOwner()
{
    // A start page that is hidden but not deleted still wins.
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
