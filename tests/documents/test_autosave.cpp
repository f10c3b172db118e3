/*
 * Tests the main window's autosave interval box and its timer, with a fixture that records dialogs
 * instead of showing them. The interval tests first set a valid value so the timer runs, then
 * check how each new text changes the timer and which error message is recorded. The focus tests
 * send made-up focus events with each reason. The tick tests fire the timer's timeout directly.
 * They then check the written file, window title, save button, status panes and dialogs, including
 * naming an untitled document and reporting a failing write only once.
 */
#include "app/MainWindow.h"
#include "documents/Autosave.h"
#include "form/DocumentState.h"
#include "form/Status.h"
#include "platform/Label.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// One tick of the timer, as it arrives from the event loop.
void tick(MainWindow* w)
{
    // Invoking the signal by name emits timeout at once, so the autosave handler has finished when
    // tick returns; a false result records a failure and returns from tick.
    QVERIFY(QMetaObject::invokeMethod(w->autosaveTimer, "timeout"));
}
}  // namespace

class TestAutosave : public QObject {
    Q_OBJECT
private slots:
    void intervalTexts_data()
    {
        QTest::addColumn<QString>("text");
        // The period is in milliseconds, the minutes times 60000: "5" gives 300000 and "15" gives
        // 900000.
        QTest::addColumn<int>("period");  // 0: autosave off
        QTest::addColumn<bool>("message");
        QTest::newRow("5") << "5" << 300000 << false;
        QTest::newRow("15") << "15" << 900000 << false;
        // A trailing full stop is still read as one minute, 60000 ms.
        QTest::newRow("1 and a full stop") << "1." << 60000 << false;
        // Values outside 1 to 15, non-digits and negatives switch autosave off and record one
        // error message.
        QTest::newRow("0") << "0" << 0 << true;
        QTest::newRow("16") << "16" << 0 << true;
        QTest::newRow("a letter") << "a" << 0 << true;
        QTest::newRow("-1") << "-1" << 0 << true;
        // Rows whose text takes three bytes or more are rejected, even "100" and "1.5", which read
        // as numbers.
        QTest::newRow("100 is three bytes") << "100" << 0 << true;
        QTest::newRow("1.5 is three bytes") << "1.5" << 0 << true;
        QTest::newRow("one Chinese character is two bytes") << "五" << 0 << true;
        // "1-15" and an empty box switch autosave off without any message.
        QTest::newRow("1-15") << "1-15" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void intervalTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, period);
        QFETCH(bool, message);
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Starting from "3" leaves the timer running, so a row that switches it off is seen as a
        // change.
        w->autosaveIntervalBox->setText("3");
        QVERIFY(w->autosaveTimer->isActive());
        w->autosaveIntervalBox->setText(text);
        QCOMPARE(w->autosaveTimer->isActive(), period != 0);
        if (period)
            QCOMPARE(w->autosaveTimer->interval(), period);
        // Exactly one message is expected when the row asks for it, otherwise none at all.
        QCOMPARE(f.dialogs->messageTexts(),
                 message ? QStringList{QStringLiteral("请输入一个数字：‘[1-15]’")} : QStringList{});
        if (message) {
            // shown[0] exists only when a message was recorded, hence the guard.
            QCOMPARE(f.dialogs->shown[0].style, MessageStyle::Error);
            QCOMPARE(f.dialogs->shown[0].title, QStringLiteral("信息："));
        }
    }

    void intervalBoxControls()
    {
        MainWindowFixture f;
        // The English language setting is what makes the tooltips checked below English.
        f.setSetting("Lan", "EN");
        MainWindow* w = f.start();
        QLineEdit* box = w->autosaveIntervalBox;
        const auto arrows = box->findChildren<QToolButton*>();
        QCOMPARE(arrows.size(), 2);
        // The order of the two arrow buttons from findChildren is not assumed; the up arrow is
        // picked by its arrow type.
        QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
        QToolButton* down = up == arrows[0] ? arrows[1] : arrows[0];
        // From the start value, one up click gives "1" and a 60000 ms interval.
        up->click();
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(w->autosaveTimer->interval(), 60000);
        // At 1 the down arrow does not go lower, and at 15 the up arrow does not go higher.
        down->click();
        QCOMPARE(box->text(), QStringLiteral("1"));
        box->setText("15");
        up->click();
        QCOMPARE(box->text(), QStringLiteral("15"));

        // The window coming back to the front keeps the interval; clicking
        // into the box empties it and switches autosave off.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &back);
        QCOMPARE(box->text(), QStringLiteral("15"));
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &focus);
        QVERIFY(box->text().isEmpty());
        QVERIFY(!w->autosaveTimer->isActive());

        // The box and its caption both show the same range tooltip when the mouse moves over them.
        for (QWidget* over : {static_cast<QWidget*>(box), static_cast<QWidget*>(w->autosaveCaption)}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(over, &move);
            QCOMPARE(over->toolTip(), QStringLiteral("Please input an integer: 1-15"));
        }
        // None of the clicks, focus events or mouse moves records a dialog.
        QVERIFY(f.dialogs->shown.isEmpty());
    }

    // Going into the box by the user's own doing empties it and switches
    // autosave off; the window or a popup giving the focus back does not.
    void intervalBoxFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("window back in front") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
    }
    void intervalBoxFocus()
    {
        QFETCH(int, reason);
        QFETCH(bool, emptied);
        MainWindowFixture f;
        MainWindow* w = f.start();
        QLineEdit* box = w->autosaveIntervalBox;
        box->setText("7");
        // The data column holds the reason as an int; it is cast back to Qt::FocusReason here.
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QApplication::sendEvent(box, &in);
        QCOMPARE(box->text(), emptied ? QString() : QStringLiteral("7"));
        // The timer keeps running for 7 minutes exactly when the text was kept.
        QCOMPARE(w->autosaveTimer->isActive(), !emptied);
        QVERIFY(f.dialogs->shown.isEmpty());
    }

    void tickOfATitledDocumentWritesEveryPeriod()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        // A current path makes the document titled, so a tick writes straight to it with no
        // dialog.
        documentPaths().setCurrent(path);
        DocumentState::markModified();
        // Setting the timing pane first lets the check on pane 1 prove the autosave leaves it
        // untouched.
        features().status.set(StatusPart::Timing, "timing");
        tick(w);
        QVERIFY(QFile::exists(path));
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- ") + path);
        // After the write the document counts as unmodified, so the save button is disabled.
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QCOMPARE(w->statusBar->text(2), QStringLiteral("最近保存（自动）：09:07:45"));
        // The mirror label repeats status pane 2 exactly.
        QCOMPARE(w->statusMirrorLabels[2]->caption(), w->statusBar->text(2));
        QCOMPARE(w->statusBar->text(1), QStringLiteral("timing"));

        // Unchanged, the next tick writes all the same; a running command is not interrupted.
        QVERIFY(QFile::remove(path));
        tick(w);
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::remove(path));
        // While the window is busy a tick writes nothing; the busy flag is cleared before the
        // check.
        w->setBusy(true);
        tick(w);
        w->setBusy(false);
        QVERIFY(!QFile::exists(path));
        QVERIFY(f.dialogs->shown.isEmpty());
    }

    void tickOfAnUntitledDocumentAsksForAName()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString folder = f.dir() + "/docs";
        QVERIFY(QDir().mkdir(folder));
        // The Dir setting points at the new folder; the check below shows the working directory is
        // not moved there.
        f.setSetting("Dir", folder);
        DocumentState::markModified();
        // With no answer queued, each tick opens a save dialog that gives no name, so the document
        // stays untitled and modified.
        tick(w);
        tick(w);
        QCOMPARE(f.dialogs->shown.size(), 2);
        QCOMPARE(f.dialogs->shown[1].kind, QStringLiteral("save"));
        QVERIFY(documentPaths().current().isEmpty());
        QVERIFY(DocumentState::isModified());
        QVERIFY(QDir::currentPath() != folder);  // the document folder is not used here

        const QString path = f.dir() + "/named.zmt";
        // fileAnswers supplies the path returned by the next file dialog.
        f.dialogs->fileAnswers.push_back(path);
        tick(w);
        QVERIFY(QFile::exists(path));
        QCOMPARE(documentPaths().current(), path);
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- ") + path);
        // The save dialogs are not among the message texts; the success note is the only one.
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("保存成功！")});
        QCOMPARE(w->statusBar->text(2), QStringLiteral("最近保存（自动）：09:07:45"));
    }

    void failingAutosaveIsReportedOnce()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // A folder named like a document cannot be written as a file, so every tick fails.
        const QString folder = f.dir() + "/folder.zmt";
        QVERIFY(QDir().mkdir(folder));
        documentPaths().setCurrent(folder);
        DocumentState::markModified();
        for (int i = 0; i < 3; ++i)
            tick(w);
        // Three failing ticks record just one failure message.
        QCOMPARE(f.dialogs->messageTexts().size(), 1);
        QVERIFY(f.dialogs->messageTexts()[0].startsWith(QStringLiteral("保存失败")));
        QVERIFY(DocumentState::isModified());
        // A failed write leaves status pane 2 empty and the document still modified.
        QVERIFY(w->statusBar->text(2).isEmpty());

        // Once a write works again, the next failure is reported again.
        documentPaths().setCurrent(f.dir() + "/good.zmt");
        // A working write clears the modified flag and arms the failure report again.
        tick(w);
        QVERIFY(!DocumentState::isModified());
        documentPaths().setCurrent(folder);
        tick(w);
        QCOMPARE(f.dialogs->messageTexts().size(), 2);
    }
};

QTEST_MAIN(TestAutosave)
#include "test_autosave.moc"
