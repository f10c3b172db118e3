/*
 * Sets the user-interface font size. A five-entry table ties each preset number to its menu item
 * and point size. The commands store the size in appearanceState(), call applyFontSize to push it
 * onto the header labels, grid ranges, docked charts and description box, update the Font items,
 * and keep the Fonts setting. At start-up applyStoredFontSize reads that setting.
 * applyStoredFontPreset re-runs only a stored preset, and the constructor ties it and
 * applyFontSize to SheetEvents signals.
 */
#include "appearance/UiFont.h"
#include "appearance/Preferences.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/SheetEvents.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/Settings.h"
#include <QAction>
#include <QPlainTextEdit>

namespace {
// One row of the table: the preset, its menu item and its point size.
struct PresetItem {
    FontPreset preset;
    MenuId item;
    int size;
};
// In the order of their numbers: preset n is entry n - 1.
constexpr PresetItem kPresets[] = {{FontPreset::Smaller, MenuId::FontSmaller, 7},
                                   {FontPreset::Default, MenuId::FontDefault, 8},
                                   {FontPreset::Larger, MenuId::FontLarger, 9},
                                   {FontPreset::MuchLarger, MenuId::FontMuchLarger, 11},
                                   {FontPreset::Largest, MenuId::FontLargest, 13}};

}  // namespace

// Every preset item ends unchecked and enabled, and only Customized is checked.
void UiFont::showCustomChecked()
{
    MainForm* w = &m_form;
    for (const PresetItem& p : kPresets) {
        w->menu(p.item)->setChecked(false);
        w->menu(p.item)->setEnabled(true);
    }
    w->menu(MenuId::FontCustom)->setChecked(true);
}

int UiFont::presetSize(FontPreset preset)
{
    // Indexes by number minus one, so Larger (3) reads entry 2, giving 9. The preset must be 1 to
    // 5.
    return kPresets[int(preset) - 1].size;
}

std::optional<FontPreset> UiFont::storedPreset(const QString& text)
{
    // "4" gives MuchLarger. "11", as stored for a custom size, gives nullopt.
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'5')
        return FontPreset(text[0].unicode() - '0');
    return std::nullopt;
}

void UiFont::onFontPresetCommand(FontPreset preset)
{
    MainForm* w = &m_form;
    appearanceState().setFontSize(presetSize(preset));
    applyFontSize();
    for (const PresetItem& p : kPresets) {
        // The chosen preset is checked and disabled so it cannot be picked again; the others are
        // enabled.
        w->menu(p.item)->setChecked(p.preset == preset);
        w->menu(p.item)->setEnabled(p.preset != preset);
    }
    w->menu(MenuId::FontCustom)->setChecked(false);
    // The preset's number is stored, not its size: Larger stores "3".
    Preferences::keep(Setting::FontSize, QString::number(int(preset)));
}

// Example: 9 gives "3" and 10 gives "10". A custom 7 is stored as "1" and so reads back as the
// Smaller preset.
QString UiFont::settingFor(int size)
{
    for (const PresetItem& p : kPresets)
        if (p.size == size)
            return QString::number(int(p.preset));
    return QString::number(size);
}

void UiFont::onFontCustomCommand()
{
    const Language language = languageState().current();
    // The prompt ends with the current size, and the same text is reused for the out-of-range
    // message.
    const QString prompt = Texts::fontSizePrompt.text(language) + QString::number(appearanceState().fontSize());
    QString answer;
    // On cancel nothing changes and nothing is stored.
    if (!dialogs().inputBox(prompt, kInputTitle, QString(), dialogOwner(), &answer))
        return;
    const double v = toNumber(answer);
    // The tolerance widens 7..25 slightly at each end: 6.5 is refused and 25 accepted. A refused
    // answer leaves the size and setting untouched.
    if (v < kMinCustomFontSize - kValueTolerance || v > kMaxCustomFontSize + kValueTolerance) {
        dialogs().messageBox(prompt, Texts::titleInfo.text(language), MessageStyle::Info, dialogOwner());
        return;
    }
    // A fractional answer passes through truncToInt before it is stored.
    appearanceState().setFontSize(truncToInt(v));
    applyFontSize();
    showCustomChecked();
    // Through settingFor, a custom 8 is stored as "2" and comes back as the Default preset.
    Preferences::keep(Setting::FontSize, settingFor(appearanceState().fontSize()));
}

void UiFont::applyStoredFontSize()
{
    const QString fonts = readSetting(Setting::FontSize);
    // "2" runs the preset command, which stores the setting again. "20" applies 20 as a custom
    // size and "30" is clamped to 25. Values below 6, or ones toNumber reads as below 6, apply
    // nothing.
    if (const std::optional<FontPreset> preset = storedPreset(fonts)) {
        onFontPresetCommand(*preset);
    } else if (toNumber(fonts) >= 6 - kValueTolerance) {
        // Sizes that only a hand-edited setting can bring stay within what the menu offers.
        appearanceState().setFontSize(std::clamp(truncToInt(toNumber(fonts)), 6, kMaxCustomFontSize));
        applyFontSize();
        showCustomChecked();
    }
}

int UiFont::scaledSize(double factor, int size)
{
    // Example: factor 1.33 and size 8 give 10.64, which rounds to 11; 0.7 and 8 give 5.6, which
    // rounds to 6.
    return truncToInt(roundNumber(factor * size, 0));
}

void UiFont::applyFontSize()
{
    MainForm* w = &m_form;
    const int s = appearanceState().fontSize();
    const Language language = languageState().current();
    const QString face = fontFace(language);
    // The first value is Chinese and the second English, as in UiLanguage's storedText. At size 8
    // the scaled size is 11 for Chinese and 13 for English.
    const double f = byLanguage(language, 1.33, 1.67);
    const int scaled = scaledSize(f, s);
    Label* transparent[6] = {w->markModeCaptions[0], w->markModeCaptions[1], w->markModeCaptions[2],
                             w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption};
    // The six transparent labels stay hidden while the header labels change and reappear only once
    // their own size is set. Their face is set elsewhere.
    for (Label* l : transparent)
        l->hide();
    // Header labels are numbered from 1.
    for (int n = 1; n <= kHeaderLabelCount; ++n) {
        w->headerLabels[n]->setFontSize(s);
        w->headerLabels[n]->setFontFace(face);
    }
    for (Label* l : transparent) {
        l->setFontSize(s);
        l->show();
    }
    const MatrixLayout m = currentLayout();
    Grid* g = w->matrixGrid;
    // The face reaches one column past the largest grid, which the grid clamps.
    g->setRangeFontFace(0, 0, kMaxGridRows - 1, kMaxGridColumns, face);
    const int top = kDirectionRow, title = kRequirementTextColumn;
    const int firstTech = m.firstTechnicalColumn(), lastTech = m.lastTechnicalColumn();
    const int legend = m.legendColumn(), evaluationIndex = m.evaluationIndexColumn();
    // Each row is first row, first column, last row, last column, height. At size 8 in English,
    // the direction cells get 16 and the scaled ranges 13.
    const int ranges[][5] = {
        {top, title, top, title, scaled},
        // The direction cells and the "+" and "-" beside them are drawn twice as large.
        {top, firstTech, top, lastTech, 2 * s},
        {top, m.positiveSymbolColumn(), top, m.positiveSymbolColumn(), 2 * s},
        {top, m.negativeSymbolColumn(), top, m.negativeSymbolColumn(), 2 * s},
        {top, m.positiveLegendColumn(), top, m.positiveLegendColumn(), scaled},
        {top, m.negativeLegendColumn(), top, m.negativeLegendColumn(), scaled},
        {m.firstCustomerRow(), title, m.lastRow(), title, scaled},
        {m.firstCustomerRow(), kImportanceColumn, m.lastCustomerRow(), m.lastColumn(), scaled},
        {m.technicalAbsoluteWeightRow(), firstTech, m.lastRow(), lastTech, scaled},
        {m.satisfactionIndexRow(), m.satisfactionIndexColumn(1), m.satisfactionIndexRow(),
         m.satisfactionIndexColumn(m.slotCount()), scaled},
        {m.weightScaleRow(), legend, m.weightScaleLastRow(), m.lastColumn(), scaled},
        {m.firstEvaluationRow(), evaluationIndex, m.lastRow(), evaluationIndex, scaled},
        {m.satisfactionCaptionRow(), m.satisfactionCaptionColumn(), m.satisfactionCaptionRow(),
         m.satisfactionCaptionColumn(), scaled},
        {m.relationshipLegendRow(1), legend, m.lastRow(), legend, scaled}};
    for (const auto& r : ranges)
        g->setRangeFontHeight(r[0], r[1], r[2], r[3], r[4]);
    // Only docked charts are sized here; the zoomed factors are not used in this function.
    if (MatrixSheet::chartsDocked()) {
        for (LineChart* c : {w->customerChart, w->technicalChart}) {
            c->setTitleFontSize(scaledSize(kDockedTitleFactor, s));
            c->setAxisTitleFontSize(scaledSize(kDockedAxisFactor, s));
            c->setLabelFontSize(scaledSize(kDockedAxisFactor, s));
        }
    }
    QFont df = w->descriptionBox->font();
    // Keeps the point size at least 1 whatever is stored.
    df.setPointSize(std::max(1, s));
    w->descriptionBox->setFont(df);
}

void UiFont::applyStoredFontPreset()
{
    // The Quiet object lasts until this function returns, so it covers the keep inside
    // onFontPresetCommand. A stored custom size does nothing here.
    Preferences::Quiet quiet;
    if (const std::optional<FontPreset> preset = storedPreset(readSetting(Setting::FontSize)))
        onFontPresetCommand(*preset);
}

UiFont::UiFont(MainForm& form) : m_form(form)
{
    // mainWindow is the context object, so Qt drops both connections when that window is
    // destroyed.
    QObject::connect(&sheetEvents(), &SheetEvents::storedFontPresetDue, form.mainWindow,
                     [this] { applyStoredFontPreset(); });
    QObject::connect(&sheetEvents(), &SheetEvents::fontSizeDue, form.mainWindow, [this] { applyFontSize(); });
}
