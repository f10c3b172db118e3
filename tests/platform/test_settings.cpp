/*
 * Tests the settings functions that read and write config.ini in the program directory, with the
 * file read again at each access. Each test points setProgramDirectory at a temporary folder, and
 * cleanup resets it so no folder is left behind. Further tests cover a failed write, which must
 * leave the file untouched and report a reason, and writeSettingLater, which queues writes on
 * DiskWork's thread while reads already see them. The last tests cover default values of Setting
 * keys and check that key names never clash case-insensitively. versionOf and fileBytes let tests
 * tell whether the file was rewritten and what bytes it holds.
 */
#include <QtTest>

#include "platform/DiskWork.h"
#include "platform/Settings.h"
#include "support/FullFileSystem.h"

#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace {

// The inode and the modification time: a replaced or rewritten file changes one.
QPair<qint64, qint64> versionOf(const QString& path)
{
    struct stat st;
    // A file that cannot be stat'ed gives {-1, -1}, so a missing file compares unequal to any
    // existing version.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {-1, -1};
    // The modification time is folded into nanoseconds so that two rewrites within the same second
    // still give different versions.
    return {qint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // A test that ends early, by a failure or a skip, leaves no program folder behind.
    void cleanup() { setProgramDirectory(QString()); }
    void readsAndWritesTheFileAtEveryAccess();
    void unwritableFolderFails();
    void unchangedValuesAreNotWritten();
    void sameSizeChangeIsSeen();
    void oversizedFileReadsAsEmptyAndStays();
    void failedWritesSayWhyAndKeepTheFile_data();
    void failedWritesSayWhyAndKeepTheFile();
    void programDirectoryFallsBackToTheExecutable();
    void queuedWritesReadAtOnceAndLandInOrder();
    void aQueuedWriteThatFailsSaysWhyLater();
    void aKeyReadsItsDefaultWhileItHoldsNothing_data();
    void aKeyReadsItsDefaultWhileItHoldsNothing();
    void everyKeyHasANameOfItsOwn();

private:
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TestSettings::readsAndWritesTheFileAtEveryAccess()
{
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    // The file is always named config.ini inside the program directory.
    QCOMPARE(configPath(), dir.path() + "/config.ini");
    QCOMPARE(readSetting("Start"), QString());
    // Reading a missing key must not create the file.
    QVERIFY(!QFile::exists(configPath()));

    QVERIFY(writeSetting("Start", u"真"_qs));
    QVERIFY(writeSetting("Lan", "1"));
    // Values are written in the order given, under a [Settings] header, with each line ended by
    // CRLF.
    QCOMPARE(fileBytes(configPath()), QByteArray("[Settings]\r\nStart=\xD5\xE6\r\nLan=1\r\n"));
    // Key lookup ignores case, so "start" finds the value stored under "Start".
    QCOMPARE(readSetting("start"), u"真"_qs);

    // Another program changes the file: the next read sees it.
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Other]\r\nLan=9\r\n[SETTINGS]\r\nLan=2\r\n");
    }
    QCOMPARE(readSetting("Lan"), u"2"_qs);
    // The test expects the section header to match regardless of case and only keys inside it to
    // count: "Lan=9" under [Other] is ignored, and "Start" is gone because the file was replaced.
    QCOMPARE(readSetting("Start"), QString());
    QVERIFY(writeSetting("Start", u"假"_qs));
    // The new key goes at the end of the existing [SETTINGS] section, and every other line stays
    // byte for byte.
    QCOMPARE(fileBytes(configPath()), QByteArray("[Other]\r\nLan=9\r\n[SETTINGS]\r\nLan=2\r\nStart=\xBC\xD9\r\n"));
}

void TestSettings::unwritableFolderFails()
{
    QTemporaryDir dir;
    // The folder "gone" does not exist, and the write must fail instead of creating it.
    setProgramDirectory(dir.filePath("gone"));
    QVERIFY(!writeSetting("Lan", "1"));
    QCOMPARE(readSetting("Lan"), QString());
}

void TestSettings::unchangedValuesAreNotWritten()
{
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    QVERIFY(writeSetting("Lan", "EN"));
    // Inode and modification time together show whether a later write touched the file.
    const auto written = versionOf(configPath());
    QVERIFY(writeSetting("Lan", "EN"));
    // Rewriting the same value, even under a key differing only in case, must leave both the inode
    // and the modification time unchanged.
    QVERIFY(writeSetting("LAN", "EN"));
    QCOMPARE(versionOf(configPath()), written);
    // A missing key and an empty one are not the same.
    QVERIFY(writeSetting("Fonts", ""));
    // Writing an empty value for an absent key does rewrite the file, adding "Fonts=".
    QVERIFY(versionOf(configPath()) != written);
    QCOMPARE(fileBytes(configPath()), QByteArray("[Settings]\r\nLan=EN\r\nFonts=\r\n"));
    const auto withFonts = versionOf(configPath());
    QVERIFY(writeSetting("Fonts", ""));
    QCOMPARE(versionOf(configPath()), withFonts);
    QVERIFY(writeSetting("Lan", "CN"));
    // Changing a value rewrites only its line in place, so the key order stays Lan then Fonts.
    QCOMPARE(fileBytes(configPath()), QByteArray("[Settings]\r\nLan=CN\r\nFonts=\r\n"));
}

// Another program rewrites the file in place with as many bytes: only its
// modification time tells.
void TestSettings::sameSizeChangeIsSeen()
{
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    QVERIFY(writeSetting("Theme", "1"));
    QCOMPARE(readSetting("Theme"), u"1"_qs);
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The last 3 bytes are "1\r\n" from "Theme=1\r\n", so writing "2\r\n" there keeps the file
        // size the same.
        QVERIFY(f.seek(f.size() - 3));
        f.write("2\r\n");
    }
    // The modification time is set 5 seconds ahead, so even a coarse file system timestamp differs
    // from the one seen at the earlier read.
    const QDateTime later = QDateTime::currentDateTime().addSecs(5);
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(later, QFileDevice::FileModificationTime));
    }
    QCOMPARE(readSetting("Theme"), u"2"_qs);
    QVERIFY(writeSetting("Theme", "2"));
    QCOMPARE(fileBytes(configPath()), QByteArray("[Settings]\r\nTheme=2\r\n"));
}

void TestSettings::oversizedFileReadsAsEmptyAndStays()
{
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    // The comment line adds 5 << 20 = 5242880 bytes, far past the bound the reader accepts.
    const QByteArray big = "[Settings]\r\nLan=EN\r\n;" + QByteArray(5 << 20, 'x') + "\r\n";
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(big), big.size());
    }
    // An oversized file reads as empty: the "Lan=EN" at its start is not returned.
    QCOMPARE(readSetting("Lan"), QString());
    QVERIFY(!writeSetting("Lan", "CN"));
    // A failed write must leave every byte of the oversized file untouched.
    QVERIFY(fileBytes(configPath()) == big);
}

using Reason = SettingWriteFailure::Reason;

void TestSettings::failedWritesSayWhyAndKeepTheFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("systemText");  // for Reason::System
    // Only System failures carry the operating system's error text; every other reason expects an
    // empty systemText.
    QTest::newRow("no folder") << "gone" << int(Reason::System) << "No such file or directory";
    QTest::newRow("a folder in its place") << "folder" << int(Reason::Folder) << "";
    QTest::newRow("a FIFO in its place") << "fifo" << int(Reason::NotAFile) << "";
    QTest::newRow("unreadable") << "unreadable" << int(Reason::Unreadable) << "";
    QTest::newRow("over the size bound") << "big" << int(Reason::TooLarge) << "";
    // The new key would take the file past what its reader takes.
    QTest::newRow("would pass the size bound") << "nearly big" << int(Reason::TooLarge) << "";
    QTest::newRow("full disk") << "full" << int(Reason::System) << "No space left on device";
    QTest::newRow("read-only file system") << "read-only" << int(Reason::System) << "Read-only file system";
}

void TestSettings::failedWritesSayWhyAndKeepTheFile()
{
    QFETCH(QString, obstacle);
    QFETCH(int, reason);
    QFETCH(QString, systemText);
    QTemporaryDir dir;
    const QString folder = dir.filePath("program");
    QVERIFY(QDir().mkdir(folder));
    setProgramDirectory(obstacle == "gone" ? dir.filePath("gone") : folder);
    std::unique_ptr<FullFileSystem> fs;
    if (obstacle == "full" || obstacle == "read-only") {
        fs = std::make_unique<FullFileSystem>(folder);
        // When FullFileSystem reports it cannot set up a full or read-only file system here, the
        // row is skipped rather than failed.
        if (!fs->ok())
            QSKIP(qPrintable(fs->skipReason()));
    }
    QByteArray before = "[Settings]\r\nLan=EN\r\n";
    if (obstacle == "big")
        before += ";" + QByteArray(2 << 20, 'x') + "\r\n";
    if (obstacle == "nearly big")
        before += ";" + QByteArray((1 << 20) - before.size() - 3, 'x') + "\r\n";
    if (obstacle == "folder") {
        QVERIFY(QDir().mkdir(configPath()));
    } else if (obstacle == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(configPath()).constData(), 0644), 0);
    } else if (obstacle != "gone") {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(before), before.size());
    }
    if (obstacle == "unreadable")
        QVERIFY(QFile::setPermissions(configPath(), QFileDevice::WriteOwner));
    if (obstacle == "full")
        QVERIFY(fs->fill());
    if (obstacle == "read-only")
        QVERIFY(fs->makeReadOnly());
    if (obstacle == "unreadable" && QFile(configPath()).open(QIODevice::ReadOnly))
        QSKIP("permissions do not keep this user from reading");

    SettingWriteFailure failure;
    QVERIFY(!writeSetting("Theme", "1", &failure));
    QCOMPARE(int(failure.reason), reason);
    QCOMPARE(failure.systemText, systemText);
    if (obstacle != "gone" && obstacle != "folder" && obstacle != "fifo") {
        // Read permission is restored so the test itself can compare the kept bytes.
        QFile::setPermissions(configPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(fileBytes(configPath()) == before);
    }
    // The listing proves that a failed write leaves no temporary file beside config.ini; the
    // full-disk case also keeps the "filler" that FullFileSystem made.
    const QStringList left = obstacle == "gone"   ? QStringList{"program"}
                             : obstacle == "full" ? QStringList{"config.ini", "filler"}
                                                  : QStringList{"config.ini"};
    QCOMPARE(QDir(obstacle == "gone" ? dir.path() : folder)
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             left);
    // A write that succeeds says nothing.
    if (obstacle == "nearly big") {
        // The reason is preset to a failure so that the check below proves a successful write
        // resets it to None.
        failure.reason = Reason::Folder;
        QVERIFY(writeSetting("Lan", "CN", &failure));
        QCOMPARE(int(failure.reason), int(Reason::None));
    }
}

void TestSettings::programDirectoryFallsBackToTheExecutable()
{
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    // With no directory set, programDirectory falls back to the folder of the running executable,
    // and setting an empty string restores that.
    QCOMPARE(programDirectory(), exeDir);
    setProgramDirectory("/somewhere");
    QCOMPARE(programDirectory(), u"/somewhere"_qs);
    setProgramDirectory(QString());
    QCOMPARE(programDirectory(), exeDir);
}

// The disk thread is kept busy while values are queued: every read sees them
// at once, as the file will give them back, and the file then holds what
// writing them one by one at once gives.
void TestSettings::queuedWritesReadAtOnceAndLandInOrder()
{
    const QList<std::pair<QString, QString>> writes{
        {"Lan", "EN"}, {"Theme", " 2 "}, {"Memo", "a\r\nb"}, {"LAN", "CN"}, {"Dir", u"文件"_qs}};
    QTemporaryDir direct, queued;
    setProgramDirectory(direct.path());
    for (const auto& [key, value] : writes)
        QVERIFY(writeSetting(key, value));
    // The bytes from direct writes are the reference the queued writes must produce.
    const QByteArray expected = fileBytes(configPath());
    QStringList readBack;
    for (const QString key : {"lan", "Theme", "Memo", "Dir"})
        readBack << readSetting(key);

    setProgramDirectory(queued.path());
    std::mutex gate;
    // The mutex stays locked so that the task posted below blocks the disk thread, keeping every
    // queued write waiting.
    gate.lock();
    // Opened whatever a comparison finds, so that the queue never stays stuck.
    auto open = qScopeGuard([&gate] {
        gate.unlock();
        DiskWork::finish();
    });
    DiskWork::post([&gate] { std::lock_guard wait(gate); });
    QStringList outcomes;
    bool offUiThread = false;
    for (const auto& [key, value] : writes)
        writeSettingLater(key, value, [&outcomes, &offUiThread, key = key](const SettingWriteFailure& f) {
            outcomes << key + (f.reason == Reason::None ? " kept" : " not kept");
            offUiThread |= QThread::currentThread() != qApp->thread();
        });
    QStringList whileQueued;
    for (const QString key : {"lan", "Theme", "Memo", "Dir"})
        whileQueued << readSetting(key);
    // While the writes wait in the queue, reads already return the queued values, including "CN"
    // from the later "LAN" write read through "lan".
    QCOMPARE(whileQueued, readBack);
    // No queued write has reached the disk yet.
    QVERIFY(!QFile::exists(configPath()));
    open.dismiss();
    gate.unlock();
    // The outcomes come through the event loop.
    QTRY_COMPARE(outcomes, (QStringList{"Lan kept", "Theme kept", "Memo kept", "LAN kept", "Dir kept"}));
    QVERIFY(!offUiThread);
    // The queued file matches the direct one byte for byte, so the queued writes landed in the
    // same order with the same contents.
    QCOMPARE(fileBytes(configPath()), expected);
    setProgramDirectory(QString());
}

void TestSettings::aQueuedWriteThatFailsSaysWhyLater()
{
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    // A folder takes the file's place, so the queued write fails with Reason::Folder.
    QVERIFY(QDir().mkdir(configPath()));
    SettingWriteFailure failure;
    writeSettingLater("Lan", "EN", [&failure](const SettingWriteFailure& f) { failure = f; });
    // The test expects the callback to have filled in the failure by the time finish returns.
    DiskWork::finish();
    QCOMPARE(int(failure.reason), int(Reason::Folder));
    // The file keeps nothing: what a read gives is what it holds.
    QCOMPARE(readSetting("Lan"), QString());
    QVERIFY(QFileInfo(configPath()).isDir());
    setProgramDirectory(QString());
}

void TestSettings::aKeyReadsItsDefaultWhileItHoldsNothing_data()
{
    QTest::addColumn<Setting>("key");
    QTest::addColumn<QString>("stored");  // null: the key is not in the file
    QTest::addColumn<QString>("read");
    QTest::newRow("Theme missing") << Setting::Theme << QString() << "3";
    // An empty stored value reads as the default, just as a missing key does, but a single blank
    // in the next row is kept as written.
    QTest::newRow("Theme empty") << Setting::Theme << "" << "3";
    QTest::newRow("Theme a blank, quoted") << Setting::Theme << " " << " ";
    QTest::newRow("Theme stored") << Setting::Theme << "5" << "5";
    QTest::newRow("Fonts missing") << Setting::FontSize << QString() << "2";
    QTest::newRow("Fonts a size") << Setting::FontSize << "14" << "14";
    QTest::newRow("MailPort empty") << Setting::MailPort << "" << "25";
    QTest::newRow("Start missing") << Setting::StartWithMain << QString() << u"假"_qs;
    // Some keys have an empty default, so a missing key reads as an empty string.
    QTest::newRow("Lan missing") << Setting::Language << QString() << "";
    QTest::newRow("ThemeT missing") << Setting::ThemeMarkLineStyle << QString() << "";
}

void TestSettings::aKeyReadsItsDefaultWhileItHoldsNothing()
{
    QFETCH(Setting, key);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QTemporaryDir dir;
    setProgramDirectory(dir.path());
    // A null stored value means the key is never written, which the test tells apart from writing
    // an empty value.
    if (!stored.isNull())
        QVERIFY(writeSetting(key, stored));
    QCOMPARE(readSetting(key), read);
    // The file itself holds only what was written.
    QCOMPARE(readSetting(settingName(key)), stored.isNull() ? QString() : stored);
}

// Names match case-insensitively in the file: two keys of one name would be one value.
void TestSettings::everyKeyHasANameOfItsOwn()
{
    QSet<QString> names;
    for (int i = 0; i < int(Setting::Count); ++i)
        names.insert(settingName(Setting(i)).toCaseFolded());
    QCOMPARE(names.size(), int(Setting::Count));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
