#include "appearance/UiLanguage.h"
#include "appearance/Preferences.h"
#include "appearance/ThemeDialog.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/SheetState.h"
#include "platform/QtTranslations.h"
#include "platform/Settings.h"
#include <QMenu>
#include "appearance/UiFont.h"
#include "core/DocumentCodec.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/RecalcCore.h"
#include "core/UiTexts.h"
#include "form/MainForm.h"
#include "form/Status.h"
#include "matrix/MatrixSheet.h"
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
    return shown.isEmpty() || shown == fallback.text(Language::Chinese) || shown == fallback.text(Language::English);
}

void setFace(QWidget* w, const QString& face)
{
    QFont f = w->font();
    f.setFamily(face);
    w->setFont(f);
}

}  // namespace

QString UiLanguage::storedText(Language language)
{
    return byLanguage(language, QStringLiteral("CN"), QStringLiteral("EN"));
}

Language UiLanguage::storedLanguage()
{
    return readSetting(Setting::Language) == storedText(Language::English) ? Language::English : Language::Chinese;
}

void UiLanguage::onLanguageChineseCommand()
{
    switchTo(Language::Chinese);
}

void UiLanguage::onLanguageEnglishCommand()
{
    switchTo(Language::English);
}

void UiLanguage::refillCharts()
{
    MainForm* w = &m_form;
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
                                         languageState().current()));
    for (int e = 1; e <= n; ++e) {
        tc->setCurrentCategory(e - 1);
        tc->setCategoryLabel(g->cellText(m.evaluationRow(e), kRequirementTextColumn));
        tc->setCategoryValue(toNumber(g->cellText(m.evaluationIndexRow(e), m.evaluationIndexColumn())));
    }
}

namespace {

// The document's stored description, or the language's template.
void refillDescription(MainForm* w, Language language, const DocumentCodec::Document& stored)
{
    const QString& description = stored.description;
    // Text typed since the box was last filled stays (the document tracks typing since then).
    if (!w->descriptionBox->document()->isModified()) {
        w->descriptionBox->blockSignals(true);
        w->descriptionBox->setPlainText(description.isEmpty() ? Texts::descriptionTemplate.text(language) : description);
        w->descriptionBox->blockSignals(false);
    }
}

void relabelToolbarAndMenuFaces(MainForm* w, Language language, const QString& face)
{
    for (int i = 0; i < kToolbarButtonCount; ++i)
        w->toolbarButton(ToolbarButton(i))->setToolTip(Texts::toolbarTips[i].text(language));
    setFace(w->mainWindow->menuBar(), face);
    // Drop-down menus are windows of their own and do not inherit the bar's font.
    for (QMenu* menu : w->mainWindow->menuBar()->findChildren<QMenu*>())
        setFace(menu, face);
    setFace(w->descriptionBox, face);
}

// Welcome and timing texts anew; a last-save text in the other language
// keeps its time of day under this language's prefix.
void relabelStatusBar(StatusText& status, Language language)
{
    status.set(StatusPart::Welcome, Texts::welcome.text(language));
    status.set(StatusPart::Timing, QString());
    QString lastSave = status.get(StatusPart::LastSave);
    if (lastSave.isEmpty())
        return;
    if (lastSave.contains(Texts::lastSaveManualWord.text(other(language))))
        lastSave = Texts::lastSaveManual.text(language) + lastSave.right(8);
    if (lastSave.contains(Texts::lastSaveAutosaveWord.text(other(language))))
        lastSave = Texts::lastSaveAutosave.text(language) + lastSave.right(8);
    status.set(StatusPart::LastSave, lastSave);
}

// The autosave caption takes its language's width, and the interval box,
// the strip line and the separator move after it.
void relabelAutosaveStrip(MainForm* w, Language language, const QString& face)
{
    // The caption stays on one line: the substituted face is wider than the
    // one the widths were made for, and a second line would be cut off.
    w->autosaveCaption->setCaption(Texts::autosaveCaption.text(language));
    w->autosaveCaption->setFontFace(face);
    w->autosaveCaption->resize(std::max(byLanguage(language, 108, 125), w->autosaveCaption->captionSize().width()),
                               w->autosaveCaption->height());
    w->autosaveIntervalBox->move(w->autosaveCaption->x() + w->autosaveCaption->width() + 1, w->autosaveIntervalBox->y());
    ShapeBox* strip = w->toolbarStripLines[0];
    strip->resize(w->toolbar->width() + w->autosaveCaption->width() + w->autosaveIntervalBox->width() + 28, strip->height());
    ShapeBox* sep = w->toolbarStripLines[1];
    sep->move(w->autosaveIntervalBox->x() + w->autosaveIntervalBox->width() + 22, sep->y());
    w->cellPositionBox->move(sep->x() + 8, w->cellPositionBox->y());
    w->loadingLabel->setCaption(Texts::loading.text(language));
}

// The fixed header captions, and the face on every header label and on the
// main window's transparent labels.
void relabelHeaderLabels(MainForm* w, Language language, const QString& face)
{
    const std::pair<int, const BilingualText*> captions[] = {
        {kImportanceLabel, &Texts::importanceCaption},
        {kCustomerTargetLabel, &Texts::customerTargetCaption},
        {kImprovementRatioLabel, &Texts::improvementRatioCaption},
        {kSalesPointLabel, &Texts::salesPointCaption},
        {kAbsoluteWeightLabel, &Texts::absoluteWeightCaption},
        {kRelativeWeightLabel, &Texts::relativeWeightCaption},
        {kEvaluationCaptionLabel1, &Texts::evaluationCaptionFirst},
        {kEvaluationCaptionLabel2, &Texts::evaluationCaptionSecond}};
    for (auto [n, t] : captions)
        w->headerLabels[n]->setCaption(t->text(language));
    for (int n = 1; n <= kHeaderLabelCount; ++n)
        w->headerLabels[n]->setFontFace(face);
    for (Label* l : w->markModeCaptions)
        l->setFontFace(face);
    for (Label* l : {w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption})
        l->setFontFace(face);
}

// The two corner captions as the document's file has them, or the defaults.
void refillCornerCaptions(MainForm* w, Language language, const DocumentCodec::Document& stored)
{
    const QString& tech = stored.technicalCorner;
    const QString& cust = stored.customerCorner;
    if (untouched(w->technicalCornerCaption->caption(), tech, Texts::technicalCornerDefault))
        w->technicalCornerCaption->setCaption(tech.isEmpty() ? Texts::technicalCornerDefault.text(language) : tech);
    if (untouched(w->customerCornerCaption->caption(), cust, Texts::customerCornerDefault))
        w->customerCornerCaption->setCaption(cust.isEmpty() ? Texts::customerCornerDefault.text(language) : cust);
}

// The sheet's fixed texts and face, and the titles of the two weight rows:
// the layout build names those after the weight labels, the switch after its
// own table.
void relabelGrid(MatrixSheet& sheet, Grid* g, const MatrixLayout& m, Language language)
{
    sheet.writeLanguageTexts();
    g->setCellText(m.technicalAbsoluteWeightRow(), kRequirementTextColumn, Texts::absoluteWeights.text(language));
    g->setCellText(m.technicalRelativeWeightRow(), kRequirementTextColumn, Texts::relativeWeights.text(language));
}

// The mark-mode and correlation captions, and the face on the remaining
// labels. The menus take their captions from the command table.
void relabelModeCaptions(MainForm* w, Language language, const QString& face)
{
    for (int i = 0; i < 3; ++i)
        w->markModeCaptions[i]->setCaption(Texts::markModeCaptions[i].text(language));
    w->correlationCornerCaption->setCaption(Texts::correlationCorner.text(language));
    for (Label* l : w->markModeIcons)
        l->setFontFace(face);
    w->autosaveCaption->setFontFace(face);
    for (Label* l : w->statusMirrorLabels)
        l->setFontFace(face);
    // The matrix snapshot hides the mirror labels: the bar itself shows then.
    w->statusBar->setFontFace(face);
}

}  // namespace

void UiLanguage::switchTo(Language language)
{
    MainForm* w = &m_form;
    const QString face = fontFace(language);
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
    relabelToolbarAndMenuFaces(w, language, face);
    refillDescription(w, language, stored);
    relabelStatusBar(m_status, language);
    relabelAutosaveStrip(w, language, face);
    // The choice is stored at once; Qt's own dialog texts follow it. Should
    // the file not keep it, the user is told once the window speaks the new
    // language: the outcome comes back after the command.
    Preferences::keep(Setting::Language, storedText(language));
    useQtTranslations(language);
    // Drawn from the state, never from the old caption's text; start-up keeps
    // its language and so gets its first caption here.
    m_caption.show();
    relabelHeaderLabels(w, language, face);
    refillCornerCaptions(w, language, stored);
    relabelGrid(m_sheet, g, m, language);
    relabelModeCaptions(w, language, face);
    // The charts take the texts just written, then the face and the sizes.
    refillCharts();
    w->customerChart->setFontFace(face);
    w->technicalChart->setFontFace(face);
    m_uiFont.applyFontSize();
}
