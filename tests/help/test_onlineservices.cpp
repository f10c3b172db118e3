/*
 * Tests for the online features: the update check (as a menu command and as the daily check armed
 * at start-up), the home page request, web links, feedback mail over SMTP with STARTTLS, and how
 * the mail password is kept. LoopbackPeer serves local HTTP, SMTP or silent peers, and the fixture
 * records message boxes instead of showing them. Small scope-bound helpers swap in global hooks
 * for opening URLs, ending the program, the password environment variable and the network
 * timeouts, and put them back when the test ends. Liveness measures whether the main window keeps
 * ticking and painting while a request waits.
 */
#include "app/MainWindow.h"
#include "app/Program.h"
#include "form/Status.h"
#include "help/FeedbackDialog.h"
#include "help/OnlineServices.h"
#include "matrix/GridInteraction.h"
#include "platform/Browser.h"
#include "platform/Label.h"
#include "platform/Net.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "support/LoopbackPeer.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

// Returns a loopback port that refuses connections. sin_port is left zero by the value
// initialisation, so bind takes a free port chosen by the kernel, and getsockname reads that port
// back. The socket is closed without ever listening, and the port is returned in host byte order.
int refusedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);  // never listened on: connections are refused
    return ntohs(a.sin_port);
}

namespace {

// The account the SMTP peer is started with, and that the mail settings name. The password reaches
// the program only through the environment variable, never through settings.
const QString kUser = QStringLiteral("zmt-sender@example.test");
const QString kPassword = QStringLiteral("s3cret-Pa55");
const QString kRecipient = QStringLiteral("feedback@example.test");

// Records every URL the program asks to open, for the lifetime of the object, then removes the
// handler.
struct OpenedUrls {
    QStringList urls;
    OpenedUrls()
    {
        setOpenUrlHandler([this](const QString& u) { urls << u; });
    }
    ~OpenedUrls() { setOpenUrlHandler({}); }
};

// The mail password for one test, gone afterwards whatever happens.
struct PasswordEnv {
    // A null QByteArray unsets the variable, which is how the failure tests model a missing
    // password.
    explicit PasswordEnv(const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(OnlineSettings::kPasswordEnv);
        else
            qputenv(OnlineSettings::kPasswordEnv, value);
    }
    ~PasswordEnv() { qunsetenv(OnlineSettings::kPasswordEnv); }
};

// Short timeouts keep the silent peer's case quick; the rules are the same.
struct ShortTimeouts {
    // The third value is the mail total given by the caller. The destructor restores a default
    // NetTimeouts, so later tests run with the real limits.
    explicit ShortTimeouts(int mailTotalMs = 5000) { setNetTimeouts({1000, 1500, mailTotalMs}); }
    ~ShortTimeouts() { setNetTimeouts(NetTimeouts()); }
};

// Replaces the program's exit handler, so ending the program only sets ended instead of quitting
// the test process.
struct ExitRecorder {
    bool ended = false;
    ExitRecorder() { setExitProgramHandler([this] { ended = true; }); }
    ~ExitRecorder() { setExitProgramHandler({}); }
};

// A 50-ms timer on the UI thread that repaints the main window: the longest
// stretch without a tick or without a paint shows a frozen window.
class Liveness : public QObject {
public:
    // Installs itself as an event filter on the main window to see its paint events, and starts a
    // 50 ms timer that requests a repaint on each tick.
    explicit Liveness(MainWindow* w) : m_window(w)
    {
        m_clock.start();
        w->installEventFilter(this);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The gap between two ticks grows when the event loop is blocked. The first gap is
            // measured from the start of the clock, since m_lastTick starts at zero.
            tickGap = std::max(tickGap, m_clock.elapsed() - m_lastTick);
            m_lastTick = m_clock.elapsed();
            ++ticks;
            // update schedules a paint event, so a running event loop produces roughly one paint
            // per tick.
            m_window->update();
            // onTick lets a test act at a given tick count, for example to click while a request
            // is pending.
            if (onTick)
                onTick(ticks);
        });
        m_timer.start(50);
    }
    // Stops ticking and also counts the time since the last tick and the last paint. A freeze that
    // lasts until the end of the wait still shows up in the gaps even though no later tick
    // arrived.
    void finish()
    {
        m_timer.stop();
        tickGap = std::max(tickGap, m_clock.elapsed() - m_lastTick);
        paintGap = std::max(paintGap, m_clock.elapsed() - m_lastPaint);
    }
    std::function<void(int)> onTick;
    int ticks = 0;
    qint64 tickGap = 0, paintGap = 0;

protected:
    // Returns false so the paint event still reaches the window; the filter only measures.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_window && e->type() == QEvent::Paint) {
            paintGap = std::max(paintGap, m_clock.elapsed() - m_lastPaint);
            m_lastPaint = m_clock.elapsed();
        }
        return false;
    }

private:
    MainWindow* m_window;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0, m_lastPaint = 0;
};

// The status text an English Check for update is expected to leave, whether the check succeeded or
// failed.
QString englishTiming()
{
    return QStringLiteral("Time Consumption (Check for update): 0 Sec.");
}

bool makeCertificate(const QString& dir)
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
             dir + "/key.pem", "-out", dir + "/cert.pem", "-days", "2", "-subj", "/CN=localhost", "-addext",
             "subjectAltName=DNS:localhost,IP:127.0.0.1"});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// Reads the mails the SMTP peer stored as 1.json, 2.json and so on, in order, stopping at the
// first number with no file. A file that is not valid JSON adds an empty object.
QList<QJsonObject> receivedMails(const QString& dir)
{
    QList<QJsonObject> mails;
    for (int n = 1;; ++n) {
        QFile f(dir + QStringLiteral("/mails/%1.json").arg(n));
        if (!f.open(QIODevice::ReadOnly))
            break;
        mails << QJsonDocument::fromJson(f.readAll()).object();
    }
    return mails;
}

// An SMTP peer with STARTTLS and a login, its certificate made for this test.
bool startMailPeer(LoopbackPeer& smtp, const QString& certDir, const QStringList& extra = {})
{
    // The certificate and key are copied into the peer's own directory. Entries in extra, such as
    // "plain", are passed to the peer after the account.
    if (!makeCertificate(certDir))
        return false;
    QFile::copy(certDir + "/cert.pem", smtp.dir() + "/cert.pem");
    QFile::copy(certDir + "/key.pem", smtp.dir() + "/key.pem");
    return smtp.start("smtp", QStringList{kUser, kPassword} + extra);
}

// Update is set here to the value that leaves the daily check unarmed. Tests that want the daily
// check set Update again afterwards.
void setMailSettings(MainWindowFixture& f, const QString& server, int port, const QString& caFile)
{
    f.setSetting("Update", "202135");
    f.setSetting("MailServer", server);
    f.setSetting("MailPort", QString::number(port));
    f.setSetting("MailUser", kUser);
    f.setSetting("MailRecipient", kRecipient);
    f.setSetting("MailCaFile", caFile);
}

}  // namespace

class TestOnlineServices : public QObject {
    Q_OBJECT
private slots:
    // Rows by outcome: a page naming the current version gives an information box. Any other
    // readable version asks with OK and Cancel and, answered with the default, opens the home
    // address. 6.0, "inf", a cut-off number, a missing or upper-case marker, a marker beyond 64
    // KiB or after a zero byte all give the server-error warning. An empty page, a refused port
    // and a silent peer give the no-connection warning, and a 404 gives the server-error one.
    void checkForUpdate_data()
    {
        QTest::addColumn<QString>("peer");  // "page", "missing" (404), "refused", "silent"
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("opensHome");
        const QString same = QStringLiteral("No new version is found.");
        const QString server = QStringLiteral("The server returns errors, try again!");
        const QString noConnection = QStringLiteral("Unable to connect to the server!");
        const int info = MessageStyle::Info, warning = MessageStyle::Warning;
        // A question is the Info style combined with OKCancel, so style compares both the icon and
        // the buttons.
        const int question = MessageStyle::Info | MessageStyle::OKCancel;
        QTest::newRow("same version") << "page" << QByteArray("<p>latest: zmtv5.7</p>") << same << info << false;
        QTest::newRow("other version, OK") << "page" << QByteArray("zmtv5.8 released")
                                           << QStringLiteral("New version (v5.8) is found, update?") << question
                                           << true;
        QTest::newRow("older version also asks") << "page" << QByteArray("zmtv4.9")
                                                 << QStringLiteral("New version (v4.9) is found, update?")
                                                 << question << true;
        QTest::newRow("6.0 does not survive the float") << "page" << QByteArray("zmtv6.0") << server << warning
                                                        << false;
        QTest::newRow("inf") << "page" << QByteArray("zmtvinf") << server << warning << false;
        QTest::newRow("cut short") << "page" << QByteArray("zmtv5.") << server << warning << false;
        QTest::newRow("no marker") << "page" << QByteArray("a1234") << server << warning << false;
        QTest::newRow("marker case matters") << "page" << QByteArray("ZMTV5.8") << server << warning << false;
        QTest::newRow("marker past 64 KiB") << "page" << (QByteArray(70000, 'x') + "zmtv5.8") << server << warning
                                            << false;
        QTest::newRow("zero byte ends the page") << "page" << QByteArray("ab\0zmtv5.8", 10) << server << warning
                                                 << false;
        QTest::newRow("empty page") << "page" << QByteArray() << noConnection << warning << false;
        QTest::newRow("404") << "missing" << QByteArray() << server << warning << false;
        QTest::newRow("refused port") << "refused" << QByteArray() << noConnection << warning << false;
        QTest::newRow("never answers") << "silent" << QByteArray() << noConnection << warning << false;
    }
    void checkForUpdate()
    {
        QFETCH(QString, peer);
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        QFETCH(int, style);
        QFETCH(bool, opensHome);
        ShortTimeouts timeouts;
        LoopbackPeer server;
        // A silent peer accepts connections and never answers, so only the timeouts end the
        // request.
        QVERIFY(server.start(peer == "silent" ? "silent" : "http"));
        if (peer == "page")
            server.setPage("ver.html", page);
        // The refused case points the home address at a closed port rather than at the running
        // peer.
        const QString home = peer == "refused" ? QStringLiteral("http://127.0.0.1:%1").arg(refusedPort())
                                               : server.url();
        OpenedUrls opened;
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        // The home setting ends in a slash, and ver.html is requested relative to it. The URL
        // opened on OK is home without the slash, as checked below.
        f.setSetting("HomeUrl", home + "/");
        MainWindow* w = f.start();
        // Messages from start-up are cleared, so only the check's own message is compared.
        f.dialogs->shown.clear();
        w->menu(MenuId::CheckUpdate)->trigger();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{message});
        QCOMPARE(f.dialogs->shown[0].style, style);
        QCOMPARE(f.dialogs->shown[0].title, style == MessageStyle::Warning ? "Warning:" : "Message:");
        QCOMPARE(f.dialogs->shown[0].owner, static_cast<QWidget*>(w));
        QCOMPARE(features().status.get(StatusPart::Timing), englishTiming());
        QCOMPARE(opened.urls, opensHome ? QStringList{home} : QStringList{});
        // Only an HTTP peer records requests. Both the page rows and the 404 row must actually
        // have asked for ver.html.
        if (peer == "page" || peer == "missing")
            QVERIFY(server.requests().contains("/ver.html"));
    }

    // No language setting is stored here, and every text checked comes out in Chinese.
    void chineseOutcomesAndCancel()
    {
        LoopbackPeer server;
        QVERIFY(server.start("http"));
        server.setPage("ver.html", "zmtv5.7");
        OpenedUrls opened;
        MainWindowFixture f;
        f.setSetting("HomeUrl", server.url());
        MainWindow* w = f.start();
        f.dialogs->shown.clear();
        w->menu(MenuId::CheckUpdate)->trigger();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("没有发现新版本。")});
        QCOMPARE(f.dialogs->shown[0].title, QStringLiteral("信息："));
        QCOMPARE(features().status.get(StatusPart::Timing), QStringLiteral("耗时（检查更新）：0秒"));
        // The version found is kept with a leading v, and an unreachable server later clears it to
        // an empty string.
        QCOMPARE(onlineAnswers().latestVersion(), QStringLiteral("v5.7"));

        server.setPage("ver.html", "zmtv5.9");
        f.dialogs->shown.clear();
        // The queued Cancel answers the update question, so nothing is opened.
        f.dialogs->messageAnswers.push_back(MessageAnswer::Cancel);
        w->menu(MenuId::CheckUpdate)->trigger();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("发现新版本（v5.9），立即升级?")});
        QVERIFY(opened.urls.isEmpty());

        // No home address configured: like an unreachable server, and nothing is requested.
        writeSetting("HomeUrl", "");
        f.dialogs->shown.clear();
        w->menu(MenuId::CheckUpdate)->trigger();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("无法连接到服务器！")});
        QCOMPARE(onlineAnswers().latestVersion(), QString());
    }

    // Any stored value other than the current one arms the daily check, including an empty value
    // and a malformed one.
    void dailyCheck_data()
    {
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("messages");
        const QString today = QStringLiteral("202135");  // the fixture's 2021-03-05
        QTest::newRow("new version asks") << "202134" << QByteArray("zmtv5.8")
                                          << QStringList{QStringLiteral("New version (v5.8) is found, update?")};
        QTest::newRow("same version is silent") << "" << QByteArray("zmtv5.7") << QStringList{};
        QTest::newRow("error page is silent") << "2021305" << QByteArray("zmtv6.0") << QStringList{};
        QTest::newRow("empty page is silent") << "202134" << QByteArray() << QStringList{};
        QTest::newRow("checked today already") << today << QByteArray("zmtv5.8") << QStringList{};
    }
    void dailyCheck()
    {
        QFETCH(QString, storedDate);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, messages);
        LoopbackPeer server;
        QVERIFY(server.start("http"));
        server.setPage("ver.html", page);
        OpenedUrls opened;
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        f.setSetting("Update", storedDate);
        f.setSetting("HomeUrl", server.url());
        MainWindow* w = f.start();
        f.dialogs->shown.clear();
        // Start-up writes the current value back to Update, whether or not a check was armed, so
        // the next start does not check again.
        QCOMPARE(f.setting("Update"), QStringLiteral("202135"));
        const bool armed = storedDate != "202135";
        QCOMPARE(w->updateNoticeTimer->isActive(), armed);
        if (armed) {
            // The daily check waits 1.5 s after start-up before sending its request.
            QCOMPARE(w->updateNoticeTimer->interval(), 1500);
            QTRY_VERIFY_WITH_TIMEOUT(!w->updateNoticeTimer->isActive(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(server.requests().contains("/ver.html"), 5000);
            // The answer comes through the event loop, a little after the request.
            if (messages.isEmpty())
                QTest::qWait(200);
            QTRY_COMPARE_WITH_TIMEOUT(f.dialogs->messageTexts(), messages, 5000);
        } else {
            QTest::qWait(100);
            QVERIFY(!server.requests().contains("/ver.html"));
        }
        QCOMPARE(f.dialogs->messageTexts(), messages);
        // A daily question answered with the default opens the home address. A silent outcome
        // opens nothing.
        QCOMPARE(opened.urls, messages.isEmpty() ? QStringList{} : QStringList{server.url()});
    }

    // A Check for update command stops the pending daily timer. Waiting 1.7 s, longer than the 1.5
    // s interval, shows that no daily result follows.
    void checkCommandDropsPendingDailyCheck()
    {
        LoopbackPeer server;
        QVERIFY(server.start("http"));
        server.setPage("ver.html", "zmtv5.7");
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        f.setSetting("HomeUrl", server.url());
        MainWindow* w = f.start();
        QVERIFY(w->updateNoticeTimer->isActive());
        w->menu(MenuId::CheckUpdate)->trigger();
        QVERIFY(!w->updateNoticeTimer->isActive());
        f.dialogs->shown.clear();
        QTest::qWait(1700);
        QVERIFY(f.dialogs->messageTexts().isEmpty());
    }

    // Each start-up requests "/" from the home address once. With Update set, no ver.html is
    // requested, so two runs leave exactly two requests.
    void oneHomePageRequestPerStartUp()
    {
        LoopbackPeer server;
        QVERIFY(server.start("http"));
        server.setPage("index.html", "home");
        for (int run = 1; run <= 2; ++run) {
            MainWindowFixture f;
            f.setSetting("Update", "202135");  // no daily check
            f.setSetting("HomeUrl", server.url());
            f.start();
            QTRY_COMPARE(server.requests().count("/"), run);
        }
        QTest::qWait(200);
        QCOMPARE(server.requests(), (QStringList{"/", "/"}));
    }

    void silentHomePageDelaysNeitherStartNorExit()
    {
        // The default timeouts are 15 s; the window starts and closes long before.
        LoopbackPeer server;
        QVERIFY(server.start("silent"));
        QElapsedTimer t;
        t.start();
        {
            MainWindowFixture f;
            f.setSetting("Update", "202135");
            f.setSetting("HomeUrl", server.url());
            QVERIFY(f.start());
            QTest::qWait(300);
        }
        // The limit of 6 s is far below the default request timeouts, so the window neither waits
        // for the silent home page on start nor on close.
        QVERIFY2(t.elapsed() < 6000, qPrintable(QString::number(t.elapsed())));
    }

    // Against a peer that accepts and never answers, the window keeps
    // painting while it waits; a command's wait refuses the user's input,
    // the daily check's does not.
    void networkWaitKeepsTheWindowAlive_data()
    {
        // inputTaken tells whether a click made during the wait is allowed to move the cell
        // selection.
        QTest::addColumn<QString>("kind");  // "check", "daily", "mail"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("inputTaken");
        QTest::newRow("check for update") << "check" << QStringList{"Unable to connect to the server!"} << false;
        QTest::newRow("daily check") << "daily" << QStringList{} << true;
        QTest::newRow("feedback mail") << "mail" << QStringList{"Failed! Please check your network."} << false;
    }
    void networkWaitKeepsTheWindowAlive()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        QFETCH(bool, inputTaken);
        // A mail total of 1.5 s keeps the silent SMTP case short.
        ShortTimeouts timeouts(1500);
        LoopbackPeer silent;
        QVERIFY(silent.start("silent"));
        PasswordEnv password(kPassword.toUtf8());
        ExitRecorder exit;
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        // Mail goes to the silent peer with no CA file, so the send can only end by timing out.
        setMailSettings(f, "localhost", silent.port, QString());
        // The daily kind stores a value that arms the check, overriding the one setMailSettings
        // wrote.
        f.setSetting("Update", kind == "daily" ? "202134" : "202135");
        f.setSetting("HomeUrl", silent.url());
        MainWindow* w = f.start();
        f.dialogs->shown.clear();
        FeedbackWindow* d = nullptr;
        if (kind == "mail") {
            w->menu(MenuId::Feedback)->trigger();
            d = FeedbackDialog::window();
            QVERIFY(d);
        }
        // The selection starts at cell (0, 0), so a click that reaches the grid is seen as a move
        // to (8, 9).
        selection().setCell(0, 0);
        Liveness live(w);
        // A click on a cell while the request is pending (the daily one starts
        // at 1.5 s); while a command waits, the close box does nothing either.
        const int clickAt = kind == "daily" ? 40 : 6;
        bool clicked = false;
        live.onTick = [&](int tick) {
            if (tick == clickAt) {
                f.clickCell(8, 9);
                if (!inputTaken) {
                    // A close event marked spontaneous stands for the user's close box. During a
                    // command's wait it must not end the program, which exit.ended checks.
                    QCloseEvent closeBox;
                    QSpontaneKeyEvent::setSpontaneous(&closeBox);
                    qApp->notify(w, &closeBox);
                }
                clicked = true;
            }
        };
        if (kind == "check")
            w->menu(MenuId::CheckUpdate)->trigger();
        else if (kind == "mail")
            QTest::mouseClick(d->sendButton, Qt::LeftButton);
        // The command kinds wait inside trigger or the click itself, so only a short wait follows.
        // The daily kind needs 3.5 s to cover the 1.5 s timer and the request after it.
        QTest::qWait(kind == "daily" ? 3500 : 200);
        live.finish();
        // With a tick every 50 ms, a gap of 500 ms or more in ticks or paints means the event loop
        // was held.
        QVERIFY2(live.tickGap < 500, qPrintable(QString::number(live.tickGap)));
        QVERIFY2(live.paintGap < 500, qPrintable(QString::number(live.paintGap)));
        QVERIFY(clicked);
        // The click moves the selection only when input is taken, which is the daily case.
        QCOMPARE(selection().row() == 8 && selection().column() == 9, inputTaken);
        QCOMPARE(f.dialogs->messageTexts(), messages);
        QVERIFY(!exit.ended);
        if (kind == "check")
            QCOMPARE(features().status.get(StatusPart::Timing), englishTiming());
        if (kind == "mail")
            QVERIFY(d->sendButton->isEnabled());
    }

    // A daily answer that comes while the mail is pending asks only after it.
    void dailyQuestionWaitsForThePendingMail()
    {
        ShortTimeouts timeouts(1500);
        LoopbackPeer http, silent;
        QVERIFY(http.start("http"));
        QVERIFY(silent.start("silent"));
        http.setPage("ver.html", "zmtv5.8");
        PasswordEnv password(kPassword.toUtf8());
        OpenedUrls opened;
        MainWindowFixture f;
        f.setSetting("Lan", "EN");
        setMailSettings(f, "localhost", silent.port, QString());
        f.setSetting("Update", "202134");
        f.setSetting("HomeUrl", http.url());
        MainWindow* w = f.start();
        w->menu(MenuId::Feedback)->trigger();
        FeedbackWindow* d = FeedbackDialog::window();
        QVERIFY(d);
        f.dialogs->shown.clear();
        // Restarting the daily timer at 100 ms makes its answer come while the mail is still
        // waiting on the silent peer.
        w->updateNoticeTimer->start(100);
        QTest::mouseClick(d->sendButton, Qt::LeftButton);
        // The mail's failure message comes first, and the daily question follows only after it.
        QTRY_COMPARE(f.dialogs->messageTexts().size(), 2);
        QCOMPARE(f.dialogs->messageTexts(),
                 (QStringList{"Failed! Please check your network.", "New version (v5.8) is found, update?"}));
        QCOMPARE(opened.urls, QStringList{http.url()});
    }

    // With the real timeouts a pending request holds the end of the program
    // up for about a second at most.
    void endingWithARequestPending_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Exit while the daily check waits") << "daily";
        QTest::newRow("the program ends while Check for update waits") << "check";
    }
    void endingWithARequestPending()
    {
        QFETCH(QString, kind);
        LoopbackPeer silent;
        QVERIFY(silent.start("silent"));
        QElapsedTimer t;
        {
            ExitRecorder exit;
            MainWindowFixture f;
            f.setSetting("Lan", "EN");
            f.setSetting("Update", kind == "daily" ? "202134" : "202135");
            f.setSetting("HomeUrl", silent.url());
            MainWindow* w = f.start();
            f.dialogs->shown.clear();
            t.start();
            if (kind == "daily") {
                // The daily timer has fired, so the request is now pending on the silent peer.
                QTRY_VERIFY(!w->updateNoticeTimer->isActive());
                t.start();  // the hold counts from the request, not from the timer before it
                QTest::qWait(300);
                w->menu(MenuId::Exit)->trigger();
                // Exit shows its quit question, and the default answer ends the program, as
                // exit.ended confirms.
                QCOMPARE(f.dialogs->messageTexts().size(), 1);  // the quit question
            } else {
                // exitProgram fires 300 ms into the check's wait. The check then returns within
                // 1.5 s without a message and leaves the booting timing text unchanged.
                QTimer::singleShot(300, [] { exitProgram(); });
                w->menu(MenuId::CheckUpdate)->trigger();
                QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
                QVERIFY(f.dialogs->messageTexts().isEmpty());
                QCOMPARE(features().status.get(StatusPart::Timing), QStringLiteral("Time Consumption (Booting): 0 Sec."));
            }
            QVERIFY(exit.ended);
        }
        // The whole run, including closing the fixture, ends within 3.5 s of the request.
        QVERIFY2(t.elapsed() < 3500, qPrintable(QString::number(t.elapsed())));
    }

    // No program that zmt starts inherits the mail password.
    void startedProgramsGetNoMailPassword()
    {
        QTemporaryDir bin;
        const QString out = bin.path();
        QFile script(bin.path() + "/xdg-open");
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The fake xdg-open records its URL argument and its environment. The environment goes to
        // a temporary file that is then renamed, so env exists only once it is complete.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1/url'\nenv > '%1/env.tmp'\n"
                                    "mv '%1/env.tmp' '%1/env'\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // The script's directory goes first on PATH, so opening the home page starts it; the scope
        // guard restores PATH.
        qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
        PasswordEnv password(kPassword.toUtf8());
        {
            MainWindowFixture f;
            f.setSetting("Update", "202135");
            f.setSetting("HomeUrl", "http://zmt.example.test");
            MainWindow* w = f.start();
            w->menu(MenuId::HomePage)->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out + "/env"), 10000);
        }
        QFile url(out + "/url"), env(out + "/env");
        QVERIFY(url.open(QIODevice::ReadOnly));
        QCOMPARE(url.readAll(), QByteArray("http://zmt.example.test"));
        QVERIFY(env.open(QIODevice::ReadOnly));
        const QByteArray seen = env.readAll();
        QVERIFY(seen.contains("PATH="));
        // Neither the variable's name nor the password value reaches the started program. The test
        // process has the variable removed as well.
        QVERIFY(!seen.contains(OnlineSettings::kPasswordEnv));
        QVERIFY(!seen.contains(kPassword.toUtf8()));
        QVERIFY(!qEnvironmentVariableIsSet(OnlineSettings::kPasswordEnv));
    }

    // Nor does the environment the process shows to others (/proc/<pid>/environ),
    // which is the one it was started with: this test runs itself as that process.
    void passwordLeavesTheStartUpEnvironment()
    {
        // In the child run, takeEnvironmentSecrets must strip the variable from the environment
        // shown in /proc/self/environ. The marker variable stays, and mailAccount still holds the
        // password.
        if (qEnvironmentVariableIsSet("ZMT_TEST_STARTED_WITH_PASSWORD")) {
            Program::takeEnvironmentSecrets();
            QFile startEnv(QStringLiteral("/proc/self/environ"));
            QVERIFY(startEnv.open(QIODevice::ReadOnly));
            const QByteArray shown = startEnv.readAll();
            QVERIFY(shown.contains("ZMT_TEST_STARTED_WITH_PASSWORD=1"));
            QVERIFY(!shown.contains(OnlineSettings::kPasswordEnv));
            QVERIFY(!shown.contains(kPassword.toUtf8()));
            QCOMPARE(OnlineSettings::mailAccount().password, kPassword);
            return;
        }
        QProcess self;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(OnlineSettings::kPasswordEnv, kPassword);
        env.insert("ZMT_TEST_STARTED_WITH_PASSWORD", "1");
        self.setProcessEnvironment(env);
        self.setProcessChannelMode(QProcess::ForwardedChannels);
        // The test binary runs itself with only this test function and the password in its
        // environment. A failing check in the child gives a nonzero exit code.
        self.start(QCoreApplication::applicationFilePath(), {"passwordLeavesTheStartUpEnvironment"});
        QVERIFY(self.waitForFinished(30000));
        QCOMPARE(self.exitStatus(), QProcess::NormalExit);
        QCOMPARE(self.exitCode(), 0);
    }

    // Only http and https addresses are opened. Other schemes, a command line and an empty value
    // are dropped for all three link commands, without a message.
    void webLinks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://zmt.example.test" << true;
        QTest::newRow("https") << "https://zmt.example.test/dl?x=1" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("command") << "/bin/sh -c reboot" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void webLinks()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        OpenedUrls urls;
        MainWindowFixture f;
        f.setSetting("HomeUrl", address);
        f.setSetting("DownloadUrl", address);
        f.setSetting("ScanReportUrl", address);
        f.setSetting("Update", "202135");
        MainWindow* w = f.start();
        for (MenuId id : {MenuId::HomePage, MenuId::LatestVersion, MenuId::SecurityCertificate})
            w->menu(id)->trigger();
        QCOMPARE(urls.urls, opened ? QStringList(3, address) : QStringList{});
        QVERIFY(f.dialogs->messageTexts().isEmpty());
    }

    void feedbackMail_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("receivedSubject");
        QTest::addColumn<QString>("receivedBody");
        QTest::addColumn<bool>("english");
        // The subject gets " (v5.7)" appended. Body line breaks become CR LF, and a line with the
        // user's address follows under a Chinese label in every language. CR LF in the subject
        // turns into two spaces, so "Hi\r\nBcc: …" stays one subject line.
        QTest::newRow("plain, English") << "Crash" << "It stopped.\nTwice." << "Crash (v5.7)"
                                        << QStringLiteral("It stopped.\r\nTwice.\r\n用户邮箱：me@example.test")
                                        << true;
        QTest::newRow("Chinese subject") << QStringLiteral("崩溃了") << QStringLiteral("打开文件时")
                                         << QStringLiteral("崩溃了 (v5.7)")
                                         << QStringLiteral("打开文件时\r\n用户邮箱：me@example.test") << false;
        QTest::newRow("header injection") << "Hi\r\nBcc: evil@example.test" << ""
                                          << "Hi  Bcc: evil@example.test (v5.7)"
                                          << QStringLiteral("\r\n用户邮箱：me@example.test") << true;
    }
    void feedbackMail()
    {
        QFETCH(QString, subject);
        QFETCH(QString, description);
        QFETCH(QString, receivedSubject);
        QFETCH(QString, receivedBody);
        QFETCH(bool, english);
        QTemporaryDir certs;
        LoopbackPeer smtp;
        QVERIFY(startMailPeer(smtp, certs.path()));
        PasswordEnv password(kPassword.toUtf8());
        // A zero progress pause lets the send finish without waiting between progress steps.
        FeedbackDialog::setProgressPauseMs(0);
        MainWindowFixture f;
        f.setSetting("Lan", english ? "EN" : "CN");
        // The generated certificate serves as the CA file, so TLS verification of the local peer
        // succeeds.
        setMailSettings(f, "localhost", smtp.port, certs.path() + "/cert.pem");
        MainWindow* w = f.start();
        w->menu(MenuId::Feedback)->trigger();
        FeedbackWindow* d = FeedbackDialog::window();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), english ? "Feedback" : QStringLiteral("问题反馈"));
        QCOMPARE(d->sendButton->text(), english ? "Send" : QStringLiteral("发送"));
        QCOMPARE(d->captions[2]->caption(), english ? "Your email" : QStringLiteral("邮箱"));
        d->subjectBox->setText(subject);
        d->textBox->setPlainText(description);
        d->userEmailBox->setText("me@example.test");
        f.dialogs->shown.clear();
        QTest::mouseClick(d->sendButton, Qt::LeftButton);
        QCOMPARE(f.dialogs->messageTexts(), QStringList{english ? "Succeeded! Thanks for your feedback."
                                                                : QStringLiteral("发送成功! 谢谢反馈。")});
        QCOMPARE(f.dialogs->shown[0].style, MessageStyle::Info);
        QCOMPARE(d->progressBar->value(), 100);
        QCOMPARE(d->statusLabel->caption(), english ? "Sending...(100%)" : QStringLiteral("正在发送...(100%)"));
        QVERIFY(d->sendButton->isEnabled());
        QVERIFY(FeedbackDialog::isOpen());
        // The peer writes its mail file asynchronously, so the count is retried until it shows up.
        QTRY_COMPARE(receivedMails(smtp.dir()).size(), 1);
        const QJsonObject mail = receivedMails(smtp.dir()).first();
        QCOMPARE(mail["subject"].toString(), receivedSubject);
        // Line endings are normalised on both sides before the body is compared.
        QCOMPARE(mail["body"].toString().replace("\r\n", "\n"), QString(receivedBody).replace("\r\n", "\n"));
        QCOMPARE(mail["mail_from"].toString(), kUser);
        QCOMPARE(mail["from"].toString(), kUser);
        QCOMPARE(mail["rcpt_tos"].toArray(), QJsonArray{kRecipient});
        QCOMPARE(mail["content_type"].toString(), "text/plain");
        QCOMPARE(mail["charset"].toString(), "utf-8");
        QVERIFY(!mail["headers"].toArray().contains("Bcc"));
        // The password stays out of config.ini.
        QFile ini(configPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains(kPassword.toUtf8()));
    }

    // No address can end its header line and start one of its own.
    void mailAddressHeaders_data()
    {
        // addressLines holds the header lines at indices 1 and 2, From then To.
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("addressLines");  // From, To
        const QString me = QStringLiteral("me@example.test");
        // A CR LF pair becomes two spaces and a lone LF or CR one space. Angle brackets are added
        // once, and brackets already in the address are not doubled.
        QTest::newRow("CR LF in the recipient")
            << "feedback@example.test\r\nBcc: evil@example.test" << me
            << QStringList{"From: <me@example.test>", "To: <feedback@example.test  Bcc: evil@example.test>"};
        QTest::newRow("LF in the sender") << kRecipient << "me@example.test\nBcc: evil@example.test"
                                          << QStringList{"From: <me@example.test Bcc: evil@example.test>",
                                                         "To: <feedback@example.test>"};
        QTest::newRow("bare CR in the recipient")
            << "<feedback@example.test>\rBcc: evil@example.test" << me
            << QStringList{"From: <me@example.test>", "To: <feedback@example.test Bcc: evil@example.test>"};
    }
    void mailAddressHeaders()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, sender);
        QFETCH(QStringList, addressLines);
        const QByteArray message = SmtpClient::composeMessage("Crash", "body", recipient, sender);
        const QStringList header =
            QString::fromUtf8(message.left(message.indexOf("\r\n\r\n"))).split(QStringLiteral("\r\n"));
        QCOMPARE(header.mid(1, 2), addressLines);
        // No header line keeps a raw CR or LF, and none starts a Bcc header.
        for (const QString& line : header)
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n') && !line.startsWith("Bcc"), qPrintable(line));
    }

    void feedbackFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no password") << "no password";
        QTest::newRow("wrong password") << "wrong password";
        QTest::newRow("certificate not trusted") << "untrusted";
        QTest::newRow("server without TLS") << "plain";
        QTest::newRow("password file readable by others") << "open file";
        QTest::newRow("refused port") << "refused";
        QTest::newRow("no server set") << "no server";
    }
    void feedbackFailures()
    {
        QFETCH(QString, fault);
        QTemporaryDir certs;
        LoopbackPeer smtp;
        QVERIFY(startMailPeer(smtp, certs.path(), fault == "plain" ? QStringList{"plain"} : QStringList{}));
        // For the open file case the environment also has no password, so the only source is a
        // password file that group and others can read, and such a file is refused.
        const bool noEnv = fault == "no password" || fault == "open file";
        PasswordEnv password(fault == "wrong password" ? QByteArray("guess")
                             : noEnv                   ? QByteArray()
                                                       : kPassword.toUtf8());
        FeedbackDialog::setProgressPauseMs(0);
        MainWindowFixture f;
        if (fault == "open file") {
            QFile pw(f.dir() + "/" + OnlineSettings::kPasswordFile);
            QVERIFY(pw.open(QIODevice::WriteOnly));
            pw.write(kPassword.toUtf8() + "\n");
            pw.close();
            pw.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        f.setSetting("Lan", "EN");
        // "no server" stores an empty server, "refused" a closed port, and "untrusted" no CA file,
        // so the self-signed certificate fails verification.
        setMailSettings(f, fault == "no server" ? "" : "localhost", fault == "refused" ? refusedPort() : smtp.port,
                        fault == "untrusted" ? QString() : certs.path() + "/cert.pem");
        MainWindow* w = f.start();
        w->menu(MenuId::Feedback)->trigger();
        FeedbackWindow* d = FeedbackDialog::window();
        d->subjectBox->setText("Crash");
        f.dialogs->shown.clear();
        QTest::mouseClick(d->sendButton, Qt::LeftButton);
        QCOMPARE(f.dialogs->messageTexts(), QStringList{"Failed! Please check your network."});
        QCOMPARE(f.dialogs->shown[0].style, MessageStyle::Error);
        QCOMPARE(f.dialogs->shown[0].title, "Message:");
        // After a failure the progress bar goes back to 0 and the status caption is cleared.
        QCOMPARE(d->progressBar->value(), 0);
        QCOMPARE(d->statusLabel->caption(), QString());
        QVERIFY(d->sendButton->isEnabled());
        // A short wait lets any late delivery be written before checking that the peer received no
        // mail.
        QTest::qWait(100);
        QVERIFY(receivedMails(smtp.dir()).isEmpty());
    }

    void passwordFileOnlyOwnerCanRead()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/pw";
        QFile pw(path);
        QVERIFY(pw.open(QIODevice::WriteOnly));
        pw.write("abc\nrest");
        pw.close();
        QVERIFY(pw.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        // readOwnerOnlyFile returns the first line only, here "abc". A file that group can also
        // read gives an empty string, and so does a missing file.
        QCOMPARE(readOwnerOnlyFile(path), QStringLiteral("abc"));
        QVERIFY(pw.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(readOwnerOnlyFile(path), QString());
        QCOMPARE(readOwnerOnlyFile(dir.path() + "/missing"), QString());
    }
};

// One test binary per file, each with its own main.
QTEST_MAIN(TestOnlineServices)
#include "test_onlineservices.moc"
