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

namespace UiFont {
namespace {
const MenuId kPresetItems[5] = {MenuId::FontSmaller, MenuId::FontDefault, MenuId::FontLarger, MenuId::FontMuchLarger,
                                MenuId::FontLargest};

void showCustomChecked(MainForm* w)
{
    for (MenuId id : kPresetItems) {
        w->menu(id)->setChecked(false);
        w->menu(id)->setEnabled(true);
    }
    w->menu(MenuId::FontCustom)->setChecked(true);
}
}

int presetSize(int code)
{
    static const int sizes[5] = {7, 8, 9, 11, 13};
    return (code >= 1 && code <= 5) ? sizes[code - 1] : 8;
}

void onFontPresetCommand(int code)
{
    MainForm* w = mainForm();
    if (!w || code < 1 || code > 5)
        return;
    appearanceState().setFontSize(presetSize(code));
    applyFontSize();
    for (int i = 0; i < 5; ++i) {
        w->menu(kPresetItems[i])->setChecked(i == code - 1);
        w->menu(kPresetItems[i])->setEnabled(i != code - 1);
    }
    w->menu(MenuId::FontCustom)->setChecked(false);
    Preferences::keep("Fonts", QString::number(code));
}

QString settingFor(int size)
{
    for (int code = 1; code <= 5; ++code)
        if (presetSize(code) == size)
            return QString::number(code);
    return QString::number(size);
}

void onFontCustomCommand()
{
    MainForm* w = mainForm();
    if (!w)
        return;
    const bool en = languageState().isEnglish();
    const QString prompt = Texts::fontSizePrompt.text(en) + QString::number(appearanceState().fontSize());
    QString answer;
    if (!dialogs().inputBox(prompt, kInputTitle, QString(), dialogOwner(), &answer))
        return;
    const double v = toNumber(answer);
    if (v < kMinCustomFontSize - kValueTolerance || v > kMaxCustomFontSize + kValueTolerance) {
        dialogs().messageBox(prompt, Texts::titleInfo.text(en), MessageStyle::Info, dialogOwner());
        return;
    }
    appearanceState().setFontSize(truncToInt(v));
    applyFontSize();
    showCustomChecked(w);
    Preferences::keep("Fonts", settingFor(appearanceState().fontSize()));
}

void applyStoredFontSize()
{
    MainForm* w = mainForm();
    const QString fonts = readSetting("Fonts");
    if (fonts.size() == 1 && fonts[0] >= '1' && fonts[0] <= '5') {
        onFontPresetCommand(fonts[0].unicode() - '0');
    } else if (fonts.isEmpty()) {
        onFontPresetCommand(2);
    } else if (toNumber(fonts) >= 6 - kValueTolerance) {
        // Sizes that only a hand-edited setting can bring stay within what the menu offers.
        appearanceState().setFontSize(std::clamp(truncToInt(toNumber(fonts)), 6, kMaxCustomFontSize));
        applyFontSize();
        showCustomChecked(w);
    }
}

int scaledSize(double factor, int size)
{
    return truncToInt(roundNumber(factor * size, 0));
}

void applyFontSize()
{
    MainForm* w = mainForm();
    if (!w)
        return;
    const int s = appearanceState().fontSize();
    const bool english = languageState().isEnglish();
    const QString face = english ? kEnglishFontFace : kChineseFontFace;
    const double f = english ? 1.67 : 1.33;
    const int scaled = scaledSize(f, s);
    Label* transparent[6] = {w->markModeCaptions[0], w->markModeCaptions[1], w->markModeCaptions[2],
                             w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption};
    for (Label* l : transparent)
        l->hide();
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
    if (MatrixSheet::chartsDocked()) {
        for (LineChart* c : {w->customerChart, w->technicalChart}) {
            c->setTitleFontSize(scaledSize(kDockedTitleFactor, s));
            c->setAxisTitleFontSize(scaledSize(kDockedAxisFactor, s));
            c->setLabelFontSize(scaledSize(kDockedAxisFactor, s));
        }
    }
    QFont df = w->descriptionBox->font();
    df.setPointSize(std::max(1, s));
    w->descriptionBox->setFont(df);
}

void applyStoredFontPreset()
{
    Preferences::Quiet quiet;
    const QString fonts = readSetting("Fonts");
    if (fonts.isEmpty())
        onFontPresetCommand(2);
    else if (fonts.size() == 1 && fonts[0] >= '1' && fonts[0] <= '5')
        onFontPresetCommand(fonts[0].unicode() - '0');
}

void install(MainForm* w)
{
    // Only the window that is the program's form answers.
    QObject::connect(&sheetEvents(), &SheetEvents::storedFontPresetDue, w->mainWindow, [w] {
        if (w == mainForm())
            applyStoredFontPreset();
    });
    QObject::connect(&sheetEvents(), &SheetEvents::fontSizeDue, w->mainWindow, [w] {
        if (w == mainForm())
            applyFontSize();
    });
}
}  // namespace UiFont
