/*
 * Runs the View menu toggles on the main form. Each handler reads the checked state the item had
 * before the click and sets the new state itself. Charts and description share one area: showing
 * either one unchecks the other and hides it. When the description box is shown, it is refilled
 * from the saved document or from the template, and laid over the space the two charts take.
 */
#include "appearance/ViewOptions.h"
#include "core/DocumentCodec.h"
#include "core/UiTexts.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// Both charts always change together; neither is shown alone.
void setCharts(MainForm* w, bool visible)
{
    w->customerChart->setVisible(visible);
    w->technicalChart->setVisible(visible);
}

// The box shows the stored description, or the template when there is none.
// Text typed since the box was last filled is the user's and stays.
void refreshDescription(MainForm* w)
{
    // Each time the box is shown, the current document is read again from disk. With no current
    // path, or with an empty stored description, the box gets the template instead.
    QPlainTextEdit* box = w->descriptionBox;
    // Text the user typed since the last fill is kept rather than overwritten.
    if (box->document()->isModified())
        return;
    const QString stored =
        documentPaths().current().isEmpty() ? QString() : DocumentCodec::read(documentPaths().current()).document.description;
    if (!stored.isEmpty()) {
        box->setPlainText(stored);
        return;
    }
    // The font family follows the language only for the template; a stored description keeps the
    // box's current font.
    const Language language = languageState().current();
    QFont f = box->font();
    f.setFamily(fontFace(language));
    box->setFont(f);
    box->setPlainText(Texts::descriptionTemplate.text(language));
}

// For example, a customer chart at (10, 20), 300 wide and 150 high, with a technical chart 150
// high, gives a box at (12, 22) of 297 by 297. std::max keeps both sizes at zero or above when the
// charts are tiny.
void placeDescriptionOverCharts(MainForm* w)
{
    const LineChart* c = w->customerChart;
    const int height = c->height() + w->technicalChart->height() - 3;
    w->descriptionBox->setGeometry(c->x() + 2, c->y() + 2, std::max(0, c->width() - 3), std::max(0, height));
}

}  // namespace

// When the item was checked, only the charts are hidden and the description box is left as it was.
void ViewOptions::onShowChartsCommand()
{
    MainForm* w = &m_form;
    QAction* item = w->menu(MenuId::ShowCharts);
    if (item->isChecked()) {
        item->setChecked(false);
        setCharts(w, false);
        return;
    }
    item->setChecked(true);
    w->menu(MenuId::ShowDescription)->setChecked(false);
    w->descriptionBox->hide();
    setCharts(w, true);
}

// The box is shown and given focus before it is filled and placed. Its geometry comes from the
// chart sizes, which the charts keep while hidden.
void ViewOptions::onShowDescriptionCommand()
{
    MainForm* w = &m_form;
    QAction* item = w->menu(MenuId::ShowDescription);
    if (item->isChecked()) {
        item->setChecked(false);
        w->descriptionBox->hide();
        return;
    }
    setCharts(w, false);
    w->descriptionBox->show();
    item->setChecked(true);
    w->menu(MenuId::ShowCharts)->setChecked(false);
    w->descriptionBox->setFocus();
    refreshDescription(w);
    placeDescriptionOverCharts(w);
}

// All five toolbar widgets share one visibility, taken from the flipped item state.
void ViewOptions::onShowToolbarCommand()
{
    MainForm* w = &m_form;
    QAction* item = w->menu(MenuId::ShowToolbar);
    const bool on = !item->isChecked();
    item->setChecked(on);
    for (QWidget* c : {static_cast<QWidget*>(w->toolbar), static_cast<QWidget*>(w->toolbarStripLines[0]),
                       static_cast<QWidget*>(w->toolbarStripLines[1]), static_cast<QWidget*>(w->autosaveCaption),
                       static_cast<QWidget*>(w->autosaveIntervalBox)})
        c->setVisible(on);
    // Emptying the interval switches autosave off.
    w->autosaveIntervalBox->clear();
}

// Checking the item only sets the check mark; the lines are not shown here. Unchecking hides the
// lines whose indexes are passed in.
void ViewOptions::toggleMarkLines(MenuId id, std::initializer_list<int> lines)
{
    MainForm* w = &m_form;
    QAction* item = w->menu(id);
    if (!item->isChecked()) {
        item->setChecked(true);
        return;
    }
    item->setChecked(false);
    for (int i : lines)
        w->markLines[i]->hide();
}

void ViewOptions::onMarkRowCommand()
{
    toggleMarkLines(MenuId::MarkRow, {1, 2, 5, 6});
}

void ViewOptions::onMarkColumnCommand()
{
    toggleMarkLines(MenuId::MarkColumn, {3, 4, 7, 8});
}
