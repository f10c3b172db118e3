/*
 * Drives a main window started by MainWindowFixture through its View menu items and toolbar, then
 * checks what each action leaves behind: menu check marks, which widgets are hidden, the
 * description box's geometry and text, autosave state and toolbar button states. Each test slot
 * builds its own fixture, so no state carries from one test to the next. The chart and description
 * items share one display area: turning either on turns the other off, and both may be off. The
 * mark-line items hide the marks at once, and they only show again after the next cell click.
 */
#include "app/MainWindow.h"
#include "core/UiTexts.h"
#include "form/DocumentState.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// C = Display chart, D = Display description, each followed by the states it leaves:
// chart item, description item, charts shown, box shown.
struct Step {
    // Selects which menu item the step triggers: 'C' triggers ShowCharts and any other letter
    // triggers ShowDescription.
    char command;
    // The states expected right after that trigger, checked against both menu items and all three
    // widgets.
    bool chartItem, descriptionItem, charts, box;
};

// Puts the cursor at the end so the keystrokes are added after whatever text the box already
// holds; the caller only checks the end of the text.
void typeInBox(MainWindow* w, const QString& text)
{
    w->descriptionBox->setFocus();
    w->descriptionBox->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->descriptionBox, text);
}
}  // namespace

class TestViewOptions : public QObject {
    Q_OBJECT
private slots:
    void chartsAndDescriptionShareTheirArea()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The first step turns the charts off, so the window starts with the charts shown and the
        // box hidden. A step that turns one item on also unchecks the other.
        const Step steps[] = {
            {'C', false, false, false, false},  // charts off, box stays hidden
            {'C', true, false, true, false},
            {'D', false, true, false, true},
            {'C', true, false, true, false},    // the chart item takes the box away
            {'D', false, true, false, true},
            {'D', false, false, false, false},  // both off: nothing shows
            {'D', false, true, false, true},
            {'D', false, false, false, false},
            {'C', true, false, true, false},
        };
        int i = 0;
        for (const Step& s : steps) {
            w->menu(s.command == 'C' ? MenuId::ShowCharts : MenuId::ShowDescription)->trigger();
            // The step index is the failure message, so a failed QVERIFY2 names the step that
            // broke.
            const QByteArray at = QByteArray::number(i++);
            QVERIFY2(w->menu(MenuId::ShowCharts)->isChecked() == s.chartItem, at);
            QVERIFY2(w->menu(MenuId::ShowDescription)->isChecked() == s.descriptionItem, at);
            // isHidden reads the widget's own hidden flag, so the check does not depend on whether
            // the parent window is on screen.
            QVERIFY2(!w->customerChart->isHidden() == s.charts, at);
            QVERIFY2(!w->technicalChart->isHidden() == s.charts, at);
            QVERIFY2(!w->descriptionBox->isHidden() == s.box, at);
        }
        // The box lies over the two charts.
        w->menu(MenuId::ShowDescription)->trigger();
        // The box is inset 2 pixels at the top left of the customer chart and spans the heights of
        // both charts less 3. For example, a chart at (10,20) of size 300x200 with a technical
        // chart 150 tall gives the box (12,22,297,347).
        const QRect c = w->customerChart->geometry();
        QCOMPARE(w->descriptionBox->geometry(),
                 QRect(c.x() + 2, c.y() + 2, c.width() - 3, c.height() + w->technicalChart->height() - 3));
    }

    void descriptionComesFromTheFileOrTheTemplateUnlessTyped()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QAction* item = w->menu(MenuId::ShowDescription);
        // An untouched box with no current document shows the template text in the font checked
        // below.
        item->trigger();
        QCOMPARE(w->descriptionBox->toPlainText(), QStringLiteral("项目名称：\n\n项目描述：\n\n\n作者：\n\n日期：\n\n说明："));
        QCOMPARE(w->descriptionBox->font().family(), QStringLiteral("宋体"));
        // Typed text survives hiding and showing the box.
        typeInBox(w, "abc");
        // Hides the box and shows it again. The typed text must still be there afterwards.
        item->trigger();
        item->trigger();
        QVERIFY(w->descriptionBox->toPlainText().endsWith("abc"));

        // A document with a stored description: an untouched box shows the stored text.
        const QString path = f.dir() + "/d.zmt";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes a [Title] entry with two lines joined by the #hhf marker.
        file.write("[Title]\r\nContent=line 1#hhfline 2\r\n");
        file.close();
        // Makes the new file the current document, so the next showing of an untouched box reads
        // its description.
        documentPaths().setCurrent(path);
        w->descriptionBox->setPlainText(QString());  // the program filled the box: untouched
        item->trigger();
        item->trigger();
        // The stored #hhf marker comes back as a single newline in the box.
        QCOMPARE(w->descriptionBox->toPlainText(), QStringLiteral("line 1\nline 2"));
    }

    void displayToolbarHidesTheStripAndStopsAutosave()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The toolbar starts shown, so the first round hides it and the second round shows it
        // again.
        for (bool on : {false, true}) {
            // Setting an interval starts the autosave timer. Re-arming it in each round proves
            // that both hiding and showing the toolbar stop it.
            w->autosaveIntervalBox->setText("5");
            QVERIFY(w->autosaveTimer->isActive());
            w->menu(MenuId::ShowToolbar)->trigger();
            QCOMPARE(w->menu(MenuId::ShowToolbar)->isChecked(), on);
            // The toolbar, both strip lines, the autosave caption and the interval box are hidden
            // and shown together.
            for (QWidget* c : {static_cast<QWidget*>(w->toolbar), static_cast<QWidget*>(w->toolbarStripLines[0]),
                               static_cast<QWidget*>(w->toolbarStripLines[1]),
                               static_cast<QWidget*>(w->autosaveCaption),
                               static_cast<QWidget*>(w->autosaveIntervalBox)})
                QCOMPARE(!c->isHidden(), on);
            QVERIFY(w->autosaveIntervalBox->text().isEmpty());
            QVERIFY(!w->autosaveTimer->isActive());
        }
    }

    void markLineItems()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // A cell click shows all eight mark lines, indices 1 to 8.
        f.clickCell(8, 9);
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!w->markLines[i]->isHidden());
        w->menu(MenuId::MarkRow)->trigger();
        QVERIFY(!w->menu(MenuId::MarkRow)->isChecked());
        for (int i : {1, 2, 5, 6})
            QVERIFY(w->markLines[i]->isHidden());
        for (int i : {3, 4, 7, 8})
            QVERIFY(!w->markLines[i]->isHidden());
        w->menu(MenuId::MarkColumn)->trigger();
        for (int i : {3, 4, 7, 8})
            QVERIFY(w->markLines[i]->isHidden());
        // Switching back on shows nothing until the next click.
        w->menu(MenuId::MarkRow)->trigger();
        w->menu(MenuId::MarkColumn)->trigger();
        QVERIFY(w->menu(MenuId::MarkRow)->isChecked() && w->menu(MenuId::MarkColumn)->isChecked());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(w->markLines[i]->isHidden());
        // After the next click, lines of both the row mark (1) and the column mark (3) show again.
        f.clickCell(9, 10);
        QVERIFY(!w->markLines[1]->isHidden() && !w->markLines[3]->isHidden());
    }

    void toolbarTipsAndUndoState()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The expected tooltips follow ToolbarButton order, so zh needs kToolbarButtonCount
        // entries. The window starts in Chinese.
        const char* zh[] = {"新建", "打开", "保存", "重复", "撤销"};
        for (int i = 0; i < kToolbarButtonCount; ++i)
            QCOMPARE(w->toolbarButton(ToolbarButton(i))->toolTip(), QString::fromUtf8(zh[i]));
        w->menu(MenuId::LanguageEnglish)->trigger();
        QCOMPARE(w->toolbarButton(ToolbarButton::Redo)->toolTip(), QStringLiteral("Redo"));
        // One edit, then Undo on the toolbar: Undo disabled, Redo enabled.
        f.typeInto(7, 0, "need");
        QVERIFY(w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Undo), Qt::LeftButton);
        QCOMPARE(f.cell(7, 0), QString());
        QVERIFY(!w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        QVERIFY(w->toolbarButton(ToolbarButton::Redo)->isEnabled());
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Redo), Qt::LeftButton);
        QCOMPARE(f.cell(7, 0), QStringLiteral("need"));
        QVERIFY(w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        QVERIFY(!w->toolbarButton(ToolbarButton::Redo)->isEnabled());
        // Save is enabled by the edit and disabled by a save.
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());
        // Queues the file name that the fixture's dialogs return when Save asks for one.
        f.dialogs->fileAnswers.push_back(f.dir() + "/saved.zmt");
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Save), Qt::LeftButton);
        QVERIFY(QFile::exists(f.dir() + "/saved.zmt"));
        // After a successful save, Save stays disabled until the next edit.
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
    }
};

// QTEST_MAIN builds the application object and runs every private slot in turn.
QTEST_MAIN(TestViewOptions)
#include "test_viewoptions.moc"
