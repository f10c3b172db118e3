#include "app/MainWindow.h"
#include "appearance/ThemeDialog.h"
#include "core/UiTexts.h"
#include "documents/StartPage.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "platform/Dialogs.h"
#include "platform/DiskWork.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "support/FullFileSystem.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

const QStringList kChoices{"theme", "font", "language", "theme dialog", "start page"};

// One choice of the user's, and what shows that it holds for the session;
// then the write of it has ended and told what it has to tell.
void choose(MainWindow* w, const QString& what)
{
    if (what == "theme") {
        w->menu(MenuId::ThemeBlue)->trigger();
        QCOMPARE(themeColors().background, Colorref(0xFFE1E1));
    } else if (what == "font") {
        w->menu(MenuId::FontLarger)->trigger();
        QCOMPARE(appearanceState().fontSize(), 9);
    } else if (what == "language") {
        const Language before = languageState().current();
        w->menu(before == Language::English ? MenuId::LanguageChinese : MenuId::LanguageEnglish)->trigger();
        QCOMPARE(languageState().current(), other(before));
    } else if (what == "theme dialog") {
        w->menu(MenuId::ThemeCustom)->trigger();
        ThemeDialog* d = ThemeDialog::instance();
        QVERIFY(d);
        d->applyButton->click();
        QCOMPARE(themeColors().background, Colorref(0));
    } else {
        if (!StartPage::instance())
            w->menu(MenuId::New)->trigger();
        StartPage* p = StartPage::instance();
        QVERIFY(p);
        p->startWithMainBox->click();
    }
    DiskWork::finish();
}

QStringList entriesOf(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // config.ini cannot keep a choice: it holds for the session, the user is
    // told once with the file and the reason, and the file stays as it was.
    void aChoiceThatCannotBeKeptSaysSoOnce_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("first");  // the first choice the user makes
        QTest::addColumn<QString>("reason");
        // Commands that are no choice of the user's but write settings on the way.
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("a folder in its place, theme") << "folder" << "theme" << Texts::folderInTheWay.text(Language::Chinese)
                                                      << QStringList();
        QTest::newRow("a FIFO in its place, language") << "fifo" << "language" << Texts::notAFileTarget.text(Language::English)
                                                       << QStringList();
        QTest::newRow("over the size bound, font") << "big" << "font" << Texts::settingsFileTooLarge.text(Language::Chinese)
                                                   << QStringList();
        QTest::newRow("full disk, start page") << "full" << "start page" << "No space left on device" << QStringList();
        QTest::newRow("read-only, theme dialog") << "read-only" << "theme dialog" << "Read-only file system"
                                                 << QStringList();
        QTest::newRow("a folder in its place, after New and the default template")
            << "folder" << "theme" << Texts::folderInTheWay.text(Language::Chinese) << QStringList{"new", "default template"};
    }
    void aChoiceThatCannotBeKeptSaysSoOnce()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, first);
        QFETCH(QString, reason);
        QFETCH(QStringList, commands);
        MainWindowFixture f;
        std::unique_ptr<FullFileSystem> fs;
        if (obstacle == "full" || obstacle == "read-only") {
            fs = std::make_unique<FullFileSystem>(f.dir());
            if (!fs->ok())
                QSKIP(qPrintable(fs->skipReason()));
        }
        const QString config = f.dir() + "/config.ini";
        QByteArray before = "[Settings]\r\nLan=CN\r\nFonts=2\r\nTheme=3\r\n";
        if (obstacle == "big")
            before += ";" + QByteArray(2 << 20, 'x') + "\r\n";
        if (obstacle == "folder") {
            QVERIFY(QDir().mkdir(config));
        } else if (obstacle == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(config).constData(), 0644), 0);
        } else {
            QFile file(config);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        if (obstacle == "full")
            QVERIFY(fs->fill());
        if (obstacle == "read-only")
            QVERIFY(fs->makeReadOnly());
        const QStringList entries = entriesOf(f.dir());

        MainWindow* w = f.start();
        // Start-up stores what it applies, but the user chose nothing yet.
        QCOMPARE(f.dialogs->shown.size(), 0);
        for (const QString& command : commands) {
            if (command == "new")
                w->menu(MenuId::New)->trigger();
            else
                StartPage::instance()->defaultTemplateButton->click();
        }
        // What those commands wrote has reached the disk, or failed to.
        DiskWork::finish();
        QCOMPARE(f.dialogs->shown.size(), 0);

        choose(w, first);
        QCOMPARE(f.dialogs->shown.size(), 1);
        const Language language = languageState().current();
        const ScriptedDialogs::Shown& told = f.dialogs->shown[0];
        QCOMPARE(told.text, Texts::preferenceNotKept.text(language) + "\r\n" + configPath() + "\r\n" + reason);
        QCOMPARE(told.title, Texts::titleInfo.text(language));
        QCOMPARE(told.style, MessageStyle::Warning);
        QCOMPARE(told.owner, dialogOwner());
        if (first == "theme dialog")  // the message is not hidden behind it
            QVERIFY(!ThemeDialog::instance()->staysOnTop());

        // Once per session: every other choice holds without a word.
        for (const QString& other : kChoices)
            if (other != first)
                choose(w, other);
        choose(w, first);
        QCOMPARE(f.dialogs->shown.size(), 1);

        QCOMPARE(entriesOf(f.dir()), entries);
        if (obstacle == "folder")
            QVERIFY(QFileInfo(config).isDir());
        if (obstacle != "folder" && obstacle != "fifo") {
            QFile file(config);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == before);
        }
    }

    // The user ends the program right after a choice, while its write still
    // waits behind other disk work: the program ends only once the file holds
    // the choice, or once the user was told that it could not.
    void theProgramEndsAfterTheWrite_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("kept") << true;
        QTest::newRow("not kept") << false;
    }
    void theProgramEndsAfterTheWrite()
    {
        QFETCH(bool, writable);
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QString config = f.dir() + "/config.ini";
        if (!writable) {
            QVERIFY(QFile::remove(config));
            QVERIFY(QDir().mkdir(config));
        }
        QByteArray fileAtEnd;
        qsizetype toldAtEnd = -1;
        setExitProgramHandler([&] {
            QFile file(config);
            if (QFileInfo(config).isFile() && file.open(QIODevice::ReadOnly))
                fileAtEnd = file.readAll();
            toldAtEnd = f.dialogs->shown.size();
        });
        DiskWork::post([] { QThread::msleep(100); });
        w->menu(MenuId::ThemeBlue)->trigger();
        w->menu(MenuId::Exit)->trigger();
        setExitProgramHandler({});
        QCOMPARE(f.dialogs->shown[0].style, MessageStyle::WarningOKCancel);  // the quit question
        if (writable) {
            QCOMPARE(toldAtEnd, 1);
            QVERIFY(fileAtEnd.contains("Theme=1\r\n"));
        } else {
            QCOMPARE(toldAtEnd, 2);
            QCOMPARE(f.dialogs->shown[1].text.left(Texts::preferenceNotKept.text(Language::Chinese).size()),
                     Texts::preferenceNotKept.text(Language::Chinese));
        }
    }
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
