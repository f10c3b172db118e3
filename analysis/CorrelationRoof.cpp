/*
 * Handles marking correlations in the roof's cells and showing what a mark links. Three mode
 * boxes, kept mutually exclusive, choose positive, negative or clear. A left click on a cell then
 * applies the mode, after checking that the requirements of the pairs involved are named, and
 * closes the correlation overview. With the view item checked, pressing the right button on a
 * marked cell highlights its two technical header labels and shows a tip at once; the release
 * restores both, with roofCellSet's shown cell as shared state. install must run once to wire the
 * boxes, the cell layer and the release watchers to these handlers.
 */
#include "analysis/CorrelationRoof.h"
#include "analysis/CorrelationOverview.h"
#include "analysis/ModeCursors.h"
#include "core/MatrixLayout.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/CellLayer.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/System.h"
#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {
constexpr Colorref kHighlightEdgeColor = 0xECECEC;

void showError(const BilingualText& text)
{
    const Language language = languageState().current();
    dialogs().messageBox(text.text(language), Texts::titleInfo.text(language), MessageStyle::Error, dialogOwner());
}

// The cell's number, 0 when it is not a cell of the current roof.
int indexOf(const RoofCell* cell)
{
    // Tags start at 100 for cell 1, so tag 105 gives 5. A cell left over from an earlier roof, no
    // longer stored at that number, gives 0.
    const int m = cell->tag() - 99;
    return RoofCells::cell(m) == cell ? m : 0;
}

void resetLook(Label* l)
{
    // Restores a header label from a highlight to a fixed plain look, not the theme's colours.
    l->setGradient(false);
    l->setBackColor(0xFFFFFF);
    l->setTextColor(0);
}

QString trimLeadingSpaces(const QString& s)
{
    int i = 0;
    // Only spaces are removed, so "  X" gives "X"; the result names the kind in the tip.
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

// Right-button releases over the roof canvas, the window's own area and the charts.
class ReleaseWatcher : public QObject {
public:
    // Parented to the roof, so it is deleted with the roof.
    explicit ReleaseWatcher(CorrelationRoof* roof) : QObject(roof), m_roof(roof) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            m_roof->onRightButtonUpElsewhere();
        // Returns the base result, so the watched widgets still receive the release.
        return QObject::eventFilter(watched, e);
    }

private:
    CorrelationRoof* m_roof;
};
}  // namespace

CorrelationRoof::CorrelationRoof(const std::array<QCheckBox*, 3>& markModeBoxes,
                                 const std::array<Label*, 3>& markModeCaptions,
                                 const std::array<Label*, 32>& headerLabels, QAction& markCorrelationItem,
                                 CellLayer& roofCellLayer, Canvas& roofCanvas, QWidget& client, Grid& matrixGrid,
                                 LineChart& customerChart, LineChart& technicalChart, MatrixSheet& sheet)
    : m_markModeBoxes(markModeBoxes),
      m_markModeCaptions(markModeCaptions),
      m_headerLabels(headerLabels),
      m_markCorrelationItem(markCorrelationItem),
      m_roofCellLayer(roofCellLayer),
      m_roofCanvas(roofCanvas),
      m_client(client),
      m_matrixGrid(matrixGrid),
      m_customerChart(customerChart),
      m_technicalChart(technicalChart),
      m_sheet(sheet)
{
}

bool CorrelationRoof::viewOn() const
{
    return m_markCorrelationItem.isChecked();
}

QString CorrelationRoof::technicalName(int k) const
{
    return m_headerLabels[technicalLabel(k)]->caption();
}

void CorrelationRoof::highlight(int k, Colorref mark)
{
    Label* l = m_headerLabels[technicalLabel(k)];
    l->setGradientColors(kHighlightEdgeColor, mark, kHighlightEdgeColor);
    l->setGradient(true);
    l->setBackColor(mark);
    l->setTextColor(0xFFFFFF);
}

void CorrelationRoof::install()
{
    // Box k reports k from 1 to 3, matching markMode's order of positive, negative and clear.
    for (int k = 1; k <= 3; ++k)
        QObject::connect(m_markModeBoxes[k - 1], &QCheckBox::clicked, this, [this, k] { onMarkModeBoxClicked(k); });
    // Right-button releases outside the roof cells, including those on the grid, undo header
    // highlights.
    auto* watcher = new ReleaseWatcher(this);
    for (QWidget* c : std::initializer_list<QWidget*>{&m_roofCanvas, &m_client, &m_customerChart, &m_technicalChart})
        c->installEventFilter(watcher);
    QObject::connect(&m_matrixGrid, &Grid::rightButtonUp, this, [this] { onRightButtonUpElsewhere(); });
    // Every cell of the roof shares the layer's handlers; the layer says which cell.
    CellLayer* layer = &m_roofCellLayer;
    QObject::connect(layer, &CellLayer::leftButtonDown, this, [this, layer](int i) {
        // cellOf returns null for an index that names no current roof cell, and the event is then
        // ignored.
        if (RoofCell* cell = RoofCells::cellOf(layer, i))
            onCellLeftButtonDown(cell);
    });
    QObject::connect(layer, &CellLayer::mouseMoved, this, [this, layer](int i) {
        if (RoofCell* cell = RoofCells::cellOf(layer, i))
            onCellMouseMove(cell);
    });
    QObject::connect(layer, &CellLayer::rightButtonDown, this, [this, layer](int i) {
        if (RoofCell* cell = RoofCells::cellOf(layer, i))
            onCellRightButtonDown(cell);
    });
    QObject::connect(layer, &CellLayer::rightButtonUp, this, [this, layer](int i) {
        if (RoofCells::cellOf(layer, i))
            onCellRightButtonUp();
    });
}

MarkMode CorrelationRoof::markMode() const
{
    const MarkMode modes[3] = {MarkMode::Positive, MarkMode::Negative, MarkMode::Clear};
    // The first checked box wins, though onMarkModeBoxClicked keeps at most one checked; with none
    // checked the result is None.
    for (int i = 0; i < 3; ++i)
        if (m_markModeBoxes[i]->isChecked())
            return modes[i];
    return MarkMode::None;
}

void CorrelationRoof::onMarkModeBoxClicked(int box)
{
    if (box < 1 || box > 3)
        return;
    const int i = box - 1;
    // Cells are numbered from 1 to the cell count of the roof as last built.
    const int cells = roofCellCount(roofCellSet().builtForCount());
    if (m_markModeBoxes[i]->isChecked()) {
        for (int j = 0; j < 3; ++j) {
            // setChecked does not emit clicked, so unchecking the other boxes does not re-enter
            // this handler.
            if (j != i)
                m_markModeBoxes[j]->setChecked(false);
            // The chosen caption is one point larger than the base size; the other two return to
            // the base size.
            m_markModeCaptions[j]->setFontSize(j == i ? appearanceState().fontSize() + 1 : appearanceState().fontSize());
        }
        // Hiding, processing events and showing again repaints the captions at their new size.
        for (Label* c : m_markModeCaptions)
            c->hide();
        processEvents();
        for (Label* c : m_markModeCaptions)
            c->show();
        for (int m = 1; m <= cells; ++m) {
            RoofCell* cell = RoofCells::cell(m);
            if (!cell)
                continue;
            // Positive and negative modes set their cursor on every cell; clear mode sets it only
            // on marked cells and removes it from the rest.
            if (box == 1)
                cell->setCursor(ModeCursors::positive());
            else if (box == 2)
                cell->setCursor(ModeCursors::negative());
            else if (cell->isMarked())
                cell->setCursor(ModeCursors::clear());
            else
                cell->unsetCursor();
        }
        return;
    }
    // Unchecking a box restores its caption size and removes the mode cursor from every cell.
    Label* caption = m_markModeCaptions[i];
    caption->setFontSize(appearanceState().fontSize());
    caption->hide();
    processEvents();
    caption->show();
    for (int m = 1; m <= cells; ++m)
        if (RoofCell* cell = RoofCells::cell(m))
            cell->unsetCursor();
}

void CorrelationRoof::onCellLeftButtonDown(RoofCell* cell)
{
    m_sheet.hideMarkLines();
    const MarkMode mode = markMode();
    if (mode == MarkMode::None) {
        showError(Texts::selectModeFirst);
        return;
    }
    // The document counts as modified once a mode is set, before the cell or its pairs are
    // checked.
    DocumentState::markModified();
    const int target = indexOf(cell);
    if (target == 0)
        return;
    bool stopped = false;
    bool done = false;
    forEachRoofPair(roofCellSet().builtForCount(), [&](int m, RoofPair p) {
        if (stopped || done)
            return;
        const bool named = !technicalName(p.a).isEmpty() && !technicalName(p.a + p.d).isEmpty();
        // Clear mode looks only at the clicked pair and clears it only when both requirements are
        // named; otherwise nothing changes and no error shows.
        if (mode == MarkMode::Clear) {
            if (m != target)
                return;
            done = true;
            if (named) {
                cell->setState(CorrelationState::None);
                cell->unsetCursor();
                cell->setTip(QString());
            }
            return;
        }
        // Every pair up to the clicked one must be named.
        if (!named) {
            // Example: clicking pair 3 when pair 2 has an unnamed requirement stops here, shows
            // the error and leaves the cell as it was.
            stopped = true;
            return;
        }
        if (m == target) {
            cell->setState(mode == MarkMode::Positive ? CorrelationState::Positive : CorrelationState::Negative);
            done = true;
        }
    });
    if (stopped) {
        showError(Texts::defineTechnicalFirst);
        return;
    }
    // Any change to the marks outdates the overview list, so the overview is closed; clear mode
    // reaches this even when nothing was cleared.
    CorrelationOverview::destroyIfOpen();
}

void CorrelationRoof::onCellMouseMove(RoofCell* cell)
{
    m_sheet.hideMarkLines();
    // Unmarked cells keep their tip; marked ones show the hint only while the correlation view is
    // on.
    if (!cell->isMarked())
        return;
    cell->setTip(viewOn() ? Texts::correlationHint.text(languageState().current()) : QString());
}

void CorrelationRoof::onCellRightButtonDown(RoofCell* cell)
{
    m_sheet.hideMarkLines();
    if (!viewOn())
        return;
    const int m = indexOf(cell);
    // Only a marked cell of the current roof shows its pair.
    if (m == 0 || !cell->isMarked())
        return;
    // The pair is requirements a and a + d; both header labels take the mark colour of the cell's
    // state.
    const RoofPair p = roofPairOf(roofCellSet().builtForCount(), m);
    const bool positive = cell->state() == CorrelationState::Positive;
    const Colorref mark = positive ? kPositiveCorrelationColor : kNegativeCorrelationColor;
    // The kind is the positive or negative mode caption without leading spaces. The tip reads
    // [kind], then each requirement's name on its own line.
    const QString kind = trimLeadingSpaces(m_markModeCaptions[positive ? 0 : 1]->caption());
    const QString tip = "[" + kind + "]\r\n" + technicalName(p.a) + "\r\n" + technicalName(p.a + p.d);
    highlight(p.a, mark);
    highlight(p.a + p.d, mark);
    // The cursor moves 1 pixel right here and moves back 1 pixel on the release.
    QCursor::setPos(QCursor::pos() + QPoint(1, 0));
    cell->setTip(tip);
    // At once, not after the hover delay.
    QToolTip::showText(QCursor::pos(), QString(tip).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                       cell->control(), cell->geometry());
    // Records the shown cell so the release handler knows which tip to clear.
    roofCellSet().setShownCorrelationCell(m);
}

void CorrelationRoof::onCellRightButtonUp()
{
    // Headers are reset on every release over a cell, even when no tip is shown.
    resetHeaderLook();
    if (roofCellSet().shownCorrelationCell() == 0)
        return;
    QCursor::setPos(QCursor::pos() - QPoint(1, 0));
    if (RoofCell* shown = RoofCells::cell(roofCellSet().shownCorrelationCell()))
        shown->setTip(QString());
    QToolTip::hideText();
    roofCellSet().setShownCorrelationCell(0);
}

void CorrelationRoof::onRightButtonUpElsewhere()
{
    // Only the headers are reset here; the shown tip and the recorded cell stay until a release
    // over a roof cell.
    resetHeaderLook();
}

void CorrelationRoof::resetHeaderLook()
{
    // Resets labels 1 to the sheet's current technical count.
    for (int k = 1; k <= sheetState().technicalCount(); ++k)
        resetLook(m_headerLabels[technicalLabel(k)]);
}

void CorrelationRoof::onMarkCorrelationCommand()
{
    QAction* item = &m_markCorrelationItem;
    // Toggles the view item by hand; turning it on shows a notice, and turning it off is silent.
    if (item->isChecked()) {
        item->setChecked(false);
        return;
    }
    item->setChecked(true);
    const Language language = languageState().current();
    dialogs().messageBox(Texts::correlationViewNotice.text(language), Texts::titleInfo.text(language), MessageStyle::Info,
                         dialogOwner());
}
