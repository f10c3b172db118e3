#pragma once
#include <QString>
#include <functional>

class MainForm;
class OperationTimer;
class QTimer;
struct SmtpAccount;

// The main window's side of the network requests: its busy flag.
class OnlineServices {
public:
    explicit OnlineServices(MainForm& form) : m_form(form) {}

    // A command's network request. The event loop keeps running (painting, the
    // clock) while the user's input to every window is refused and the busy flag
    // holds timers off, so that no second command starts meanwhile. False when
    // the program began to end first: the caller then does nothing more.
    bool waitForRequest(const std::function<void()>& job);
    bool isBusy() const;

private:
    MainForm& m_form;
};

// The addresses and the mail account, read from config.ini where they are
// used. The password is never in config.ini: it comes from ZMT_SMTP_PASSWORD,
// taken out of the environment at start-up, or from the file kPasswordFile
// beside config.ini, which must be readable by its owner only.
namespace OnlineSettings {
inline constexpr const char* kPasswordEnv = "ZMT_SMTP_PASSWORD";
inline constexpr const char* kPasswordFile = "smtp-password";

// Keeps the password of ZMT_SMTP_PASSWORD and removes the variable, so that
// no program started later inherits it. Once, before any other thread runs.
void takePasswordFromEnvironment();

QString homeUrl();  // without a trailing slash
QString downloadUrl();
QString recipient();
QString mailUser();  // the account, also the sender address
SmtpAccount mailAccount();
}

// What the version page gave, stored by the UI thread once a fetch has
// finished (UpdateChecker): two fetches never write it at the same time.
class OnlineAnswers {
public:
    const QString& latestVersion() const { return m_latestVersion; }
    void setLatestVersion(const QString& version) { m_latestVersion = version; }
    // The page came back (any text).
    bool lastFetchAnswered() const { return m_lastFetchAnswered; }
    void setLastFetchAnswered(bool answered) { m_lastFetchAnswered = answered; }

private:
    QString m_latestVersion;
    bool m_lastFetchAnswered = false;
};
OnlineAnswers& onlineAnswers();

// Help > Check for update, and the daily check that the notice timer starts.
class UpdateChecker {
public:
    UpdateChecker(OnlineServices& services, QTimer& noticeTimer, OperationTimer& timer)
        : m_services(services), m_noticeTimer(noticeTimer), m_timer(timer)
    {
    }

    struct FetchedVersion {
        QString version;        // for onlineAnswers().latestVersion()
        bool answered = false;  // the page came back (any text)
    };
    // Worker side: fetches the version page; touches nothing shared.
    static FetchedVersion fetchLatestVersion();
    // Runs the fetch on a worker, waits as a command does and stores what it
    // found. False when the program began to end first.
    bool fetchLatestVersionThreadProc();
    // "v" + three characters that survive the round trip through a 4-byte float.
    static bool isValidVersion(const QString& v);
    // The version text of a page: the four characters from the marker's "v",
    // "" when the marker is missing.
    static QString versionFromPage(const QByteArray& page);

    void onCheckUpdateCommand();
    void onAutoCheckTick();

private:
    void dropDailyCheck();
    void askWhenIdle(int check, const QString& v);
    OnlineServices& m_services;
    QTimer& m_noticeTimer;
    OperationTimer& m_timer;
};

namespace HelpLinks {
void onHomePageCommand();
void onLatestVersionCommand();
void onSecurityCertificateCommand();
}

namespace HomePagePing {
void run();
void start();  // run() on a worker; returns at once
}
