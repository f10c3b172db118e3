/*
 * Tests the memo window: how memo text is stored under the Memo section's Content key, with line
 * breaks escaped, and what Save does to a document file. Each test starts a fresh main window
 * through MainWindowFixture and saves a document so the memo has a file. It then opens the memo
 * through its menu command, drives the text box and Save, and reads the file back to compare. The
 * cases cover saving only the memo's key, the byte-counted size bound, a memo staying with the
 * file it was opened for, failures that report and write nothing, and the language switch that
 * closes the window.
 */
#include "analysis/CompareWindow.h"
#include "app/MainWindow.h"
#include "core/DocumentCodec.h"
#include "core/Ini.h"
#include "documents/FileCommands.h"
#include "documents/MemoDialog.h"
#include "form/DocumentState.h"
#include "platform/Grid.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// An unopenable or missing file reads as an empty array, so a vanished file raises no error here.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document saved at path through File > Save.
void saveDocumentAt(const QString& path)
{
    // Setting the current path first lets File > Save write there without asking for a name.
    documentPaths().setCurrent(path);
    QVERIFY(features().fileCommands.onSaveCommand());
}

MemoWindow* openMemo(MainWindow* w)
{
    w->menu(MenuId::Memo)->trigger();
    return MemoDialog::window();
}

// A memo that takes exactly n bytes in the file (line breaks escaped,
// GB18030): lines of one character; an odd byte left by a two-byte
// character is an 'x'.
QString memoOfBytes(qint64 n, QChar fill)
{
    const qint64 width = ini::encodeAnsi(QString(fill)).size();
    const QString line = QString(64, fill) + u'\n';
    // width is the encoded size of one fill character: 1 for 'x', 2 for '备'. Each line costs its
    // 64 characters plus 4 bytes, because the break is stored as the escape.
    const qint64 lineBytes = 64 * width + 4;  // "#hhf"
    QString memo;
    // Whole lines are added only while two lines' worth remain, so the tail is never shorter than
    // one line unless n starts below that.
    for (; n >= 2 * lineBytes; n -= lineBytes)
        memo += line;
    // Worked: n = 301 with '备' gives lineBytes 132. One line leaves 169, so the tail is 84 '备'
    // (168 bytes) and one 'x', and 132 + 168 + 1 = 301.
    return memo + QString(n / width, fill) + QString(n % width, u'x');
}

}  // namespace

class TestMemoDialog : public QObject {
    Q_OBJECT
private slots:
    // Only a CR directly followed by LF merges into one break; every other CR or LF is a break of
    // its own, so LF then CR gives two.
    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("CR LF") << "a\r\nb" << "a#hhfb";
        QTest::newRow("lone LF") << "a\nb" << "a#hhfb";
        QTest::newRow("lone CR") << "a\rb" << "a#hhfb";
        QTest::newRow("mixed, blank line") << "\ra\r\n\r\nb\n" << "#hhfa#hhf#hhfb#hhf";
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a#hhf#hhfb";
    }
    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        DocumentCodec::Document document;
        document.memo = text;
        ini::IniFile file;
        // Only the memo content is encoded, and the bytes are parsed back as an INI file, so the
        // stored value is seen without touching disk.
        file.loadBytes(DocumentCodec::encode(document, DocumentCodec::Content::Memo));
        QCOMPARE(file.value("Memo", "Content"), stored);
    }

    void multiLineChineseMemoRoundTrip()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/memo.zmt";
        saveDocumentAt(path);
        // Edits after the save stay out of the file: the memo writes only its key.
        w->matrixGrid->setCellText(7, 0, QStringLiteral("未保存"));
        DocumentState::markModified();
        const QByteArray before = readAll(path);

        MemoWindow* memo = openMemo(w);
        QVERIFY(memo);
        QCOMPARE(memo->windowTitle(), QStringLiteral("备忘"));
        QCOMPARE(memo->fileLabel->text(), QStringLiteral("文件 - ") + path);
        // A saved file with no memo opens to an empty box, not the untitled hint.
        QCOMPARE(memo->memoBox->toPlainText(), QString());
        // The upper-case "#HHF" must survive as text, not be read back as a break.
        const QString text = QStringLiteral("第一行：会议纪要\n\n第三行 #HHF 保留\n最后一行");
        memo->memoBox->setPlainText(text);
        QTest::mouseClick(memo->saveButton, Qt::LeftButton);
        // Saving twice must replace the memo's key rather than add a second one, as the prefix
        // check below confirms.
        QTest::mouseClick(memo->saveButton, Qt::LeftButton);
        QCOMPARE(f.dialogs->messageTexts().last(), QStringLiteral("备忘保存成功！"));
        QCOMPARE(f.dialogs->shown.last().owner, w);
        // Exactly one star: the main window stays modified from the edit above, and the memo save
        // neither clears nor adds to the mark.
        QVERIFY(w->windowTitle().endsWith("*") && !w->windowTitle().endsWith("**"));
        QVERIFY(MemoDialog::isOpen());

        ini::IniFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.value("Memo", "Content"), QStringLiteral("第一行：会议纪要#hhf#hhf第三行 #HHF 保留#hhf最后一行"));
        // The sheet's section gains no C1 value, because the memo save writes nothing of the
        // sheet.
        QCOMPARE(file.value(QStringLiteral("矩阵规划(ZMT)"), "C1"), QString());
        // Only the memo's line was added to the file.
        QVERIFY(readAll(path).startsWith(before));

        memo->close();
        // Closing completes through the event loop, so the test waits until the window reports
        // closed before reopening.
        QTRY_VERIFY(!MemoDialog::isOpen());
        memo = openMemo(w);
        // The reopened window reads the memo back from the file, and the blank second line makes
        // four blocks.
        QCOMPARE(memo->memoBox->toPlainText(), text);
        QCOMPARE(memo->memoBox->document()->blockCount(), 4);
    }

    void aMegabyteMemoComesBackWhole()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/big.zmt";
        saveDocumentAt(path);
        QString text;
        // About 900K characters mixing two-byte Chinese and one-byte ASCII, so the encoded memo
        // passes a million bytes.
        for (int i = 0; text.size() < 900 * 1024; ++i)
            text += QStringLiteral("备忘第%1行 memo line\n").arg(i);
        MemoWindow* memo = openMemo(w);
        memo->memoBox->setPlainText(text);
        memo->onSaveClicked();
        QVERIFY(ini::encodeAnsi(MemoDialog::readMemo(path)).size() > 1000 * 1000);
        // readMemo hands stored breaks back as CR LF, hence the replacement before comparing.
        QCOMPARE(MemoDialog::readMemo(path), QString(text).replace("\n", "\r\n"));
    }

    // The bound counts the bytes of the file as written, not characters.
    void memoAtTheSizeBound_data()
    {
        QTest::addColumn<QChar>("fill");
        QTest::addColumn<int>("over");
        QTest::newRow("ASCII, the file at the bound") << QChar(u'x') << 0;
        QTest::newRow("Chinese, the file at the bound") << QChar(u'备') << 0;
        QTest::newRow("ASCII, one byte over") << QChar(u'x') << 1;
        QTest::newRow("Chinese, one byte over") << QChar(u'备') << 1;
    }
    void memoAtTheSizeBound()
    {
        QFETCH(QChar, fill);
        QFETCH(int, over);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString path = f.dir() + "/doc.zmt";
        saveDocumentAt(path);
        const QByteArray before = readAll(path);
        // "[Memo]", "Content=" and their line ends.
        const qint64 room = DocumentCodec::kMaxDocumentBytes - before.size() - 18;
        const QString text = memoOfBytes(room + over, fill);
        MemoWindow* memo = openMemo(w);
        memo->memoBox->setPlainText(text);
        // Clearing first leaves only this save's messages to compare.
        f.dialogs->shown.clear();
        memo->onSaveClicked();

        // One byte past the bound gives an error naming the file and the 8 MB limit. The file
        // stays byte for byte as before, with no modified mark, and the typed text stays in the
        // box.
        if (over) {
            QCOMPARE(f.dialogs->messageTexts(),
                     QStringList{QStringLiteral("备忘保存失败，文件没有写入：\r\n") + path
                                 + QStringLiteral("\r\n文档将超过大小上限（8 MB）。")});
            QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Error);
            QCOMPARE(readAll(path), before);
            QVERIFY(!DocumentState::isModified());
            QCOMPARE(memo->memoBox->toPlainText(), text);
            return;
        }
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("备忘保存成功！")});
        QCOMPARE(QFileInfo(path).size(), DocumentCodec::kMaxDocumentBytes);
        // Every reader takes the file, and the document saves into it again.
        QVERIFY(features().fileCommands.onSaveCommand());
        QCOMPARE(QFileInfo(path).size(), DocumentCodec::kMaxDocumentBytes);
        QVERIFY(features().fileCommands.openDocument(path));
        w->menu(MenuId::Compare)->trigger();
        f.dialogs->fileAnswers.push_back(path);
        // The compare window loads the same file as its other file without any error message.
        QTest::mouseClick(CompareWindow::window()->openOtherButton, Qt::LeftButton);
        QCOMPARE(CompareWindow::window()->otherFileLabel->text(), QStringLiteral("[当前文件：doc.zmt]"));
        QCOMPARE(f.dialogs->messageTexts(), (QStringList{QStringLiteral("备忘保存成功！"), QStringLiteral("保存成功！")}));
        // Destroying the window makes the next open read the memo afresh from the file.
        MemoDialog::destroyIfOpen();
        QCOMPARE(openMemo(w)->memoBox->toPlainText(), text);
    }

    void theMemoBelongsToTheFileItCameFrom()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString first = f.dir() + "/first.zmt", second = f.dir() + "/second.zmt";
        saveDocumentAt(first);
        MemoWindow* memo = openMemo(w);
        memo->memoBox->setPlainText("about the first");
        f.dialogs->fileAnswers.push_back(second);
        // Save As moves the open document to the second file while the memo window stays open.
        QVERIFY(features().fileCommands.onSaveAsCommand());
        QCOMPARE(documentPaths().current(), second);
        // The memo still saves to the file the window was opened for.
        memo->onSaveClicked();
        QCOMPARE(MemoDialog::readMemo(first), QStringLiteral("about the first"));
        QVERIFY(ini::readValue(second, "Memo", "Content").isEmpty());
        // The open document's caption is not the memo's business.
        QVERIFY(!DocumentState::isModified());
    }

    void failuresAreReportedAndCreateNothing()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Untitled: the hint, and Save refuses.
        MemoWindow* memo = openMemo(w);
        QCOMPARE(memo->memoBox->toPlainText(),
                 QStringLiteral("无备忘\n(提示：请首先保存项目，再添加备忘。)"));
        QCOMPARE(memo->fileLabel->text(), QStringLiteral("文件 - 无"));
        memo->onSaveClicked();
        QCOMPARE(f.dialogs->messageTexts().last(), QStringLiteral("当前项目未保存，无法添加备忘！"));
        QCOMPARE(f.dialogs->shown.last().style, 16);
        MemoDialog::destroyIfOpen();

        // Deleted after the window opened: a failure and no stub file.
        const QString path = f.dir() + "/gone.zmt";
        saveDocumentAt(path);
        memo = openMemo(w);
        // The file is removed after the window opened, so the save has nothing to write into.
        QVERIFY(QFile::remove(path));
        memo->onSaveClicked();
        QVERIFY(f.dialogs->messageTexts().last().startsWith(QStringLiteral("备忘保存失败")));
        // The failed save creates no file and leaves the main caption without a star.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!w->windowTitle().endsWith("*"));
        MemoDialog::destroyIfOpen();

        // Read-only: a failure and the file unchanged.
        const QString locked = f.dir() + "/locked.zmt";
        saveDocumentAt(locked);
        const QByteArray bytes = readAll(locked);
        // The file is now read-only for everyone, so the write fails and the bytes compared below
        // must be unchanged.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        memo = openMemo(w);
        memo->memoBox->setPlainText("x");
        memo->onSaveClicked();
        QVERIFY(f.dialogs->messageTexts().last().startsWith(QStringLiteral("备忘保存失败")));
        QCOMPARE(readAll(locked), bytes);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
        MemoDialog::destroyIfOpen();

        // Grown past the size bound since: refused as too large, not as unreadable.
        const QString big = f.dir() + "/big.zmt";
        saveDocumentAt(big);
        // A Title value of kMaxDocumentBytes characters puts the file over the bound before any
        // memo is added. The save must report the size rather than a read failure, and leave the
        // bytes as they were.
        QVERIFY(ini::writeValue(big, "Title", "Content", QString(DocumentCodec::kMaxDocumentBytes, u'x')));
        const QByteArray bigBytes = readAll(big);
        memo = openMemo(w);
        memo->memoBox->setPlainText("x");
        memo->onSaveClicked();
        QCOMPARE(f.dialogs->messageTexts().last(), QStringLiteral("备忘保存失败，文件没有写入：\r\n") + big
                                                       + QStringLiteral("\r\n文档将超过大小上限（8 MB）。"));
        QCOMPARE(readAll(big), bigBytes);
    }

    void theLanguageSwitchClosesIt()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        openMemo(w);
        QVERIFY(MemoDialog::isOpen());
        // Switching language closes the memo window; reopening builds it with English captions.
        w->menu(MenuId::LanguageEnglish)->trigger();
        QVERIFY(!MemoDialog::isOpen());
        MemoWindow* memo = openMemo(w);
        QCOMPARE(memo->windowTitle(), QStringLiteral("Memo"));
        QCOMPARE(memo->saveButton->text(), QStringLiteral("Save"));
    }
};

QTEST_MAIN(TestMemoDialog)
#include "test_memodialog.moc"
