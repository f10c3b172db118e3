#include "documents/MatrixEditor.h"
#include "analysis/CorrelationOverview.h"
#include "app/DocumentState.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ModifiedState.h"
#include "app/Status.h"
#include "appearance/UiLanguage.h"
#include "appearance/UiTexts.h"
#include "documents/QuickInputDialog.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/EditHistory.h"
#include "matrix/MatrixLayout.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/NumberText.h"
#include "platform/System.h"
#include <QAction>
#include <QToolButton>

namespace MatrixEditor {
namespace {

bool english()
{
    return UiLanguage::current() == Language::English;
}

MainWindow* mw()
{
    return MainWindow::instance();
}

QString languageFace()
{
    return english() ? kEnglishFontFace : kChineseFontFace;
}

// Timer work (autosave) waits while a command runs, also while it lets the
// window repaint between its steps.
class CommandScope {
public:
    CommandScope() { mw()->setBusy(true); }
    ~CommandScope() { mw()->setBusy(false); }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
};

// While a command moves labels and rebuilds the roof, each move would repaint
// what it uncovers at once; the window is painted once when the command ends.
class FrozenWindow {
public:
    FrozenWindow() : m_client(mw()->client) { m_client->setUpdatesEnabled(false); }
    ~FrozenWindow() { m_client->setUpdatesEnabled(true); }
    FrozenWindow(const FrozenWindow&) = delete;
    FrozenWindow& operator=(const FrozenWindow&) = delete;

private:
    QWidget* m_client;
};

// A marked pair of the roof before a column command, by the names of its two
// technical requirements; an unmarked pair has no letter and no names.
struct MarkedPairRecord {
    CorrelationState state = CorrelationState::None;
    QString first, second;
};

QString technicalName(int k)
{
    return mw()->headerLabels[technicalLabel(k)]->caption();
}

QVector<MarkedPairRecord> takeMarkedPairs()
{
    QVector<MarkedPairRecord> records;
    forEachRoofPair(g_roofBuiltForCount, [&](int m, RoofPair p) {
        MarkedPairRecord r;
        r.state = RoofCells::state(m);
        if (r.state != CorrelationState::None) {
            r.first = technicalName(p.a);
            r.second = technicalName(p.a + p.d);
        }
        records << r;
    });
    return records;
}

// Every new pair whose two names equal a marked record's takes its state;
// of several such records the last in roof order decides.
void putMarksBack(const QVector<MarkedPairRecord>& records)
{
    forEachRoofPair(g_roofBuiltForCount, [&](int m, RoofPair p) {
        RoofCell* cell = RoofCells::cell(m);
        if (!cell)
            return;
        const QString a = technicalName(p.a), b = technicalName(p.a + p.d);
        for (const MarkedPairRecord& r : records)
            if (r.state != CorrelationState::None && r.first == a && r.second == b)
                cell->setState(r.state);
    });
}

// The steps every row and column command takes before it looks at the current cell.
void beforeTest(bool markLinesAndTimer)
{
    MainWindow* w = mw();
    w->menu(MenuId::Undo)->setEnabled(false);
    w->menu(MenuId::Redo)->setEnabled(false);
    if (markLinesAndTimer) {
        MatrixSheet::hideMarkLines();
        OperationTimer::start();
    }
    g_selectedRow = w->matrixGrid->currentRow();
    g_selectedColumn = w->matrixGrid->currentColumn();
    QuickInputDialog::destroyIfOpen();
    processEvents();
}

void refuse(const BilingualText& why)
{
    const bool en = english();
    dialogs().messageBox(why.text(en), Texts::titleInfo.text(en), MessageStyle::Error, dialogOwner());
}

// The cell test first; the count test runs only on an accepted cell.
bool accepted(bool cellOk, const BilingualText& cellRefusal, bool countOk, const BilingualText& countRefusal)
{
    if (!cellOk) {
        refuse(cellRefusal);
        return false;
    }
    if (!countOk) {
        refuse(countRefusal);
        return false;
    }
    return true;
}

// An edit record names its cell by position, so after a command the history
// would write into another requirement: it is emptied.
void finish(const BilingualText& operation)
{
    MainWindow* w = mw();
    g_editHistory->clear();
    w->toolbarButtons[4]->setEnabled(false);
    w->toolbarButtons[5]->setEnabled(false);
    AnalysisMarks::clearMarks();
    MatrixSheet::recalculate();
    DocumentState::markModified();
    BusyIndicator::end();
    OperationTimer::report(QString::fromUtf8(operation.zh), QString::fromUtf8(operation.en), true);
}

// Inserting or deleting a row changes the number of rows the window must hold.
void applyRowHeightLimit()
{
    MainWindow* w = mw();
    const MatrixLayout m = currentLayout();
    g_maxRowHeight = floorToInt(double(w->clientHeight() - w->roofCanvas->height()) / m.gridRowCount());
}

void setLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

// Everything whose place depends on nT, after Insert or Delete 1 column.
void rebuildForColumnCount(const QVector<MarkedPairRecord>& records)
{
    MainWindow* w = mw();
    const MatrixLayout m = currentLayout();
    for (int n = kCompetitorALabel; n <= 24 - m.K; ++n) {
        setLeft(w->headerLabels[n], MatrixSheet::headerLabelLeft(n));
        w->headerLabels[n]->show();
    }
    for (int n = kCustomerTargetLabel; n <= kRelativeWeightLabel; ++n)
        setLeft(w->headerLabels[n], MatrixSheet::headerLabelLeft(n));
    MatrixSheet::placeEvaluationCaptionLabels();
    processEvents();
    MatrixSheet::placeRoofCanvas();
    w->roofCanvas->clear();
    MatrixSheet::drawRoofLattice();
    if (MatrixSheet::chartsDocked())
        MatrixSheet::placeDockedCharts();
    RoofCells::rebuild();
    putMarksBack(records);
    processEvents();
}

}  // namespace

void install(MainWindow* w)
{
    const std::pair<MenuId, void (*)()> items[] = {
        {MenuId::InsertRow, onInsertRowCommand},       {MenuId::InsertColumn, onInsertColumnCommand},
        {MenuId::ClearRow, onClearRowCommand},         {MenuId::ClearColumn, onClearColumnCommand},
        {MenuId::DeleteRow, onDeleteRowCommand},       {MenuId::DeleteColumn, onDeleteColumnCommand},
        {MenuId::ClearCorrelations, onClearCorrelationsCommand}};
    for (const auto& item : items) {
        const auto handler = item.second;
        QObject::connect(w->menu(item.first), &QAction::triggered, w, [handler] { handler(); });
    }
}

void onInsertRowCommand()
{
    MainWindow* w = mw();
    CommandScope scope;
    beforeTest(false);
    const int r = g_selectedRow;
    {
        const MatrixLayout m = currentLayout();
        if (!accepted(m.isCustomerRow(r), Texts::refuseInsertRow, m.nC <= kMaxCustomerCount - 1,
                      Texts::refuseMoreRows))
            return;
    }
    MatrixSheet::hideMarkLines();
    OperationTimer::start();
    BusyIndicator::begin();
    FrozenWindow frozen;
    Grid* g = w->matrixGrid;
    ++g_customerCount;
    applyRowHeightLimit();
    g->insertRow(r);
    MatrixSheet::placeEvaluationCaptionLabels();
    const MatrixLayout m = currentLayout();
    for (int c : {m.improvementRatioColumn(), m.absoluteWeightColumn(), m.relativeWeightColumn()}) {
        g->setRangeBackground(r, c, r, c, g_theme.background);
        g->setRangeReadOnly(r, c, r, c);
    }
    g->setCellText(r, m.salesPointColumn(), QStringLiteral("1.0"));
    g->setRangeAlignment(r, kImportanceColumn, r, m.lastColumn(), 2);
    g->setRangeFontFace(r, 0, r, m.lastColumn(), languageFace());
    g->setRangeFontHeight(r, 0, r, m.lastColumn(), g->cellFontHeight(0, 0));
    processEvents();
    finish(Texts::opInsertRow);
}

void onDeleteRowCommand()
{
    MainWindow* w = mw();
    CommandScope scope;
    beforeTest(true);
    const int r = g_selectedRow;
    {
        const MatrixLayout m = currentLayout();
        if (!accepted(m.isCustomerRow(r), Texts::refuseDeleteRow, m.nC >= kMinCustomerCount + 1,
                      Texts::refuseFewerRows))
            return;
    }
    BusyIndicator::begin();
    FrozenWindow frozen;
    --g_customerCount;
    applyRowHeightLimit();
    w->matrixGrid->removeRow(r);
    MatrixSheet::placeEvaluationCaptionLabels();
    processEvents();
    finish(Texts::opDeleteRow);
}

void onClearRowCommand()
{
    MainWindow* w = mw();
    CommandScope scope;
    beforeTest(true);
    const int r = g_selectedRow;
    const MatrixLayout m = currentLayout();
    if (!m.isCustomerRow(r)) {
        refuse(Texts::refuseClearRow);
        return;
    }
    BusyIndicator::begin();
    FrozenWindow frozen;
    Grid* g = w->matrixGrid;
    for (int c = 0; c <= m.lastColumn(); ++c)
        g->setCellText(r, c, QString());
    g->setCellText(r, m.improvementRatioColumn(), QStringLiteral("1"));
    g->setCellText(r, m.salesPointColumn(), QStringLiteral("1.0"));
    finish(Texts::opClearRow);
}

void onClearColumnCommand()
{
    MainWindow* w = mw();
    CommandScope scope;
    beforeTest(true);
    const int c = g_selectedColumn;
    const MatrixLayout m = currentLayout();
    if (!m.isTechnicalColumn(c)) {
        refuse(Texts::refuseClearColumn);
        return;
    }
    BusyIndicator::begin();
    FrozenWindow frozen;
    CorrelationOverview::destroyIfOpen();
    Grid* g = w->matrixGrid;
    const int k = c - 6;
    for (int r = 0; r < g->rowCount(); ++r)
        g->setCellText(r, c, QString());
    w->headerLabels[technicalLabel(k)]->setCaption(QString());
    forEachRoofPair(g_roofBuiltForCount, [&](int i, RoofPair p) {
        if (p.contains(k))
            if (RoofCell* cell = RoofCells::cell(i))
                cell->setState(CorrelationState::None);
    });
    finish(Texts::opClearColumn);
}

void onInsertColumnCommand()
{
    MainWindow* w = mw();
    CommandScope scope;
    beforeTest(true);
    const QVector<MarkedPairRecord> records = takeMarkedPairs();
    const int c = g_selectedColumn;
    const MatrixLayout m = currentLayout();
    if (!accepted(m.isTechnicalColumn(c), Texts::refuseInsertColumn, m.nT <= kMaxTechnicalCount - 1,
                  Texts::refuseMoreColumns))
        return;
    BusyIndicator::begin();
    FrozenWindow frozen;
    Grid* g = w->matrixGrid;
    const int nT = m.nT;
    g->insertColumn(c);
    const int lastRow = g->rowCount() - 1;
    g->setRangeAlignment(0, c, lastRow, c, 2);
    g->setColumnWidth(c, g_columnUnit);
    g->mergeRange(kFirstHeaderBandRow, c, kLastHeaderBandRow, c);
    g->setRangeFontHeight(0, c, lastRow, c, g->cellFontHeight(0, 0));
    // The new direction cell looks like the others; the last column keeps its formats.
    const int directionHeight = g->cellFontHeight(kDirectionRow, nT + 7);
    g->setRangeFontFace(0, 7, lastRow, nT + 6, languageFace());
    g->setRangeFontStyle(kDirectionRow, 7, kDirectionRow, nT + 6, 1);
    g->setRangeFontHeight(kDirectionRow, 7, kDirectionRow, nT + 6, directionHeight);
    g->setRangeTextColor(kDirectionRow, 7, kDirectionRow, nT + 6, kDirectionColor);
    for (int r : {m.technicalAbsoluteWeightRow(), m.technicalRelativeWeightRow()}) {
        g->setRangeBackground(r, c, r, c, g_theme.background);
        g->setRangeReadOnly(r, c, r, c);
    }
    // The names move one label to the right; the new requirement's is empty.
    Label* appearing = w->headerLabels[technicalLabel(nT + 1)];
    setLeft(appearing, MatrixSheet::headerLabelLeft(technicalLabel(nT + 1)));
    appearing->show();
    for (int i = 1; i <= nT + 7 - c; ++i) {
        Label* from = w->headerLabels[nT + 2 - i];
        w->headerLabels[nT + 3 - i]->setCaption(from->caption());
        from->setCaption(QString());
    }
    ++g_technicalCount;
    rebuildForColumnCount(records);
    finish(Texts::opInsertColumn);
    CorrelationOverview::destroyIfOpen();
}

void onDeleteColumnCommand()
{
    MainWindow* w = mw();
    CommandScope scope;
    beforeTest(true);
    const QVector<MarkedPairRecord> records = takeMarkedPairs();
    const int c = g_selectedColumn;
    const MatrixLayout m = currentLayout();
    if (!accepted(m.isTechnicalColumn(c), Texts::refuseDeleteColumn, m.nT >= kMinTechnicalCount + 1,
                  Texts::refuseFewerColumns))
        return;
    BusyIndicator::begin();
    FrozenWindow frozen;
    const int nT = m.nT, k = c - 6;
    w->matrixGrid->removeColumn(c);
    for (int n = technicalLabel(k); n <= technicalLabel(nT - 1); ++n)
        w->headerLabels[n]->setCaption(w->headerLabels[n + 1]->caption());
    Label* last = w->headerLabels[technicalLabel(nT)];
    last->setCaption(QString());
    last->hide();
    --g_technicalCount;
    rebuildForColumnCount(records);
    finish(Texts::opDeleteColumn);
    CorrelationOverview::destroyIfOpen();
}

void onClearCorrelationsCommand()
{
    MatrixSheet::hideMarkLines();
    const bool en = english();
    if (dialogs().messageBox(Texts::askClearCorrelations.text(en), Texts::titleWarning.text(en),
                             MessageStyle::WarningYesNo, dialogOwner())
        != MessageAnswer::Yes)
        return;
    for (int m = 1; m <= roofCellCount(g_roofBuiltForCount); ++m)
        if (RoofCell* cell = RoofCells::cell(m))
            cell->setState(CorrelationState::None);
    // Marks the caption only; the Save button keeps its state.
    modifiedState().set(true);
    CorrelationOverview::destroyIfOpen();
}
}  // namespace MatrixEditor
