/*
 * Sends HTTP GET requests and SMTP mail through libcurl, which is loaded at run time on first use,
 * and runs blocking network work on worker threads. Every request builds an Easy handle with
 * shared options: no signals, an error buffer, a progress callback that polls a global abort flag,
 * and a connect timeout read from the mutex-guarded timeouts. Workers sit in a locked list.
 * Finished ones are joined lazily when a new job starts; abortNetworkJobs joins them all after
 * setting the abort flag and bumping a generation, so finished callbacks queued by older jobs are
 * dropped. waitForNetworkJob runs a nested event loop on the UI thread until its job's callback
 * fires or endNetworkWaits quits it.
 */
#include "platform/Net.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QUrl>
#include <curl/curl.h>
#include <dlfcn.h>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Worker threads read the timeouts through netTimeouts when they build a handle, so every read and
// write takes this mutex.
std::mutex g_timeoutsMutex;
NetTimeouts g_timeouts;
// Polled by onProgress during every transfer; while it is true, all running transfers end at their
// next progress call.
std::atomic<bool> g_abort{false};

// libcurl brings some thirty libraries (TLS, Kerberos, LDAP, SSH) whose
// loading would add to every start-up; it is loaded on the first request.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    // True only when every pointer resolved and curl_global_init returned CURLE_OK; otherwise none
    // of the pointers may be called.
    bool usable = false;
};

template <typename F>
bool resolve(void* library, const char* name, F& f)
{
    // The symbol address is cast to the exact pointer type of the field; a missing symbol leaves
    // the field null.
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

Curl loadCurl()
{
    Curl c;
    // Never unloaded: a worker abandoned at exit may still be inside it.
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return c;
    // The && chain stops at the first missing symbol, so usable stays false and the later pointers
    // stay null.
    c.usable = resolve(lib, "curl_global_init", c.globalInit) && resolve(lib, "curl_easy_init", c.easyInit)
               && resolve(lib, "curl_easy_setopt", c.easySetopt) && resolve(lib, "curl_easy_perform", c.easyPerform)
               && resolve(lib, "curl_easy_getinfo", c.easyGetinfo)
               && resolve(lib, "curl_easy_cleanup", c.easyCleanup)
               && resolve(lib, "curl_easy_strerror", c.easyStrerror)
               && resolve(lib, "curl_slist_append", c.slistAppend)
               && resolve(lib, "curl_slist_free_all", c.slistFreeAll);
    // Never cleaned up either, for the same reason.
    if (c.usable)
        c.usable = c.globalInit(CURL_GLOBAL_ALL) == CURLE_OK;
    return c;
}

// Loaded once, by whichever thread asks first; unusable when the library is missing.
const Curl& curl()
{
    // A function-local static is initialised once even when threads race to it, so the library is
    // opened and initialised a single time.
    static const Curl c = loadCurl();
    return c;
}

// A nonzero return from the transfer-info callback makes curl abort the transfer with an error.
int onProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return g_abort.load() ? 1 : 0;
}

// Owns one easy handle. h stays null when the library is unusable or init fails, and every caller
// checks it before setting options.
struct Easy {
    CURL* h = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    Easy()
    {
        if (!curl().usable)
            return;
        h = curl().easyInit();
        if (!h)
            return;
        // Keeps curl from using signals for its timeouts, which matters because transfers run on
        // worker threads.
        curl().easySetopt(h, CURLOPT_NOSIGNAL, 1L);
        curl().easySetopt(h, CURLOPT_ERRORBUFFER, error);
        // Turns progress calls on; without this, onProgress never runs and an abort could not
        // interrupt a transfer.
        curl().easySetopt(h, CURLOPT_NOPROGRESS, 0L);
        curl().easySetopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl().easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(netTimeouts().connectMs));
    }
    ~Easy()
    {
        if (h)
            curl().easyCleanup(h);
    }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;
    QString errorText(CURLcode rc) const
    {
        // Prefers the detailed text curl wrote into the error buffer, and falls back to the
        // generic text for the code when the buffer is empty.
        return error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl().easyStrerror(rc));
    }
};

struct BodySink {
    QByteArray body;
    bool full = false;
};

// Returning fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR. For example, with
// room 10 and a 16-byte block, 10 bytes are kept, full is set and 0 is returned.
size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    const qsizetype room = kMaxHttpBodyBytes - sink->body.size();
    if (qsizetype(n) > room) {
        sink->body.append(data, room);
        sink->full = true;
        return 0;  // stops the transfer: nothing beyond the cap is read
    }
    sink->body.append(data, qsizetype(n));
    return n;
}

// The done flag is shared with the thread's lambda, so the list can tell whether a thread has
// finished without blocking on it.
struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
};
std::mutex g_workersMutex;
std::list<Worker> g_workers;
// Moves on with every abort: the answers of the jobs it found are dropped.
std::atomic<int> g_generation{0};

// One waitForNetworkJob; UI thread only.
struct Wait {
    bool finished = false;
    QEventLoop* loop = nullptr;
};
// Every nested wait still running, so endNetworkWaits can quit them all.
std::vector<std::shared_ptr<Wait>> g_waits;

// The caller holds g_workersMutex. Only threads that have set done are joined, and done is their
// last step, so each join returns at once.
void joinFinishedWorkers()
{
    for (auto it = g_workers.begin(); it != g_workers.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = g_workers.erase(it);
        } else {
            ++it;
        }
    }
}

// Envelope addresses and header values are the program's, but they come
// from settings and boxes: nothing in them may end a line.
QString oneLine(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return out;
}

// Strips angle brackets so the address is wrapped in exactly one pair by the caller.
QString bareAddress(const QString& s)
{
    QString out = oneLine(s).trimmed();
    out.remove(u'<');
    out.remove(u'>');
    return out;
}

// Text of at most 200 printable ASCII characters is sent as it stands. Anything else becomes
// base64 encoded words joined by a CRLF and a space.
QByteArray encodeHeaderText(const QString& text)
{
    const QString line = oneLine(text);
    bool plain = line.size() <= 200;
    for (QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            plain = false;
    if (plain)
        return line.toLatin1();
    // Encoded words of at most 45 bytes of UTF-8, never splitting a character.
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A surrogate pair is encoded together, so UTF-8 is never made from half a character; a
        // high surrogate at the end is taken alone.
        qsizetype len = (line.at(i).isHighSurrogate() && i + 1 < line.size()) ? 2 : 1;
        const QByteArray bytes = line.mid(i, len).toUtf8();
        // A 45-byte chunk gives 60 base64 characters, which make a 72-character word once the 12
        // marker characters are added. For example, a 44-byte chunk followed by a 3-byte character
        // is flushed first.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += len - 1;
    }
    flush();
    return out;
}

// Turns CRLF, a lone CR and a lone LF all into CRLF. CRLF is reduced to LF first so it is not
// doubled: "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
QByteArray crlfText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toUtf8();
}

QByteArray smtpUrl(const SmtpAccount& a)
{
    // Port 465 uses implicit TLS; any other port uses plain smtp, which CURLUSESSL_ALL then forces
    // to upgrade. toAce turns an international host name into its ASCII form.
    const char* scheme = a.port == 465 ? "smtps://" : "smtp://";
    return QByteArray(scheme) + QUrl::toAce(a.server) + ":" + QByteArray::number(a.port);
}

// The byte arrays belong to the caller, which can wipe its password copy once the transfer is
// done.
void setSmtpOptions(Easy& e, const SmtpAccount& a, QByteArray& url, QByteArray& user, QByteArray& pass,
                    QByteArray& ca)
{
    url = smtpUrl(a);
    user = a.user.toUtf8();
    pass = a.password.toUtf8();
    ca = a.caFile.toLocal8Bit();
    curl().easySetopt(e.h, CURLOPT_URL, url.constData());
    curl().easySetopt(e.h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl().easySetopt(e.h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl().easySetopt(e.h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easySetopt(e.h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl().easySetopt(e.h, CURLOPT_CAINFO, ca.constData());
    curl().easySetopt(e.h, CURLOPT_USERNAME, user.constData());
    curl().easySetopt(e.h, CURLOPT_PASSWORD, pass.constData());
    curl().easySetopt(e.h, CURLOPT_TIMEOUT_MS, long(netTimeouts().mailTotalMs));
}

struct Payload {
    QByteArray data;
    qsizetype pos = 0;
};

// Copies as much of the rest of the message as curl asks for. Once pos reaches the end, the call
// returns 0, which tells curl the upload is complete.
size_t onPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* p = static_cast<Payload*>(user);
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), p->data.size() - p->pos);
    memcpy(buffer, p->data.constData() + p->pos, size_t(n));
    p->pos += n;
    return size_t(n);
}

// A server, user, password and a port from 1 to 65535 are all required.
bool usable(const SmtpAccount& a)
{
    return !a.server.isEmpty() && !a.user.isEmpty() && !a.password.isEmpty() && a.port > 0 && a.port < 65536;
}

}  // namespace

NetTimeouts netTimeouts()
{
    std::lock_guard<std::mutex> lock(g_timeoutsMutex);
    return g_timeouts;
}

void setNetTimeouts(const NetTimeouts& t)
{
    std::lock_guard<std::mutex> lock(g_timeoutsMutex);
    g_timeouts = t;
}

bool isWebUrl(const QString& url)
{
    // Strict parsing rejects malformed input; only http or https URLs with a host pass.
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && !u.host().isEmpty() && (u.scheme() == "http" || u.scheme() == "https");
}

HttpResult httpGetResult(const QString& url)
{
    HttpResult result;
    if (!isWebUrl(url))
        return result;
    Easy e;
    if (!e.h)
        return result;
    const QByteArray u = QUrl(url).toEncoded();
    BodySink sink;
    curl().easySetopt(e.h, CURLOPT_URL, u.constData());
    curl().easySetopt(e.h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easySetopt(e.h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl().easySetopt(e.h, CURLOPT_FOLLOWLOCATION, 1L);
    // At most three redirects are followed, and only to web protocols.
    curl().easySetopt(e.h, CURLOPT_MAXREDIRS, 3L);
    curl().easySetopt(e.h, CURLOPT_TIMEOUT_MS, long(netTimeouts().httpTotalMs));
    curl().easySetopt(e.h, CURLOPT_USERAGENT, "ZMT");
    curl().easySetopt(e.h, CURLOPT_WRITEFUNCTION, onBody);
    curl().easySetopt(e.h, CURLOPT_WRITEDATA, &sink);
    const CURLcode rc = curl().easyPerform(e.h);
    // A write error caused by the size cap still counts as an answer, returned with the truncated
    // body.
    if (rc != CURLE_OK && !(rc == CURLE_WRITE_ERROR && sink.full))
        return result;
    long status = 0;
    curl().easyGetinfo(e.h, CURLINFO_RESPONSE_CODE, &status);
    result.answered = true;
    result.status = int(status);
    result.body = sink.body;
    return result;
}

QByteArray httpGet(const QString& url)
{
    const HttpResult r = httpGetResult(url);
    // Failure and an empty 2xx body both give an empty array.
    return r.answered && r.status >= 200 && r.status < 300 ? r.body : QByteArray();
}

void startNetworkJob(const std::function<void()>& job)
{
    startNetworkJob(job, {});
}

// The finished callback is queued to the application object's thread. It is skipped when an abort
// has happened since the job started.
void startNetworkJob(const std::function<void()>& job, const std::function<void()>& finished)
{
    std::lock_guard<std::mutex> lock(g_workersMutex);
    joinFinishedWorkers();
    Worker& w = g_workers.emplace_back();
    auto done = w.done;
    const int generation = g_generation.load();
    w.thread = std::thread([job, finished, done, generation] {
        job();
        // The application outlives every worker: exit joins them first.
        if (finished)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [finished, generation] {
                    if (generation == g_generation.load())
                        finished();
                },
                Qt::QueuedConnection);
        done->store(true);
    });
}

// Returns true only when the job's callback ran; it returns false when the loop ended without it,
// for example through endNetworkWaits.
bool waitForNetworkJob(const std::function<void()>& job)
{
    auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    wait->loop = &loop;
    g_waits.push_back(wait);
    startNetworkJob(job, [wait] {
        wait->finished = true;
        if (wait->loop)
            wait->loop->quit();
    });
    // Returns at once when the application is quitting already.
    loop.exec();
    // The shared wait can outlive this frame when the callback arrives late, so the callback must
    // not reach the destroyed loop.
    wait->loop = nullptr;
    std::erase(g_waits, wait);
    return wait->finished;
}

void endNetworkWaits()
{
    for (const auto& wait : g_waits)
        if (wait->loop)
            wait->loop->quit();
}

// The workers are taken out under the lock and joined without holding it, so a job that starts
// another job cannot block on the mutex. The abort flag is cleared afterwards so later requests
// run.
void abortNetworkJobs()
{
    g_abort.store(true);
    ++g_generation;
    std::list<Worker> workers;
    {
        std::lock_guard<std::mutex> lock(g_workersMutex);
        workers.swap(g_workers);
    }
    for (Worker& w : workers)
        w.thread.join();
    g_abort.store(false);
}

bool SmtpClient::connect(const SmtpAccount& account)
{
    disconnect();
    m_account = account;
    if (!usable(account))
        return false;
    // A session that only connects, negotiates TLS and logs on.
    Easy e;
    if (!e.h)
        return false;
    QByteArray url, user, pass, ca;
    setSmtpOptions(e, account, url, user, pass, ca);
    // perform stops after connecting, negotiating TLS and logging on. The session is closed when e
    // is destroyed, so m_connected only records that logging on worked.
    curl().easySetopt(e.h, CURLOPT_CONNECT_ONLY, 1L);
    m_connected = curl().easyPerform(e.h) == CURLE_OK;
    // Overwrites the local password copy once curl no longer needs it.
    pass.fill('\0');
    return m_connected;
}

QString SmtpClient::sendMail(const QString& subject, const QString& body, const QString& recipient,
                             const QString& sender)
{
    if (!m_connected)
        return QStringLiteral("not connected");
    Easy e;
    if (!e.h)
        return QStringLiteral("no mail session");
    QByteArray url, user, pass, ca;
    setSmtpOptions(e, m_account, url, user, pass, ca);
    // The envelope addresses carry one pair of angle brackets around each bare address.
    const QByteArray from = "<" + bareAddress(sender).toUtf8() + ">";
    const QByteArray to = "<" + bareAddress(recipient).toUtf8() + ">";
    curl().easySetopt(e.h, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = curl().slistAppend(nullptr, to.constData());
    curl().easySetopt(e.h, CURLOPT_MAIL_RCPT, rcpt);
    Payload payload{composeMessage(subject, body, recipient, sender)};
    curl().easySetopt(e.h, CURLOPT_READFUNCTION, onPayload);
    curl().easySetopt(e.h, CURLOPT_READDATA, &payload);
    curl().easySetopt(e.h, CURLOPT_UPLOAD, 1L);
    const CURLcode rc = curl().easyPerform(e.h);
    curl().slistFreeAll(rcpt);
    pass.fill('\0');
    return rc == CURLE_OK ? QString() : e.errorText(rc);
}

void SmtpClient::disconnect()
{
    m_connected = false;
    // Overwrites the stored password's characters before the account is dropped.
    m_account.password.fill(u'\0');
    m_account = SmtpAccount();
}

QByteArray SmtpClient::composeMessage(const QString& subject, const QString& body, const QString& recipient,
                                      const QString& sender)
{
    // The C locale keeps the day and month names in English; the time is UTC, hence +0000.
    const QString date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss")
                         + " +0000";
    QByteArray m;
    m += "Date: " + date.toLatin1() + "\r\n";
    m += "From: <" + bareAddress(sender).toUtf8() + ">\r\n";
    m += "To: <" + bareAddress(recipient).toUtf8() + ">\r\n";
    m += "Subject: " + encodeHeaderText(subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    const QByteArray encoded = crlfText(body).toBase64();
    // The base64 body is split into lines of at most 76 characters.
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        m += encoded.mid(i, 76) + "\r\n";
    return m;
}
