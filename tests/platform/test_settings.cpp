#include <QtTest>

#include "platform/Settings.h"

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void readsAndWritesTheFileAtEveryAccess();
    void unwritableFolderFails();
    void programDirectoryFallsBackToTheExecutable();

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
    QCOMPARE(configPath(), dir.path() + "/config.ini");
    QCOMPARE(readSetting("Start"), QString());
    QVERIFY(!QFile::exists(configPath()));

    QVERIFY(writeSetting("Start", u"真"_qs));
    QVERIFY(writeSetting("Lan", "1"));
    QCOMPARE(fileBytes(configPath()), QByteArray("[Settings]\r\nStart=\xD5\xE6\r\nLan=1\r\n"));
    QCOMPARE(readSetting("start"), u"真"_qs);

    // Another program changes the file: the next read sees it.
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Other]\r\nLan=9\r\n[SETTINGS]\r\nLan=2\r\n");
    }
    QCOMPARE(readSetting("Lan"), u"2"_qs);
    QCOMPARE(readSetting("Start"), QString());
    QVERIFY(writeSetting("Start", u"假"_qs));
    QCOMPARE(fileBytes(configPath()), QByteArray("[Other]\r\nLan=9\r\n[SETTINGS]\r\nLan=2\r\nStart=\xBC\xD9\r\n"));
    setProgramDirectory(QString());
}

void TestSettings::unwritableFolderFails()
{
    QTemporaryDir dir;
    setProgramDirectory(dir.filePath("gone"));
    QVERIFY(!writeSetting("Lan", "1"));
    QCOMPARE(readSetting("Lan"), QString());
    setProgramDirectory(QString());
}

void TestSettings::programDirectoryFallsBackToTheExecutable()
{
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    QCOMPARE(programDirectory(), exeDir);
    setProgramDirectory("/somewhere");
    QCOMPARE(programDirectory(), u"/somewhere"_qs);
    setProgramDirectory(QString());
    QCOMPARE(programDirectory(), exeDir);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
