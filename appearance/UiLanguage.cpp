#include "appearance/UiLanguage.h"
#include "appearance/Preferences.h"
#include "appearance/ThemeDialog.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/SheetState.h"
#include "platform/QtTranslations.h"
#include <QMenu>
#include "appearance/UiFont.h"
#include "core/DocumentCodec.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/RecalcCore.h"
#include "core/UiTexts.h"
#include "form/MainForm.h"
#include "form/Status.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

namespace UiLanguage {
namespace {

// The current document's texts as its file holds them; none while untitled.
DocumentCodec::Document storedDocument()
{
    if (documentPaths().current().isEmpty())
        return {};
    return DocumentCodec::readTexts(documentPaths().current());
}

// A corner caption as the file or the defaults gave it, not one the user has
// changed since: only such a caption is taken again.
bool untouched(const QString& shown, const QString& stored, const BilingualText& fallback)
{
    if (!stored.isEmpty())
        return shown == stored;
    return shown.isEmpty() || shown == fallback.text(false) || shown == fallback.text(true);
}

void setFace(QWidget* w, const QString& face)
{
    QFont f = w->font();
    f.setFamily(face);
    w->setFont(f);
}

}  // namespace

void onLanguageChineseCommand()
{
    switchTo(Language::Chinese);
}

void onLanguageEnglishCommand()
{
    switchTo(Language::English);
}

void refillCharts()
{
    MainForm* w = mainForm();
    const MatrixLayout m = currentLayout();
    Grid* g = w->matrixGrid;
    // One category per slot: A, [B], own product and target.
    const int n = m.slotCount();
    LineChart* cc = w->customerChart;
    cc->setCategoryCount(n);
    cc->setTitle(g->cellText(m.satisfactionCaptionRow(), m.satisfactionCaptionColumn()));
    for (int e = 1; e <= n; ++e) {
        cc->setCurrentCategory(e - 1);
        cc->setCategoryLabel(e < n ? g->cellText(m.companyNameRow(e), kRequirementTextColumn)
                                   : w->headerLabels[kCustomerTargetLabel]->caption());
        cc->setCategoryValue(toNumber(g->cellText(m.satisfactionIndexRow(), m.satisfactionIndexColumn(e))));
    }
    LineChart* tc = w->technicalChart;
    tc->setCategoryCount(n);
    tc->setTitle(joinedEvaluationCaption(w->headerLabels[kEvaluationCaptionLabel1]->caption(),
                                         w->headerLabels[kEvaluationCaptionLabel2]->caption(),
                                         languageState().isEnglish()));
    for (int e = 1; e <= n; ++e) {
        tc->setCurrentCategory(e - 1);
        tc->setCategoryLabel(g->cellText(m.evaluationRow(e), kRequirementTextColumn));
        tc->setCategoryValue(toNumber(g->cellText(m.evaluationIndexRow(e), m.evaluationIndexColumn())));
    }
}

namespace {

// The document's stored description, or the language's template.
void refillDescription(MainForm* w, bool en, const DocumentCodec::Document& stored)
{
    const QString& description = stored.description;
    // Text typed since the box was last filled stays (the document tracks typing since then).
    if (!w->descriptionBox->document()->isModified()) {
        w->descriptionBox->blockSignals(true);
        w->descriptionBox->setPlainText(description.isEmpty() ? Texts::descriptionTemplate.text(en) : description);
        w->descriptionBox->blockSignals(false);
    }
}

void relabelToolbarAndMenuFaces(MainForm* w, bool en, const QString& face)
{
    for (int i = 1; i <= 5; ++i)
        w->toolbarButtons[i]->setToolTip(Texts::toolbarTips[i - 1].text(en));
    setFace(w->mainWindow->menuBar(), face);
    // Drop-down menus are windows of their own and do not inherit the bar's font.
    for (QMenu* menu : w->mainWindow->menuBar()->findChildren<QMenu*>())
        setFace(menu, face);
    setFace(w->descriptionBox, face);
}

// Welcome and timing texts anew; a last-save text in the other language
// keeps its time of day under this language's prefix.
void relabelStatusBar(bool en)
{
    StatusText::set(0, Texts::welcome.text(en));
    StatusText::set(1, QString());
    QString lastSave = StatusText::get(2);
    if (lastSave.isEmpty())
        return;
    if (lastSave.contains(Texts::lastSaveManualWord.text(!en)))
        lastSave = Texts::lastSaveManual.text(en) + lastSave.right(8);
    if (lastSave.contains(Texts::lastSaveAutosaveWord.text(!en)))
        lastSave = Texts::lastSaveAutosave.text(en) + lastSave.right(8);
    StatusText::set(2, lastSave);
}

// The autosave caption takes its language's width, and the interval box,
// the strip line and the separator move after it.
void relabelAutosaveStrip(MainForm* w, bool en, const QString& face)
{
    // The caption stays on one line: the substituted face is wider than the
    // one the widths were made for, and a second line would be cut off.
    w->autosaveCaption->setCaption(Texts::autosaveCaption.text(en));
    w->autosaveCaption->setFontFace(face);
    w->autosaveCaption->resize(std::max(en ? 125 : 108, w->autosaveCaption->captionSize().width()),
                               w->autosaveCaption->height());
    w->autosaveIntervalBox->move(w->autosaveCaption->x() + w->autosaveCaption->width() + 1, w->autosaveIntervalBox->y());
    ShapeBox* strip = w->toolbarStripLines[0];
    strip->resize(w->toolbar->width() + w->autosaveCaption->width() + w->autosaveIntervalBox->width() + 28, strip->height());
    ShapeBox* sep = w->toolbarStripLines[1];
    sep->move(w->autosaveIntervalBox->x() + w->autosaveIntervalBox->width() + 22, sep->y());
    w->cellPositionBox->move(sep->x() + 8, w->cellPositionBox->y());
    w->loadingLabel->setCaption(Texts::loading.text(en));
}

// Row 0: the direction title and the "+" / "-" legend.
void relabelDirectionRow(Grid* g, const MatrixLayout& m, bool en)
{
    g->setCellText(kDirectionRow, kRequirementTextColumn, Texts::directionTitle.text(en));
    g->setCellText(kDirectionRow, m.positiveSymbolColumn(), "+");
    g->setCellText(kDirectionRow, m.positiveLegendColumn(), Texts::positiveLegend.text(en));
    g->setCellText(kDirectionRow, m.negativeSymbolColumn(), "-");
    g->setCellText(kDirectionRow, m.negativeLegendColumn(), Texts::negativeLegend.text(en));
}

// The fixed header captions, and the face on every header label and on the
// main window's transparent labels.
void relabelHeaderLabels(MainForm* w, bool en, const QString& face)
{
    const std::pair<int, const BilingualText*> captions[] = {
        {kImportanceLabel, &Texts::label1},          {kCustomerTargetLabel, &Texts::label25},
        {kImprovementRatioLabel, &Texts::label26},   {kSalesPointLabel, &Texts::label27},
        {kAbsoluteWeightLabel, &Texts::label28},     {kRelativeWeightLabel, &Texts::label29},
        {kEvaluationCaptionLabel1, &Texts::label30}, {kEvaluationCaptionLabel2, &Texts::label31}};
    for (auto [n, t] : captions)
        w->headerLabels[n]->setCaption(t->text(en));
    for (int n = 1; n <= kHeaderLabelCount; ++n)
        w->headerLabels[n]->setFontFace(face);
    for (Label* l : w->markModeCaptions)
        l->setFontFace(face);
    for (Label* l : {w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption})
        l->setFontFace(face);
}

// The two corner captions as the document's file has them, or the defaults.
void refillCornerCaptions(MainForm* w, bool en, const DocumentCodec::Document& stored)
{
    const QString& tech = stored.technicalCorner;
    const QString& cust = stored.customerCorner;
    if (untouched(w->technicalCornerCaption->caption(), tech, Texts::technicalCornerDefault))
        w->technicalCornerCaption->setCaption(tech.isEmpty() ? Texts::technicalCornerDefault.text(en) : tech);
    if (untouched(w->customerCornerCaption->caption(), cust, Texts::customerCornerDefault))
        w->customerCornerCaption->setCaption(cust.isEmpty() ? Texts::customerCornerDefault.text(en) : cust);
}

// The face on every cell, then the titles and legends under the requirements.
void relabelGridTitles(Grid* g, const MatrixLayout& m, bool en, const QString& face)
{
    g->setRangeFontFace(0, 0, g->rowCount() - 1, g->columnCount() - 1, face);
    g->setCellText(m.technicalAbsoluteWeightRow(), kRequirementTextColumn, Texts::absoluteWeights.text(en));
    g->setCellText(m.technicalRelativeWeightRow(), kRequirementTextColumn, Texts::relativeWeights.text(en));
    const int scaleRow = m.weightScaleRow(), legend = m.legendColumn();
    g->setCellText(scaleRow, legend, Texts::weightScale.text(en));
    g->setRangeWordWrap(scaleRow, legend, scaleRow, legend, true);
    g->setCellText(m.designTargetRow(), kRequirementTextColumn, Texts::designTargets.text(en));
    g->setCellText(m.satisfactionCaptionRow(), m.satisfactionCaptionColumn(), Texts::customerSatisfaction.text(en));
    g->setCellText(m.relationshipLegendRow(1), legend, Texts::strongRelationship.text(en));
    g->setCellText(m.relationshipLegendRow(2), legend, Texts::moderateRelationship.text(en));
    g->setCellText(m.relationshipLegendRow(3), legend, Texts::weakRelationship.text(en));
}

// The mark-mode and correlation captions, and the face on the remaining
// labels. The menus take their captions from the command table.
void relabelModeCaptions(MainForm* w, bool en, const QString& face)
{
    for (int i = 0; i < 3; ++i)
        w->markModeCaptions[i]->setCaption(Texts::markModeCaptions[i].text(en));
    w->correlationCornerCaption->setCaption(Texts::correlationCorner.text(en));
    for (Label* l : w->markModeIcons)
        l->setFontFace(face);
    w->autosaveCaption->setFontFace(face);
    for (Label* l : w->statusMirrorLabels)
        l->setFontFace(face);
    // The matrix snapshot hides the mirror labels: the bar itself shows then.
    w->statusBar->setFontFace(face);
}

}  // namespace

void switchTo(Language language)
{
    MainForm* w = mainForm();
    if (!w)
        return;
    const bool en = language == Language::English;
    const QString face = en ? kEnglishFontFace : kChineseFontFace;
    const MatrixLayout m = currentLayout();
    Grid* g = w->matrixGrid;
    const DocumentCodec::Document stored = storedDocument();
    // Every secondary window but the start page closes, the theme dialog
    // first; they take the new language when they are opened again. The
    // start page is relabelled in place, and the menu captions, the Language
    // items and the caption follow the state too.
    ThemeDialog::destroyIfOpen();
    languageState().set(language);
    // Faces before the description: its text laid out in the old face would
    // load a fallback font for nothing.
    relabelToolbarAndMenuFaces(w, en, face);
    refillDescription(w, en, stored);
    relabelStatusBar(en);
    relabelAutosaveStrip(w, en, face);
    relabelDirectionRow(g, m, en);
    // The choice is stored at once; Qt's own dialog texts follow it. Should
    // the file not keep it, the user is told once the window speaks the new
    // language: the outcome comes back after the command.
    Preferences::keep("Lan", en ? "EN" : "CN");
    useQtTranslations(!en);
    // Drawn from the state, never from the old caption's text; start-up keeps
    // its language and so gets its first caption here.
    WindowCaption::show();
    relabelHeaderLabels(w, en, face);
    refillCornerCaptions(w, en, stored);
    relabelGridTitles(g, m, en, face);
    relabelModeCaptions(w, en, face);
    // The charts take the texts just written, then the face and the sizes.
    refillCharts();
    w->customerChart->setFontFace(face);
    w->technicalChart->setFontFace(face);
    UiFont::applyFontSize();
}
}  // namespace UiLanguage
