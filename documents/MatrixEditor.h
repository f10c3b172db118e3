#pragma once
#include <array>
#include <cstddef>

struct BilingualText;
class Canvas;
class Grid;
class Label;
class MainForm;
class QAction;
class QToolButton;
class QWidget;
struct SheetServices;
struct MatrixLayout;

// The Edit menu's structural commands: insert, delete and clear one customer
// requirement (row) or technical requirement (column) at the grid's current
// cell, and clear every correlation of the roof.
class MatrixEditor {
public:
    // The form is handed for its busy flag only.
    MatrixEditor(MainForm& busyFlag, QWidget& client, Grid& grid, const std::array<Label*, 32>& headerLabels,
                 Canvas& roofCanvas, QAction& undoItem, QAction& redoItem, QToolButton& undoButton,
                 QToolButton& redoButton, SheetServices& services);
    MatrixEditor(const MatrixEditor&) = delete;
    MatrixEditor& operator=(const MatrixEditor&) = delete;

    void onInsertRowCommand();
    void onInsertColumnCommand();
    void onClearRowCommand();
    void onClearColumnCommand();
    void onDeleteRowCommand();
    void onDeleteColumnCommand();
    void onClearCorrelationsCommand();

private:
    // A command's acceptance test: the refusal to show, or nullptr when the
    // command may act on the remembered cell.
    using AcceptanceTest = const BilingualText* (*)(const MatrixLayout& m, int row, int column);
    enum class MarkLines { HiddenFirst, HiddenOnceAccepted };
    template <typename Body>
    bool runCommand(AcceptanceTest test, const BilingualText& operation, Body body,
                    MarkLines markLines = MarkLines::HiddenFirst);
    void beforeTest(bool markLinesAndTimer);
    void finish(const BilingualText& operation);
    void applyRowHeightLimit();
    Label* headerLabel(int n) const { return m_headerLabels[std::size_t(n)]; }

    MainForm& m_busyFlag;
    QWidget& m_client;
    Grid& m_grid;
    const std::array<Label*, 32>& m_headerLabels;
    Canvas& m_roofCanvas;
    QAction& m_undoItem;
    QAction& m_redoItem;
    QToolButton& m_undoButton;
    QToolButton& m_redoButton;
    SheetServices& m_services;
};
