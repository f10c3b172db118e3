/*
 * Tests the file commands (Save, Save as, Open and Exit, together with the save question that
 * guards them). They drive the main window through scripted dialogs that record each dialog shown
 * and answer from queued replies. Helpers build a titled document that is saved and then edited,
 * or grow a saved file to an exact byte size through its memo entry. Each test checks what a
 * command leaves behind: the file on disk, the current and loaded paths, the caption, the Save
 * button, the status texts, and the dialogs in order. Failures covered include a folder or FIFO at
 * the target, a full disk and the document size bound.
 */
#include "app/MainWindow.h"
#include "core/DocumentCodec.h"
#include "core/Ini.h"
#include "documents/Autosave.h"
#include "documents/FileCommands.h"
#include "form/DocumentState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/EditHistory.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/StatusBar.h"
#include "platform/System.h"
#include "support/FullFileSystem.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <sys/stat.h>

namespace {

// ZMT_TEST_DATA is supplied by the build and names the folder holding the sample document.
const QString kSample = QStringLiteral(ZMT_TEST_DATA "/sample-gb18030.zmt");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An unreadable or missing file gives an empty array rather than failing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList kinds(const ScriptedDialogs* d)
{
    // Lists the kind of each dialog in the order shown, for example {"save", "message"} for Save
    // as followed by its notice.
    QStringList k;
    for (const auto& s : d->shown)
        k << s.kind;
    return k;
}

// Records the end of the program instead of ending the test.
struct ExitRecorder {
    bool ended = false;
    // The handler replaces ending the program for the lifetime of this object; the destructor
    // installs an empty handler again.
    ExitRecorder() { setExitProgramHandler([this] { ended = true; }); }
    ~ExitRecorder() { setExitProgramHandler({}); }
};

// A titled document saved at path, then edited.
void modifiedTitledDocument(MainWindow* w, const QString& path)
{
    documentPaths().setCurrent(path);
    // Saving through the command first makes the file exist under the current path. The edit and
    // mark after it leave the grid newer than the file. A failing QVERIFY here returns only from
    // this helper.
    QVERIFY(features().fileCommands.onSaveCommand());
    w->matrixGrid->setCellText(7, 0, "edited");
    DocumentState::markModified();
}

// The document file at path, which has no memo yet, grown by one to bytes.
void growTo(const QString& path, qint64 bytes)
{
    // "[Memo]", "Content=" and their line ends.
    const qint64 room = bytes - QFileInfo(path).size() - 18;
    QVERIFY(ini::writeValue(path, "Memo", "Content", QString(room, u'x')));
    // An exact size check catches a wrong overhead figure before the size-bound tests rely on it.
    QCOMPARE(QFileInfo(path).size(), bytes);
}

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void successfulSaves_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("timing");
        QTest::addColumn<QString>("lastSave");
        QTest::addColumn<QString>("notice");
        // Each row gives whether to use Save as, whether English is on, and the expected timing
        // text, last-save text and success notice.
        QTest::newRow("Save") << false << false << "耗时（保存文件）：0秒" << "最近保存（手动）：09:07:45"
                              << "保存成功！";
        QTest::newRow("Save as") << true << false << "耗时（另存为）：0秒" << "最近保存（手动）：09:07:45"
                                 << "保存成功！";
        QTest::newRow("Save as, English") << true << true << "Time Consumption (Save as): 0 Sec."
                                          << "Last time (Manual): 09:07:45" << "Saved successfully!";
    }
    void successfulSaves()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, english);
        QFETCH(QString, timing);
        QFETCH(QString, lastSave);
        QFETCH(QString, notice);
        MainWindowFixture f;
        // The language is read from the Lan setting, so it must be set before start.
        f.setSetting("Lan", english ? "EN" : "CN");
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        // Save as takes its path from the queued file answer, while Save uses the current path.
        if (saveAs)
            f.dialogs->fileAnswers.push_back(path);
        else
            documentPaths().setCurrent(path);
        DocumentState::markModified();
        w->menu(saveAs ? MenuId::SaveAs : MenuId::Save)->trigger();

        QVERIFY(QFile::exists(path));
        QCOMPARE(documentPaths().current(), path);
        QCOMPARE(w->windowTitle(), (english ? "Matrix Planner (ZMT  v5.7) - " : "矩阵规划（ZMT  v5.7）- ") + path);
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QCOMPARE(w->statusBar->text(1), timing);
        QCOMPARE(w->statusBar->text(2), lastSave);
        QCOMPARE(w->statusMirrorLabels[2]->caption(), lastSave);
        QCOMPARE(f.dialogs->messageTexts(), QStringList{notice});
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Info);
        // Plain Save shows only the notice; Save as shows the file dialog first.
        QCOMPARE(kinds(f.dialogs), saveAs ? (QStringList{"save", "message"}) : QStringList{"message"});
        if (saveAs)
            QCOMPARE(f.dialogs->shown.first().text, QStringLiteral("ZMT文件(*.zmt)|*.zmt"));
    }

    void saveOfAnUntitledDocumentIsSaveAs()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        DocumentState::markModified();
        w->toolbarButton(ToolbarButton::Save)->click();
        // With no file answer queued, the Save as dialog opened by Save is cancelled. The document
        // stays untitled and modified, and its caption keeps the trailing asterisk.
        QCOMPARE(kinds(f.dialogs), QStringList{"save"});
        QVERIFY(documentPaths().current().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt*"));
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());
    }

    void failedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Save as onto a folder") << true << false << "同名的文件夹已存在。";
        QTest::newRow("Save when a folder took the file's name") << false << false << "同名的文件夹已存在。";
        // Reading a FIFO would wait for a writer forever.
        QTest::newRow("Save as onto a FIFO") << true << true << "同名的对象不是普通文件。";
        QTest::newRow("Save when a FIFO took the file's name") << false << true << "同名的对象不是普通文件。";
    }
    void failedSaveLeavesTheOldFile()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, fifo);
        QFETCH(QString, reason);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString old = f.dir() + "/old.zmt";
        const QString target = f.dir() + (fifo ? "/x.zmt" : "/folder.zmt");
        // Puts the obstacle at the target path before any save.
        QVERIFY(fifo ? mkfifo(QFile::encodeName(target).constData(), 0644) == 0 : QDir().mkdir(target));
        modifiedTitledDocument(w, old);
        const QByteArray oldBytes = readAll(old);
        const QString caption = w->windowTitle();
        // Drops the notice from the helper's own save so only this command's dialogs are counted.
        f.dialogs->shown.clear();
        if (saveAs) {
            f.dialogs->fileAnswers.push_back(target);
        } else {
            // For plain Save, the current path is pointed at the obstacle and the document is
            // marked modified so the save is attempted.
            documentPaths().setCurrent(target);
            DocumentState::markModified();
        }
        QVERIFY(!(saveAs ? features().fileCommands.onSaveAsCommand() : features().fileCommands.onSaveCommand()));

        const QStringList messages = f.dialogs->messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("保存失败")));
        QVERIFY(messages[0].contains(target));
        // The message must start with the failure text, name the target, and end with the reason
        // that matches the kind of obstacle.
        QVERIFY2(messages[0].endsWith(reason), qPrintable(messages[0]));
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Error);
        QVERIFY(DocumentState::isModified());
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());
        // The old file is byte for byte unchanged after the failed save.
        QCOMPARE(readAll(old), oldBytes);
        QFileInfo after(target);
        QVERIFY(fifo ? after.isFile() == false && after.exists() : after.isDir());
        // QDir::System makes the FIFO show in the listing. Only the settings file, the old
        // document and the obstacle may remain, so no partial file is left behind.
        QCOMPARE(QDir(f.dir()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"config.ini", "old.zmt"} + (fifo ? QStringList{"x.zmt"} : QStringList())));
        // A failed Save as keeps the previous path, caption and last-save text.
        if (saveAs) {
            QCOMPARE(documentPaths().current(), old);
            QCOMPARE(w->windowTitle(), caption);
            QCOMPARE(w->statusBar->text(2), QStringLiteral("最近保存（手动）：09:07:45"));
        }
    }

    // A save that cannot reach the disk is reported with the system's reason
    // and changes nothing: on a real file system with no room left.
    void saveOnAFullDiskKeepsTheDocument_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Save as over the document") << "save as";
        QTest::newRow("Save") << "save";
        QTest::newRow("autosave") << "autosave";
    }
    void saveOnAFullDiskKeepsTheDocument()
    {
        QFETCH(QString, how);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString disk = f.dir() + "/disk";
        QVERIFY(QDir().mkdir(disk));
        FullFileSystem fs(disk);
        // Skips when the helper cannot provide a full file system here.
        if (!fs.ok())
            QSKIP(qPrintable(fs.skipReason()));
        const QString path = disk + "/doc.zmt";
        modifiedTitledDocument(w, path);
        const QByteArray oldBytes = readAll(path);
        // A document of more than a thousand bytes makes a truncated write visible in the byte
        // comparison.
        QVERIFY(oldBytes.size() > 1000);
        const QString caption = w->windowTitle();
        QVERIFY(caption.endsWith(u'*'));
        const QString lastSave = w->statusBar->text(2);
        QVERIFY(fs.fill());
        f.dialogs->shown.clear();
        // Moving the clock a minute ahead means a save that wrongly succeeded would change the
        // last-save text.
        f.now = f.now.addSecs(60);
        if (how == "save as") {
            f.dialogs->fileAnswers.push_back(path);
            w->menu(MenuId::SaveAs)->trigger();
        } else if (how == "save") {
            w->toolbarButton(ToolbarButton::Save)->click();
        } else {
            // Calls the autosave tick directly instead of waiting for its timer.
            Autosave::onTick(w, features().documentFile, features().status);
        }

        const QStringList messages = f.dialogs->messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("保存失败")), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(path));
        // The message ends with the system's own text for ENOSPC.
        QVERIFY2(messages[0].endsWith(QString::fromLocal8Bit(strerror(ENOSPC))), qPrintable(messages[0]));
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Error);
        QCOMPARE(readAll(path), oldBytes);
        QVERIFY(DocumentState::isModified());
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QCOMPARE(w->statusBar->text(2), lastSave);
        QCOMPARE(documentPaths().current(), path);
        // No temporary file is left beside it.
        QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"doc.zmt", "filler"}));
    }

    // A save whose file would pass the size bound writes nothing, says why
    // and leaves the document unsaved.
    void saveOverTheSizeBoundIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("grow");
        QTest::newRow("Save, one character more") << "save" << 0;
        QTest::newRow("Save as over the document, one character more") << "save as" << 0;
        QTest::newRow("autosave, one character more, three ticks") << "autosave" << 0;
        QTest::newRow("Save over a file already past the bound") << "save" << 1;
    }
    void saveOverTheSizeBoundIsRefused()
    {
        QFETCH(QString, how);
        QFETCH(int, grow);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        documentPaths().setCurrent(path);
        QVERIFY(features().fileCommands.onSaveCommand());
        // With grow 0 the file sits exactly at the bound and the one-character cell edit pushes
        // the next save over it. With grow 1 the file is already past the bound and the grid is
        // left unchanged.
        growTo(path, DocumentCodec::kMaxDocumentBytes + grow);
        if (!grow)
            w->matrixGrid->setCellText(7, 0, "x");
        DocumentState::markModified();
        const QByteArray before = readAll(path);
        const QString caption = w->windowTitle();
        const QString lastSave = w->statusBar->text(2);
        // Clears earlier dialogs so exactly one refusal message must appear.
        f.dialogs->shown.clear();
        if (how == "save as") {
            f.dialogs->fileAnswers.push_back(path);
            w->menu(MenuId::SaveAs)->trigger();
        } else if (how == "save") {
            w->toolbarButton(ToolbarButton::Save)->click();
        } else {
            // As a failing autosave is: once, not at every tick.
            for (int i = 0; i < 3; ++i)
                Autosave::onTick(w, features().documentFile, features().status);
        }

        // The whole refusal text is fixed: a failure line, the path, and the size-bound reason.
        QCOMPARE(f.dialogs->messageTexts(),
                 QStringList{QStringLiteral("保存失败，文件没有写入：\r\n") + path
                             + QStringLiteral("\r\n文档将超过大小上限（8 MB）。")});
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Error);
        QCOMPARE(f.dialogs->shown.last().title, QStringLiteral("信息："));
        QCOMPARE(readAll(path), before);
        // Only the settings file and the document may remain, so nothing was written beside it.
        QCOMPARE(QDir(f.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"config.ini", "doc.zmt"}));
        QVERIFY(DocumentState::isModified());
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QCOMPARE(w->statusBar->text(2), lastSave);
        QCOMPARE(documentPaths().current(), path);
        // The grid keeps its unsaved edit, or stays empty when no edit was made.
        QCOMPARE(w->matrixGrid->cellText(7, 0), grow ? QString() : QStringLiteral("x"));
    }

    // A file past the bound is refused as too large, not as damaged.
    void openAtTheSizeBound_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("over");
        QTest::addColumn<QString>("message");
        // An empty expected message means the open must succeed.
        QTest::newRow("at the bound") << false << 0 << QString();
        QTest::newRow("one byte over") << false << 1 << QStringLiteral("无法打开该文件：它超过了文档的大小上限（8 MB）。\r\n");
        QTest::newRow("one byte over, English")
            << true << 1 << QStringLiteral("The file cannot be opened: it exceeds the size limit of a document (8 MB).\r\n");
    }
    void openAtTheSizeBound()
    {
        QFETCH(bool, english);
        QFETCH(int, over);
        QFETCH(QString, message);
        MainWindowFixture f;
        f.setSetting("Lan", english ? "EN" : "CN");
        MainWindow* w = f.start();
        const QString big = f.dir() + "/big.zmt", mine = f.dir() + "/mine.zmt";
        // big.zmt is saved with the cell "big" and then grown. mine.zmt is saved afterwards with
        // "mine" and becomes the current document.
        w->matrixGrid->setCellText(7, 0, "big");
        documentPaths().setCurrent(big);
        QVERIFY(features().fileCommands.onSaveCommand());
        growTo(big, DocumentCodec::kMaxDocumentBytes + over);
        w->matrixGrid->setCellText(7, 0, "mine");
        documentPaths().setCurrent(mine);
        QVERIFY(features().fileCommands.onSaveCommand());
        f.dialogs->shown.clear();
        f.dialogs->fileAnswers.push_back(big);
        w->menu(MenuId::Open)->trigger();

        // A file exactly at the bound opens: only the open dialog appears and the grid shows
        // big.zmt's content.
        if (message.isEmpty()) {
            QCOMPARE(kinds(f.dialogs), QStringList{"open"});
            QCOMPARE(documentPaths().current(), big);
            QCOMPARE(w->matrixGrid->cellText(7, 0), QStringLiteral("big"));
            return;
        }
        // The refusal text is followed directly by the refused file's path.
        QCOMPARE(f.dialogs->messageTexts(), QStringList{message + big});
        QCOMPARE(f.dialogs->shown.last().title, english ? QStringLiteral("Message:") : QStringLiteral("信息："));
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Error);
        QCOMPARE(documentPaths().current(), mine);
        QCOMPARE(w->matrixGrid->cellText(7, 0), QStringLiteral("mine"));
    }

    void openThroughTheDialog()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/sample.zmt";
        QVERIFY(QFile::copy(kSample, path));
        // Puts in place state that opening must reset: an undo record, an enabled Save button, a
        // last-save text and a running update-notice timer.
        editHistoryState().history().pushRecord(7, 0, 0, 0, QByteArray("x"), UndoKind::CellEdit);
        w->toolbarButton(ToolbarButton::Save)->setEnabled(true);
        features().status.set(StatusPart::LastSave, "earlier");
        QVERIFY(w->updateNoticeTimer->isActive());
        f.dialogs->fileAnswers.push_back(path);
        w->toolbarButton(ToolbarButton::Open)->click();

        QCOMPARE(kinds(f.dialogs), QStringList{"open"});
        QCOMPARE(f.dialogs->shown[0].text, QStringLiteral("ZMT文件(*.zmt)|*.zmt"));
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- ") + path);
        QCOMPARE(documentPaths().current(), path);
        QCOMPARE(documentPaths().loaded(), path);
        QCOMPARE(w->headerLabels[2]->caption(), QStringLiteral("重量"));
        QCOMPARE(w->matrixGrid->cellText(7, 16), QStringLiteral("9.4"));  // recalculated after the read
        QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（打开文件）：0秒"));
        QCOMPARE(w->statusMirrorLabels[1]->caption(), w->statusBar->text(1));
        // The last-save text is cleared for the newly opened document.
        QVERIFY(w->statusBar->text(2).isEmpty());
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QVERIFY(!w->updateNoticeTimer->isActive());
        QCOMPARE(editHistoryState().history().undoCount(), 0);
        QVERIFY(!w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(w->isEnabled());
    }

    void cancelledOpenOnlyDropsTheUpdateNotice()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString caption = w->windowTitle();
        const QString folder = f.dir() + "/docs";
        QVERIFY(QDir().mkdir(folder));
        f.setSetting("Dir", folder);
        // No file answer is queued, so the open dialog is cancelled.
        w->menu(MenuId::Open)->trigger();
        QCOMPARE(kinds(f.dialogs), QStringList{"open"});
        QVERIFY(!w->updateNoticeTimer->isActive());
        QCOMPARE(w->windowTitle(), caption);
        // The dialog started in the document folder and the current directory stays there.
        QCOMPARE(QDir::currentPath(), folder);
    }

    // The file dialogs open in the current directory, which the command
    // first moves to the document folder.
    void dialogsStartInTheDocumentFolder_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("kind");
        QTest::newRow("Open") << int(MenuId::Open) << "open";
        QTest::newRow("Save as") << int(MenuId::SaveAs) << "save";
    }
    void dialogsStartInTheDocumentFolder()
    {
        QFETCH(int, command);
        QFETCH(QString, kind);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString folder = f.dir() + "/docs";
        QVERIFY(QDir().mkdir(folder));
        f.setSetting("Dir", folder);
        QStringList shownIn;
        // The hook records the dialog kind together with the current directory at the moment the
        // dialog is shown.
        f.dialogs->whileOpen = [&](const QString& opened) { shownIn << opened + " " + QDir::currentPath(); };
        w->menu(MenuId(command))->trigger();
        QCOMPARE(shownIn, QStringList{kind + " " + folder});
    }

    void openAsksToSaveFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("saved");
        // Each row gives the answer to the save question, whether the document has a path, the
        // dialog kinds expected and whether the file gets saved.
        QTest::newRow("Cancel") << MessageAnswer::Cancel << true << QStringList{"message"} << false;
        QTest::newRow("No") << MessageAnswer::No << true << QStringList{"message", "open"} << false;
        // Yes on a titled document saves it, so its success notice comes before the open dialog.
        QTest::newRow("Yes") << MessageAnswer::Yes << true << QStringList{"message", "message", "open"} << true;
        // An untitled document answers Yes with a Save as dialog; cancelling it ends the command
        // before any open dialog.
        QTest::newRow("Yes, untitled, Save as cancelled")
            << MessageAnswer::Yes << false << QStringList{"message", "save"} << false;
    }
    void openAsksToSaveFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, titled);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, saved);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        if (titled)
            modifiedTitledDocument(w, path);
        else
            DocumentState::markModified();
        f.dialogs->shown.clear();
        f.dialogs->messageAnswers.push_back(answer);
        w->menu(MenuId::Open)->trigger();
        QCOMPARE(kinds(f.dialogs), dialogs);
        QCOMPARE(f.dialogs->shown[0].text, QStringLiteral("是否保存修改？"));
        QCOMPARE(f.dialogs->shown[0].style, MessageStyle::WarningYesNoCancel);
        QCOMPARE(DocumentState::isModified(), !saved);
        // The stored entry holds "edited" only when the answer led to a save.
        if (titled)
            QCOMPARE(ini::readValue(path, QStringLiteral("矩阵规划(ZMT)"), "C1") == "edited", saved);
    }

    void refusedOpenKeepsTheDocument()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString mine = f.dir() + "/mine.zmt";
        modifiedTitledDocument(w, mine);
        const QString caption = w->windowTitle();
        const QString bad = f.dir() + "/bad.zmt";
        // A file holding only this one entry is enough for the open to be refused.
        QVERIFY(ini::writeValue(bad, "ZMT6", "Qtyt", "99"));
        f.dialogs->shown.clear();
        f.dialogs->messageAnswers.push_back(MessageAnswer::No);
        f.dialogs->fileAnswers.push_back(bad);
        // The check mark must survive the refused open.
        w->menu(MenuId::MarkTopThree)->setChecked(true);
        w->menu(MenuId::Open)->trigger();

        // The order is the save question (answered No), then the open dialog, then the error.
        QCOMPARE(kinds(f.dialogs), (QStringList{"message", "open", "message"}));
        QVERIFY(w->menu(MenuId::MarkTopThree)->isChecked());
        QVERIFY(f.dialogs->shown[2].text.startsWith(QStringLiteral("无法打开该文件")));
        QCOMPARE(f.dialogs->shown[2].style, MessageStyle::Error);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(documentPaths().current(), mine);
        // The sheet keeps its twenty technical columns, so nothing from the bad file was applied.
        QCOMPARE(sheetState().technicalCount(), 20);
        QCOMPARE(w->matrixGrid->cellText(7, 0), QStringLiteral("edited"));
        QVERIFY(w->isEnabled());
        QVERIFY(!w->isBusy());
    }

    void quitQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("saved");
        // Each row gives whether the document is modified, whether it is titled, the answer,
        // whether the close box is used, and whether the program must end and the file be saved.
        // An unchanged document gets an OK/Cancel confirmation instead of the save question.
        QTest::newRow("unchanged, OK") << false << true << MessageAnswer::OK << false << true << false;
        QTest::newRow("unchanged, Cancel, close box") << false << true << MessageAnswer::Cancel << true << false
                                                      << false;
        QTest::newRow("modified, Yes") << true << true << MessageAnswer::Yes << false << true << true;
        QTest::newRow("modified, Yes, close box") << true << true << MessageAnswer::Yes << true << true << true;
        QTest::newRow("modified, No") << true << true << MessageAnswer::No << true << true << false;
        QTest::newRow("modified, Cancel, close box") << true << true << MessageAnswer::Cancel << true << false
                                                     << false;
        QTest::newRow("modified untitled, Yes, Save as cancelled")
            << true << false << MessageAnswer::Yes << false << false << false;
    }
    void quitQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(bool, titled);
        QFETCH(int, answer);
        QFETCH(bool, closeBox);
        QFETCH(bool, ended);
        QFETCH(bool, saved);
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The recorder keeps Exit from ending the test run and records whether it was asked to.
        ExitRecorder exit;
        const QString path = f.dir() + "/doc.zmt";
        if (titled)
            modifiedTitledDocument(w, path);
        // An unchanged document is marked saved after the helper's edit; an untitled modified one
        // is marked modified directly.
        if (!modified)
            DocumentState::markSaved();
        if (!titled && modified)
            DocumentState::markModified();
        f.dialogs->shown.clear();
        f.dialogs->messageAnswers.push_back(answer);
        if (closeBox)
            QCOMPARE(w->close(), ended);
        else
            w->menu(MenuId::Exit)->trigger();

        const auto& question = f.dialogs->shown[0];
        QCOMPARE(question.text, modified ? QStringLiteral("是否保存修改？") : QStringLiteral("确认退出吗？"));
        QCOMPARE(question.title, QStringLiteral("警告："));
        QCOMPARE(question.style, modified ? MessageStyle::WarningYesNoCancel : MessageStyle::WarningOKCancel);
        QCOMPARE(exit.ended, ended);
        // The window is hidden only when it was closed through the close box and the program
        // ended.
        QCOMPARE(w->isVisible(), !(ended && closeBox));
        QCOMPARE(isTaskbarHidden(), !ended);
        // Only a modified document whose answer did not save stays modified.
        QCOMPARE(DocumentState::isModified(), modified && !saved);
        if (titled)
            QCOMPARE(ini::readValue(path, QStringLiteral("矩阵规划(ZMT)"), "C1") == "edited", saved);
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_filecommands.moc"
