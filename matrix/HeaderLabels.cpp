/*
 * Wires the header labels' mouse signals to handlers that select a label's grid column, show a
 * balloon tip, pop up the Edit menu or rename a requirement or company through an input box. Each
 * handler gets the label number n and maps it to a grid column through the current layout's
 * headerLabelColumn, so labels and columns stay matched when the counts change. Selecting a column
 * and renaming both capture the edit history's before-state first. A rename writes the answer to
 * the label and to the header caption cell, and for a company also to its name row.
 */
#include "matrix/HeaderLabels.h"
#include "core/MatrixLayout.h"
#include "core/RecalcCore.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/EditHistory.h"
#include "matrix/MatrixSheet.h"
#include "matrix/SheetEvents.h"
#include "platform/BalloonTip.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {
constexpr const BilingualText& kEmptyNameHint = Texts::emptyNameHint;
// The background a renamed label returns to once its input box closes, whether the answer was
// accepted or not.
constexpr Colorref kEditableLabelBackground = 0xFFFFFF;

}  // namespace

HeaderLabels::HeaderLabels(Grid& grid, const std::array<Label*, 32>& labels, const std::array<ShapeBox*, 9>& markLines,
                           QAction& markColumnItem, QMenu& editMenu, MatrixSheet& sheet, AnalysisMarkLook& marks)
    : m_grid(grid),
      m_labels(labels),
      m_markLines(markLines),
      m_markColumnItem(markColumnItem),
      m_editMenu(editMenu),
      m_sheet(sheet),
      m_marks(marks)
{
}

void HeaderLabels::install()
{
    // Every label gets the hover tip. Only labels up to kLastColumnLabel select a column on a left
    // click. Only the range from kFirstTechnicalLabel to kLastEditableLabel opens the Edit menu or
    // can be renamed.
    for (int n = kImportanceLabel; n <= kHeaderLabelCount; ++n) {
        Label* l = m_labels[n];
        QObject::connect(l, &Label::mouseMoved, l, [this, n] { onMouseMove(n); });
        if (n <= kLastColumnLabel)
            QObject::connect(l, &Label::leftButtonDown, l, [this, n] { onLeftButtonDown(n); });
        if (n >= kFirstTechnicalLabel && n <= kLastEditableLabel) {
            QObject::connect(l, &Label::rightButtonDown, l, [this, n] { onRightButtonDown(n); });
            QObject::connect(l, &Label::doubleClicked, l, [this, n] { onDoubleClick(n); });
        }
    }
}

void HeaderLabels::selectColumn(int n)
{
    editHistoryState().history().captureBefore();
    for (int i : {1, 2, 5, 6})
        m_markLines[i]->hide();
    m_grid.setFocus();
    // For example label 5 maps to column 10, since labels up to 21 sit at n + 5.
    const int c = currentLayout().headerLabelColumn(n);
    m_grid.setCurrentCell(kHeaderCaptionRow, c);
    if (m_markColumnItem.isChecked()) {
        m_sheet.showColumnMarkLines(c);
    } else {
        for (int i : {3, 4, 7, 8})
            m_markLines[i]->hide();
    }
}

void HeaderLabels::onLeftButtonDown(int n)
{
    selectColumn(n);
}

void HeaderLabels::onMouseMove(int n)
{
    Label* l = m_labels[n];
    BalloonTip* tip = BalloonTip::of(l);
    const QString caption = l->caption();
    if (n == kImportanceLabel) {
        // An empty importance caption leaves the tip's earlier text in place.
        if (!caption.isEmpty())
            tip->setText(caption);
    } else if (n <= kLastEditableLabel) {
        tip->setText(caption.isEmpty() ? kEmptyNameHint.text(languageState().current()) : caption);
    } else if (n <= kRelativeWeightLabel) {
        tip->setText(caption);
    } else {
        tip->setText(joinedEvaluationCaption(m_labels[kEvaluationCaptionLabel1]->caption(),
                                             m_labels[kEvaluationCaptionLabel2]->caption(),
                                             languageState().current()));
    }
}

void HeaderLabels::onRightButtonDown(int n)
{
    // popup returns at once, so the current cell below is already set when the user picks a
    // command.
    m_editMenu.popup(QCursor::pos());
    // The Edit menu's column commands act on the grid's current cell.
    m_grid.setCurrentCell(kHeaderCaptionRow, currentLayout().headerLabelColumn(n));
}

void HeaderLabels::onDoubleClick(int n)
{
    Grid* g = &m_grid;
    const MatrixLayout m = currentLayout();
    // Labels from kCompetitorALabel on are companies; lower ones are technical requirements.
    const bool company = n >= kCompetitorALabel;
    const int e = m.companyOfLabel(n);
    // Row 1 of the label's column holds the caption; a company's name also stands in its evaluation row.
    const int headerColumn = company ? m.competitorRatingColumn(e) : m.headerLabelColumn(n);
    const int nameRow = m.companyNameRow(e);

    Label* label = m_labels[n];
    const QString old = label->caption();
    // The label shows the theme background while the input box is open.
    label->setBackColor(themeColors().background);
    editHistoryState().history().captureBefore();
    QString answer;
    // A cancelled box leaves the caption and the header cell as they were.
    if (dialogs().inputBox(QString(), kInputTitle, old, dialogOwner(), &answer)) {
        label->setCaption(answer);
        g->setCellText(kHeaderCaptionRow, headerColumn, answer);
        if (!company)
            emit sheetEvents().technicalNameChanged();
        // Once the document is modified a rename keeps the current analysis marks.
        if (answer != old && !DocumentState::isModified()) {
            DocumentState::markModified();
            if (company)
                g->setCellText(nameRow, kRequirementTextColumn, answer);
            m_marks.clearMarks();
        }
    }
    label->setBackColor(kEditableLabelBackground);
    // Whether the box was accepted or cancelled, the company's name row is made to match its
    // header caption cell again.
    if (company)
        g->setCellText(nameRow, kRequirementTextColumn, g->cellText(kHeaderCaptionRow, headerColumn));
}
