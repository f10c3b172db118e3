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

namespace HeaderLabels {
namespace {
constexpr const BilingualText& kEmptyNameHint = Texts::emptyNameHint;
constexpr Colorref kEditableLabelBackground = 0xFFFFFF;

}  // namespace

void install(MainForm* w)
{
    for (int n = kImportanceLabel; n <= kHeaderLabelCount; ++n) {
        Label* l = w->headerLabels[n];
        QObject::connect(l, &Label::mouseMoved, l, [n] { onMouseMove(n); });
        if (n <= kLastColumnLabel)
            QObject::connect(l, &Label::leftButtonDown, l, [n] { onLeftButtonDown(n); });
        if (n >= kFirstTechnicalLabel && n <= kLastEditableLabel) {
            QObject::connect(l, &Label::rightButtonDown, l, [n] { onRightButtonDown(n); });
            QObject::connect(l, &Label::doubleClicked, l, [n] { onDoubleClick(n); });
        }
    }
}

void selectColumn(int n)
{
    MainForm* w = mainForm();
    editHistoryState().history().captureBefore();
    for (int i : {1, 2, 5, 6})
        w->markLines[i]->hide();
    w->matrixGrid->setFocus();
    const int c = currentLayout().headerLabelColumn(n);
    w->matrixGrid->setCurrentCell(kHeaderCaptionRow, c);
    if (w->menu(MenuId::MarkColumn)->isChecked()) {
        MatrixSheet::showColumnMarkLines(c);
    } else {
        for (int i : {3, 4, 7, 8})
            w->markLines[i]->hide();
    }
}

void onLeftButtonDown(int n)
{
    selectColumn(n);
}

void onMouseMove(int n)
{
    MainForm* w = mainForm();
    Label* l = w->headerLabels[n];
    BalloonTip* tip = BalloonTip::of(l);
    const QString caption = l->caption();
    if (n == kImportanceLabel) {
        if (!caption.isEmpty())
            tip->setText(caption);
    } else if (n <= kLastEditableLabel) {
        tip->setText(caption.isEmpty() ? kEmptyNameHint.text(languageState().current()) : caption);
    } else if (n <= kRelativeWeightLabel) {
        tip->setText(caption);
    } else {
        tip->setText(joinedEvaluationCaption(w->headerLabels[kEvaluationCaptionLabel1]->caption(),
                                             w->headerLabels[kEvaluationCaptionLabel2]->caption(),
                                             languageState().current()));
    }
}

void onRightButtonDown(int n)
{
    MainForm* w = mainForm();
    w->popup(MenuId::Edit)->popup(QCursor::pos());
    // The Edit menu's column commands act on the grid's current cell.
    w->matrixGrid->setCurrentCell(kHeaderCaptionRow, currentLayout().headerLabelColumn(n));
}

void onDoubleClick(int n)
{
    MainForm* w = mainForm();
    Grid* g = w->matrixGrid;
    const MatrixLayout m = currentLayout();
    const bool company = n >= kCompetitorALabel;
    const int e = m.companyOfLabel(n);
    // Row 1 of the label's column holds the caption; a company's name also stands in its evaluation row.
    const int headerColumn = company ? m.competitorRatingColumn(e) : m.headerLabelColumn(n);
    const int nameRow = m.companyNameRow(e);

    Label* label = w->headerLabels[n];
    const QString old = label->caption();
    label->setBackColor(themeColors().background);
    editHistoryState().history().captureBefore();
    QString answer;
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
            AnalysisMarks::clearMarks();
        }
    }
    label->setBackColor(kEditableLabelBackground);
    if (company)
        g->setCellText(nameRow, kRequirementTextColumn, g->cellText(kHeaderCaptionRow, headerColumn));
}
}  // namespace HeaderLabels
