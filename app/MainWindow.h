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
class StyledMenuBar;
class QAction;
class QMenu;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;

// The main window: the form that creates and places the controls. Geometry
// is in client pixels; the grid's left edge is at 1 and its top under the roof.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    static MainWindow* instance();

    // Start-up sequence; run once after construction.
    void onCreated();
    void onActivated();
    void onStateChanged();
    void onDescriptionTyped();
    // The close box: false keeps the window open.
    bool onCloseRequest();
    // The caption for the current document, language and modified state.
    void showCaption();

    QAction* menu(MenuId id) const { return m_actions[int(id)]; }
    QMenu* popup(MenuId id) const;
    // The command table builds the menus and hands over each item, a menu also as its pop-up.
    void setMenuItem(MenuId id, QAction* item, QMenu* menu = nullptr);
    int clientHeight() const;

    StyledMenuBar* styledMenuBar = nullptr;
    QWidget* client = nullptr;
    Grid* matrixGrid = nullptr;
    std::array<Label*, 32> headerLabels{};  // tags 1..31
    Canvas* roofCanvas = nullptr;
    Canvas* cornerCanvas = nullptr;
    Label* roofCellTemplate = nullptr;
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
    std::array<QToolButton*, 6> toolbarButtons{};  // 1 New, 2 Open, 3 Save, 4 Redo, 5 Undo
    std::array<Label*, 3> markModeIcons{};
    std::array<Label*, 3> markModeCaptions{};
    std::array<QCheckBox*, 3> markModeBoxes{};
    Label* autosaveCaption = nullptr;
    QLineEdit* autosaveIntervalBox = nullptr;
    QLineEdit* cellPositionBox = nullptr;
    BalloonTip* balloonTip = nullptr;

    bool isBusy() const { return m_busyDepth > 0; }
    void setBusy(bool on) { m_busyDepth += on ? 1 : -1; }

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void createControls();
    void followProgramState();
    void showLanguageChecks();
    std::array<QAction*, int(MenuId::Count)> m_actions{};
    std::array<QMenu*, int(MenuId::Count)> m_menus{};
    int m_busyDepth = 0;
};

QWidget* dialogOwner();
