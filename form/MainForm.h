#pragma once
#include "core/UiTexts.h"
#include <QMainWindow>
#include <array>

class Grid;
class Label;
class Canvas;
class ShapeBox;
class LineChart;
class StatusBar;
class BalloonTip;
class CellLayer;
class StyledMenuBar;
class QAction;
class QMenu;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class QWidget;

// A command is under way: timers that would start another one wait.
class CommandBusy {
public:
    bool isBusy() const { return m_busyDepth > 0; }
    void setBusy(bool on) { m_busyDepth += on ? 1 : -1; }

private:
    int m_busyDepth = 0;
};

// The height of the toolbar strip at the top of the client area.
constexpr int kToolbarHeight = 26;

// The controls of the main window, as the layers above the form are handed
// them. createControls makes them into a window and fills in these pointers
// (the main window calls it, a test may call it on a bare window); nothing
// else writes them. Geometry is in client pixels; the
// grid's left edge is at 1 and its top under the roof.
class MainForm : public CommandBusy {
public:
    MainForm() = default;
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Makes every control into window's client area, and the timers, in the
    // order and at the places the main window has always had them; placing
    // them for the screen and wiring their events are left to the caller.
    void createControls(QMainWindow& window);

    QAction* menu(MenuId id) const { return m_actions[int(id)]; }
    QToolButton* toolbarButton(ToolbarButton b) const { return m_toolbarButtons[int(b)]; }
    void setToolbarButton(ToolbarButton b, QToolButton* button) { m_toolbarButtons[int(b)] = button; }
    QMenu* popup(MenuId id) const { return m_menus[int(id)]; }
    // The command table builds the menus and hands over each item, a menu also as its pop-up.
    void setMenuItem(MenuId id, QAction* item, QMenu* menu = nullptr);

    QMainWindow* mainWindow = nullptr;  // the window the form fills
    StyledMenuBar* styledMenuBar = nullptr;
    QWidget* client = nullptr;
    Grid* matrixGrid = nullptr;
    std::array<Label*, 32> headerLabels{};  // tags 1..31
    Canvas* roofCanvas = nullptr;
    Canvas* cornerCanvas = nullptr;
    Label* roofCellTemplate = nullptr;
    CellLayer* roofCellLayer = nullptr;  // draws the roof cells over the canvas
    Label* technicalCornerCaption = nullptr;
    Label* customerCornerCaption = nullptr;
    Label* correlationCornerCaption = nullptr;
    LineChart* customerChart = nullptr;
    LineChart* technicalChart = nullptr;
    QPlainTextEdit* descriptionBox = nullptr;
    StatusBar* statusBar = nullptr;
    std::array<Label*, 4> statusMirrorLabels{};  // labels 39..42
    Label* busyBar = nullptr;                     // label 32
    Label* loadingLabel = nullptr;
    QTimer* clockTimer = nullptr;
    QTimer* busyTimer = nullptr;
    QTimer* updateNoticeTimer = nullptr;
    QTimer* autosaveTimer = nullptr;
    std::array<ShapeBox*, 9> markLines{};        // shape boxes 1..8: rows 1, 2, 5, 6; columns 3, 4, 7, 8
    std::array<ShapeBox*, 3> roofFrameLines{};   // shape boxes 9 (top), 10, 11 (vertical)
    std::array<ShapeBox*, 2> gridFrameLines{};   // horizontal, vertical
    std::array<ShapeBox*, 2> toolbarStripLines{};  // under the strip, separator
    QWidget* toolbar = nullptr;
    std::array<Label*, 3> markModeIcons{};
    std::array<Label*, 3> markModeCaptions{};
    std::array<QCheckBox*, 3> markModeBoxes{};
    Label* autosaveCaption = nullptr;
    QLineEdit* autosaveIntervalBox = nullptr;
    QLineEdit* cellPositionBox = nullptr;
    BalloonTip* balloonTip = nullptr;

private:
    std::array<QAction*, int(MenuId::Count)> m_actions{};
    std::array<QMenu*, int(MenuId::Count)> m_menus{};
    std::array<QToolButton*, kToolbarButtonCount> m_toolbarButtons{};
};

// Every message box, input box and secondary window is owned by the start
// page while it exists (also while hidden), otherwise by the main window.
QWidget* dialogOwner();
void setMainDialogOwner(QWidget* window);  // the main window, as it is made and destroyed
void setStartPageWindow(QWidget* page);    // the start page, as it is made and destroyed
