#include "analysis/CurveCharts.h"
#include "analysis/Snapshots.h"
#include "app/Features.h"
#include "app/MainWindow.h"
#include "form/DocumentState.h"
#include "form/Status.h"
#include "help/OnlineServices.h"
#include "platform/Canvas.h"
#include "platform/DiskWork.h"
#include "platform/Grid.h"
#include "platform/Jpeg.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "platform/System.h"
#include "platform/WindowCapture.h"
#include "support/LoopbackPeer.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

namespace {
// The segments of a JPEG file up to the start of the scan: marker and body.
QVector<std::pair<int, QByteArray>> segmentsOf(const QByteArray& jpeg)
{
    QVector<std::pair<int, QByteArray>> out;
    if (jpeg.size() < 4 || uchar(jpeg[0]) != 0xFF || uchar(jpeg[1]) != 0xD8)
        return out;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const int marker = uchar(jpeg[at + 1]);
        const int length = uchar(jpeg[at + 2]) * 256 + uchar(jpeg[at + 3]);
        out.push_back({marker, jpeg.mid(at + 4, length - 2)});
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return out;
}

// The standard luminance DC table's code counts, which optimised coding replaces.
const QByteArray kStandardDcCounts = QByteArray::fromHex("00010501010101010100000000000000");

// Checks a snapshot file is a baseline JPEG of the window's size with quality-100 tables.
void checkBaselineJpeg(const QString& path, QSize size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.endsWith(QByteArray::fromHex("FFD9")));
    const auto segments = segmentsOf(bytes);
    QVERIFY(!segments.isEmpty());
    QCOMPARE(segments.last().first, 0xDA);
    int frames = 0, tables = 0;
    bool optimised = false;
    for (const auto& [marker, body] : segments) {
        QVERIFY2(marker != 0xC2 && marker != 0xC1, "not baseline");
        if (marker == 0xC0) {
            ++frames;
            QCOMPARE(uchar(body[0]), uchar(8));
            QCOMPARE(uchar(body[1]) * 256 + uchar(body[2]), size.height());
            QCOMPARE(uchar(body[3]) * 256 + uchar(body[4]), size.width());
            QCOMPARE(uchar(body[5]), uchar(3));  // three components: colour
        } else if (marker == 0xDB) {
            // Each table: a precision/number byte and 64 eight-bit values, all 1 at quality 100.
            for (qsizetype t = 0; t + 65 <= body.size(); t += 65) {
                QCOMPARE(uchar(body[t]) >> 4, 0);
                for (int i = 1; i <= 64; ++i)
                    QCOMPARE(uchar(body[t + i]), uchar(1));
                ++tables;
            }
        } else if (marker == 0xC4) {
            for (qsizetype t = 0; t + 17 <= body.size();) {
                const QByteArray counts = body.mid(t + 1, 16);
                if (uchar(body[t]) == 0x00 && counts != kStandardDcCounts)
                    optimised = true;
                int n = 0;
                for (char c : counts)
                    n += uchar(c);
                t += 17 + n;
            }
        }
    }
    QCOMPARE(frames, 1);
    QCOMPARE(tables, 2);
    QVERIFY(optimised);
    QCOMPARE(Jpeg::imageSize(path), size);
}

QStringList headerGeometry(MainWindow* w)
{
    QStringList g;
    for (int n = 1; n <= 31; ++n) {
        const QRect r = w->headerLabels[n]->geometry();
        g << QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return g;
}

// Counts the paint events of a window's widgets.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Records whether a widget was hidden at some moment and shown again.
class HideWatch : public QObject {
public:
    int hides = 0, shows = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::HideToParent)
            ++hides;
        else if (e->type() == QEvent::ShowToParent)
            ++shows;
        return false;
    }
};
}  // namespace

class TestSnapshots : public QObject {
    Q_OBJECT
private slots:
    void fileNames_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("name");
        QTest::newRow("5 March") << QDateTime(QDate(2021, 3, 5), QTime(9, 4, 7)) << "20210305090407.jpg";
        QTest::newRow("31 December") << QDateTime(QDate(2021, 12, 31), QTime(23, 59, 59)) << "20211231235959.jpg";
        QTest::newRow("1 January") << QDateTime(QDate(2022, 1, 1), QTime(0, 0, 0)) << "20220101000000.jpg";
    }

    void fileNames()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, name);
        MainWindowFixture f;
        f.now = when;
        f.start();
        QCOMPARE(Snapshots::snapshotFileName(when), f.dir() + "/" + name);
        // The real command names its file by the clock.
        f.window->features().snapshots.take(false);
        f.finishDiskWork();
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Info);
        QVERIFY(QFile::exists(f.dir() + "/" + name));
    }

    void windowSnapshotIsABaselineJpegOfTheWindow()
    {
        for (const QString lan : {"CN", "EN"}) {
            MainWindowFixture f;
            f.setSetting("Lan", lan);
            MainWindow* w = f.start();
            const QStringList labels = headerGeometry(w);
            w->menu(MenuId::SnapshotWindow)->trigger();
            f.finishDiskWork();
            const QString path = f.dir() + "/20210305090745.jpg";
            checkBaselineJpeg(path, w->size());
            QCOMPARE(w->size(), QSize(1920, 1080));
            const auto& shown = f.dialogs->shown.last();
            const QString dir = QDir::toNativeSeparators(f.dir());
            if (lan == "EN") {
                QCOMPARE(shown.text, "Snapshotted successfully! (1920*1080)\r\n(Save path - " + dir + ")");
                QCOMPARE(shown.title, QStringLiteral("Message:"));
                QCOMPARE(w->statusBar->text(1), QStringLiteral("Time Comsumption (Snapshot): 0 Sec."));
            } else {
                QCOMPARE(shown.text, QStringLiteral("截图成功！ (1920*1080)\r\n(保存路径 - ") + dir + ")");
                QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（截取窗口）：0秒"));
            }
            QCOMPARE(shown.style, MessageStyle::Info);
            QCOMPARE(headerGeometry(w), labels);
            QCOMPARE(windowBorder(w), WindowBorder::Normal);
            // No part file is left beside it.
            QCOMPARE(QDir(f.dir()).entryList({"*.jpg*"}, QDir::Files), QStringList{"20210305090745.jpg"});
        }
    }

    void matrixSnapshotHidesAndPutsBack()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // With the toolbar switched off beforehand, it stays off.
        w->menu(MenuId::ShowToolbar)->trigger();
        HideWatch toolbar, statusLabel, modeBox, clearIcon, positiveIcon;
        w->toolbar->installEventFilter(&toolbar);
        w->statusMirrorLabels[2]->installEventFilter(&statusLabel);
        w->markModeBoxes[0]->installEventFilter(&modeBox);
        w->markModeIcons[2]->installEventFilter(&clearIcon);
        w->markModeIcons[0]->installEventFilter(&positiveIcon);
        const QStringList labels = headerGeometry(w);
        QVector<QAction*> menus;
        for (MenuId id : {MenuId::File, MenuId::Edit, MenuId::View, MenuId::Analyze, MenuId::Output,
                          MenuId::Language, MenuId::Font, MenuId::Theme, MenuId::Help})
            menus << w->menu(id);
        int menuChanges = 0;
        for (QAction* a : menus)
            connect(a, &QAction::changed, this, [&menuChanges] { ++menuChanges; });

        w->menu(MenuId::SnapshotMatrix)->trigger();
        f.finishDiskWork();
        checkBaselineJpeg(f.dir() + "/20210305090745.jpg", w->size());
        QCOMPARE(statusLabel.hides, 1);
        QCOMPARE(statusLabel.shows, 1);
        QCOMPARE(modeBox.hides, 1);
        QCOMPARE(clearIcon.hides, 1);
        QCOMPARE(positiveIcon.hides, 0);
        QCOMPARE(toolbar.shows, 0);
        QCOMPARE(menuChanges, 2 * 9);
        QVERIFY(w->toolbar->isHidden());
        QVERIFY(w->autosaveIntervalBox->isHidden());
        QVERIFY(w->toolbarStripLines[1]->isHidden());
        for (QAction* a : menus)
            QVERIFY(a->isVisible());
        QVERIFY(!w->statusMirrorLabels[2]->isHidden());
        QVERIFY(!w->markModeBoxes[0]->isHidden());
        QVERIFY(!w->markModeCaptions[2]->isHidden());
        QCOMPARE(headerGeometry(w), labels);
    }

    // The matrix snapshot hides the labels that mirror the status bar, so the
    // picture shows the status bar's own parts: their texts must fit whole.
    void matrixSnapshotShowsTheStatusBarWhole()
    {
        for (const QString lan : {"CN", "EN"}) {
            MainWindowFixture f;
            f.now = QDateTime(QDate(2021, 12, 28), QTime(23, 58, 58));  // the widest clock text
            f.setSetting("Lan", lan);
            MainWindow* w = f.start();
            w->features().statusClock.onTick();
            QCOMPARE(w->statusBar->text(3), QStringLiteral("2021/12/28  23:58:58"));
            w->menu(MenuId::SnapshotMatrix)->trigger();
            for (int part = 0; part < w->statusBar->partCount(); ++part) {
                const QString text = w->statusBar->text(part);
                const QLabel* shown = nullptr;
                for (const QLabel* l : w->statusBar->findChildren<QLabel*>())
                    if (l->text() == text)
                        shown = l;
                QVERIFY(shown);
                QVERIFY2(shown->sizeHint().width() <= shown->width(),
                         qPrintable(QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                                        .arg(lan).arg(text).arg(shown->sizeHint().width()).arg(shown->width())));
            }
        }
    }

    void twoSnapshotsLeaveTheHeaderLabelsWhereTheyWere()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(7, 9, 1);
        const QStringList labels = headerGeometry(w);
        w->features().snapshots.take(false);
        w->features().snapshots.take(true);
        QCOMPARE(headerGeometry(w), labels);
        f.finishDiskWork();
        QCOMPARE(f.dialogs->shown.size(), 2);
        for (const auto& shown : f.dialogs->shown)
            QCOMPARE(shown.style, MessageStyle::Info);
    }

    // The message comes only once the file is on disk, and never over a
    // window that the next snapshot has changed: it waits until that one is
    // put back.
    void theMessageComesWithTheFileAndTheWindowPutBack()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QStringList labels = headerGeometry(w);
        QList<std::pair<QStringList, bool>> atMessages;  // the labels, and whether the file was there
        f.dialogs->whileOpen = [&](const QString&) {
            atMessages.push_back({headerGeometry(w), QFile::exists(f.dir() + "/20210305090745.jpg")});
        };
        // The disk is slow: the window is back long before the file is there.
        DiskWork::post([] { QThread::msleep(100); });
        w->features().snapshots.take(false);
        QCOMPARE(headerGeometry(w), labels);
        QVERIFY(atMessages.isEmpty());
        DiskWork::drain();  // the file is there; the message waits for the event loop
        w->features().snapshots.take(true);
        f.finishDiskWork();
        QCOMPARE(atMessages.size(), 2);
        for (const auto& [geometry, written] : atMessages) {
            QCOMPARE(geometry, labels);
            QVERIFY(written);
        }
        f.dialogs->whileOpen = {};
    }

    // Once a snapshot is done the window is no longer busy: its message comes
    // from the event loop, and what waits for a quiet moment runs again.
    void afterASnapshotTheWindowIsNoLongerBusy_data()
    {
        QTest::addColumn<QString>("then");
        for (const char* then : {"message", "autosave", "chart zoom", "update check"})
            QTest::newRow(then) << then;
    }
    void afterASnapshotTheWindowIsNoLongerBusy()
    {
        QFETCH(QString, then);
        LoopbackPeer server;
        QVERIFY(server.start("http"));
        server.setPage("ver.html", "zmtv5.8");
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        f.setSetting("HomeUrl", server.url());
        MainWindow* w = f.start();
        w->updateNoticeTimer->stop();
        w->features().snapshots.take(false);
        w->features().snapshots.take(true);
        if (then == "message") {
            DiskWork::drain();
            QTRY_COMPARE(f.dialogs->shown.size(), 2);
            return;
        }
        f.finishDiskWork();
        f.dialogs->shown.clear();
        if (then == "autosave") {
            const QString path = f.dir() + "/doc.zmt";
            documentPaths().setCurrent(path);
            QVERIFY(QMetaObject::invokeMethod(w->autosaveTimer, "timeout"));
            QVERIFY(QFile::exists(path));
        } else if (then == "chart zoom") {
            emit w->customerChart->doubleClicked();
            QVERIFY(CurveCharts::isZoomed());
        } else {
            f.dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
            w->features().updateChecker.onAutoCheckTick();
            QTRY_COMPARE_WITH_TIMEOUT(f.dialogs->messageTexts(), QStringList{"New version (v5.8) is found, update?"},
                                      5000);
        }
    }

    void aFailedWriteIsReportedAndPutsTheWindowBack()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        const QStringList labels = headerGeometry(w);
        // A folder stands where the file would go: nothing may replace it.
        QVERIFY(QDir(f.dir()).mkdir("20210305090745.jpg"));
        w->menu(MenuId::SnapshotMatrix)->trigger();
        f.finishDiskWork();
        const auto& shown = f.dialogs->shown.last();
        QCOMPARE(shown.text, QStringLiteral("截图失败！"));
        QCOMPARE(shown.style, MessageStyle::Error);
        QVERIFY(QFileInfo(f.dir() + "/20210305090745.jpg").isDir());
        QCOMPARE(headerGeometry(w), labels);
        QCOMPARE(windowBorder(w), WindowBorder::Normal);
        QVERIFY(w->menu(MenuId::File)->isVisible());
        QVERIFY(!w->toolbar->isHidden());
        QCOMPARE(QDir(f.dir()).entryList({"*.jpg*"}, QDir::Files), QStringList());

        // A program directory that is gone.
        setProgramDirectory(f.dir() + "/gone");
        w->menu(MenuId::SnapshotWindow)->trigger();
        f.finishDiskWork();
        QCOMPARE(f.dialogs->shown.last().text, QStringLiteral("截图失败！"));
        setProgramDirectory(f.dir());
    }

    // The picture shows what painting the window again would show, changes
    // made just before included (the charts take a few turns to show them),
    // and it is a copy: what has not changed is not painted for it.
    void thePictureIsWhatTheWindowShows()
    {
        // A text cursor that blinks between two pictures would tell them apart.
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(7, 9, 1);
        w->menu(MenuId::ShowToolbar)->trigger();
        w->headerLabels[3]->move(w->headerLabels[3]->pos() + QPoint(17, 0));
        const QImage picture = captureWindow(w);
        QCOMPARE(picture.size(), w->size());
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), w->grab().toImage().convertToFormat(QImage::Format_RGB32));
        PaintCount count;
        w->matrixGrid->installEventFilter(&count);
        w->roofCanvas->installEventFilter(&count);
        const QImage again = captureWindow(w);
        QCOMPARE(count.paints, 0);
        QCOMPARE(again.size(), picture.size());
    }

    // The same pixels give the same file, whichever format holds them: a
    // window's 32-bit picture encodes as its RGB copy did.
    void jpegBytesDoNotDependOnThePictureFormat()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Every value of every channel, with and without alpha that a format ignores.
        QImage ramp(256, 64, QImage::Format_ARGB32);
        for (int y = 0; y < ramp.height(); ++y)
            for (int x = 0; x < ramp.width(); ++x)
                ramp.setPixel(x, y, qRgba(x, (x * 7 + y * 3) & 255, 255 - x, y ? (x * y) & 255 : 255));
        QImage opaqueRamp = ramp.copy();
        opaqueRamp.fill(Qt::white);
        QPainter(&opaqueRamp).drawImage(0, 0, ramp);
        for (const QImage& picture : {captureWindow(w), ramp, opaqueRamp}) {
            for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                          QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
                const QImage held = picture.convertToFormat(format);
                QString why;
                const QByteArray rgb = Jpeg::encode(held.convertToFormat(QImage::Format_RGB888), 100, true, 0, &why);
                QVERIFY(!rgb.isEmpty());
                QVERIFY2(Jpeg::encode(held, 100, true, 0, &why) == rgb, qPrintable(QString::number(int(format))));
            }
        }
    }

    void jpegWriterRefusesNothingToWrite()
    {
        QTemporaryDir dir;
        QString why;
        QVERIFY(!Jpeg::writeFile(QImage(), dir.filePath("x.jpg"), 100, true, 0, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("x.jpg")));
        QFile bmp(dir.filePath("not.jpg"));
        QVERIFY(bmp.open(QIODevice::WriteOnly));
        bmp.write("BM not a jpeg");
        bmp.close();
        QVERIFY(!Jpeg::imageSize(dir.filePath("not.jpg")).isValid());
    }
};

QTEST_MAIN(TestSnapshots)
#include "test_snapshots.moc"
