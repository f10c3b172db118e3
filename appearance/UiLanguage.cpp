#include "appearance/UiLanguage.h"
#include "analysis/CompareWindow.h"
#include "analysis/CorrelationOverview.h"
#include "appearance/ThemeDialog.h"
#include "documents/MemoDialog.h"
#include "documents/QuickInputDialog.h"
#include "documents/StartPage.h"
#include "help/AboutDialog.h"
#include "help/FeedbackDialog.h"
#include "help/QuickStartDialog.h"
#include "platform/QtTranslations.h"
#include <QMenu>
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/Status.h"
#include "appearance/UiFont.h"
#include "appearance/UiTexts.h"
#include "documents/DocumentFile.h"
#include "matrix/MatrixLayout.h"
#include "platform/Grid.h"
#include "platform/Ini.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

namespace UiLanguage {
namespace {

QString documentValue(const QString& section, const QString& key)
{
    if (g_documentPath.isEmpty())
        return {};
    return ini::readValue(g_documentPath, section, key);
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

Language current()
{
    return languageState().current();
}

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
    MainWindow* w = MainWindow::instance();
    const MatrixLayout m = currentLayout();
    const int nC = m.nC, nT = m.nT, K = m.K;
    Grid* g = w->matrixGrid;
    const int n = 4 - K;
    LineChart* cc = w->customerChart;
    cc->setCategoryCount(n);
    cc->setTitle(g->cellText(nC + 8, nT + 7));
    for (int i = 0; i < n; ++i) {
        cc->setCurrentCategory(i);
        cc->setCategoryLabel(i < n - 1 ? g->cellText(nC + 9 + i, 0) : w->headerLabels[25]->caption());
        cc->setCategoryValue(toNumber(g->cellText(nC + 7, nT + 7 + i)));
    }
    LineChart* tc = w->technicalChart;
    tc->setCategoryCount(n);
    const QString a = w->headerLabels[30]->caption(), b = w->headerLabels[31]->caption();
    tc->setTitle(current() == Language::English ? a + " " + b : a + b);
    for (int i = 0; i < n; ++i) {
        tc->setCurrentCategory(i);
        tc->setCategoryLabel(g->cellText(nC + 9 + i, 0));
        tc->setCategoryValue(toNumber(g->cellText(nC + 9 + i, nT + 7)));
    }
}

void switchTo(Language language)
{
    MainWindow* w = MainWindow::instance();
    if (!w)
        return;
    const bool en = language == Language::English;
    const QString face = en ? kEnglishFontFace : kChineseFontFace;
    // 1: the Language items and the caption follow the state.
    languageState().set(language);
    // 2-4
    const QString description = DocumentFile::decodeLineBreaks(documentValue(QStringLiteral("Title"), "Content"));
    // Text typed since the box was last filled stays (the document tracks typing since then).
    if (!w->descriptionBox->document()->isModified()) {
        w->descriptionBox->blockSignals(true);
        w->descriptionBox->setPlainText(description.isEmpty() ? Texts::descriptionTemplate.text(en) : description);
        w->descriptionBox->blockSignals(false);
    }
    for (int i = 1; i <= 5; ++i)
        w->toolbarButtons[i]->setToolTip(Texts::toolbarTips[i - 1].text(en));
    setFace(w->menuBar(), face);
    // Drop-down menus are windows of their own and do not inherit the bar's font.
    for (QMenu* menu : w->menuBar()->findChildren<QMenu*>())
        setFace(menu, face);
    setFace(w->descriptionBox, face);
    // 5
    StatusText::set(0, Texts::welcome.text(en));
    StatusText::set(1, QString());
    QString lastSave = StatusText::get(2);
    if (!lastSave.isEmpty()) {
        if (lastSave.contains(Texts::lastSaveManualWord.text(!en)))
            lastSave = Texts::lastSaveManual.text(en) + lastSave.right(8);
        if (lastSave.contains(Texts::lastSaveAutosaveWord.text(!en)))
            lastSave = Texts::lastSaveAutosave.text(en) + lastSave.right(8);
        StatusText::set(2, lastSave);
    }
    // 6-7: every secondary window but the start page closes; it takes the new
    // language when it is opened again.
    AboutDialog::destroyIfOpen();
    QuickStartDialog::destroyIfOpen();
    MemoDialog::destroyIfOpen();
    FeedbackDialog::destroyIfOpen();
    CorrelationOverview::destroyIfOpen();
    ThemeDialog::destroyIfOpen();
    CompareWindow::destroyIfOpen();
    QuickInputDialog::destroyIfOpen();
    if (StartPage* page = StartPage::instance())
        page->applyLanguage();
    // 8-9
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
    // 10
    const MatrixLayout m = currentLayout();
    const int nC = m.nC, nT = m.nT, K = m.K;
    Grid* g = w->matrixGrid;
    g->setCellText(0, 0, Texts::directionTitle.text(en));
    g->setCellText(0, nT + 7, "+");
    g->setCellText(0, nT + 8, Texts::positiveLegend.text(en));
    g->setCellText(0, nT + 11 - K, "-");
    g->setCellText(0, nT + 12 - K, Texts::negativeLegend.text(en));
    // 11-12
    writeSetting("Lan", en ? "EN" : "CN");
    useQtTranslations(!en);
    // Drawn from the state, never from the old caption's text; start-up
    // keeps its language and so gets its first caption here.
    w->showCaption();
    // 13-14
    const std::pair<int, const BilingualText*> captions[] = {
        {1, &Texts::label1},   {25, &Texts::label25}, {26, &Texts::label26}, {27, &Texts::label27},
        {28, &Texts::label28}, {29, &Texts::label29}, {30, &Texts::label30}, {31, &Texts::label31}};
    for (auto [n, t] : captions)
        w->headerLabels[n]->setCaption(t->text(en));
    for (int n = 1; n <= 31; ++n)
        w->headerLabels[n]->setFontFace(face);
    for (Label* l : w->markModeCaptions)
        l->setFontFace(face);
    for (Label* l : {w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption})
        l->setFontFace(face);
    // 15
    const QString tech = DocumentFile::decodeLineBreaks(documentValue("Table", "Content1"));
    const QString cust = DocumentFile::decodeLineBreaks(documentValue("Table", "Content2"));
    if (untouched(w->technicalCornerCaption->caption(), tech, Texts::technicalCornerDefault))
        w->technicalCornerCaption->setCaption(tech.isEmpty() ? Texts::technicalCornerDefault.text(en) : tech);
    if (untouched(w->customerCornerCaption->caption(), cust, Texts::customerCornerDefault))
        w->customerCornerCaption->setCaption(cust.isEmpty() ? Texts::customerCornerDefault.text(en) : cust);
    // 16-17
    g->setRangeFontFace(0, 0, g->rowCount() - 1, g->columnCount() - 1, face);
    g->setCellText(nC + 7, 0, Texts::absoluteWeights.text(en));
    g->setCellText(nC + 8, 0, Texts::relativeWeights.text(en));
    g->setCellText(nC + 7, nT + 11 - K, Texts::weightScale.text(en));
    g->setRangeWordWrap(nC + 7, nT + 11 - K, nC + 7, nT + 11 - K, true);
    g->setCellText(nC + 12 - K, 0, Texts::designTargets.text(en));
    g->setCellText(nC + 8, nT + 7, Texts::customerSatisfaction.text(en));
    g->setCellText(nC + 9, nT + 11 - K, Texts::strongRelationship.text(en));
    g->setCellText(nC + 10, nT + 11 - K, Texts::moderateRelationship.text(en));
    g->setCellText(nC + 11, nT + 11 - K, Texts::weakRelationship.text(en));
    // 18-20
    for (int id = 0; id < int(MenuId::Count); ++id)
        if (QAction* a = w->menu(MenuId(id)))
            a->setText(menuText(MenuId(id)).text(en));
    for (int i = 0; i < 3; ++i)
        w->markModeCaptions[i]->setCaption(Texts::markModeCaptions[i].text(en));
    w->correlationCornerCaption->setCaption(Texts::correlationCorner.text(en));
    for (Label* l : w->markModeIcons)
        l->setFontFace(face);
    w->autosaveCaption->setFontFace(face);
    for (Label* l : w->statusMirrorLabels)
        l->setFontFace(face);
    // 21-23
    refillCharts();
    w->customerChart->setFontFace(face);
    w->technicalChart->setFontFace(face);
    UiFont::applyFontSize();
}
}  // namespace UiLanguage
