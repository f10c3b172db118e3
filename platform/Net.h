#pragma once
// HTTP GET and SMTP over libcurl. Nothing else in the program talks to the
// network. Every request has a connect and a total timeout, and a running
// request gives up soon after abortNetworkJobs().
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct NetTimeouts {
    int connectMs = 5000;
    int httpTotalMs = 15000;
    int mailTotalMs = 30000;
};
NetTimeouts netTimeouts();
void setNetTimeouts(const NetTimeouts& t);  // tests shorten them

constexpr int kMaxHttpBodyBytes = 64 * 1024;

struct HttpResult {
    bool answered = false;  // a response came back (any status)
    int status = 0;
    QByteArray body;        // at most kMaxHttpBodyBytes
};
// GET of an http or https URL; any other scheme is not requested.
HttpResult httpGetResult(const QString& url);
// The whole body, empty when the request fails or the status is not 2xx.
QByteArray httpGet(const QString& url);

// Runs network jobs on worker threads that exit waits for (briefly: an
// abort makes libcurl give up within its progress interval). A job owns
// what it works on (shared pointers): a program that ends stops waiting.
void startNetworkJob(const std::function<void()>& job);
// finished runs on the UI thread, from its event loop, once job is done;
// never for a job that abortNetworkJobs() found.
void startNetworkJob(const std::function<void()>& job, const std::function<void()>& finished);
// Runs job on a worker while the UI thread runs the event loop (painting,
// timers, input) until it is done; the caller keeps input and timers from
// starting a command meanwhile. False when the program began to end first.
bool waitForNetworkJob(const std::function<void()>& job);
// Every waitForNetworkJob returns false at once: the program is ending.
void endNetworkWaits();
void abortNetworkJobs();  // called once at program end; joins every worker

struct SmtpAccount {
    QString server;
    int port = 25;
    QString user;  // also the sender address
    QString password;
    QString caFile;  // extra trusted CA certificates; empty uses the system's
};

// Mail through a TLS-only SMTP session: STARTTLS is required (implicit TLS
// on port 465), the server certificate is verified, and there is no
// plain-text fallback.
class SmtpClient {
public:
    // Connects, negotiates TLS and logs on; false when any step fails.
    bool connect(const SmtpAccount& account);
    // "" on success, else the error text. The message headers are built here.
    QString sendMail(const QString& subject, const QString& body, const QString& recipient,
                     const QString& sender);
    void disconnect();
    bool isConnected() const { return m_connected; }

    // The message as it goes on the wire; exposed for its header rules.
    static QByteArray composeMessage(const QString& subject, const QString& body, const QString& recipient,
                                     const QString& sender);

private:
    SmtpAccount m_account;
    bool m_connected = false;
};

// A URL for the browser: only http and https are accepted.
bool isWebUrl(const QString& url);
