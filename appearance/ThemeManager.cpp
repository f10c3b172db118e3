/*
 * Turns a Theme choice into colours and pushes them onto the main window. Presets come from a
 * fixed table, and a custom theme comes from four colours read back from settings. Both routes
 * write their colours into appearanceState() through usePreset or setColors and only then call
 * applyTheme, which reads themeColors() back and repaints canvases, labels, the menu bar, the grid
 * and the charts. The menu checks act as radio items over kThemeIds. The theme dialog is closed
 * whenever a preset replaces the colours and when the manager itself goes away.
 */
#include "appearance/ThemeManager.h"
#include "appearance/Preferences.h"
#include "appearance/ThemeDialog.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "form/AppearanceState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "form/ThemedWindow.h"
#include "matrix/MatrixSheet.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/ColorConversion.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "platform/StyledMenuBar.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {
// The fixed-caption header labels that take the theme colours; the name labels stay white.
constexpr int kThemedHeaderLabels[] = {kImportanceLabel,       kCustomerTargetLabel, kImprovementRatioLabel,
                                       kSalesPointLabel,       kAbsoluteWeightLabel, kRelativeWeightLabel};
// Fields run background, line, text, mark line, visual style, menu bar style. There is no Custom
// row, so preset() returns nullptr for Custom.
constexpr ThemePreset kThemePresets[] = {
    {ThemeId::Grey, 0xECECEC, 0x808080, 0x000000, 0x000000, 3, 2},
    {ThemeId::Blue, 0xFFE1E1, 0xFF8800, 0x000000, 0x0080FF, 1, 1},
    {ThemeId::Green, 0xE1FFE1, 0x00E080, 0x000000, 0x0000FF, 2, 3},
    {ThemeId::Yellow, 0xE6FFFF, 0x00B4FF, 0x000000, 0xFF0000, 3, 0},
    {ThemeId::Red, 0xDCDCFF, 0x0000FF, 0x000000, 0x00FF00, 3, 0},
};
// In the order of their numbers.
constexpr ThemeId kThemeIds[] = {ThemeId::Blue,   ThemeId::Green, ThemeId::Grey,
                                 ThemeId::Yellow, ThemeId::Red,   ThemeId::Custom};

// Custom, and any value outside the enum, leaves the switch and maps to the Customized item.
MenuId itemOf(ThemeId id)
{
    switch (id) {
    case ThemeId::Blue: return MenuId::ThemeBlue;
    case ThemeId::Green: return MenuId::ThemeGreen;
    case ThemeId::Grey: return MenuId::ThemeGrey;
    case ThemeId::Yellow: return MenuId::ThemeYellow;
    case ThemeId::Red: return MenuId::ThemeRed;
    case ThemeId::Custom: break;
    }
    return MenuId::ThemeCustom;
}

// A stored custom colour: the decimal text of a COLORREF, nothing else.
bool storedColour(const QString& text, Colorref* colour)
{
    // Accepts only a whole number from 0 to 0xFFFFFF once surrounding blanks are trimmed: " 255 "
    // gives 255, while "-1", "16777216" and "abc" return false and leave *colour as it was.
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > 0xFFFFFF)
        return false;
    *colour = Colorref(v);
    return true;
}

}  // namespace

ThemeManager::~ThemeManager()
{
    // The dialog keeps a reference to this manager, so it must not outlive it.
    ThemeDialog::destroyIfOpen();
}

void ThemeManager::setMenuBarStyle(int style)
{
    m_form.styledMenuBar->setColorStyle(style);
}

// Sets the two styles and stores the five colour values without repainting anything; applyTheme
// must follow for the window to change.
void ThemeManager::usePreset(const ThemePreset& p, int markLineStyle)
{
    setVisualStyle(p.visualStyle);
    setMenuBarStyle(p.menuBarStyle);
    appearanceState().setColors({p.background, p.line, p.text, p.markLine, markLineStyle});
}

int ThemeManager::menuBarStyle() const
{
    return m_form.styledMenuBar->colorStyle();
}

void ThemeManager::radioCheckTheme(ThemeId id)
{
    MainForm* w = &m_form;
    // Walks all six ids, so exactly one item ends up checked when id is one of them.
    for (ThemeId i : kThemeIds)
        w->menu(itemOf(i))->setChecked(i == id);
}

std::optional<ThemeId> ThemeManager::storedThemeId(const QString& text)
{
    // Exactly one character from '1' to '6': "3" gives Grey (Blue is 1). "03", "7" and "" give
    // nullopt.
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'6')
        return ThemeId(text[0].unicode() - '0');
    return std::nullopt;
}

QString ThemeManager::storedText(ThemeId id)
{
    // The inverse of storedThemeId: Grey gives "3".
    return QString::number(int(id));
}

void ThemeManager::restoreThemeCheck()
{
    if (const std::optional<ThemeId> id = storedThemeId(readSetting(Setting::Theme)))
        radioCheckTheme(*id);
}

const ThemePreset* ThemeManager::preset(ThemeId id)
{
    for (const ThemePreset& p : kThemePresets)
        if (p.id == id)
            return &p;
    return nullptr;
}

void ThemeManager::onThemePresetCommand(ThemeId id)
{
    // Custom has no preset, so this command ignores it; the dialog handles that case instead.
    const ThemePreset* p = preset(id);
    if (!p)
        return;
    radioCheckTheme(id);
    // The dialog is closed before the colours change, so it never shows a theme that has been
    // replaced.
    ThemeDialog::destroyIfOpen();
    // A preset keeps the mark-line style.
    usePreset(*p, themeColors().markLineStyle);
    // The id is stored before the repaint; applyTheme itself reads only themeColors().
    Preferences::keep(Setting::Theme, storedText(id));
    applyTheme();
}

void ThemeManager::applyStoredTheme()
{
    const std::optional<ThemeId> id = storedThemeId(readSetting(Setting::Theme));
    // A nullopt id compares unequal to Custom, so a missing or invalid setting skips straight to
    // the preset path.
    if (id == ThemeId::Custom) {
        // A custom theme counts only when all four colours are colours and its
        // background cannot be read as a marked roof cell; otherwise Grey.
        Colorref b = 0, l = 0, f = 0, m = 0;
        // The && chain stops at the first unreadable colour. b, l, f and m are used only when all
        // four parse.
        if (storedColour(readSetting(Setting::ThemeBackground), &b) && storedColour(readSetting(Setting::ThemeLine), &l)
            && storedColour(readSetting(Setting::ThemeText), &f) && storedColour(readSetting(Setting::ThemeMarkLine), &m)
            && b != kPositiveCorrelationColor && b != kNegativeCorrelationColor) {
            radioCheckTheme(ThemeId::Custom);
            // A custom theme always uses visual style 3 and menu bar style 0, whatever preset came
            // before.
            setVisualStyle(3);
            setMenuBarStyle(0);
            const int style = truncToInt(toNumber(readSetting(Setting::ThemeMarkLineStyle)));
            // A stored style outside 1..3, such as 0 or 5, becomes 3; a stored 2 stays 2.
            appearanceState().setColors({b, l, f, m, style >= 1 && style <= 3 ? style : 3});
            return;
        }
    }
    // The ids '1'..'6' all map to table rows, with Custom redirected to Grey, so p is null only
    // when no valid id was stored.
    const ThemePreset* p = id ? preset(*id == ThemeId::Custom ? ThemeId::Grey : *id) : nullptr;
    if (!p) {
        // An unknown value checks no item; the window then shows the Grey colours.
        for (ThemeId i : kThemeIds)
            m_form.menu(itemOf(i))->setChecked(false);
        // No item is checked here, unlike the Custom fallback below, which checks Grey.
        usePreset(*preset(ThemeId::Grey), 3);
        return;
    }
    // A custom theme that failed its checks arrives with p->id Grey, so Grey's item is checked,
    // not Customized.
    radioCheckTheme(p->id);
    usePreset(*p, 3);
}

void ThemeManager::applyTheme()
{
    MainForm* w = &m_form;
    const Colorref bg = themeColors().background, line = themeColors().line, text = themeColors().text, mark = themeColors().markLine;
    const MatrixLayout m = currentLayout();
    // Corner canvas, transparent labels, roof and its unmarked cells.
    w->cornerCanvas->setBackColor(bg);
    w->cornerCanvas->setPenColor(line);
    // The diagonals are drawn after the pen colour is set, so they take the new line colour.
    m_sheet.drawCornerDiagonals();
    Label* transparent[6] = {w->markModeCaptions[0], w->markModeCaptions[1], w->markModeCaptions[2],
                             w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption};
    for (Label* l : transparent)
        l->setTextColor(text);
    w->roofCanvas->setBackColor(bg);
    w->roofCanvas->setPenColor(line);
    // The roof is cleared before the lattice is redrawn, so lines in the previous colour do not
    // remain under the new ones.
    w->roofCanvas->clear();
    m_sheet.drawRoofLattice();
    RoofCells::applyTheme();
    // Menu bar: of its ten colours the 3rd, 9th and 10th stay the style's.
    StyledMenuBar* bar = w->styledMenuBar;
    std::array<Colorref, StyledMenuBar::kColorCount> barColors{};
    // color(i) counts from 1, so entry i of the bar is slot i - 1 here. The slots left untouched
    // below, 2, 8 and 9, keep the style's values.
    for (int i = 1; i <= StyledMenuBar::kColorCount; ++i)
        barColors[i - 1] = bar->color(i);
    barColors[0] = barColors[5] = barColors[7] = bg;
    barColors[1] = text;
    barColors[3] = barColors[4] = barColors[6] = line;
    bar->setColors(barColors, bg);
    // Backgrounds of the window, its bars and the fixed-caption labels.
    setWidgetColors(w->mainWindow, bg, text);
    setWidgetColors(w->client, bg, text);
    setWidgetColors(w->statusBar, bg, text);
    setWidgetColors(w->toolbar, bg, text);
    for (int n : kThemedHeaderLabels)
        w->headerLabels[n]->setBackColor(bg);
    w->markModeIcons[2]->setBackColor(bg);
    w->autosaveCaption->setBackColor(bg);
    for (Label* l : w->statusMirrorLabels)
        l->setBackColor(bg);
    for (QCheckBox* b : w->markModeBoxes)
        setWidgetColors(b, bg, text);
    // Mark lines in the mark colour and style; frames in the line colour.
    for (int i = 1; i <= 8; ++i) {
        w->markLines[i]->setLineColor(mark);
        w->markLines[i]->setLineStyle(themeColors().markLineStyle);
    }
    for (ShapeBox* b : w->gridFrameLines)
        b->setLineColor(line);
    for (ShapeBox* b : w->roofFrameLines)
        b->setLineColor(line);
    for (ShapeBox* b : w->toolbarStripLines)
        b->setLineColor(line);
    // Cell backgrounds of the titles and computed cells.
    Grid* g = w->matrixGrid;
    m_sheet.paintRegionBackgrounds(bg);
    // The design-target row is coloured from the legend column to the last column, beyond what
    // paintRegionBackgrounds covers.
    g->setRangeBackground(m.designTargetRow(), m.designTargetLegendColumn(), m.designTargetRow(), m.lastColumn(), bg);
    // Grid lines, the area outside the cells, and the texts of titles and computed values.
    g->setGridLineColor(line);
    g->setOutsideBackground(bg);
    g->setCurrentCellMarkColor(line);
    const int directions = kDirectionRow, title = kRequirementTextColumn;
    const int firstCustomer = m.firstCustomerRow(), lastCustomer = m.lastCustomerRow();
    const int legend = m.legendColumn(), designTargets = m.designTargetRow();
    // Each row is first row, first column, last row, last column, passed in that order to
    // setRangeTextColor.
    const int textRanges[][4] = {
        {directions, title, kHeaderCaptionRow, title},
        {kHeaderCaptionRow, kImportanceColumn, kHeaderCaptionRow, kImportanceColumn},
        {directions, m.positiveLegendColumn(), directions, m.positiveLegendColumn()},
        {directions, m.negativeLegendColumn(), directions, m.negativeLegendColumn()},
        {firstCustomer, m.improvementRatioColumn(), lastCustomer, m.improvementRatioColumn()},
        {firstCustomer, m.absoluteWeightColumn(), lastCustomer, m.relativeWeightColumn()},
        {m.weightScaleRow(), legend, m.weightScaleRow(), legend},
        {m.firstEvaluationRow(), kImportanceColumn, m.lastRow(), kImportanceColumn},
        {m.firstEvaluationRow(), m.evaluationIndexColumn(), m.lastRow(), m.evaluationIndexColumn()},
        // The relationship legend as the sheet has always coloured it: down to
        // the own evaluation row, and across to the end of the legend block.
        {m.relationshipLegendRow(1), legend, m.ownEvaluationRow(), m.legendBlockLastColumn()},
        {m.technicalAbsoluteWeightRow(), title, m.technicalRelativeWeightRow(), m.lastColumn()},
        {designTargets, title, designTargets, title},
        {designTargets, legend, designTargets, legend}};
    for (const auto& r : textRanges)
        g->setRangeTextColor(r[0], r[1], r[2], r[3], text);
    // Evaluation captions, charts, description box and the remaining labels.
    w->headerLabels[kEvaluationCaptionLabel1]->setTextColor(text);
    w->headerLabels[kEvaluationCaptionLabel2]->setTextColor(text);
    // Both charts get the same four colours: back, border, title and axes.
    for (LineChart* c : {w->customerChart, w->technicalChart}) {
        c->setBackColor(bg);
        c->setBorderColor(line);
        c->setTitleColor(text);
        c->setAxisColor(text);
    }
    setEditBoxColors(w->descriptionBox, bg, text);
    for (Label* l : w->statusMirrorLabels)
        l->setTextColor(text);
    for (int n : kThemedHeaderLabels)
        w->headerLabels[n]->setTextColor(text);
    w->autosaveCaption->setTextColor(text);
}
