/*
 * Handles the main grid's mouse and keyboard events. installGridHandlers connects the grid's
 * signals to the handlers, which keep the selected cell in selection(), draw the row and column
 * mark lines while the Mark row and Mark column items are checked, and show an input hint for the
 * cell. onEditStarted captures the old text, and onEditFinished records a changed text, clears the
 * analysis marks, recalculates, marks the document modified and reports the time. The Delete key
 * clears a cell through the same path.
 */
#include "matrix/GridInteraction.h"
#include "core/MatrixLayout.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/EditHistory.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/SheetEvents.h"
#include "platform/BalloonTip.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {
constexpr int kDeleteKey = 46;
}  // namespace

GridInteraction::GridInteraction(MainForm& form, MatrixSheet& sheet, Recalculation& recalculation,
                                 AnalysisMarkLook& marks, OperationTimer& operationTimer,
                                 BusyIndicator& busyIndicator)
    : m_form(form),
      m_sheet(sheet),
      m_recalculation(recalculation),
      m_marks(marks),
      m_operationTimer(operationTimer),
      m_busyIndicator(busyIndicator)
{
}

void GridInteraction::showRowMarkLines(int r)
{
    Grid* g = m_form.matrixGrid;
    auto& L = m_form.markLines;
    const int top = g->y();
    const int h = g->rowHeight(r);
    const int lastHeight = g->rowHeight(g->rowCount() - 1);
    // Every row is taken to have the height of row r. Example: top 20, h 18 and r 3 give line1Top
    // 74 and, outside the corner, line2Top 92.
    const int line1Top = top + r * h;
    // In the corner cell the lines frame the whole header band.
    const bool corner = r == kFirstHeaderBandRow && g->currentColumn() == kRequirementTextColumn;
    const int line2Top = corner ? top + (kLastHeaderBandRow + 1) * h : top + (r + 1) * h;
    const int endHeight = corner ? kHeaderBandRowCount * lastHeight + 1 : lastHeight + 1;
    const int width = sheetState().columnUnit() * g->columnCount();
    L[1]->setGeometry(L[1]->x(), line1Top, width, 1);
    L[2]->setGeometry(L[2]->x(), line2Top, width, 1);
    L[5]->setGeometry(L[5]->x(), line1Top + 1, 1, endHeight);
    L[6]->setGeometry(width, line1Top + 1, 1, endHeight);
    for (int i : {1, 2, 5, 6}) {
        L[i]->show();
        L[i]->raise();
    }
}

// The row lines are indices 1, 2, 5 and 6 of markLines; the column lines are 3, 4, 7 and 8.
void GridInteraction::setRowMarkLinesVisible(bool on)
{
    for (int i : {1, 2, 5, 6})
        m_form.markLines[i]->setVisible(on);
}

void GridInteraction::setColumnMarkLinesVisible(bool on)
{
    for (int i : {3, 4, 7, 8})
        m_form.markLines[i]->setVisible(on);
}

void GridInteraction::setHints(int r, int c)
{
    const MatrixLayout m = currentLayout();
    const Language language = languageState().current();
    BalloonTip* tip = m_form.balloonTip;
    Grid* g = m_form.matrixGrid;
    // cell is the cell's rectangle in grid coordinates; nameCell is kRequirementTextColumnUnits
    // units wide, for the wider name cells.
    const QRect cell(sheetState().columnUnit() * c, sheetState().rowHeight() * r, sheetState().columnUnit(), sheetState().rowHeight());
    const QRect nameCell(sheetState().columnUnit() * c, sheetState().rowHeight() * r, kRequirementTextColumnUnits * sheetState().columnUnit(), sheetState().rowHeight());
    // The checks are independent, so when a cell matches several of them, the last matching
    // setText wins.
    if (m.isImportanceCell(r, c))
        tip->setText("(0-10]", cell);
    if (m.isRelationshipCell(r, c)) {
        tip->setText("1/3/9", cell);
        const Colorref bg = g->cellBackground(r, c);
        if (bg == kWeakRelationColor || bg == kModerateRelationColor || bg == kStrongRelationColor)
            g->setCurrentCellTextColor(0xFFFFFF);
    }
    if (m.isRatingCell(r, c))
        tip->setText("1/2/3/4/5", cell);
    if (m.isDirectionCell(r, c))
        tip->setText("+/-", cell);
    if (m.isEvaluationCell(r, c))
        tip->setText("1/2/3/4/5", cell);
    if (m.isCompetitorNameCell(r, c))
        tip->setText(Texts::hintCompetitor.text(language), nameCell);
    if (m.isOwnCompanyNameCell(r, c))
        tip->setText(Texts::hintOwnCompany.text(language), nameCell);
    if (r == kHeaderCaptionRow && c == kRequirementTextColumn)
        tip->setText(Texts::hintDoubleClick.text(language));
    if (m.isSalesPointColumnCell(r, c))
        tip->setText("1.0/1.2/1.5", cell);
}

void GridInteraction::installGridHandlers()
{
    Grid* g = m_form.matrixGrid;
    QWidget* window = m_form.mainWindow;
    // Each connection has the main window as its context, so Qt drops it when the window is
    // destroyed.
    QObject::connect(g, &Grid::editStarted, window, [this] { onEditStarted(); });
    QObject::connect(g, &Grid::editFinished, window, [this] { onEditFinished(); });
    QObject::connect(g, &Grid::leftButtonUp, window, [this](int x, int y) { onLeftButtonUp(x, y); });
    QObject::connect(g, &Grid::keyDown, window, [this](int key) { onKeyDown(key); });
    QObject::connect(g, &Grid::rightButtonDown, window, [this] { onRightButtonDown(); });
    QObject::connect(g, &Grid::mouseMoved, window, [this] { onMouseMove(); });
}

void GridInteraction::onEditStarted()
{
    Grid* g = m_form.matrixGrid;
    // The history takes the cell's bytes and selection() takes its text; onEditFinished compares
    // against the text.
    editHistoryState().history().captureBefore();
    selection().setTextBeforeEdit(g->cellText(g->currentRow(), g->currentColumn()));
    selection().setCell(g->currentRow(), g->currentColumn());
}

void GridInteraction::onEditFinished()
{
    Grid* g = m_form.matrixGrid;
    // An unchanged text records nothing and skips the recalculation, but the end signal is still
    // emitted.
    if (g->cellText(selection().row(), selection().column()) != selection().textBeforeEdit()) {
        OperationTimer::start();
        editHistoryState().history().recordIfChanged();
        // The toolbar buttons copy the menu items' state, which recordIfChanged has just updated.
        m_form.toolbarButton(ToolbarButton::Redo)->setEnabled(m_form.menu(MenuId::Redo)->isEnabled());
        m_form.toolbarButton(ToolbarButton::Undo)->setEnabled(m_form.menu(MenuId::Undo)->isEnabled());
        m_busyIndicator.begin();
        // Clearing the marks is window work only; the recalculation computes on a
        // worker and applies its effects here, so the two never overlap.
        m_marks.clearMarksThreadProc();
        m_recalculation.recalculateThreadProc();
        DocumentState::markModified();
        m_operationTimer.report(Texts::opCalculation);
        m_busyIndicator.end();
    }
    emit sheetEvents().cellEditEnded();
}

void GridInteraction::onLeftButtonUp(int, int)
{
    Grid* g = m_form.matrixGrid;
    const MatrixLayout m = currentLayout();
    const int r = g->currentRow(), c = g->currentColumn();
    selection().setCell(r, c);
    m_form.cellPositionBox->setText(QString::number(r) + "/" + QString::number(c));
    // Company names are taken from the headers unless the clicked cell is itself a company-name
    // cell.
    selection().setCompanyNamesFromHeaders(!m.isCompanyNameCell(r, c));
    if (m_form.menu(MenuId::MarkRow)->isChecked() && r >= 0 && c >= 0)
        showRowMarkLines(r);
    else
        setRowMarkLinesVisible(false);
    if (m_form.menu(MenuId::MarkColumn)->isChecked()) {
        // The column lines show for columns from importance through the last one; column 0 hides
        // them, and any other column leaves them as they are.
        if (c >= kImportanceColumn && c <= m.lastColumn())
            m_sheet.showColumnMarkLines(c);
        else if (c == 0)
            setColumnMarkLinesVisible(false);
        // The importance cell of the technical absolute-weight row also hides the row lines.
        if (c == kImportanceColumn && r == m.technicalAbsoluteWeightRow())
            setRowMarkLinesVisible(false);
    } else {
        setColumnMarkLinesVisible(false);
    }
    QCursor::setPos(QCursor::pos() - QPoint(1, 0));
    if (r < 0 || c < 0)
        return;
    setHints(r, c);
    const Colorref bg = g->cellBackground(r, c);
    // On a white or theme-background cell, the current cell's text takes the theme's line colour.
    if (bg == 0xFFFFFF || bg == themeColors().background)
        g->setCurrentCellTextColor(themeColors().line);
}

void GridInteraction::onKeyDown(int key)
{
    Grid* g = m_form.matrixGrid;
    const int r = g->currentRow(), c = g->currentColumn();
    if (key != kDeleteKey || r < 0 || c < 0 || g->isCellReadOnly(r, c))
        return;
    DocumentState::markModified();
    m_marks.clearMarks();
    const MatrixLayout m = currentLayout();
    // On the caption row, Delete clears the header label whose column is c, and that cell, with no
    // undo record and no recalculation.
    if (r == kHeaderCaptionRow) {
        // company: 1 .. companyCount() for a company's label, 0 for a technical name.
        auto clearLabel = [&](int n, int company) {
            if (m.headerLabelColumn(n) != c)
                return false;
            m_form.headerLabels[n]->setCaption(QString());
            g->setCellText(kHeaderCaptionRow, c, QString());
            // For a company label, the company-name cell is set from the label's caption, which is
            // now empty, so that cell is cleared too.
            if (company > 0)
                g->setCellText(m.companyNameRow(company), kRequirementTextColumn, m_form.headerLabels[n]->caption());
            return true;
        };
        for (int k = 1; k <= m.nT; ++k)
            if (clearLabel(technicalLabel(k), 0))
                return;
        for (int e = 1; e <= m.companyCount(); ++e)
            if (clearLabel(m.companyLabel(e), e))
                return;
        // A caption-row column with no label changes nothing beyond the modified flag and the
        // cleared marks.
        return;
    }
    if (g->cellText(r, c).isEmpty())
        return;
    editHistoryState().history().captureBefore();
    selection().setTextBeforeEdit(g->cellText(r, c));
    selection().setCell(r, c);
    // The sales-point column resets to 1.0 rather than to empty, and the cell's background resets
    // to 0xFFFFFF.
    g->setCellText(r, c, c == m.salesPointColumn() ? QStringLiteral("1.0") : QString());
    g->setRangeBackground(r, c, r, c, 0xFFFFFF);
    // These are the steps of an edit's start and end: the captured bytes and the saved text let
    // onEditFinished see the change, record it and recalculate.
    onEditFinished();
}

void GridInteraction::onRightButtonDown()
{
    // The selection is updated before the menu appears, so it names the right-clicked cell while
    // the menu is open.
    selection().setCell(m_form.matrixGrid->currentRow(), m_form.matrixGrid->currentColumn());
    // The chosen command runs after this handler has returned.
    m_form.popup(MenuId::Edit)->popup(QCursor::pos());
}

void GridInteraction::onMouseMove()
{
    // A hint set by a click lasts until the pointer next moves over the grid.
    m_form.balloonTip->setText(QString());
}
