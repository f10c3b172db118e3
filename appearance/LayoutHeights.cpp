/*
 * Turns the Edit menu's height commands into new roof and row heights in the sheet state, then
 * lays the sheet out again. The step commands add or take away a fixed step, and stepDown keeps
 * the step-down commands from going below a floor. The custom commands ask for a number in an
 * input box, check it against a range, and pass it to the same change methods. Each change method
 * skips the relayout when the height is the same as before.
 */
#include "appearance/LayoutHeights.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace {

// Asks for a height; the answer's number when it lies in [minimum, maximum].
// Otherwise the range line is shown as a notice. false on cancel or refusal.
bool askHeight(const QString& rangeLine, const QString& currentLine, int minimum, int maximum, int* height)
{
    const Language language = languageState().current();
    QString answer;
    if (!dialogs().inputBox(rangeLine + "\r\n" + currentLine, kInputTitle, QString(), dialogOwner(), &answer))
        return false;
    const double v = toNumber(answer);
    // Both bounds get kValueTolerance of slack, so a value a hair past either end is still taken.
    if (v < minimum - kValueTolerance || v - maximum > kValueTolerance) {
        dialogs().messageBox(rangeLine, Texts::titleInfo.text(language), MessageStyle::Info, dialogOwner());
        return false;
    }
    *height = truncToInt(v);
    return true;
}

}  // namespace

int LayoutHeights::stepDown(int height, int step, int minimum)
{
    // With step 10 and minimum 20: 45 goes to 35; 25 would give 15, below 20, so it lands on 20; a
    // height of 15, already below 20, stays at 15.
    return height - step >= minimum ? height - step : std::min(height, minimum);
}

int LayoutHeights::maxRowHeight() const
{
    // The sheet's own rule: the last row ends above the status bar.
    const int rows = std::max(1, currentLayout().gridRowCount());
    // rows is at least 1 even when the layout has no grid rows, and the roof canvas's current
    // height is what the sheet measures from.
    return MatrixSheet::maxRowHeightFor(m_roofCanvas.height(), rows);
}

void LayoutHeights::changeRoofHeight(int to)
{
    // An equal height returns early, so a step-down that leaves a height at or below the minimum
    // unchanged costs no relayout.
    if (to == sheetState().roofHeight())
        return;
    sheetState().setRoofHeight(to);
    applyHeights();
}

void LayoutHeights::changeRowHeight(int to)
{
    if (to == sheetState().rowHeight())
        return;
    sheetState().setRowHeight(to);
    applyHeights();
}

void LayoutHeights::onRoofHeightUpCommand()
{
    changeRoofHeight(sheetState().roofHeight() + kRoofHeightStep);
}

void LayoutHeights::onRoofHeightDownCommand()
{
    changeRoofHeight(stepDown(sheetState().roofHeight(), kRoofHeightStep, kMinRoofHeight));
}

void LayoutHeights::onRowHeightUpCommand()
{
    changeRowHeight(sheetState().rowHeight() + kRowHeightStep);
}

void LayoutHeights::onRowHeightDownCommand()
{
    changeRowHeight(stepDown(sheetState().rowHeight(), kRowHeightStep, kMinRowHeight));
}

void LayoutHeights::onRoofHeightCustomCommand()
{
    // The current largest row height is stored in the sheet state before the dialog opens; the
    // roof range itself is fixed by kMinRoofHeight and kMaxRoofHeight.
    sheetState().setMaxRowHeight(maxRowHeight());
    const Language language = languageState().current();
    int h = 0;
    if (!askHeight(Texts::roofHeightRange.text(language),
                   Texts::currentRoofHeight.text(language) + QString::number(sheetState().roofHeight()), kMinRoofHeight,
                   kMaxRoofHeight, &h))
        return;
    changeRoofHeight(h);
}

void LayoutHeights::onRowHeightCustomCommand()
{
    // Computed now from the current roof height and grid rows, the limit is both the range's upper
    // bound and the number shown in the range line.
    const int max = maxRowHeight();
    sheetState().setMaxRowHeight(max);
    const Language language = languageState().current();
    const QString range =
        Texts::rowHeightRangeStart.text(language) + QString::number(max) + Texts::rowHeightRangeEnd.text(language);
    int h = 0;
    if (!askHeight(range, Texts::currentRowHeight.text(language) + QString::number(sheetState().rowHeight()),
                   kMinRowHeight, max, &h))
        return;
    changeRowHeight(h);
}

void LayoutHeights::applyHeights()
{
    // Only the height part of the layout is redone.
    m_sheet.relayout(MatrixSheet::LayoutChange::Heights);
}
