/*
 * Checks how the header labels above the matrix grid react to clicks, hovering and double-click
 * renaming. A Session bundles a started MainWindowFixture with its RecordingDialogs and writes the
 * language setting before start. It rebuilds the sheet when its sizes differ from 15, 20, 0, and
 * answers queued with answer() are the replies the input boxes opened by double clicks receive.
 * Tests compare the grid's current cell, the mark lines, balloon tip texts, label captions and
 * colours, and the header and name cells. They also check the title's modified marker, the
 * top-three marks, and whether a registered overview window was closed.
 */
#include "analysis/CorrelationOverview.h"
#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/ModifiedState.h"
#include "form/SheetState.h"
#include "matrix/EditHistory.h"
#include "platform/BalloonTip.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

namespace {
// Holds one test's fixture together with shortcuts into it; dialogs and w are taken from the
// fixture in the constructor.
struct Session {
    MainWindowFixture f;
    RecordingDialogs* dialogs = nullptr;
    MainWindow* w = nullptr;

    // The language is written before start() so it is in place when the window starts. The rebuild
    // runs only for sizes other than 15, 20, 0, so the common case keeps the sheet that start()
    // built.
    explicit Session(const QString& lan = "EN", int nC = 15, int nT = 20, int K = 0)
    {
        dialogs = f.dialogs;
        f.setSetting("Lan", lan);
        w = f.start();
        if (nC != 15 || nT != 20 || K != 0)
            f.rebuild(nC, nT, K);
    }
    Label* label(int n) const { return w->headerLabels[n]; }
    Grid* grid() const { return w->matrixGrid; }
    // The document counts as modified exactly when the title ends with an asterisk.
    bool modified() const { return w->windowTitle().endsWith("*"); }
    bool saveEnabled() const { return w->toolbarButton(ToolbarButton::Save)->isEnabled(); }
    // Queues one reply for a later input box; ok false answers it as cancelled.
    void answer(bool ok, const QString& text = QString()) { dialogs->inputAnswers.push_back({ok, text}); }
    // The window system sends the first click's press and release before the double click.
    void doubleClick(Label* l)
    {
        QTest::mouseClick(l, Qt::LeftButton);
        QTest::mouseDClick(l, Qt::LeftButton);
    }
    // Turns on the top-three marks and colours labels 2 to 21 with 0x0000FF. marksShown tests
    // both, so a rename that clears marks is caught through either one.
    void setMarks()
    {
        w->menu(MenuId::MarkTopThree)->setChecked(true);
        for (int n = 2; n <= 21; ++n)
            label(n)->setTextColor(0x0000FF);
    }
    // A stand-in for the correlation overview window; the pointer clears when it is destroyed.
    QPointer<QWidget> openOverview()
    {
        // Tests that expect this window to survive delete it themselves at the end.
        auto* overview = new QWidget;
        CorrelationOverview::registerOpenWindow(overview);
        return overview;
    }
    bool marksShown() const
    {
        // Needs both the checked menu item and label 5's colour, so losing either counts as marks
        // gone.
        return w->menu(MenuId::MarkTopThree)->isChecked() && label(5)->textColor() == Colorref(0x0000FF);
    }
};

// A move event straight to the control: the test cursor does not move between windows.
void hover(QWidget* w)
{
    // Position (2,2) lies inside the control, and the global position is mapped from it so both
    // coordinates describe the same point.
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

bool shown(ShapeBox* b)
{
    // Uses the hidden flag rather than isVisible, so the result depends only on the line itself
    // and not on whether its parents are showing.
    return !b->isHidden();
}
}  // namespace

class TestHeaderLabels : public QObject {
    Q_OBJECT
private slots:
    // Each row maps a label n on a sheet with the given nT and K to the column its click selects.
    // Technical labels sit at n + 5 (2 to 7, 4 to 9, 21 to 26). Competitor A follows the technical
    // columns at 7 + nT, which gives 10 for nT 3 and 17 for nT 10.
    void labelClickSelectsItsColumn_data()
    {
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("markColumn");
        QTest::newRow("K1 nT10 customer target") << 10 << 1 << 25 << 19 << true;
        QTest::newRow("K1 nT10 competitor A") << 10 << 1 << 22 << 17 << true;
        QTest::newRow("K1 nT10 own company") << 10 << 1 << 23 << 18 << true;
        QTest::newRow("K1 nT10 importance") << 10 << 1 << 1 << 6 << true;
        QTest::newRow("K1 nT10 relative weight") << 10 << 1 << 29 << 23 << true;
        QTest::newRow("K0 nT20 first technical") << 20 << 0 << 2 << 7 << true;
        QTest::newRow("K0 nT20 last technical") << 20 << 0 << 21 << 26 << true;
        QTest::newRow("K0 nT20 own company") << 20 << 0 << 24 << 29 << true;
        QTest::newRow("K0 nT20 customer target") << 20 << 0 << 25 << 30 << true;
        QTest::newRow("K0 nT3 technical") << 3 << 0 << 4 << 9 << true;
        QTest::newRow("K0 nT3 competitor A") << 3 << 0 << 22 << 10 << true;
        QTest::newRow("K0 nT12 relative weight") << 12 << 0 << 29 << 26 << true;
        QTest::newRow("no column marking, K0") << 20 << 0 << 5 << 10 << false;
        QTest::newRow("no column marking, K1") << 10 << 1 << 26 << 20 << false;
    }
    // The click must make (1, column) current, hide the row lines, show the column lines only when
    // MarkColumn is checked, and leave the document unmodified.
    void labelClickSelectsItsColumn()
    {
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, n);
        QFETCH(int, column);
        QFETCH(bool, markColumn);
        Session s("EN", 15, nT, K);
        s.w->menu(MenuId::MarkColumn)->setChecked(markColumn);
        // A 9 is written and made current first, so the check below can see the old cell's text
        // captured as bytesBeforeEdit.
        s.grid()->setCellText(8, 7, "9");
        s.f.clickCell(8, 7);
        // All eight lines are forced visible first, so any hidden line afterwards comes from the
        // label click.
        for (int i = 1; i <= 8; ++i)
            s.w->markLines[i]->show();

        QTest::mouseClick(s.label(n), Qt::LeftButton);

        QCOMPARE(s.grid()->currentRow(), 1);
        QCOMPARE(s.grid()->currentColumn(), column);
        // The cell that was current before the click is the edit history's before-content.
        QCOMPARE(editHistoryState().history().bytesBeforeEdit, QByteArray("9"));
        auto& L = s.w->markLines;
        for (int i : {1, 2, 5, 6})
            QVERIFY(!shown(L[i]));
        for (int i : {3, 4, 7, 8})
            QCOMPARE(shown(L[i]), markColumn);
        if (markColumn) {
            const int gridLeft = s.grid()->x(), gridTop = s.grid()->y();
            const int height = s.grid()->rowCount() * s.grid()->rowHeight(0);
            QCOMPARE(L[3]->geometry(), QRect(gridLeft + column * sheetState().columnUnit() - 1, gridTop + 1, 1, height));
            QCOMPARE(L[4]->geometry(), QRect(gridLeft + (column + 1) * sheetState().columnUnit() - 1, gridTop + 1, 1, height));
            QCOMPARE(L[7]->pos(), QPoint(L[3]->x() + 1, gridTop + 1));
            QCOMPARE(L[8]->pos(), QPoint(L[3]->x() + 1, gridTop + height));
        }
        QVERIFY(!s.modified());
    }

    // Rows give the language, label, caption written before hovering, and expected tip. Empty
    // labels get a language-dependent prompt, label 1 keeps an earlier tip when empty and label 27
    // clears it, and labels 30 and 31 show a fixed evaluation tip.
    void hoverTips_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("caption");  // not written for labels 30 and 31
        QTest::addColumn<QString>("tip");
        const QString before = "earlier tip";
        QTest::newRow("empty technical EN") << "EN" << 2 << "" << "double click and type...";
        QTest::newRow("empty technical CN") << "CN" << 21 << "" << QStringLiteral("双击输入...");
        QTest::newRow("named technical") << "EN" << 7 << "Weight" << "Weight";
        QTest::newRow("empty competitor EN") << "EN" << 22 << "" << "double click and type...";
        QTest::newRow("named own company CN") << "CN" << 24 << QStringLiteral("本公司") << QStringLiteral("本公司");
        QTest::newRow("empty importance keeps the tip") << "EN" << 1 << "" << before;
        QTest::newRow("named importance") << "EN" << 1 << "Importance" << "Importance";
        QTest::newRow("empty sales point clears the tip") << "EN" << 27 << "" << "";
        QTest::newRow("named sales point") << "CN" << 27 << QStringLiteral("销售点") << QStringLiteral("销售点");
        QTest::newRow("evaluation caption 30 EN") << "EN" << 30 << "" << "Technical evaluation";
        QTest::newRow("evaluation caption 31 EN") << "EN" << 31 << "" << "Technical evaluation";
        QTest::newRow("evaluation caption 31 CN") << "CN" << 31 << "" << QStringLiteral("技术评估");
    }
    void hoverTips()
    {
        QFETCH(QString, lan);
        QFETCH(int, n);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        Session s(lan);
        Label* l = s.label(n);
        if (n < 30)
            l->setCaption(caption);
        // A known earlier tip is set first so that cases which leave the tip alone can be told
        // apart from cases that rewrite it.
        BalloonTip::of(l)->setText("earlier tip");
        hover(l);
        QCOMPARE(BalloonTip::of(l)->wholeText(), tip);
    }

    void cornerCaptionTip_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("tip");
        QTest::newRow("EN") << "EN" << "double click to modify...";
        QTest::newRow("CN") << "CN" << QStringLiteral("双击可修改...");
    }
    void cornerCaptionTip()
    {
        QFETCH(QString, lan);
        QFETCH(QString, tip);
        Session s(lan);
        // Both corner captions, once emptied, must show the same language-dependent modify prompt
        // on hover.
        for (Label* c : {s.w->technicalCornerCaption, s.w->customerCornerCaption}) {
            c->setCaption("");
            hover(c);
            QCOMPARE(BalloonTip::of(c)->wholeText(), tip);
        }
    }

    // A right click opens the Edit pop-up and, like a left click, makes (1, column) current; label
    // 23 lands on column 20 at nT 12 whether K is 0 or 1.
    void rightClickOpensTheEditMenuOnTheLabelsColumn_data()
    {
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("column");
        QTest::newRow("competitor B, nT 12") << 12 << 0 << 23 << 20;
        QTest::newRow("own company, K1 nT 12") << 12 << 1 << 23 << 20;
        QTest::newRow("technical, nT 3") << 3 << 0 << 4 << 9;
    }
    void rightClickOpensTheEditMenuOnTheLabelsColumn()
    {
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(int, n);
        QFETCH(int, column);
        Session s("EN", 15, nT, K);
        s.grid()->setCurrentCell(8, 7);
        QTest::mouseClick(s.label(n), Qt::RightButton);
        QMenu* edit = s.w->popup(MenuId::Edit);
        QVERIFY(edit->isVisible());
        // The pop-up is closed before the current cell is checked.
        edit->hide();
        QCOMPARE(s.grid()->currentRow(), 1);
        QCOMPARE(s.grid()->currentColumn(), column);
    }

    // Puts one technical label through three renames in the same window: an accepted new name, an
    // accepted return to the old name, and a cancel.
    void renamingATechnicalRequirement()
    {
        Session s("EN");
        Label* l = s.label(5);
        l->setCaption("Speed");
        s.grid()->setCellText(1, 10, "Speed");
        Colorref backgroundWhileOpen = 0;
        // whileOpen is called while a box is showing, so it records the label's background as it
        // is during input.
        s.dialogs->whileOpen = [&](const QString& kind) {
            if (kind == "input")
                backgroundWhileOpen = l->backColor();
        };
        s.setMarks();
        QPointer<QWidget> overview = s.openOverview();

        // A first rename on an unmodified document.
        s.answer(true, "Top speed");
        s.doubleClick(l);
        // Exactly one box is recorded: an input box owned by the window, offered with the current
        // caption as its initial text. The label is painted in the theme background while the box
        // is open and reset to 0xFFFFFF afterwards.
        QCOMPARE(s.dialogs->shown.size(), 1);
        const auto& box = s.dialogs->shown.last();
        QCOMPARE(box.kind, QString("input"));
        QCOMPARE(box.title, QStringLiteral("请输入（Please input）："));
        QCOMPARE(box.text, QString());
        QCOMPARE(box.owner, static_cast<QWidget*>(s.w));
        QCOMPARE(s.dialogs->initials.last(), QString("Speed"));
        QCOMPARE(backgroundWhileOpen, themeColors().background);
        QCOMPARE(l->backColor(), Colorref(0xFFFFFF));
        // The new name goes into the label and into its header cell (1,10). It marks the document
        // modified, clears the top-three marks and closes the overview, all without an undo
        // record.
        QCOMPARE(l->caption(), QString("Top speed"));
        QCOMPARE(s.grid()->cellText(1, 10), QString("Top speed"));
        QVERIFY(s.modified());
        QVERIFY(s.saveEnabled());
        QVERIFY(!s.marksShown());
        QVERIFY(overview.isNull());
        QVERIFY(!CorrelationOverview::isOpen());
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        // The double click's first press already selected the label's column.
        QCOMPARE(s.grid()->currentColumn(), 10);

        // A second rename closes the overview again but keeps the marks.
        s.setMarks();
        overview = s.openOverview();
        s.answer(true, "Speed");
        s.doubleClick(l);
        QCOMPARE(l->caption(), QString("Speed"));
        QCOMPARE(s.grid()->cellText(1, 10), QString("Speed"));
        QVERIFY(s.marksShown());
        QVERIFY(overview.isNull());
        // The document was already modified, so the title still carries a single asterisk.
        QCOMPARE(s.w->windowTitle().count('*'), 1);

        // A cancelled box changes nothing and still restores the background.
        overview = s.openOverview();
        s.answer(false);
        s.doubleClick(l);
        QCOMPARE(l->caption(), QString("Speed"));
        QCOMPARE(l->backColor(), Colorref(0xFFFFFF));
        // A cancel leaves the overview open, so the test deletes it here.
        QVERIFY(!overview.isNull());
        delete overview.data();
    }

    // Confirming the caption the label already holds still closes the overview, but it leaves the
    // document unmodified and the marks in place.
    void confirmingTheUnchangedNameAddsNoMarker()
    {
        Session s("EN");
        Label* l = s.label(5);
        l->setCaption("Speed");
        s.setMarks();
        QPointer<QWidget> overview = s.openOverview();
        s.answer(true, "Speed");
        s.doubleClick(l);
        QVERIFY(!s.modified());
        QVERIFY(!s.saveEnabled());
        QVERIFY(s.marksShown());
        QVERIFY(overview.isNull());
        QCOMPARE(s.grid()->cellText(1, 10), QString("Speed"));
    }

    // Confirmed text is stored exactly as given, whether empty, containing CR LF, or 3000
    // characters long. For labels 22 and up it also reaches the name cell at row m.nC + 8 + (n -
    // 21), so label 22 writes row 24 and label 24 writes row 26.
    void anyTextIsTakenAsTheName_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty technical") << 3 << "";
        QTest::newRow("line break technical") << 3 << "first\r\nsecond";
        QTest::newRow("long technical") << 21 << QString(3000, QChar(u'長'));
        QTest::newRow("line break company") << 22 << "Acme\r\nLtd";
        QTest::newRow("empty company") << 24 << "";
    }
    void anyTextIsTakenAsTheName()
    {
        QFETCH(int, n);
        QFETCH(QString, name);
        Session s("EN", 15, 20, 0);
        const MatrixLayout m{15, 20, 0};
        const int column = m.headerLabelColumn(n);
        s.label(n)->setCaption("old");
        s.grid()->setCellText(1, column, "old");
        s.answer(true, name);
        s.doubleClick(s.label(n));
        QCOMPARE(s.label(n)->caption(), name);
        QCOMPARE(s.grid()->cellText(1, column), name);
        if (n >= 22)
            QCOMPARE(s.grid()->cellText(m.nC + 8 + (n - 21), 0), name);
        QVERIFY(s.modified());
        // The grid keeps its 28 by 35 size, so unusual names leave the layout unchanged.
        QCOMPARE(s.grid()->rowCount(), 28);
        QCOMPARE(s.grid()->columnCount(), 35);
        // The label still paints.
        QVERIFY(!s.label(n)->grab().isNull());
    }

    // Runs on a sheet of 5, 12, K, where label 22 heads column 19 and owns name row 14, that is 5
    // + 8 + 1. The marks are cleared only when the confirmed name differs from Acme and the
    // document was not modified before.
    void companyEditor_data()
    {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("wasModified");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("headerColumn");  // nT = 12, nC = 5
        QTest::addColumn<int>("nameRow");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("marksCleared");
        QTest::newRow("A cancelled copies the header cell") << 0 << 22 << false << false << "" << 19 << 14 << "Acme"
                                                            << false;
        QTest::newRow("A renamed") << 0 << 22 << false << true << "Rival" << 19 << 14 << "Rival" << true;
        QTest::newRow("A unchanged") << 0 << 22 << false << true << "Acme" << 19 << 14 << "Acme" << false;
        QTest::newRow("B renamed on a modified document") << 0 << 23 << true << true << "Beta" << 20 << 15
                                                          << "Beta" << false;
        QTest::newRow("own company, K0") << 0 << 24 << false << true << "We" << 21 << 16 << "We" << true;
        QTest::newRow("own company, K1") << 1 << 23 << false << true << "We" << 20 << 15 << "We" << true;
        QTest::newRow("emptied") << 0 << 22 << false << true << "" << 19 << 14 << "" << true;
    }
    void companyEditor()
    {
        QFETCH(int, K);
        QFETCH(int, n);
        QFETCH(bool, wasModified);
        QFETCH(bool, confirmed);
        QFETCH(QString, answer);
        QFETCH(int, headerColumn);
        QFETCH(int, nameRow);
        QFETCH(QString, caption);
        QFETCH(bool, marksCleared);
        Session s("EN", 5, 12, K);
        Label* l = s.label(n);
        l->setCaption("Acme");
        s.grid()->setCellText(1, headerColumn, "Acme");
        s.grid()->setCellText(nameRow, 0, "stale name");
        if (wasModified)
            modifiedState().set(true);  // the Save button keeps its state
        s.setMarks();
        QPointer<QWidget> overview = s.openOverview();
        Colorref backgroundWhileOpen = 0;
        s.dialogs->whileOpen = [&](const QString& kind) {
            if (kind == "input")
                backgroundWhileOpen = l->backColor();
        };

        // The queued reply is consumed by the input box that the double click opens.
        s.answer(confirmed, answer);
        s.doubleClick(l);

        // The box starts from the header cell's text. The background is themed while the box is
        // open and restored afterwards, for cancels too.
        QCOMPARE(s.dialogs->initials.last(), QString("Acme"));
        QCOMPARE(backgroundWhileOpen, themeColors().background);
        QCOMPARE(l->backColor(), Colorref(0xFFFFFF));
        QCOMPARE(l->caption(), caption);
        QCOMPARE(s.grid()->cellText(1, headerColumn), caption);
        // The name cell always ends equal to the caption, so the stale name is replaced even when
        // the box is cancelled.
        QCOMPARE(s.grid()->cellText(nameRow, 0), caption);
        // The document is modified when it already was or when the caption changed, and the title
        // holds at most one asterisk.
        QCOMPARE(s.modified(), wasModified || caption != "Acme");
        QCOMPARE(s.w->windowTitle().count('*'), s.modified() ? 1 : 0);
        QCOMPARE(s.marksShown(), !marksCleared);
        // Company renames leave the overview window open, so each case deletes it at the end.
        QVERIFY(!overview.isNull());
        delete overview.data();
    }

    // A corner caption splits the answer at single spaces into at most two lines joined by CR LF.
    // One two three keeps two words, a double or trailing space leaves an empty second line, and a
    // full-width space is not a separator. Retyping the current caption is no change but still
    // enables Save; only a cancel leaves Save disabled.
    void cornerCaptionAnswers_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<bool>("technical");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("saveEnabled");
        const QString en = "Technical\r\nRequirements";
        QTest::newRow("one word") << "EN" << true << true << "Speed" << "Speed" << true << true;
        QTest::newRow("two words") << "EN" << true << true << "Key features" << "Key\r\nfeatures" << true << true;
        QTest::newRow("three words") << "EN" << true << true << "one two three" << "one\r\ntwo" << true << true;
        QTest::newRow("two blanks") << "EN" << true << true << "one  two" << "one\r\n" << true << true;
        QTest::newRow("trailing blank") << "EN" << true << true << "one " << "one\r\n" << true << true;
        QTest::newRow("single blank") << "EN" << true << true << " " << "\r\n" << true << true;
        QTest::newRow("empty") << "EN" << true << true << "" << "" << true << true;
        QTest::newRow("full-width blank is text") << "EN" << true << true << QStringLiteral("技术　需求")
                                                  << QStringLiteral("技术　需求") << true << true;
        QTest::newRow("unchanged two lines") << "EN" << true << true << "Technical Requirements" << en << false
                                             << true;
        QTest::newRow("cancelled") << "EN" << true << false << "" << en << false << false;
        QTest::newRow("customer, two words CN") << "CN" << false << true << QStringLiteral("用户 需求")
                                                << QStringLiteral("用户\r\n需求") << true << true;
        QTest::newRow("customer, unchanged CN") << "CN" << false << true << QStringLiteral("客户 需求")
                                                << QStringLiteral("客户\r\n需求") << false << true;
    }
    void cornerCaptionAnswers()
    {
        QFETCH(QString, lan);
        QFETCH(bool, technical);
        QFETCH(bool, confirmed);
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        QFETCH(bool, modified);
        QFETCH(bool, saveEnabled);
        Session s(lan);
        s.setMarks();
        Label* c = technical ? s.w->technicalCornerCaption : s.w->customerCornerCaption;
        // The expected initial text is the caption with CR LF replaced by a space.
        const QString initial = c->caption().replace("\r\n", " ");
        // Starts true so the check fails if whileOpen is never called for an input box.
        bool hiddenWhileOpen = true;
        s.dialogs->whileOpen = [&](const QString& kind) {
            if (kind == "input")
                hiddenWhileOpen = c->isHidden();
        };

        s.answer(confirmed, answer);
        s.doubleClick(c);

        const auto& box = s.dialogs->shown.last();
        const bool english = lan == "EN";
        // The box title and the tip text both follow the language setting.
        QCOMPARE(box.title, english ? QString("Please input:") : QStringLiteral("请输入："));
        QCOMPARE(box.text, english ? QString("Tips: one single space for newline, two lines maximum")
                                   : QStringLiteral("提示：单个空格强制换行，最多支持两行"));
        QCOMPARE(box.owner, static_cast<QWidget*>(s.w));
        QCOMPARE(s.dialogs->initials.last(), initial);
        QVERIFY(!hiddenWhileOpen);
        QCOMPARE(c->caption(), caption);
        QVERIFY(!c->isHidden());
        QCOMPARE(s.modified(), modified);
        QCOMPARE(s.saveEnabled(), saveEnabled);
        // The corner captions leave the analysis marks alone.
        QVERIFY(s.marksShown());
    }
};

QTEST_MAIN(TestHeaderLabels)
#include "test_headerlabels.moc"
