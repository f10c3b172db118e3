/*
 * Records single-cell edits as keyed records and replays them. captureBefore and recordIfChanged
 * bracket an edit of the grid's current cell and push its old bytes on the undo stack. undo and
 * redo pop a record, push its inverse on the other stack and write the stored text back, keeping
 * each Edit menu item enabled only while its stack holds records. The static commands work on the
 * one history in editHistoryState, then refresh the header labels and recalculate. bind sets the
 * grid and the menu items that the other members use.
 */
#include "matrix/EditHistory.h"
#include "core/Ini.h"
#include "core/KeyedRecord.h"
#include "core/MatrixLayout.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/Recalculation.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include <QAction>
#include <QToolButton>

EditHistoryState::EditHistoryState()
    : m_history(std::make_unique<EditHistory>()), m_initialUndo(std::make_unique<KeyedRecordStack>()),
      m_initialRedo(std::make_unique<KeyedRecordStack>())
{
}

EditHistoryState::~EditHistoryState() = default;

namespace {
// The six field keys of a record; step must find all six.
const QString kStartRow = QStringLiteral("开始行");
const QString kStartColumn = QStringLiteral("开始列");
const QString kRowCount = QStringLiteral("行数量");
const QString kColumnCount = QStringLiteral("列数量");
const QString kData = QStringLiteral("数据内容");
const QString kKind = QStringLiteral("标志性");

QByteArray contentOf(Grid* g, int row, int column)
{
    // Stored as ini::encodeAnsi bytes; textOf decodes them and ignores anything from the first
    // zero byte on.
    return ini::encodeAnsi(g->cellText(row, column));
}

QString textOf(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return ini::decodeAnsi(zero >= 0 ? bytes.left(zero) : bytes);
}

void refreshHeaderCaptions(MainForm* w)
{
    const MatrixLayout m = currentLayout();
    auto refresh = [&](int n) {
        w->headerLabels[n]->setCaption(w->matrixGrid->cellText(kHeaderCaptionRow, m.headerLabelColumn(n)));
    };
    for (int k = 1; k <= m.nT; ++k)
        refresh(technicalLabel(k));
    for (int e = 1; e <= m.companyCount(); ++e)
        refresh(m.companyLabel(e));
}

void copyItemStatesToToolbar(MainForm* w)
{
    w->toolbarButton(ToolbarButton::Redo)->setEnabled(w->menu(MenuId::Redo)->isEnabled());
    w->toolbarButton(ToolbarButton::Undo)->setEnabled(w->menu(MenuId::Undo)->isEnabled());
}
}  // namespace

EditHistory::EditHistory() : undoStack(new KeyedRecordStack), redoStack(new KeyedRecordStack) {}

EditHistory::~EditHistory()
{
    delete undoStack;
    delete redoStack;
}

void EditHistory::bind(Grid* g, KeyedRecordStack* undo, KeyedRecordStack* redo, QAction* undoItem, QAction* redoItem)
{
    grid = g;
    *redoStack = redo ? *redo : KeyedRecordStack();
    *undoStack = undo ? *undo : KeyedRecordStack();
    undoMenuItem = undoItem;
    redoMenuItem = redoItem;
    redoMenuItem->setEnabled(redoStack->count() > 0);
    undoMenuItem->setEnabled(undoStack->count() > 0);
}

void EditHistory::captureBefore()
{
    bytesBeforeEdit = contentOf(grid, grid->currentRow(), grid->currentColumn());
}

void EditHistory::recordIfChanged()
{
    bytesAfterEdit = contentOf(grid, grid->currentRow(), grid->currentColumn());
    if (bytesAfterEdit != bytesBeforeEdit)
        pushRecord(grid->currentRow(), grid->currentColumn(), 0, 0, bytesBeforeEdit, UndoKind::CellEdit);
}

void EditHistory::pushRecord(int startRow, int startColumn, int rowCount, int columnCount, const QByteArray& data,
                             UndoKind kind)
{
    KeyedRecord r;
    r.addNumber(kStartRow, startRow);
    r.addNumber(kStartColumn, startColumn);
    r.addNumber(kRowCount, rowCount);
    r.addNumber(kColumnCount, columnCount);
    r.addBytes(kData, data);
    r.addNumber(kKind, int(kind));
    undoStack->push(r);
    undoMenuItem->setEnabled(true);
    // A new edit empties redo, since those records were made against older cell texts.
    redoStack->clear();
    redoMenuItem->setEnabled(false);
}

void EditHistory::step(KeyedRecordStack* from, KeyedRecordStack* to, QAction* fromItem, QAction* toItem)
{
    KeyedRecord r;
    // An empty stack, or a record missing a field, empties the source stack and disables its item.
    if (!from->pop(&r)) {
        from->clear();
        fromItem->setEnabled(false);
        return;
    }
    int row = 0, column = 0, rows = 0, columns = 0, kind = 0;
    QByteArray data;
    if (!r.getNumber(kStartRow, &row) || !r.getNumber(kStartColumn, &column) || !r.getNumber(kRowCount, &rows)
        || !r.getNumber(kColumnCount, &columns) || !r.getBytes(kData, &data) || !r.getNumber(kKind, &kind)) {
        from->clear();
        fromItem->setEnabled(false);
        return;
    }
    KeyedRecord inverse;
    inverse.addNumber(kStartRow, row);
    inverse.addNumber(kStartColumn, column);
    inverse.addNumber(kRowCount, rows);
    inverse.addNumber(kColumnCount, columns);
    // The inverse holds the cell's text from before the write. Example: undoing an edit from A to
    // B writes A and pushes a record holding B to redo, which a redo writes back.
    inverse.addBytes(kData, contentOf(grid, row, column));
    inverse.addNumber(kKind, kind);
    grid->setCellText(row, column, textOf(data));
    to->push(inverse);
    toItem->setEnabled(true);
    // The source item turns off only when its last record is taken.
    if (from->count() == 0)
        fromItem->setEnabled(false);
}

void EditHistory::undo()
{
    step(undoStack, redoStack, undoMenuItem, redoMenuItem);
}

void EditHistory::redo()
{
    step(redoStack, undoStack, redoMenuItem, undoMenuItem);
}

void EditHistory::clear()
{
    undoStack->clear();
    redoStack->clear();
    // The items stay null until bind.
    if (undoMenuItem)
        undoMenuItem->setEnabled(false);
    if (redoMenuItem)
        redoMenuItem->setEnabled(false);
}

int EditHistory::undoCount() const
{
    return undoStack->count();
}

int EditHistory::redoCount() const
{
    return redoStack->count();
}

void EditHistory::undoFromMenu()
{
    editHistoryState().history().undo();
}

void EditHistory::redoFromMenu()
{
    editHistoryState().history().redo();
}

void EditHistory::onUndoCommand(MainForm* w, Recalculation& recalculation)
{
    undoFromMenu();
    // The header labels show header-row cells, so they are refreshed after the step.
    refreshHeaderCaptions(w);
    recalculation.recalculate();
}

void EditHistory::onRedoCommand(MainForm* w, Recalculation& recalculation)
{
    redoFromMenu();
    refreshHeaderCaptions(w);
    recalculation.recalculate();
}

void EditHistory::onToolbarUndo(MainForm* w, Recalculation& recalculation)
{
    onUndoCommand(w, recalculation);
    // The toolbar buttons copy the menu items' state after the step.
    copyItemStatesToToolbar(w);
}

void EditHistory::onToolbarRedo(MainForm* w, Recalculation& recalculation)
{
    onRedoCommand(w, recalculation);
    copyItemStatesToToolbar(w);
}
