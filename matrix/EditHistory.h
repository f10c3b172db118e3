#pragma once
#include <QByteArray>
#include <memory>

class Grid;
class KeyedRecordStack;
class MainForm;
class QAction;
class Recalculation;

enum class UndoKind { CellEdit = 1 };

// Cell-level undo and redo bound to the main grid and the Edit menu items.
class EditHistory {
public:
    EditHistory();
    ~EditHistory();
    void bind(Grid* grid, KeyedRecordStack* undo, KeyedRecordStack* redo, QAction* undoItem, QAction* redoItem);
    void captureBefore();
    void recordIfChanged();
    void pushRecord(int startRow, int startColumn, int rowCount, int columnCount, const QByteArray& data,
                    UndoKind kind);
    void undo();
    void redo();
    // Empties both stacks, for commands that replace the document or move its cells.
    void clear();
    int undoCount() const;
    int redoCount() const;

    static void undoFromMenu();
    static void redoFromMenu();
    // The commands, given the window whose header captions they refresh and
    // the recalculation they end with.
    static void onUndoCommand(MainForm* w, Recalculation& recalculation);
    static void onRedoCommand(MainForm* w, Recalculation& recalculation);
    static void onToolbarUndo(MainForm* w, Recalculation& recalculation);
    static void onToolbarRedo(MainForm* w, Recalculation& recalculation);

    Grid* grid = nullptr;
    KeyedRecordStack* undoStack = nullptr;
    KeyedRecordStack* redoStack = nullptr;
    QAction* undoMenuItem = nullptr;
    QAction* redoMenuItem = nullptr;
    QByteArray bytesBeforeEdit;
    QByteArray bytesAfterEdit;

private:
    void step(KeyedRecordStack* from, KeyedRecordStack* to, QAction* fromItem, QAction* toItem);
};

// The program's one edit history and the two empty stacks it starts with,
// made with the program's state (Program::initGlobals) and bound to the grid
// by the main window.
class EditHistoryState {
public:
    EditHistoryState();
    ~EditHistoryState();
    EditHistory& history() { return *m_history; }
    KeyedRecordStack& initialUndo() { return *m_initialUndo; }
    KeyedRecordStack& initialRedo() { return *m_initialRedo; }

private:
    std::unique_ptr<EditHistory> m_history;
    std::unique_ptr<KeyedRecordStack> m_initialUndo, m_initialRedo;
};
EditHistoryState& editHistoryState();

