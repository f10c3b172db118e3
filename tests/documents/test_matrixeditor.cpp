/*
 * Qt tests that drive the matrix editor's main window through menu commands and check the grid,
 * header labels, roof correlation cells, dialogs, edit history and saved files. Session starts a
 * window from MainWindowFixture and rebuilds a sheet with nC customer rows and nT technical
 * columns. Its helpers then set the current cell and trigger a menu entry, name requirements, mark
 * roof pairs and read them back, and save to the fixture directory. Requirement k lives in grid
 * column k + 6 and customer j in grid row j + 6. Roof cells are numbered by distance between the
 * two requirements, then by the first one.
 */
#include "analysis/CorrelationOverview.h"
#include "app/MainWindow.h"
#include "core/DocumentCodec.h"
#include "core/MatrixLayout.h"
#include "documents/Autosave.h"
#include "documents/DocumentFile.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/ModifiedState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/EditHistory.h"
#include "matrix/GridInteraction.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include "support/RoofCellInput.h"
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Per-test window: the fixture owns the started MainWindow, and w points at it for the test's
// lifetime.
struct Session {
    MainWindowFixture f;
    MainWindow* w = nullptr;

    // The language setting is written before start(), so the window comes up with the English
    // texts that the tests compare against exactly; rebuild() then sizes the sheet.
    explicit Session(int nC = 5, int nT = 6, int K = 0)
    {
        f.setSetting("Lan", "EN");
        w = f.start();
        f.rebuild(nC, nT, K);
    }
    Grid* grid() const { return w->matrixGrid; }
    Label* label(int n) const { return w->headerLabels[n]; }
    // The current cell is set first because every menu command reads the grid's current cell to
    // decide what it acts on and whether it refuses.
    void run(MenuId id, int r, int c)
    {
        grid()->setCurrentCell(r, c);
        w->menu(id)->trigger();
    }
    // Each name goes into both places a requirement caption is shown: its header label and the
    // caption row of grid column k + 6. Names are given in requirement order from 1.
    void name(const QStringList& names)
    {
        for (int k = 1; k <= names.size(); ++k) {
            label(technicalLabel(k))->setCaption(names[k - 1]);
            grid()->setCellText(kHeaderCaptionRow, k + 6, names[k - 1]);
        }
    }
    // a must be the lower requirement, because the distance is b - a. Example for nT = 6: mark(2,
    // 5) has distance 3, whose numbers start at 10, so it sets roof cell 11.
    void mark(int a, int b, CorrelationState s)
    {
        RoofCells::cell(roofCellIndex(sheetState().technicalCount(), a, b - a))->setState(s);
    }
    // Every marked pair as "name*name=B|Y", in roof order.
    QStringList marks() const
    {
        QStringList out;
        // The callback gets each roof number m with its pair; p.a is the first requirement and p.a
        // + p.d the second, whose label captions name the entry.
        forEachRoofPair(sheetState().technicalCount(), [&](int m, RoofPair p) {
            const CorrelationState s = RoofCells::state(m);
            if (s != CorrelationState::None)
                out << QStringLiteral("%1:%2*%3=%4")
                           .arg(m)
                           .arg(label(technicalLabel(p.a))->caption(), label(technicalLabel(p.a + p.d))->caption(),
                                QString(DocumentCodec::correlationLetter(s)));
        });
        return out;
    }
    // An empty result means the write failed or the file could not be read back, which is why
    // callers check for a non-empty array.
    QByteArray save(const QString& name)
    {
        documentPaths().setSaveTarget(f.dir() + "/" + name);
        if (!features().documentFile.write())
            return {};
        QFile file(documentPaths().saveTarget());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The title's trailing "*" is the only modified flag read here, so an already modified window
    // cannot show a second change.
    bool modified() const { return w->windowTitle().endsWith("*"); }
    // The bare widget only stands in the overview's registry. The QPointer turns null once the
    // widget is deleted, which lets a test see whether a command closed the overview.
    QPointer<QWidget> openOverview()
    {
        auto* overview = new QWidget;
        CorrelationOverview::registerOpenWindow(overview);
        return overview;
    }
};
}  // namespace

// Each slot builds its own Session, so the sheet, roof and dialog records start fresh per test.
class TestMatrixEditor : public QObject {
    Q_OBJECT
private slots:
    // One row per refusal: the command, the sheet size, the current cell, and the single error
    // text expected. Rows 12 and 14 and columns 13 and 19 lie past the five customers and six
    // requirements.
    void refusals_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // Menu ids are stored as int because that is the column type; refusals() casts them back
        // to MenuId.
        const int ir = int(MenuId::InsertRow), dr = int(MenuId::DeleteRow), cr = int(MenuId::ClearRow);
        const int ic = int(MenuId::InsertColumn), dc = int(MenuId::DeleteColumn), cc = int(MenuId::ClearColumn);
        // The 15-customer and 20-requirement rows build a sheet already at its maximum, and the
        // rows "at 3" build one at the minimum that deletion allows.
        QTest::newRow("insert row on the header band") << ir << 5 << 6 << 1 << 7 << "Forbid to insert one row!";
        QTest::newRow("insert row at 15") << ir << 15 << 6 << 7 << 7
                                          << "The number of row reaches a maximum, failed to insert one row!";
        QTest::newRow("delete row on a weight row") << dr << 5 << 6 << 12 << 7 << "The row is forbidden to be deleted!";
        QTest::newRow("delete row at 3") << dr << 3 << 6 << 7 << 7 << "Cannot delete more rows!";
        QTest::newRow("clear row on an evaluation row") << cr << 5 << 6 << 14 << 7
                                                        << "The row is forbidden to be cleared!";
        // A current cell of -1, -1 means nothing is selected, and Clear row refuses it with the
        // same text as a forbidden row.
        QTest::newRow("no current cell") << cr << 5 << 6 << -1 << -1 << "The row is forbidden to be cleared!";
        QTest::newRow("insert column on the importance column") << ic << 5 << 6 << 8 << 6
                                                                << "Forbidden to insert one conlumn!";
        QTest::newRow("insert column at 20")
            << ic << 5 << 20 << 8 << 7 << "The number of column reaches a maximum, failed to insert one column!";
        QTest::newRow("delete column on a rating column") << dc << 5 << 6 << 8 << 13
                                                          << "The column is forbidden to be deleted!";
        QTest::newRow("delete column at 3") << dc << 5 << 3 << 8 << 9 << "Cannot delete more columns!";
        QTest::newRow("clear column on a computed column") << cc << 5 << 6 << 8 << 19
                                                           << "The column is forbidden to be cleared!";
    }
    // Undo is enabled and a mark line is shown beforehand so that the test can see a refusal
    // disable Undo and Redo and hide the lines. The counts, row-height limit, overview and
    // selection must all stay as they were.
    void refusals()
    {
        QFETCH(int, command);
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        Session s(nC, nT);
        s.w->menu(MenuId::Undo)->setEnabled(true);
        s.w->markLines[1]->show();
        const int maxRow = sheetState().maxRowHeight();
        auto overview = s.openOverview();  // a refused column command leaves it open
        s.run(MenuId(command), row, column);

        // Exactly one message is expected, so a refusal that also showed a second dialog fails
        // here.
        QCOMPARE(s.f.dialogs->messageTexts(), QStringList{text});
        QCOMPARE(s.f.dialogs->shown.back().title, QStringLiteral("Message:"));
        QCOMPARE(s.f.dialogs->shown.back().style, MessageStyle::Error);
        QCOMPARE(sheetState().customerCount(), nC);
        QCOMPARE(sheetState().technicalCount(), nT);
        QCOMPARE(sheetState().maxRowHeight(), maxRow);
        QVERIFY(!s.modified());
        QVERIFY(!s.w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(!s.w->menu(MenuId::Redo)->isEnabled());
        // Only a refused Insert 1 row leaves the mark lines.
        QCOMPARE(s.w->markLines[1]->isHidden(), command != int(MenuId::InsertRow));
        QVERIFY(overview);
        QCOMPARE(selection().row(), row);
        QCOMPARE(selection().column(), column);
    }

    // Inserting and deleting again gives back the same file, and the rows and
    // columns in between moved as the user expects.
    void insertThenDeleteRoundTrip()
    {
        Session s(5, 6, 0);
        Grid* g = s.grid();
        s.name({"A", "B", "C", "D", "E", "F"});
        for (int j = 1; j <= 5; ++j) {
            g->setCellText(j + 6, 0, QStringLiteral("need %1").arg(j));
            g->setCellText(j + 6, kImportanceColumn, QString::number(j));
            for (int k = 1; k <= 6; ++k)
                g->setCellText(j + 6, k + 6, (j + k) % 3 ? "9" : "");
        }
        for (int k = 1; k <= 6; ++k)
            g->setCellText(kDirectionRow, k + 6, k % 2 ? "+" : "-");
        s.mark(1, 2, CorrelationState::Positive);
        s.mark(2, 5, CorrelationState::Negative);
        s.mark(4, 6, CorrelationState::Positive);
        // Every command recalculates, which writes the importances in their own form.
        features().recalculation.recalculate();
        // This save is the reference that the final save, after the insert and delete pairs, must
        // match byte for byte.
        const QByteArray original = s.save("original.zmt");
        QVERIFY(!original.isEmpty());

        // Row 9 holds need 3, so the new row goes before it: row 9 comes out empty and need 3
        // moves down to row 10.
        s.run(MenuId::InsertRow, 9, 7);
        QCOMPARE(sheetState().customerCount(), 6);
        // The grid holds the customer rows plus 13 fixed rows, so six customers give 19 rows.
        QCOMPARE(g->rowCount(), 6 + 13);
        QCOMPARE(g->cellText(9, 0), QString());
        QCOMPARE(g->cellText(10, 0), QStringLiteral("need 3"));
        // The layout is taken after the insert; the new row must get the defaults of a fresh row
        // in its computed columns.
        const MatrixLayout m = currentLayout();
        QCOMPARE(g->cellText(9, m.salesPointColumn()), QStringLiteral("1.0"));
        QVERIFY(g->isCellReadOnly(9, m.absoluteWeightColumn()));
        QCOMPARE(g->cellBackground(9, m.improvementRatioColumn()), themeColors().background);
        QCOMPARE(s.label(30)->y(), g->y() + sheetState().rowHeight() * (6 + 9) + 2);
        QVERIFY(features().status.get(StatusPart::Timing).startsWith("Time Comsumption (Insert 1 row): "));
        QVERIFY(s.modified());
        // The row-height limit follows the number of grid rows the window must hold.
        QCOMPARE(sheetState().maxRowHeight(), g->height() / (6 + 13));
        s.run(MenuId::DeleteRow, 9, 7);
        QCOMPARE(sheetState().customerCount(), 5);
        QCOMPARE(sheetState().maxRowHeight(), g->height() / (5 + 13));

        // Seven requirements make 7 * 6 / 2 = 21 roof cells. The header label after the new empty
        // one now holds C, and the last, F, sits on label 8.
        s.run(MenuId::InsertColumn, 9, 9);  // before requirement C
        QCOMPARE(sheetState().technicalCount(), 7);
        QCOMPARE(roofCellSet().builtForCount(), 7);
        QCOMPARE(s.w->roofCellLayer->count(), 21);
        QCOMPARE(s.label(4)->caption(), QString());
        QCOMPARE(s.label(5)->caption(), QStringLiteral("C"));
        QCOMPARE(s.label(8)->caption(), QStringLiteral("F"));
        QVERIFY(s.label(8)->isVisible());
        QCOMPARE(g->cellText(1, 10), QStringLiteral("C"));
        // After the insert, the competitor label, roof canvas width and chart position must all
        // follow the widened sheet.
        QCOMPARE(s.label(kCompetitorALabel)->x(), MatrixSheet::headerLabelLeft(kCompetitorALabel));
        QCOMPARE(s.w->roofCanvas->width(), 7 * sheetState().columnUnit());
        QCOMPARE(s.w->customerChart->x(), s.w->roofCanvas->x() + s.w->roofCanvas->width());
        QCOMPARE(g->cellTextColor(0, 9), Colorref(kDirectionColor));
        QVERIFY(g->cellBold(0, 9));
        QCOMPARE(g->columnWidth(9), sheetState().columnUnit());
        QVERIFY(g->isCellReadOnly(m.technicalAbsoluteWeightRow(), 9));
        QVERIFY(features().status.get(StatusPart::Timing).startsWith("Time Comsumption (Insert 1 column): "));
        s.run(MenuId::DeleteColumn, 9, 9);
        QCOMPARE(sheetState().technicalCount(), 6);
        QVERIFY(!s.label(8)->isVisible());
        QCOMPARE(s.label(8)->caption(), QString());

        // Comparing the line lists first makes a failure name the first differing line; the byte
        // comparison then covers the whole file.
        const QByteArray again = s.save("again.zmt");
        QCOMPARE(again.split('\n'), original.split('\n'));
        QCOMPARE(again, original);
    }

    // Each row marks pairs given as "first second P|N", runs Insert or Delete column on
    // requirement k, and lists the resulting marks in roof order. Marks follow positions, not
    // names.
    void columnCommandsKeepEachMarkWithItsPair_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("marked");  // "a b P|N"
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("k");  // the requirement the command acts on
        QTest::addColumn<QStringList>("expected");
        const int ins = int(MenuId::InsertColumn), del = int(MenuId::DeleteColumn);
        const QStringList six{"A", "B", "C", "D", "E", "F"};
        // Roof numbers for nT = 7: distance 1 is 1..6, 2 is 7..11, 3 is 12..15, 4 is 16..18.
        QTest::newRow("insert keeps each pair")
            << six << QStringList{"1 2 P", "2 5 N", "3 6 P"} << ins << 4
            << QStringList{"1:A*B=B", "17:B*E=Y", "18:C*F=B"};
        // Requirement 2 is second in one marked pair and first in another.
        QTest::newRow("insert at a marked requirement")
            << six << QStringList{"1 2 P", "2 5 N", "3 6 P"} << ins << 2
            << QStringList{"7:A*B=B", "14:B*E=Y", "15:C*F=B"};
        // For nT = 5: distance 1 is 1..4, 2 is 5..7, 3 is 8..9, 4 is 10.
        QTest::newRow("delete drops the pairs of the deleted one")
            << six << QStringList{"1 2 P", "2 5 N", "3 6 P"} << del << 2 << QStringList{"9:C*F=B"};
        QTest::newRow("delete the last requirement")
            << six << QStringList{"5 6 P", "1 5 N"} << del << 6 << QStringList{"10:A*E=Y"};
        // Requirements 2 and 5 share a name; the new one goes before 6.
        QTest::newRow("duplicate names, a mark is not copied")
            << QStringList{"A", "X", "C", "D", "X", "F"} << QStringList{"1 2 P"} << ins << 6
            << QStringList{"1:A*X=B"};
        // Both A*X pairs keep their own letter: pair (1, 2) stays at 1, and pair (1, 5) becomes
        // (1, 6), number 16 for nT = 7.
        QTest::newRow("duplicate names, a later mark does not overwrite")
            << QStringList{"A", "X", "C", "D", "X", "F"} << QStringList{"1 2 P", "1 5 N"} << ins << 6
            << QStringList{"1:A*X=B", "16:A*X=Y"};
        QTest::newRow("duplicate names, delete")
            << QStringList{"A", "X", "C", "X", "E", "F"} << QStringList{"1 2 P"} << del << 3
            << QStringList{"1:A*X=B"};
        // Requirement 2 has no name; the new requirement 3 has none either.
        QTest::newRow("an empty second name")
            << QStringList{"A", "", "C", "D", "E", "F"} << QStringList{"1 2 P"} << ins << 3 << QStringList{"1:A*=B"};
        // After requirement 1 is deleted, pair 2-3 becomes 1-2, number 1, and pair 4-6 becomes
        // 3-5, distance 2, number 5 + 2 = 7 for nT = 5.
        QTest::newRow("no names, delete")
            << QStringList{"", "", "", "", "", ""} << QStringList{"2 3 P", "4 6 N"} << del << 1
            << QStringList{"1:*=B", "7:*=Y"};
    }
    // The command runs on customer row 8 in column k + 6. It must close the overview and leave
    // exactly the labels of the remaining requirements visible.
    void columnCommandsKeepEachMarkWithItsPair()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, marked);
        QFETCH(int, command);
        QFETCH(int, k);
        QFETCH(QStringList, expected);
        Session s(5, 6, 0);
        s.name(names);
        for (const QString& m : marked) {
            const QStringList p = m.split(' ');
            s.mark(p[0].toInt(), p[1].toInt(), p[2] == "P" ? CorrelationState::Positive : CorrelationState::Negative);
        }
        auto overview = s.openOverview();
        s.run(MenuId(command), 8, k + 6);
        QCOMPARE(s.marks(), expected);
        QVERIFY(!overview);
        QCOMPARE(s.label(technicalLabel(sheetState().technicalCount()))->isVisible(), true);
        QCOMPARE(s.label(technicalLabel(sheetState().technicalCount() + 1))->isVisible(), false);
    }

    // The marks as the saved file holds them after Insert 1 column.
    void insertedColumnSavesEachMarkWithItsPair_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("expected");
        // For nT = 6: distance 1 is 1..5, 2 is 6..9, 3 is 10..12, 4 is 13..14, 5 is 15.
        QTest::newRow("a name twice") << QStringList{"A1", "B2", "C3", "D4", "B2"} << 4
                                      << QStringList{"CORR1=100B", "CORR15=114Y"};
        QTest::newRow("unnamed") << QStringList{"A1", "", "C3", "D4", ""} << 3
                                 << QStringList{"CORR1=100B", "CORR15=114Y"};
    }
    // Five requirements with marks on 1-2 and 1-5. Inserting at k = 4 or k = 3 pushes requirement
    // 5 to 6, so pair (1, 6) at distance 5 saves as CORR15, whether its name is repeated or empty.
    void insertedColumnSavesEachMarkWithItsPair()
    {
        QFETCH(QStringList, names);
        QFETCH(int, k);
        QFETCH(QStringList, expected);
        Session s(5, 5, 0);
        s.name(names);
        s.mark(1, 2, CorrelationState::Positive);
        s.mark(1, 5, CorrelationState::Negative);
        s.run(MenuId::InsertColumn, 8, k + 6);
        QCOMPARE(sheetState().technicalCount(), 6);
        QStringList marks;
        int unmarked = 0;
        // Only the CORR lines are counted; those ending in 'D' are unmarked. Six requirements give
        // 15 roof cells, and two of them are marked.
        for (QByteArray line : s.save("marks.zmt").split('\n')) {
            line = line.trimmed();
            if (!line.startsWith("CORR"))
                continue;
            if (line.endsWith('D'))
                ++unmarked;
            else
                marks << QString::fromLatin1(line);
        }
        QCOMPARE(marks, expected);
        QCOMPARE(unmarked, 15 - 2);
    }

    // Every pair is marked first, so the unmarked count shows exactly which pairs Clear column
    // reset.
    void clearColumnResetsOnlyItsPairs()
    {
        Session s(5, 6, 0);
        s.name({"A", "B", "C", "D", "E", "F"});
        forEachRoofPair(6, [](int m, RoofPair) { RoofCells::cell(m)->setState(CorrelationState::Positive); });
        s.grid()->setCellText(8, 9, "9");
        s.grid()->setCellText(kDirectionRow, 9, "+");
        auto overview = s.openOverview();
        // Requirement 3 forms a pair with each of the other five, so exactly 5 roof cells must be
        // reset and the other 10 stay Positive.
        s.run(MenuId::ClearColumn, 8, 9);  // requirement 3
        QVERIFY(!overview);
        QCOMPARE(s.label(4)->caption(), QString());
        QVERIFY(s.label(4)->isVisible());
        QCOMPARE(s.grid()->cellText(8, 9), QString());
        QCOMPARE(s.grid()->cellText(kDirectionRow, 9), QString());
        QCOMPARE(s.grid()->cellText(kHeaderCaptionRow, 9), QString());
        int unmarked = 0;
        forEachRoofPair(6, [&](int m, RoofPair p) {
            QCOMPARE(RoofCells::state(m) == CorrelationState::None, p.contains(3));
            unmarked += RoofCells::state(m) == CorrelationState::None;
        });
        QCOMPARE(unmarked, 5);
    }

    // Row 8 is customer 2. Its need and ratings are emptied, while the sales point returns to
    // "1.0" rather than to empty.
    void clearRowEmptiesTheRow()
    {
        Session s(5, 6, 0);
        const MatrixLayout m = currentLayout();
        s.grid()->setCellText(8, 0, "need");
        s.grid()->setCellText(8, 7, "9");
        s.grid()->setCellText(8, m.salesPointColumn(), "1.5");
        auto overview = s.openOverview();
        s.run(MenuId::ClearRow, 8, 3 + 6);
        QCOMPARE(s.grid()->cellText(8, 0), QString());
        QCOMPARE(s.grid()->cellText(8, 7), QString());
        QCOMPARE(s.grid()->cellText(8, m.salesPointColumn()), QStringLiteral("1.0"));
        QVERIFY(overview);  // only the column commands close it
    }

    // Typing one rating records a single undo step; an accepted column command must drop it and
    // disable Undo in both the menu and the toolbar.
    void acceptedCommandsEmptyTheHistory()
    {
        Session s(5, 6, 0);
        s.f.typeInto(8, 7, "9");
        QCOMPARE(editHistoryState().history().undoCount(), 1);
        QVERIFY(s.w->menu(MenuId::Undo)->isEnabled());
        s.run(MenuId::InsertColumn, 8, 7);
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        QVERIFY(!s.w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(!s.w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        // The 9 moved one column right with its requirement; nothing can write it back.
        QCOMPARE(s.grid()->cellText(8, 8), QStringLiteral("9"));
        s.w->menu(MenuId::Undo)->trigger();
        QCOMPARE(s.grid()->cellText(8, 8), QStringLiteral("9"));
    }

    // The answer is queued in the fixture's dialogs before the command, so the confirmation
    // returns it without user input.
    void clearCorrelations_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("modifiedBefore");
        QTest::newRow("no") << MessageAnswer::No << false;
        QTest::newRow("yes, unmodified") << MessageAnswer::Yes << false;
        QTest::newRow("yes, modified") << MessageAnswer::Yes << true;
    }
    // Whatever the answer, the warning is shown and the mark line hides. Only Yes clears the
    // marks, closes the overview and adds "*" to a title that did not have it yet.
    void clearCorrelations()
    {
        QFETCH(int, answer);
        QFETCH(bool, modifiedBefore);
        Session s(5, 4, 0);
        s.mark(1, 2, CorrelationState::Positive);
        s.mark(1, 4, CorrelationState::Negative);
        if (modifiedBefore)
            modifiedState().set(true);  // the Save button keeps its state
        const QString title = s.w->windowTitle();
        const bool saveEnabled = s.w->toolbarButton(ToolbarButton::Save)->isEnabled();
        s.w->markLines[3]->show();
        auto overview = s.openOverview();
        s.f.dialogs->messageAnswers.push_back(answer);
        s.w->menu(MenuId::ClearCorrelations)->trigger();

        QCOMPARE(s.f.dialogs->messageTexts(), QStringList{"Do you want to clear all correlations (roof) ?"});
        QCOMPARE(s.f.dialogs->shown.back().title, QStringLiteral("Warning:"));
        QCOMPARE(s.f.dialogs->shown.back().style, MessageStyle::WarningYesNo);
        QVERIFY(s.w->markLines[3]->isHidden());
        const bool yes = answer == MessageAnswer::Yes;
        QCOMPARE(s.marks().isEmpty(), yes);
        QCOMPARE(s.w->windowTitle(), yes && !modifiedBefore ? title + "*" : title);
        QCOMPARE(s.w->toolbarButton(ToolbarButton::Save)->isEnabled(), saveEnabled);
        QCOMPARE(overview.isNull(), yes);
    }

    // A cell whose tip is shown goes with the roof; the release after it must not reach it.
    void shownTipForgottenWhenTheRoofIsRebuilt()
    {
        Session s(5, 4, 0);
        s.name({"A", "B", "C", "D"});
        s.mark(1, 2, CorrelationState::Positive);
        pressRoofCell(RoofCells::cell(1), Qt::RightButton);
        QCOMPARE(roofCellSet().shownCorrelationCell(), 1);
        s.run(MenuId::DeleteColumn, 8, 7);
        QCOMPARE(roofCellSet().shownCorrelationCell(), 0);
        releaseRoofCell(RoofCells::cell(1), Qt::RightButton);
        QCOMPARE(roofCellSet().shownCorrelationCell(), 0);
    }

    // An autosave tick that falls into a running command saves after it.
    void autosaveWaitsForTheCommand()
    {
        Session s(5, 4, 0);
        documentPaths().setCurrent(s.f.dir() + "/auto.zmt");
        s.w->autosaveTimer->start(60000);
        s.w->setBusy(true);
        Autosave::onTick(s.w, features().documentFile, features().status);
        QVERIFY(!QFile::exists(documentPaths().current()));
        s.w->setBusy(false);
        QTRY_VERIFY(QFile::exists(documentPaths().current()));
    }
};

QTEST_MAIN(TestMatrixEditor)
#include "test_matrixeditor.moc"
