/*
 * Runs the custom theme dialog, of which at most one instance is tracked through a guarded
 * pointer. It has colour pickers for background, line, text and mark line, three red, green and
 * blue boxes for each of the first three, a mark-line style list and a small preview.
 * onThemeCustomCommand checks the Custom item, builds the dialog, and seeds it from the stored
 * theme values when all five are present. Picker and box edits keep each other and the preview in
 * step, and a background equal to a correlation colour is refused and reset to black. Apply writes
 * the colours to the appearance state, queues them as preferences and reapplies the theme. Cancel
 * and the close box put the theme check back.
 */
#include "appearance/ThemeDialog.h"
#include "appearance/Preferences.h"
#include "appearance/ThemeManager.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/DesktopWindows.h"
#include "platform/ColorPicker.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {
// Cleared by destroyIfOpen, the destructor and closeEvent, and by QPointer itself once the widget
// is deleted.
QPointer<ThemeDialog> g_dialog;

bool isCorrelationColor(Colorref c)
{
    // onColorPicked and onRgbEdited refuse a background that matches either correlation colour.
    return c == kPositiveCorrelationColor || c == kNegativeCorrelationColor;
}

// Red, green and blue are bytes 1, 2 and 3 of the COLORREF.
int byteOf(Colorref c, int i)
{
    return int((c >> (8 * i)) & 0xFF);
}

}  // namespace

ThemeDialog* ThemeDialog::instance()
{
    return g_dialog.data();
}

void ThemeDialog::destroyIfOpen()
{
    // The pointer is cleared before hiding, so instance() finds no dialog while deletion is
    // pending. deleteLater waits for the event loop, so the Cancel handler can call this without
    // the object being deleted under it.
    if (ThemeDialog* d = g_dialog.data()) {
        g_dialog = nullptr;
        d->hide();
        d->deleteLater();
    }
}

void ThemeDialog::onThemeCustomCommand(ThemeManager& themes)
{
    // The menu check moves to Custom even when the dialog is already open.
    themes.radioCheckTheme(ThemeId::Custom);
    if (ThemeDialog* open = instance()) {
        // Already open: brought to the front as it is.
        desktop::showInFront(open);
        return;
    }
    // g_dialog is set before build, so instance() already finds the dialog while it is being
    // filled.
    auto* d = new ThemeDialog(dialogOwner(), themes);
    g_dialog = d;
    d->build();
    d->setOwnColors(themeColors().background, themeColors().text);
    d->setCaptions();
    d->markLineStyleCombo->addItems(
        {QStringLiteral("----------"), QStringLiteral("—————"), QStringLiteral("……………")});
    // Index -1 leaves no style selected until a stored one is found.
    d->markLineStyleCombo->setCurrentIndex(-1);
    const QString b = readSetting(Setting::ThemeBackground), l = readSetting(Setting::ThemeLine), f = readSetting(Setting::ThemeText),
                  m = readSetting(Setting::ThemeMarkLine), t = readSetting(Setting::ThemeMarkLineStyle);
    // Stored values are used only when all five keys are non-empty; otherwise the pickers keep
    // their initial colours.
    if (!b.isEmpty() && !l.isEmpty() && !f.isEmpty() && !m.isEmpty() && !t.isEmpty()) {
        themes.setMenuBarStyle(0);
        auto colour = [](const QString& s) {
            // Each stored number is truncated and clamped to 0..0xFFFFFF, so a negative value
            // becomes 0 and a larger one becomes 0xFFFFFF.
            return Colorref(std::clamp(truncToInt(toNumber(s)), 0, 0xFFFFFF));
        };
        d->backgroundPicker->setColor(colour(b));
        d->linePicker->setColor(colour(l));
        d->textPicker->setColor(colour(f));
        d->markLinePicker->setColor(colour(m));
        const int style = truncToInt(toNumber(t));
        // Stored styles 1 to 3 map to list indexes 0 to 2, so a stored 2 selects the second item;
        // anything else leaves no selection.
        d->markLineStyleCombo->setCurrentIndex(style >= 1 && style <= 3 ? style - 1 : -1);
    }
    // Only the three groups with number boxes are filled; the mark-line group has none.
    for (int g = Background; g <= Text; ++g)
        d->fillBoxes(g);
    d->refreshPreview();
    applyVisualStyle(d);
    desktop::showInFront(d);
}

ThemeDialog::ThemeDialog(QWidget* owner, ThemeManager& themes)
    : QWidget(owner, ownedWindowFlags(Qt::WindowCloseButtonHint)), m_themes(themes)
{
    // The close box deletes the dialog; closeEvent and the destructor clear g_dialog.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(400, 250);
}

ThemeDialog::~ThemeDialog()
{
    if (g_dialog == this)
        g_dialog = nullptr;
}

ColorPicker* ThemeDialog::picker(int group) const
{
    switch (group) {
    case Background: return backgroundPicker;
    case Line: return linePicker;
    case Text: return textPicker;
    default: return markLinePicker;
    }
}

void ThemeDialog::build()
{
    setFont(QFont(fontFace(languageState().current()), 9));
    // Left edges of the three colour groups, indexed by group number.
    const int groupLefts[3] = {3, 140, 276};
    for (int g = Background; g <= Text; ++g) {
        QGroupBox* box = new QGroupBox(this);
        box->setGeometry(groupLefts[g], 6, 115, 145);
        groups[g] = box;
        auto* p = new ColorPicker(box);
        p->setGeometry(5, 21, 105, 24);
        connect(p, &ColorPicker::colorPicked, this, [this, g] { onColorPicked(g); });
        (g == Background ? backgroundPicker : g == Line ? linePicker : textPicker) = p;
        const int tops[3] = {55, 85, 115};
        for (int i = 0; i < 3; ++i) {
            auto* label = new Label(box);
            label->setGeometry(6, tops[i], 35, 20);
            rgbLabels[g][i] = label;
            auto* edit = new QLineEdit(box);
            edit->setGeometry(41, tops[i], 49, 20);
            // textEdited comes from the user only, so the dialog's own writes start nothing.
            connect(edit, &QLineEdit::textEdited, this, [this, g, i] { onRgbEdited(g, i); });
            rgbBoxes[g][i] = edit;
        }
    }
    QGroupBox* mark = new QGroupBox(this);
    mark->setGeometry(3, 152, 253, 65);
    groups[3] = mark;
    markLineColorLabel = new Label(mark);
    markLineColorLabel->setGeometry(8, 13, 100, 20);
    markLinePicker = new ColorPicker(mark);
    markLinePicker->setGeometry(7, 36, 110, 22);
    connect(markLinePicker, &ColorPicker::colorPicked, this, [this] { onColorPicked(3); });
    lineTypeLabel = new Label(mark);
    lineTypeLabel->setGeometry(131, 13, 100, 20);
    markLineStyleCombo = new QComboBox(mark);
    markLineStyleCombo->setGeometry(130, 36, 110, 20);

    preview = new ShapeBox(this, ShapeBox::Frame);
    preview->setGeometry(276, 160, 55, 57);
    preview->setFilled(true);
    // Two horizontal lines, 20 and 39 pixels down, and the vertical one below at x 308 draw a grid
    // inside the preview frame.
    for (int i = 0; i < 2; ++i) {
        previewLines[i] = new ShapeBox(this);
        previewLines[i]->setGeometry(277, 160 + (i == 0 ? 20 : 39), 54, 1);
    }
    previewLines[2] = new ShapeBox(this);
    previewLines[2]->setGeometry(308, 161, 1, 56);
    previewLabel = new Label(this);
    previewLabel->setGeometry(276 + 7, 160 + 3, 20, 16);
    previewLabel->setCaption(QStringLiteral("ZMT"));
    // At 8 pt Arial the acronym is wider than the sample's 20 pixels.
    previewLabel->setFontSize(byLanguage(languageState().current(), 8, 7));
    auto* sample = new Label(this);  // a white sample cell that no theme touches
    sample->setGeometry(309, 181, 21, 18);

    applyButton = new QPushButton(this);
    applyButton->setGeometry(339, 159, 51, 20);
    connect(applyButton, &QPushButton::clicked, this, [this] { onApplyClicked(); });
    cancelButton = new QPushButton(this);
    cancelButton->setGeometry(339, 197, 51, 20);
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void ThemeDialog::setCaptions()
{
    const Language language = languageState().current();
    setWindowTitle(Texts::themeDialogCaption.text(language));
    applyButton->setText(Texts::themeApply.text(language));
    cancelButton->setText(Texts::themeCancel.text(language));
    // The four group titles come from themeGroups in order; group 3 is the mark-line box.
    for (int g = 0; g < 4; ++g)
        groups[g]->setTitle(Texts::themeGroups[g].text(language));
    for (int g = Background; g <= Text; ++g)
        for (int i = 0; i < 3; ++i)
            rgbLabels[g][i]->setCaption(Texts::themeRgbLabels[i].text(language));
    markLineColorLabel->setCaption(Texts::themeMarkLineColor.text(language));
    lineTypeLabel->setCaption(Texts::themeLineType.text(language));
    // The two labels stand inside the group's frame, above the picker and the
    // list. The style puts a group's contents under its top line, but for a
    // small title font right on it (Fusion): they keep two pixels lower.
    const int top = std::max(13, groups[3]->contentsRect().top() + 2);
    // Each label reaches down to where the picker begins: with top 13 and the picker at y 36, the
    // height is 23.
    for (Label* l : {markLineColorLabel, lineTypeLabel})
        l->setGeometry(l->x(), top, l->width(), markLinePicker->y() - top);
}

void ThemeDialog::setOwnColors(Colorref background, Colorref text)
{
    // Only the dialog's own frame and captions are coloured; the pickers and preview keep the
    // colours being edited.
    setWidgetBackground(this, background);
    for (QGroupBox* g : groups)
        setWidgetColors(g, background, text);
    auto label = [&](Label* l) {
        l->setBackColor(background);
        l->setTextColor(text);
    };
    for (auto& row : rgbLabels)
        for (Label* l : row)
            label(l);
    label(markLineColorLabel);
    label(lineTypeLabel);
}

void ThemeDialog::fillBoxes(int group)
{
    // Each box shows one byte of the picker's colour as a decimal number.
    const Colorref c = picker(group)->color();
    for (int i = 0; i < 3; ++i)
        rgbBoxes[group][i]->setText(QString::number(byteOf(c, i)));
}

void ThemeDialog::refreshPreview()
{
    const Colorref bg = backgroundPicker->color(), line = linePicker->color();
    // The preview shows the background as fill, the line colour on frame and grid, the text colour
    // on the label, and the mark-line colour as the style list's text.
    preview->setFillColor(bg);
    preview->setLineColor(line);
    for (ShapeBox* l : previewLines)
        l->setLineColor(line);
    previewLabel->setBackColor(bg);
    previewLabel->setTextColor(textPicker->color());
    setWidgetTextColor(markLineStyleCombo, markLinePicker->color());
}

void ThemeDialog::refuseConflict()
{
    // The message must not hide behind a window that stays on top.
    setStayOnTop(false);
    const Language language = languageState().current();
    dialogs().messageBox(Texts::themeColorConflict.text(language), Texts::titleInfo.text(language), MessageStyle::Error,
                         dialogOwner());
    // After the notice the background falls back to black and its boxes are refilled; the caller
    // refreshes the preview.
    backgroundPicker->setColor(0x000000);
    fillBoxes(Background);
}

void ThemeDialog::onColorPicked(int group)
{
    // Group 3, the mark line, has no number boxes, so only its picker and the preview change.
    if (group == Background && isCorrelationColor(backgroundPicker->color()))
        refuseConflict();
    else if (group != 3)
        fillBoxes(group);
    refreshPreview();
}

void ThemeDialog::onRgbEdited(int group, int box)
{
    QLineEdit* edit = rgbBoxes[group][box];
    const double v = toNumber(edit->text());
    // Out-of-range text is rewritten before reading: 300 becomes 255 and -5 becomes 0, while text
    // in range stays as typed.
    if (v <= kValueTolerance)
        edit->setText(QStringLiteral("0"));
    else if (v - 255 > kValueTolerance)
        edit->setText(QStringLiteral("255"));
    int rgb[3];
    // All three boxes are read again and clamped, so 12.7 counts as 12 although the box still
    // shows 12.7.
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(truncToInt(toNumber(rgbBoxes[group][i]->text())), 0, 255);
    picker(group)->setColor(rgbColor(rgb[0], rgb[1], rgb[2]));
    if (group == Background && isCorrelationColor(backgroundPicker->color()))
        refuseConflict();
    refreshPreview();
}

void ThemeDialog::onApplyClicked()
{
    // List indexes 0 to 2 are stored as styles 1 to 3; no selection is stored as 3.
    const int selected = markLineStyleCombo->currentIndex();
    appearanceState().setColors({backgroundPicker->color(), linePicker->color(), textPicker->color(),
                                 markLinePicker->color(), selected >= 0 && selected <= 2 ? selected + 1 : 3});
    // The dialog goes on top after Apply; stepBack takes it off again just before a failure notice
    // shows.
    setStayOnTop(true);
    // The message that a value was not kept must not hide behind a window that stays on top.
    const auto stepBack = [dialog = QPointer<ThemeDialog>(this)] {
        if (dialog)
            dialog->setStayOnTop(false);
    };
    // Each key gets its own keep call, but Preferences shows at most one notice per session.
    Preferences::keep(Setting::Theme, ThemeManager::storedText(ThemeId::Custom), stepBack);
    Preferences::keep(Setting::ThemeBackground, QString::number(themeColors().background), stepBack);
    Preferences::keep(Setting::ThemeLine, QString::number(themeColors().line), stepBack);
    Preferences::keep(Setting::ThemeText, QString::number(themeColors().text), stepBack);
    Preferences::keep(Setting::ThemeMarkLine, QString::number(themeColors().markLine), stepBack);
    Preferences::keep(Setting::ThemeMarkLineStyle, QString::number(themeColors().markLineStyle), stepBack);
    // The values written come from themeColors() after setColors, and the dialog recolours itself
    // to match them.
    setOwnColors(themeColors().background, themeColors().text);
    m_themes.applyTheme();
}

void ThemeDialog::onCancelClicked()
{
    // Picker changes not yet applied are dropped with the dialog.
    setStayOnTop(false);
    m_themes.restoreThemeCheck();
    destroyIfOpen();
}

void ThemeDialog::onCloseRequest()
{
    m_themes.restoreThemeCheck();
}

void ThemeDialog::closeEvent(QCloseEvent* e)
{
    // The window closes anyway; taking it off the top first would only show it again.
    onCloseRequest();
    // Cleared here as well as in the destructor, so instance() is null as soon as the close is
    // accepted.
    if (g_dialog == this)
        g_dialog = nullptr;
    e->accept();
}

bool ThemeDialog::staysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void ThemeDialog::setStayOnTop(bool on)
{
    // Changes the top-level flag through the shared helper; staysOnTop reads the same flag back.
    setStaysOnTop(this, on);
}
