/*
 * Tests the example generator, which fills the current matrix with random content taken from a
 * random source that can be seeded and can log its draws. A fixed seed makes each run repeatable,
 * and checkDrawOrder replays the logged draws in the order the generator must take them: customer
 * rows, then technical columns, then relation counts, then roof cells. It compares each drawn
 * value with the cell it should have produced. Other tests check that examples pass validation
 * across many matrix shapes, that an example replaces the document with a new untitled one without
 * undo history, that it follows the interface language, and that it respects the save question.
 */
#include "app/MainWindow.h"
#include "core/NumberText.h"
#include "documents/ExampleGenerator.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/RandomSource.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// Fixes the seed and logs the draws for one test.
struct FixedRandom {
    // Seeding and logging are switched on together, so every draw the generator makes under this
    // seed lands in the log.
    explicit FixedRandom(std::uint32_t seed)
    {
        randomSource().setFixedSeed(seed);
        randomSource().setLogging(true);
    }
    // Clearing both on destruction returns the shared source to unseeded, silent draws, even when
    // a failed QCOMPARE returns early, so one test's seed never reaches the next.
    ~FixedRandom()
    {
        randomSource().setFixedSeed(std::nullopt);
        randomSource().setLogging(false);
    }
};

// Walks the log of draws in the order the generator must draw and checks
// every bound, and that each drawn value landed in its cell.
void checkDrawOrder(MainWindowFixture& f, const MatrixLayout& m)
{
    const QVector<RandomSource::Draw>& log = randomSource().draws();
    int at = 0;
    // Returns the next draw's value only when its bounds equal low and high; a mismatch is warned
    // about and gives -1, as does running off the end of the log. The following comparison against
    // a cell then fails instead of reading past the log.
    auto next = [&](int low, int high) {
        if (at >= log.size())
            return -1;
        const RandomSource::Draw d = log[at++];
        if (d.low != low || d.high != high)
            qWarning() << "draw" << at - 1 << "was" << d.low << d.high << "expected" << low << high;
        return (d.low == low && d.high == high) ? d.value : -1;
    };
    for (int j = 1; j <= m.nC; ++j) {
        const int r = m.customerRow(j);
        // Importance is a whole part from 0 to 9 plus tenths from 1 to 9: whole 4 and tenths 7
        // must show as 4.7. The two declarators are evaluated in order, so whole is drawn first.
        const int whole = next(0, 9), tenths = next(1, 9);
        QCOMPARE(toNumber(f.cell(r, kImportanceColumn)), whole + tenths / 10.0);
        QCOMPARE(f.cell(r, m.competitorRatingColumn(1)), QString::number(next(1, 5)));
        // K of 0 means two competitors, so a second rating is drawn for each customer row; with K
        // of 1 it is not drawn at all.
        if (m.K == 0)
            QCOMPARE(f.cell(r, m.competitorRatingColumn(2)), QString::number(next(1, 5)));
        QCOMPARE(f.cell(r, m.ownRatingColumn()), QString::number(next(1, 5)));
        QCOMPARE(f.cell(r, m.customerTargetColumn()), QString::number(next(1, 5)));
        const int sales = next(1, 3);
        // The sales draw of 1, 2 or 3 maps to the texts 1.0, 1.2 and 1.5.
        QCOMPARE(f.cell(r, m.salesPointColumn()), sales == 1 ? QString("1.0") : sales == 2 ? "1.2" : "1.5");
    }
    for (int k = 1; k <= m.nT; ++k) {
        const int c = m.technicalColumn(k);
        // Of the four direction values, 2 gives "+" and 3 gives "-"; 1 and 4 both leave the
        // direction blank.
        const int dir = next(1, 4);
        QCOMPARE(f.cell(kDirectionRow, c), dir == 2 ? QString("+") : dir == 3 ? "-" : "");
        // Draws 3 - K evaluation rows per column: three with two competitors, two with one.
        for (int e = 1; e <= 3 - m.K; ++e)
            QCOMPARE(f.cell(m.evaluationRow(e), c), QString::number(next(1, 5)));
        const int v = f.cell(m.ownEvaluationRow(), c).toInt();
        const int target = f.cell(m.designTargetRow(), c).toInt();
        // The design target follows the direction and own value v. Upward with v of at most 3
        // draws a step from 1 to 5 - v, so v = 2 gives a target from 3 to 5. Upward with v of 4 or
        // 5 is set to 5 without a draw. Downward mirrors this around 1, and a blank direction
        // keeps v.
        if (dir == 2 && v <= 3)
            QCOMPARE(target, v + next(1, 5 - v));
        else if (dir == 2)
            QCOMPARE(target, 5);
        else if (dir == 3 && v >= 3)
            QCOMPARE(target, v - next(1, v - 1));
        else if (dir == 3)
            QCOMPARE(target, 1);
        else
            QCOMPARE(target, v);
    }
    // The relation phase is checked only by the count and bounds of its draws, not by cell
    // contents. Each customer row takes one draw from 1 to 2·nT, and values up to 3 count as
    // given. When a column gets at most one, a further draw over the customer count follows.
    for (int k = 1; k <= m.nT; ++k) {
        int given = 0;
        for (int j = 1; j <= m.nC; ++j)
            given += next(1, 2 * m.nT) <= 3 ? 1 : 0;
        if (given <= 1)
            next(1, m.nC);
    }
    // Each roof cell draws from 1 to nT: 1 is positive, 2 is negative and anything else is none.
    // With nT = 3, about a third of cells stay empty.
    for (int i = 1; i <= roofCellCount(m.nT); ++i) {
        const int v = next(1, m.nT);
        const CorrelationState expected = v == 1   ? CorrelationState::Positive
                                          : v == 2 ? CorrelationState::Negative
                                                   : CorrelationState::None;
        QCOMPARE(RoofCells::state(i), expected);
    }
    // Every logged draw must have been consumed, so any extra draw by the generator fails here.
    QCOMPARE(at, log.size());
}

}  // namespace

class TestExampleGenerator : public QObject {
    Q_OBJECT
private slots:
    // Each row gives customer count, technical count and K, where K of 0 means two competitors and
    // 1 means one.
    void drawsInTheOrderOfTheTables_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::newRow("15 x 20, two competitors") << 15 << 20 << 0;
        QTest::newRow("3 x 3, one competitor") << 3 << 3 << 1;
        QTest::newRow("6 x 4, two competitors") << 6 << 4 << 0;
    }
    void drawsInTheOrderOfTheTables()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        MainWindowFixture f;
        f.start();
        // The matrix is rebuilt before the seed is fixed, so logging only starts after the
        // rebuild.
        f.rebuild(nC, nT, K);
        for (std::uint32_t seed : {1u, 77u, 4096u}) {
            FixedRandom fixed(seed);
            ExampleGenerator::generate(f.window, f.window->features().services);
            checkDrawOrder(f, currentLayout());
            // Stops at the first seed that fails so later seeds do not bury its messages.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void theSameSeedGivesTheSameExample()
    {
        MainWindowFixture f;
        f.start();
        FixedRandom fixed(5);
        ExampleGenerator::generate(f.window, f.window->features().services);
        // Four sample cells, joined together, act as a fingerprint; the second generation, under
        // the same fixed seed, must reproduce it.
        const QString first = f.cell(7, 6) + f.cell(7, 8) + f.cell(0, 9) + f.cell(20, 10);
        ExampleGenerator::generate(f.window, f.window->features().services);
        QCOMPARE(f.cell(7, 6) + f.cell(7, 8) + f.cell(0, 9) + f.cell(20, 10), first);
    }

    // A few hundred seeds over every shape of matrix: each example passes
    // validation and gives indices in range.
    void everyExamplePassesValidation()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            // Spreads shapes over customers 3..15 and technical 3..20, alternating K: seed 5 gives
            // nC = 8, nT = 3 + 35 % 18 = 20 and K = 1.
            const int nC = 3 + int(seed % 13), nT = 3 + int((seed * 7) % 18), K = int(seed % 2);
            f.rebuild(nC, nT, K);
            FixedRandom fixed(seed);
            ExampleGenerator::generate(f.window, f.window->features().services);
            const MatrixLayout m = currentLayout();
            // Any dialog would be a validation complaint; its texts are put into the failure
            // message.
            QVERIFY2(f.dialogs->shown.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(f.dialogs->messageTexts().join("|"))));
            for (int k = 1; k <= nT; ++k) {
                int relations = 0;
                for (int j = 1; j <= nC; ++j) {
                    const QString t = f.cell(m.customerRow(j), m.technicalColumn(k));
                    // Relation cells may only be blank, 1, 3 or 9, and each technical column needs
                    // at least one.
                    QVERIFY(t.isEmpty() || t == "1" || t == "3" || t == "9");
                    relations += t.isEmpty() ? 0 : 1;
                }
                QVERIFY2(relations > 0, qPrintable(QString("seed %1 column %2").arg(seed).arg(k)));
                const double target = toNumber(f.cell(m.designTargetRow(), m.technicalColumn(k)));
                QVERIFY(target >= 1 && target <= 5);
            }
            for (int e = 1; e <= m.slotCount(); ++e) {
                const double s = toNumber(f.cell(m.satisfactionIndexRow(), m.satisfactionIndexColumn(e)));
                const double t = toNumber(f.cell(m.evaluationIndexRow(e), m.evaluationIndexColumn()));
                QVERIFY(s > 0 && s <= 1 && t > 0 && t <= 1);
            }
            for (float v : {sheetResults().figures().customerA, sheetResults().figures().customerOwn, sheetResults().figures().technicalTarget})
                QVERIFY(v > 0 && v <= 100);
            // The customer chart has one category per rating slot: 4 with two competitors, 3 with
            // one.
            QCOMPARE(w->customerChart->categoryCount(), 4 - K);
        }
    }

    void theExampleIsANewUntitledDocument()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Sets up a titled, loaded document with an autosave interval and an edit, so there is
        // state that the example must clear.
        documentPaths().setCurrent(f.dir() + "/kept.zmt");
        documentPaths().setLoaded(documentPaths().current());
        w->autosaveIntervalBox->setText("5");
        f.typeInto(7, 6, "3");
        QVERIFY(w->menu(MenuId::Undo)->isEnabled());
        // Answering No discards the edit without saving.
        f.dialogs->messageAnswers.push_back(MessageAnswer::No);
        w->updateNoticeTimer->start(100000);
        w->menu(MenuId::Example)->trigger();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("是否保存修改？")});
        QCOMPARE(documentPaths().current(), QString());
        // The current path is cleared while the loaded path is kept.
        QCOMPARE(documentPaths().loaded(), f.dir() + "/kept.zmt");
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt"));
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
        // Autosave is switched off, with its interval text emptied and both timers stopped.
        QCOMPARE(w->autosaveIntervalBox->text(), QString());
        QVERIFY(!w->autosaveTimer->isActive());
        QVERIFY(!w->updateNoticeTimer->isActive());
        // The history of the replaced document is gone.
        QVERIFY(!w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(!w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        QCOMPARE(features().status.get(StatusPart::Timing), QStringLiteral("耗时（示例）：0秒"));
        QCOMPARE(features().status.get(StatusPart::LastSave), QString());
        QVERIFY(w->technicalCornerCaption->isVisible());
        QCOMPARE(w->customerCornerCaption->caption(), QStringLiteral("客户\r\n需求"));
        QCOMPARE(w->descriptionBox->toPlainText().left(6), QStringLiteral("项目名称：\n"));
        QCOMPARE(w->headerLabels[2]->caption(), QStringLiteral("技术需求 1"));
        QCOMPARE(f.cell(1, 7), QStringLiteral("技术需求 1"));
        QCOMPARE(f.cell(7, 0), QStringLiteral("客户需求 1"));
        QCOMPARE(f.cell(currentLayout().designTargetRow(), 0), QStringLiteral("改进目标"));
        QVERIFY(w->isEnabled());
    }

    void oneCompetitorInEnglish()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        w->menu(MenuId::LanguageEnglish)->trigger();
        // The rebuild comes after the language switch, so the new captions are in English.
        f.rebuild(4, 5, 1);
        ExampleGenerator::generate(f.window, f.window->features().services);
        const MatrixLayout m = currentLayout();
        QCOMPARE(w->headerLabels[22]->caption(), QStringLiteral("Competitor A"));
        QCOMPARE(w->headerLabels[23]->caption(), QStringLiteral("Your company"));
        QCOMPARE(f.cell(kHeaderCaptionRow, m.ownRatingColumn()), QStringLiteral("Your company"));
        QCOMPARE(f.cell(m.ownEvaluationRow(), 0), QStringLiteral("Your company"));
        QCOMPARE(f.cell(m.evaluationRow(1), 0), QStringLiteral("Competitor A"));
        QCOMPARE(w->headerLabels[3]->caption(), QStringLiteral("T. requirement 2"));
        QCOMPARE(features().status.get(StatusPart::Timing), QStringLiteral("Time Consumption (Example): 0 Sec."));
    }

    void theSaveQuestion()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The edit marks the document modified, so each trigger below first asks the save
        // question.
        f.typeInto(7, 0, "mine");
        // Cancel: nothing changes.
        f.dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
        w->menu(MenuId::Example)->trigger();
        QCOMPARE(f.cell(7, 0), QStringLiteral("mine"));
        // Yes on an untitled document whose Save as is cancelled: no save, so no example.
        f.dialogs->messageAnswers.push_back(MessageAnswer::Yes);
        w->menu(MenuId::Example)->trigger();
        QCOMPARE(f.cell(7, 0), QStringLiteral("mine"));
        QVERIFY(DocumentState::isModified());
        // Yes with a real save: the document is on disk, then replaced.
        const QString path = f.dir() + "/mine.zmt";
        f.dialogs->messageAnswers.push_back(MessageAnswer::Yes);
        f.dialogs->fileAnswers.push_back(path);
        w->menu(MenuId::Example)->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(f.cell(7, 0), QStringLiteral("客户需求 1"));
        QCOMPARE(documentPaths().current(), QString());
    }
};

QTEST_MAIN(TestExampleGenerator)
#include "test_examplegenerator.moc"
