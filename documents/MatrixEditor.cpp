#include "analysis/CorrelationOverview.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "documents/MatrixEditor.h"
#include "documents/QuickInputDialog.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ModifiedState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/EditHistory.h"
#include "matrix/GridInteraction.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetServices.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/System.h"
#include <QAction>
#include <QToolButton>

namespace {

QString languageFace()
{
    return fontFace(languageState().current());
}

// Timer work (autosave) waits while a command runs, also while it lets the
// window repaint between its steps.
class CommandScope {
public:
    explicit CommandScope(MainForm& busyFlag) : m_busyFlag(busyFlag) { m_busyFlag.setBusy(true); }
    ~CommandScope() { m_busyFlag.setBusy(false); }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    MainForm& m_busyFlag;
};

// While a command moves labels and rebuilds the roof, each move would repaint
// what it uncovers at once; the window is painted once when the command ends.
class FrozenWindow {
public:
    explicit FrozenWindow(QWidget& client) : m_client(client) { m_client.setUpdatesEnabled(false); }
    ~FrozenWindow() { m_client.setUpdatesEnabled(true); }
    FrozenWindow(const FrozenWindow&) = delete;
    FrozenWindow& operator=(const FrozenWindow&) = delete;

private:
    QWidget& m_client;
};

// A marked pair of the roof before a column command, by the numbers of its two
// technical requirements. Names need not be unique or given, so they cannot
// find the pair again.
struct MarkedPair {
    CorrelationState state = CorrelationState::None;
    int first = 0, second = 0;
};

QVector<MarkedPair> takeMarkedPairs()
{
    QVector<MarkedPair> marks;
    forEachRoofPair(roofCellSet().builtForCount(), [&](int m, RoofPair p) {
        const CorrelationState state = RoofCells::state(m);
        if (state != CorrelationState::None)
            marks << MarkedPair{state, p.a, p.a + p.d};
    });
    return marks;
}

// Each mark goes back to its own pair: renumber(k) is the number that
// requirement k has after the command, 0 when it was deleted.
template <typename Renumber>
void putMarksBack(const QVector<MarkedPair>& marks, Renumber renumber)
{
    for (const MarkedPair& p : marks) {
        const int a = renumber(p.first), b = renumber(p.second);
        if (a == 0 || b == 0)
            continue;
        if (RoofCell* cell = RoofCells::cell(roofCellIndex(roofCellSet().builtForCount(), a, b - a)))
            cell->setState(p.state);
    }
}

void refuse(const BilingualText& why)
{
    const Language language = languageState().current();
    dialogs().messageBox(why.text(language), Texts::titleInfo.text(language), MessageStyle::Error, dialogOwner());
}

// The cell test first; the count test runs only on an accepted cell.
const BilingualText* refusalOf(bool cellOk, const BilingualText& cellRefusal, bool countOk = true,
                               const BilingualText* countRefusal = nullptr)
{
    if (!cellOk)
        return &cellRefusal;
    return countOk ? nullptr : countRefusal;
}

void setLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

// Everything whose place depends on nT, after Insert or Delete 1 column; the
// marked pairs come back to their requirements.
template <typename Renumber>
void rebuildForColumnCount(MatrixSheet& sheet, const QVector<MarkedPair>& marks, Renumber renumber)
{
    sheet.relayout(MatrixSheet::LayoutChange::TechnicalCount);
    putMarksBack(marks, renumber);
    processEvents();
}

}  // namespace

MatrixEditor::MatrixEditor(MainForm& busyFlag, QWidget& client, Grid& grid, const std::array<Label*, 32>& headerLabels,
                           Canvas& roofCanvas, QAction& undoItem, QAction& redoItem, QToolButton& undoButton,
                           QToolButton& redoButton, SheetServices& services)
    : m_busyFlag(busyFlag), m_client(client), m_grid(grid), m_headerLabels(headerLabels), m_roofCanvas(roofCanvas),
      m_undoItem(undoItem), m_redoItem(redoItem), m_undoButton(undoButton), m_redoButton(redoButton),
      m_services(services)
{
}

// The steps every row and column command takes before it looks at the current cell.
void MatrixEditor::beforeTest(bool markLinesAndTimer)
{
    m_undoItem.setEnabled(false);
    m_redoItem.setEnabled(false);
    if (markLinesAndTimer) {
        m_services.sheet.hideMarkLines();
        OperationTimer::start();
    }
    selection().setCell(m_grid.currentRow(), m_grid.currentColumn());
    QuickInputDialog::destroyIfOpen();
    processEvents();
}

// An edit record names its cell by position, so after a command the history
// would write into another requirement: it is emptied.
void MatrixEditor::finish(const BilingualText& operation)
{
    editHistoryState().history().clear();
    m_redoButton.setEnabled(false);
    m_undoButton.setEnabled(false);
    m_services.marks.clearMarks();
    m_services.recalculation.recalculate();
    DocumentState::markModified();
    m_services.busy.end();
    m_services.timer.report(operation, Texts::misspeltTimingPrefix);
}

// The frame every row and column command shares: the steps before the test,
// the test with its refusal, then the busy indicator, the command's own steps
// on a frozen window and the closing steps. The body gets the remembered cell
// and the layout before the command. True when the command was accepted.
template <typename Body>
bool MatrixEditor::runCommand(AcceptanceTest test, const BilingualText& operation, Body body, MarkLines markLines)
{
    CommandScope scope(m_busyFlag);
    beforeTest(markLines == MarkLines::HiddenFirst);
    const int r = selection().row(), c = selection().column();
    const MatrixLayout m = currentLayout();
    if (const BilingualText* why = test(m, r, c)) {
        refuse(*why);
        return false;
    }
    if (markLines == MarkLines::HiddenOnceAccepted) {
        m_services.sheet.hideMarkLines();
        OperationTimer::start();
    }
    m_services.busy.begin();
    FrozenWindow frozen(m_client);
    body(r, c, m);
    finish(operation);
    return true;
}

// Inserting or deleting a row changes the number of rows the window must hold.
void MatrixEditor::applyRowHeightLimit()
{
    const MatrixLayout m = currentLayout();
    sheetState().setMaxRowHeight(MatrixSheet::maxRowHeightFor(m_roofCanvas.height(), m.gridRowCount()));
}

void MatrixEditor::onInsertRowCommand()
{
    const auto test = [](const MatrixLayout& m, int r, int) {
        return refusalOf(m.isCustomerRow(r), Texts::refuseInsertRow, m.nC <= kMaxCustomerCount - 1,
                         &Texts::refuseMoreRows);
    };
    const auto body = [this](int r, int, const MatrixLayout&) {
        Grid* g = &m_grid;
        sheetState().setCustomerCount(sheetState().customerCount() + 1);
        applyRowHeightLimit();
        g->insertRow(r);
        m_services.sheet.placeEvaluationCaptionLabels();
        const MatrixLayout m = currentLayout();
        for (int c : {m.improvementRatioColumn(), m.absoluteWeightColumn(), m.relativeWeightColumn()}) {
            g->setRangeBackground(r, c, r, c, themeColors().background);
            g->setRangeReadOnly(r, c, r, c);
        }
        g->setCellText(r, m.salesPointColumn(), QStringLiteral("1.0"));
        g->setRangeAlignment(r, kImportanceColumn, r, m.lastColumn(), 2);
        g->setRangeFontFace(r, kRequirementTextColumn, r, m.lastColumn(), languageFace());
        g->setRangeFontHeight(r, kRequirementTextColumn, r, m.lastColumn(), g->cellFontHeight(0, 0));
        processEvents();
    };
    // A refused insertion leaves the mark lines as they are.
    runCommand(test, Texts::opInsertRow, body, MarkLines::HiddenOnceAccepted);
}

void MatrixEditor::onDeleteRowCommand()
{
    const auto test = [](const MatrixLayout& m, int r, int) {
        return refusalOf(m.isCustomerRow(r), Texts::refuseDeleteRow, m.nC >= kMinCustomerCount + 1,
                         &Texts::refuseFewerRows);
    };
    runCommand(test, Texts::opDeleteRow, [this](int r, int, const MatrixLayout&) {
        sheetState().setCustomerCount(sheetState().customerCount() - 1);
        applyRowHeightLimit();
        m_grid.removeRow(r);
        m_services.sheet.placeEvaluationCaptionLabels();
        processEvents();
    });
}

void MatrixEditor::onClearRowCommand()
{
    const auto test = [](const MatrixLayout& m, int r, int) {
        return refusalOf(m.isCustomerRow(r), Texts::refuseClearRow);
    };
    runCommand(test, Texts::opClearRow, [this](int r, int, const MatrixLayout& m) {
        Grid* g = &m_grid;
        for (int c = 0; c <= m.lastColumn(); ++c)
            g->setCellText(r, c, QString());
        g->setCellText(r, m.improvementRatioColumn(), QStringLiteral("1"));
        g->setCellText(r, m.salesPointColumn(), QStringLiteral("1.0"));
    });
}

void MatrixEditor::onClearColumnCommand()
{
    const auto test = [](const MatrixLayout& m, int, int c) {
        return refusalOf(m.isTechnicalColumn(c), Texts::refuseClearColumn);
    };
    runCommand(test, Texts::opClearColumn, [this](int, int c, const MatrixLayout& m) {
        CorrelationOverview::destroyIfOpen();
        Grid* g = &m_grid;
        const int k = m.technicalOfColumn(c);
        for (int r = 0; r < g->rowCount(); ++r)
            g->setCellText(r, c, QString());
        headerLabel(technicalLabel(k))->setCaption(QString());
        forEachRoofPair(roofCellSet().builtForCount(), [&](int i, RoofPair p) {
            if (p.contains(k))
                if (RoofCell* cell = RoofCells::cell(i))
                    cell->setState(CorrelationState::None);
        });
    });
}

void MatrixEditor::onInsertColumnCommand()
{
    const auto test = [](const MatrixLayout& m, int, int c) {
        return refusalOf(m.isTechnicalColumn(c), Texts::refuseInsertColumn, m.nT <= kMaxTechnicalCount - 1,
                         &Texts::refuseMoreColumns);
    };
    const auto body = [this](int, int c, const MatrixLayout& m) {
        const QVector<MarkedPair> marks = takeMarkedPairs();
        Grid* g = &m_grid;
        const MatrixLayout grown{m.nC, m.nT + 1, m.K};
        g->insertColumn(c);
        const int lastRow = m.lastRow();
        g->setRangeAlignment(0, c, lastRow, c, 2);
        g->setColumnWidth(c, sheetState().columnUnit());
        g->mergeRange(kFirstHeaderBandRow, c, kLastHeaderBandRow, c);
        g->setRangeFontHeight(0, c, lastRow, c, g->cellFontHeight(0, 0));
        // The new direction cell looks like the others; the last column, which
        // moved right, keeps its formats and gives the direction height.
        const int directionHeight = g->cellFontHeight(kDirectionRow, grown.lastTechnicalColumn());
        const int first = m.firstTechnicalColumn(), last = m.lastTechnicalColumn();
        g->setRangeFontFace(0, first, lastRow, last, languageFace());
        g->setRangeFontStyle(kDirectionRow, first, kDirectionRow, last, 1);
        g->setRangeFontHeight(kDirectionRow, first, kDirectionRow, last, directionHeight);
        g->setRangeTextColor(kDirectionRow, first, kDirectionRow, last, kDirectionColor);
        for (int r : {m.technicalAbsoluteWeightRow(), m.technicalRelativeWeightRow()}) {
            g->setRangeBackground(r, c, r, c, themeColors().background);
            g->setRangeReadOnly(r, c, r, c);
        }
        // The names move one label to the right; the new requirement's is empty.
        Label* appearing = headerLabel(technicalLabel(grown.nT));
        setLeft(appearing, MatrixSheet::headerLabelLeft(technicalLabel(grown.nT)));
        appearing->show();
        for (int k = grown.nT; k > m.technicalOfColumn(c); --k) {
            Label* from = headerLabel(technicalLabel(k - 1));
            headerLabel(technicalLabel(k))->setCaption(from->caption());
            from->setCaption(QString());
        }
        sheetState().setTechnicalCount(sheetState().technicalCount() + 1);
        const int inserted = m.technicalOfColumn(c);
        rebuildForColumnCount(m_services.sheet, marks, [inserted](int k) { return k < inserted ? k : k + 1; });
    };
    if (runCommand(test, Texts::opInsertColumn, body))
        CorrelationOverview::destroyIfOpen();
}

void MatrixEditor::onDeleteColumnCommand()
{
    const auto test = [](const MatrixLayout& m, int, int c) {
        return refusalOf(m.isTechnicalColumn(c), Texts::refuseDeleteColumn, m.nT >= kMinTechnicalCount + 1,
                         &Texts::refuseFewerColumns);
    };
    const auto body = [this](int, int c, const MatrixLayout& m) {
        const QVector<MarkedPair> marks = takeMarkedPairs();
        const int nT = m.nT, k = m.technicalOfColumn(c);
        m_grid.removeColumn(c);
        for (int i = k; i < nT; ++i)
            headerLabel(technicalLabel(i))->setCaption(headerLabel(technicalLabel(i + 1))->caption());
        Label* last = headerLabel(technicalLabel(nT));
        last->setCaption(QString());
        last->hide();
        sheetState().setTechnicalCount(sheetState().technicalCount() - 1);
        rebuildForColumnCount(m_services.sheet, marks, [k](int i) { return i < k ? i : i == k ? 0 : i - 1; });
    };
    if (runCommand(test, Texts::opDeleteColumn, body))
        CorrelationOverview::destroyIfOpen();
}

void MatrixEditor::onClearCorrelationsCommand()
{
    m_services.sheet.hideMarkLines();
    const Language language = languageState().current();
    if (dialogs().messageBox(Texts::askClearCorrelations.text(language), Texts::titleWarning.text(language),
                             MessageStyle::WarningYesNo, dialogOwner())
        != MessageAnswer::Yes)
        return;
    for (int m = 1; m <= roofCellCount(roofCellSet().builtForCount()); ++m)
        if (RoofCell* cell = RoofCells::cell(m))
            cell->setState(CorrelationState::None);
    // Marks the caption only; the Save button keeps its state.
    modifiedState().set(true);
    CorrelationOverview::destroyIfOpen();
}
