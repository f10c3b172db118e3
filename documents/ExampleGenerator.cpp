/*
 * Replaces the open matrix's inputs, names and roof with random demonstration data while its
 * counts stay as they are. onExampleCommand passes generate through the save question. Under the
 * busy indicator, generate makes the document untitled and unmodified with an empty edit history,
 * seeds the shared random source and runs the fills in order before a single recalculation. The
 * fills share the grid and the layout read at the start, and fillTechnicalValues draws each design
 * target from the own evaluation it has just written.
 */
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "documents/ExampleGenerator.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ModifiedState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/EditHistory.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetServices.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/RandomSource.h"
#include "platform/System.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace ExampleGenerator {
namespace {

QString number(int v)
{
    return QString::number(v);
}

// The design target that fits the direction and the own evaluation v.
QString designTarget(RandomSource& rnd, const QString& direction, const QString& ownText)
{
    // The own evaluation is read as a number and rounded; is(n) accepts any value within
    // kValueTolerance of n.
    const double v = toNumber(ownText);
    auto is = [v](int n) { return std::fabs(v - n) <= kValueTolerance; };
    const int own = truncToInt(std::round(v));
    // With "+" the target lies above the own value but not above 5: own 2 gives 2 plus a draw of 1
    // to 3, so 3 to 5; own 4 or 5, or an unmatched value, gives 5.
    if (direction == u"+") {
        if (is(1))
            return number(own + rnd.randomInt(1, 4));
        if (is(2))
            return number(own + rnd.randomInt(1, 3));
        if (is(3))
            return number(own + rnd.randomInt(1, 2));
        return number(5);
    }
    // With "-" the target lies below but not under 1: own 1 or 2 gives 1, own 4 gives 1 to 3, and
    // own 5 reaches the last line for 1 to 4.
    if (direction == u"-") {
        if (is(1) || is(2))
            return number(1);
        if (is(3))
            return number(own - rnd.randomInt(1, 2));
        if (is(4))
            return number(own - rnd.randomInt(1, 3));
        return number(own - rnd.randomInt(1, 4));
    }
    // Any other direction, the empty one included, copies the own evaluation.
    return ownText;
}

void fillCustomerRows(MainForm* w, RandomSource& rnd, const MatrixLayout& m, Language language)
{
    Grid* g = w->matrixGrid;
    static const char* const kSalesPoints[] = {"1.0", "1.2", "1.5"};
    for (int j = 1; j <= m.nC; ++j) {
        const int r = m.customerRow(j);
        g->setCellText(r, kRequirementTextColumn, Texts::exampleCustomerName.text(language) + number(j));
        // Importance is whole plus tenths, from 0.1 to 9.9 and never whole: whole 3 and tenths 7
        // give 3.7.
        const int whole = rnd.randomInt(0, 9);
        const int tenths = rnd.randomInt(1, 9);
        g->setCellText(r, kImportanceColumn, toText(whole + tenths / 10.0));
        g->setCellText(r, m.competitorRatingColumn(1), number(rnd.randomInt(1, 5)));
        // The second competitor column is filled only when m.K is 0, as fillNames adds competitor
        // B only then.
        if (m.K == 0)
            g->setCellText(r, m.competitorRatingColumn(2), number(rnd.randomInt(1, 5)));
        g->setCellText(r, m.ownRatingColumn(), number(rnd.randomInt(1, 5)));
        g->setCellText(r, m.customerTargetColumn(), number(rnd.randomInt(1, 5)));
        g->setCellText(r, m.salesPointColumn(), QString::fromLatin1(kSalesPoints[rnd.randomInt(1, 3) - 1]));
    }
    processEvents();
}

void fillNames(MainForm* w, const MatrixLayout& m, Language language)
{
    Grid* g = w->matrixGrid;
    for (int k = 1; k <= m.nT; ++k) {
        const QString name = Texts::exampleTechnicalName.text(language) + number(k);
        w->headerLabels[technicalLabel(k)]->setCaption(name);
        g->setCellText(kHeaderCaptionRow, m.technicalColumn(k), name);
    }
    processEvents();
    // Each company: its header label, the caption cell over its rating column
    // and the name cell of its evaluation row.
    struct Company {
        const BilingualText& name;
        int label, ratingColumn, evaluationRow;
    };
    // Competitor A always, competitor B only when m.K is 0, and the own company last, whose label
    // number is 24 - m.K.
    QVector<Company> companies{{Texts::exampleCompetitorA, kCompetitorALabel, m.competitorRatingColumn(1),
                                m.evaluationRow(1)}};
    if (m.K == 0)
        companies.append({Texts::exampleCompetitorB, kCompetitorBLabel, m.competitorRatingColumn(2), m.evaluationRow(2)});
    companies.append({Texts::exampleOwnCompany, 24 - m.K, m.ownRatingColumn(), m.ownEvaluationRow()});
    for (const Company& c : companies) {
        const QString name = c.name.text(language);
        w->headerLabels[c.label]->setCaption(name);
        g->setCellText(kHeaderCaptionRow, c.ratingColumn, name);
        g->setCellText(c.evaluationRow, kRequirementTextColumn, name);
    }
    g->setCellText(m.designTargetRow(), kRequirementTextColumn, Texts::designTargets.text(language));
}

void fillTechnicalValues(MainForm* w, RandomSource& rnd, const MatrixLayout& m)
{
    Grid* g = w->matrixGrid;
    // The empty direction takes two of the four entries, against one each for "+" and "-".
    static const char* const kDirections[] = {"", "+", "-", ""};
    for (int k = 1; k <= m.nT; ++k) {
        const int c = m.technicalColumn(k);
        const QString direction = QString::fromLatin1(kDirections[rnd.randomInt(1, 4) - 1]);
        g->setCellText(kDirectionRow, c, direction);
        // Competitor A, then B with two competitors, then the own company.
        for (int e = 1; e <= 3 - m.K; ++e)
            g->setCellText(m.evaluationRow(e), c, number(rnd.randomInt(1, 5)));
        // Reads back the own evaluation written just above, so this line must stay after that
        // loop.
        g->setCellText(m.designTargetRow(), c, designTarget(rnd, direction, g->cellText(m.ownEvaluationRow(), c)));
    }
    processEvents();
}

void fillRelationships(MainForm* w, RandomSource& rnd, const MatrixLayout& m)
{
    Grid* g = w->matrixGrid;
    // A draw v from 1 to 2*m.nT gives strength 1, 3 or 9 for v of 1 to 3 and an empty cell
    // otherwise: with m.nT 5, three draws in ten make a relationship; with m.nT 1 every cell gets
    // 1 or 3.
    static const char* const kStrengths[] = {"1", "3", "9"};
    for (int k = 1; k <= m.nT; ++k) {
        const int c = m.technicalColumn(k);
        // given counts the filled cells; with none, a random row gets 3; with one, a random row
        // gets 9, which may overwrite that same cell.
        int given = 0;
        for (int j = 1; j <= m.nC; ++j) {
            const int v = rnd.randomInt(1, 2 * m.nT);
            g->setCellText(m.customerRow(j), c, v <= 3 ? QString::fromLatin1(kStrengths[v - 1]) : QString());
            given += v <= 3 ? 1 : 0;
        }
        // Every column ends with at least one relationship.
        if (given <= 1)
            g->setCellText(m.customerRow(rnd.randomInt(1, m.nC)), c, given == 1 ? QStringLiteral("9") : QStringLiteral("3"));
    }
    processEvents();
}

void fillRoof(RandomSource& rnd, const MatrixLayout& m)
{
    // Each cell draws v from 1 to m.nT: 1 makes it positive, 2 negative, the rest empty, so with
    // m.nT 2 no cell stays empty; an index with no cell is skipped.
    for (int i = 1; i <= roofCellCount(m.nT); ++i) {
        const int v = rnd.randomInt(1, m.nT);
        if (RoofCell* cell = RoofCells::cell(i))
            cell->setState(v == 1   ? CorrelationState::Positive
                           : v == 2 ? CorrelationState::Negative
                                    : CorrelationState::None);
    }
    // One dispatch for the whole roof: a repaint per cell would only slow the command.
    processEvents();
}

}  // namespace

// An unmodified document, or the answer No, runs generate at once; Cancel runs nothing.
void onExampleCommand(MainForm* w, FileCommands& files, SheetServices& services)
{
    // A Yes that did not end in a real save generates nothing.
    files.askSaveChanges([w, &services] { generate(w, services); });
}

void generate(MainForm* w, SheetServices& services)
{
    // Nothing happens while another command keeps the window busy.
    if (w->isBusy())
        return;
    const Language language = languageState().current();
    const MatrixLayout m = currentLayout();
    OperationTimer::start();
    // The page is held through QPointer and is the timer's context object, so the delayed
    // re-enable is dropped if the page is destroyed meanwhile.
    QPointer<StartPage> page = StartPage::instance();
    if (page)
        page->setEnabled(false);
    w->updateNoticeTimer->stop();

    services.busy.begin();
    w->toolbarButton(ToolbarButton::Save)->setEnabled(false);
    w->autosaveIntervalBox->clear();
    services.marks.clearMarks();
    w->technicalCornerCaption->hide();
    w->customerCornerCaption->hide();
    processEvents();

    // The example is a new, untitled document; undo records belong to the one it replaces.
    documentPaths().setCurrent({});
    modifiedState().set(false);
    services.caption.show();
    editHistoryState().history().clear();
    w->toolbarButton(ToolbarButton::Redo)->setEnabled(false);
    w->toolbarButton(ToolbarButton::Undo)->setEnabled(false);
    w->descriptionBox->setPlainText(Texts::exampleDescription.text(language));
    w->technicalCornerCaption->setCaption(Texts::technicalCornerDefault.text(language));
    w->customerCornerCaption->setCaption(Texts::customerCornerDefault.text(language));

    RandomSource& rnd = randomSource();
    rnd.seed();
    fillCustomerRows(w, rnd, m, language);
    fillNames(w, m, language);
    fillTechnicalValues(w, rnd, m);
    fillRelationships(w, rnd, m);
    fillRoof(rnd, m);

    // One recalculation once every input is in place.
    services.recalculation.recalculateThreadProc();
    processEvents();

    services.busy.end();
    services.timer.report(Texts::opExample);
    // The example has not been saved, so the LastSave status is emptied.
    services.status.set(StatusPart::LastSave, QString());
    w->technicalCornerCaption->show();
    w->customerCornerCaption->show();
    // The start page comes back a second later, without holding up the window meanwhile.
    if (page)
        QTimer::singleShot(1000, page, [page] { page->setEnabled(true); });
}

}  // namespace ExampleGenerator
