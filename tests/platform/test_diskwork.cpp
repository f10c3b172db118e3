#include "platform/DiskWork.h"
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <mutex>

namespace {
// What ran where, in which order.
struct Log {
    std::mutex mutex;
    QStringList work, done;
    bool workOnUiThread = false, doneOffUiThread = false;
    void worked(const QString& name)
    {
        std::lock_guard lock(mutex);
        work << name;
        workOnUiThread |= QThread::currentThread() == qApp->thread();
    }
    void told(const QString& name)
    {
        done << name;
        doneOffUiThread |= QThread::currentThread() != qApp->thread();
    }
};
}  // namespace

class TestDiskWork : public QObject {
    Q_OBJECT
private slots:
    // Jobs run one after the other off the UI thread; what they hand back
    // comes through the event loop, in their order.
    void jobsRunInOrderAndTellThroughTheEventLoop()
    {
        Log log;
        for (int i = 0; i < 20; ++i) {
            const QString name = QString::number(i);
            // Every other one is slow: a later job must still wait for it.
            DiskWork::post(
                [&log, name, i] {
                    if (i % 2 == 0)
                        QThread::msleep(2);
                    log.worked(name);
                },
                i % 3 ? std::function<void()>([&log, name] { log.told(name); }) : std::function<void()>());
        }
        QStringList all, told;
        for (int i = 0; i < 20; ++i) {
            all << QString::number(i);
            if (i % 3)
                told << QString::number(i);
        }
        QTRY_COMPARE(log.done, told);
        QCOMPARE(log.work, all);
        QVERIFY(!log.workOnUiThread);
        QVERIFY(!log.doneOffUiThread);
    }

    // finish() returns only once slow work has run, and delivers its result itself.
    void finishWaitsAndTells()
    {
        Log log;
        DiskWork::post([&log] {
            QThread::msleep(50);
            log.worked("slow");
        }, [&log] { log.told("slow"); });
        DiskWork::finish();
        QCOMPARE(log.work, QStringList{"slow"});
        QCOMPARE(log.done, QStringList{"slow"});
        // Nothing is delivered twice by the event loop afterwards.
        QTest::qWait(20);
        QCOMPARE(log.done, QStringList{"slow"});
    }

    // While the hold is on, results wait, then come in their order.
    void heldResultsWaitTheirTurn()
    {
        Log log;
        bool held = true;
        DiskWork::setDeliveryHold([&held] { return held; });
        DiskWork::post([] {}, [&log] { log.told("first"); });
        DiskWork::post([] {}, [&log] { log.told("second"); });
        DiskWork::drain();
        QTest::qWait(120);
        QCOMPARE(log.done, QStringList());
        held = false;
        QTRY_COMPARE(log.done, (QStringList{"first", "second"}));
        DiskWork::setDeliveryHold({});
    }

    // A result that opens a dialog runs an event loop of its own: the next
    // one waits until it is done, and neither runs twice.
    void aResultMayRunTheEventLoop()
    {
        Log log;
        DiskWork::post([] {}, [&log] {
            log.told("dialog");
            QEventLoop loop;
            QTimer::singleShot(60, &loop, &QEventLoop::quit);
            loop.exec();
            log.told("dialog closed");
        });
        DiskWork::post([] {}, [&log] { log.told("next"); });
        QTRY_COMPARE(log.done, (QStringList{"dialog", "dialog closed", "next"}));
        QTest::qWait(20);
        QCOMPARE(log.done.size(), 3);
    }
};

// Work still queued when the application object goes is done before it has gone.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString late = dir.filePath("late");
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        TestDiskWork test;
        status = QTest::qExec(&test, argc, argv);
        DiskWork::post([late] {
            QThread::msleep(100);
            QFile file(late);
            if (file.open(QIODevice::WriteOnly))
                file.write("written");
        });
    }
    if (!QFile::exists(late)) {
        std::fprintf(stderr, "FAIL!  : work queued at the end was not done before the application went\n");
        return 1;
    }
    return status;
}

#include "test_diskwork.moc"
