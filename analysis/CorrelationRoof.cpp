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

namespace CorrelationRoof {
namespace {
constexpr Colorref kHighlightEdgeColor = 0xECECEC;

void showError(const BilingualText& text)
{
    const Language language = languageState().current();
    dialogs().messageBox(text.text(language), Texts::titleInfo.text(language), MessageStyle::Error, dialogOwner());
}

bool viewOn()
{
    return mainForm()->menu(MenuId::MarkCorrelation)->isChecked();
}

// The cell's number, 0 when it is not a cell of the current roof.
int indexOf(const RoofCell* cell)
{
    const int m = cell->tag() - 99;
    return RoofCells::cell(m) == cell ? m : 0;
}

QString technicalName(int k)
{
    return mainForm()->headerLabels[technicalLabel(k)]->caption();
}

void highlight(int k, Colorref mark)
{
    Label* l = mainForm()->headerLabels[technicalLabel(k)];
    l->setGradientColors(kHighlightEdgeColor, mark, kHighlightEdgeColor);
    l->setGradient(true);
    l->setBackColor(mark);
    l->setTextColor(0xFFFFFF);
}

void resetLook(Label* l)
{
    l->setGradient(false);
    l->setBackColor(0xFFFFFF);
    l->setTextColor(0);
}

QString trimLeadingSpaces(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

// Right-button releases over the roof canvas, the window's own area and the charts.
class ReleaseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            onRightButtonUpElsewhere();
        return QObject::eventFilter(watched, e);
    }
};
}  // namespace

void install(MainForm* w)
{
    for (int k = 1; k <= 3; ++k)
        QObject::connect(w->markModeBoxes[k - 1], &QCheckBox::clicked, w->mainWindow, [w, k] { onMarkModeBoxClicked(w, k); });
    auto* watcher = new ReleaseWatcher(w->mainWindow);
    for (QWidget* c : std::initializer_list<QWidget*>{w->roofCanvas, w->client, w->customerChart, w->technicalChart})
        c->installEventFilter(watcher);
    QObject::connect(w->matrixGrid, &Grid::rightButtonUp, w->mainWindow, [] { onRightButtonUpElsewhere(); });
    // Every cell of the roof shares the layer's handlers; the layer says which cell.
    CellLayer* layer = w->roofCellLayer;
    QObject::connect(layer, &CellLayer::leftButtonDown, layer, [layer](int i) {
        if (RoofCell* cell = RoofCells::cellOf(layer, i))
            onCellLeftButtonDown(cell);
    });
    QObject::connect(layer, &CellLayer::mouseMoved, layer, [layer](int i) {
        if (RoofCell* cell = RoofCells::cellOf(layer, i))
            onCellMouseMove(cell);
    });
    QObject::connect(layer, &CellLayer::rightButtonDown, layer, [layer](int i) {
        if (RoofCell* cell = RoofCells::cellOf(layer, i))
            onCellRightButtonDown(cell);
    });
    QObject::connect(layer, &CellLayer::rightButtonUp, layer, [layer](int i) {
        if (RoofCells::cellOf(layer, i))
            onCellRightButtonUp();
    });
}

MarkMode markMode()
{
    MainForm* w = mainForm();
    if (!w)
        return MarkMode::None;
    const MarkMode modes[3] = {MarkMode::Positive, MarkMode::Negative, MarkMode::Clear};
    for (int i = 0; i < 3; ++i)
        if (w->markModeBoxes[i]->isChecked())
            return modes[i];
    return MarkMode::None;
}

void onMarkModeBoxClicked(MainForm* w, int box)
{
    if (box < 1 || box > 3)
        return;
    const int i = box - 1;
    const int cells = roofCellCount(roofCellSet().builtForCount());
    if (w->markModeBoxes[i]->isChecked()) {
        for (int j = 0; j < 3; ++j) {
            if (j != i)
                w->markModeBoxes[j]->setChecked(false);
            w->markModeCaptions[j]->setFontSize(j == i ? appearanceState().fontSize() + 1 : appearanceState().fontSize());
        }
        for (Label* c : w->markModeCaptions)
            c->hide();
        processEvents();
        for (Label* c : w->markModeCaptions)
            c->show();
        for (int m = 1; m <= cells; ++m) {
            RoofCell* cell = RoofCells::cell(m);
            if (!cell)
                continue;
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
    Label* caption = w->markModeCaptions[i];
    caption->setFontSize(appearanceState().fontSize());
    caption->hide();
    processEvents();
    caption->show();
    for (int m = 1; m <= cells; ++m)
        if (RoofCell* cell = RoofCells::cell(m))
            cell->unsetCursor();
}

void onCellLeftButtonDown(RoofCell* cell)
{
    forward::MatrixSheet::hideMarkLines();
    const MarkMode mode = markMode();
    if (mode == MarkMode::None) {
        showError(Texts::selectModeFirst);
        return;
    }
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
    CorrelationOverview::destroyIfOpen();
}

void onCellMouseMove(RoofCell* cell)
{
    forward::MatrixSheet::hideMarkLines();
    if (!cell->isMarked())
        return;
    cell->setTip(viewOn() ? Texts::correlationHint.text(languageState().current()) : QString());
}

void onCellRightButtonDown(RoofCell* cell)
{
    forward::MatrixSheet::hideMarkLines();
    MainForm* w = mainForm();
    if (!viewOn())
        return;
    const int m = indexOf(cell);
    if (m == 0 || !cell->isMarked())
        return;
    const RoofPair p = roofPairOf(roofCellSet().builtForCount(), m);
    const bool positive = cell->state() == CorrelationState::Positive;
    const Colorref mark = positive ? kPositiveCorrelationColor : kNegativeCorrelationColor;
    const QString kind = trimLeadingSpaces(w->markModeCaptions[positive ? 0 : 1]->caption());
    const QString tip = "[" + kind + "]\r\n" + technicalName(p.a) + "\r\n" + technicalName(p.a + p.d);
    highlight(p.a, mark);
    highlight(p.a + p.d, mark);
    QCursor::setPos(QCursor::pos() + QPoint(1, 0));
    cell->setTip(tip);
    // At once, not after the hover delay.
    QToolTip::showText(QCursor::pos(), QString(tip).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                       cell->control(), cell->geometry());
    roofCellSet().setShownCorrelationCell(m);
}

void onCellRightButtonUp()
{
    resetHeaderLook();
    if (roofCellSet().shownCorrelationCell() == 0)
        return;
    QCursor::setPos(QCursor::pos() - QPoint(1, 0));
    if (RoofCell* shown = RoofCells::cell(roofCellSet().shownCorrelationCell()))
        shown->setTip(QString());
    QToolTip::hideText();
    roofCellSet().setShownCorrelationCell(0);
}

void onRightButtonUpElsewhere()
{
    resetHeaderLook();
}

void resetHeaderLook()
{
    MainForm* w = mainForm();
    if (!w)
        return;
    for (int k = 1; k <= sheetState().technicalCount(); ++k)
        resetLook(w->headerLabels[technicalLabel(k)]);
}

void onMarkCorrelationCommand(MainForm* w)
{
    QAction* item = w->menu(MenuId::MarkCorrelation);
    if (item->isChecked()) {
        item->setChecked(false);
        return;
    }
    item->setChecked(true);
    const Language language = languageState().current();
    dialogs().messageBox(Texts::correlationViewNotice.text(language), Texts::titleInfo.text(language), MessageStyle::Info,
                         dialogOwner());
}
}  // namespace CorrelationRoof
