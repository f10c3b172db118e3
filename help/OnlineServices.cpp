#include "help/OnlineServices.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ProgramInfo.h"
#include "form/Status.h"
#include "platform/Browser.h"
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/WindowInput.h"
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {
// Moves on when a pending daily check is dropped.
int g_dailyCheck = 0;
constexpr int kBusyRetryMs = 50;

// The page's bytes up to the first zero byte.
QString pageText(const QByteArray& page)
{
    const qsizetype zero = page.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? page : page.left(zero));
}

// The new-version question; OK opens the home page.
void askNewVersion(const QString& v)
{
    const Language language = languageState().current();
    const QString text = HelpTexts::newVersionStart.text(language) + v + HelpTexts::newVersionEnd.text(language);
    const int answer = dialogs().messageBox(text, Texts::titleInfo.text(language),
                                            MessageStyle::Info | MessageStyle::OKCancel, dialogOwner());
    if (answer == MessageAnswer::OK)
        openUrl(OnlineSettings::homeUrl());
}

bool isNewVersion(const QString& v)
{
    return UpdateChecker::isValidVersion(v) && v != programInfo().version();
}

void store(const UpdateChecker::FetchedVersion& fetched)
{
    onlineAnswers().setLatestVersion(fetched.version);
    onlineAnswers().setLastFetchAnswered(fetched.answered);
}

}  // namespace

bool OnlineServices::waitForRequest(const std::function<void()>& job)
{
    WindowInput::AllWindowsBlocked blocked;
    // The window may be gone when the wait ends, the form and this object with it.
    MainForm* w = &m_form;
    const QPointer<QMainWindow> window = w->mainWindow;
    w->setBusy(true);
    const bool finished = waitForNetworkJob(job);
    if (window)
        w->setBusy(false);
    return finished;
}

bool OnlineServices::isBusy() const
{
    return m_form.isBusy();
}

namespace OnlineSettings {

namespace {
QByteArray g_environmentPassword;
}

void takePasswordFromEnvironment()
{
    g_environmentPassword.fill('\0');
    g_environmentPassword = takeEnvironmentVariable(kPasswordEnv);
}

QString homeUrl()
{
    QString url = readSetting(Setting::HomeUrl).trimmed();
    while (url.endsWith(u'/'))
        url.chop(1);
    return isWebUrl(url) ? url : QString();
}

QString downloadUrl()
{
    return readSetting(Setting::DownloadUrl).trimmed();
}

QString recipient()
{
    return readSetting(Setting::MailRecipient).trimmed();
}

QString mailUser()
{
    return readSetting(Setting::MailUser).trimmed();
}

SmtpAccount mailAccount()
{
    SmtpAccount a;
    a.server = readSetting(Setting::MailServer).trimmed();
    // Blanks only count as no port.
    const QString port = readSetting(Setting::MailPort).trimmed();
    a.port = (port.isEmpty() ? settingDefault(Setting::MailPort) : port).toInt();
    a.user = mailUser();
    a.caFile = readSetting(Setting::MailCaFile).trimmed();
    // A copy of its own: the mail session zeroes it after use.
    a.password = QString::fromLocal8Bit(g_environmentPassword);
    if (a.password.isEmpty())
        a.password = readOwnerOnlyFile(programDirectory() + "/" + kPasswordFile);
    return a;
}

}  // namespace OnlineSettings

void UpdateChecker::dropDailyCheck()
{
    ++g_dailyCheck;
    m_noticeTimer.stop();
}

// The daily answer can come at any time; its question waits until no
// command is busy and no dialog is open.
void UpdateChecker::askWhenIdle(int check, const QString& v)
{
    if (check != g_dailyCheck)
        return;
    if (m_services.isBusy() || QApplication::activeModalWidget()) {
        // The timer goes with the window, and the retry with it.
        QTimer::singleShot(kBusyRetryMs, &m_noticeTimer, [this, check, v] { askWhenIdle(check, v); });
        return;
    }
    askNewVersion(v);
}

QString UpdateChecker::versionFromPage(const QByteArray& page)
{
    const QString text = pageText(page);
    const qsizetype p = text.indexOf(QStringLiteral("zmtv"));
    // Without the marker the page is an error page, not a version.
    return p < 0 ? QString() : text.mid(p + 3, 4);
}

bool UpdateChecker::isValidVersion(const QString& v)
{
    if (v.size() != 4 || v.at(0) != u'v')
        return false;
    const QString t = v.right(3);
    return t == toText(float(toNumber(t)));
}

UpdateChecker::FetchedVersion UpdateChecker::fetchLatestVersion()
{
    const QString home = OnlineSettings::homeUrl();
    const HttpResult r = home.isEmpty() ? HttpResult() : httpGetResult(home + "/ver.html");
    const QByteArray page = r.status >= 200 && r.status < 300 ? r.body : QByteArray();
    FetchedVersion f;
    f.answered = r.answered && !(r.status >= 200 && r.status < 300 && pageText(page).isEmpty());
    f.version = versionFromPage(page);
    return f;
}

bool UpdateChecker::fetchLatestVersionThreadProc()
{
    auto fetched = std::make_shared<FetchedVersion>();
    if (!m_services.waitForRequest([fetched] { *fetched = fetchLatestVersion(); }))
        return false;
    store(*fetched);
    return true;
}

void UpdateChecker::onCheckUpdateCommand()
{
    OperationTimer::start();
    dropDailyCheck();
    if (!fetchLatestVersionThreadProc())
        return;
    processEvents();
    m_timer.report(HelpTexts::opCheckUpdate);
    processEvents();
    const Language language = languageState().current();
    const QString v = onlineAnswers().latestVersion();
    if (!isValidVersion(v)) {
        const BilingualText& warning = onlineAnswers().lastFetchAnswered() ? HelpTexts::serverError : HelpTexts::cannotConnect;
        dialogs().messageBox(warning.text(language), Texts::titleWarning.text(language), MessageStyle::Warning, dialogOwner());
        return;
    }
    if (v != programInfo().version())
        askNewVersion(v);
    else
        dialogs().messageBox(HelpTexts::noNewVersion.text(language), Texts::titleInfo.text(language), MessageStyle::Info,
                             dialogOwner());
}

void UpdateChecker::onAutoCheckTick()
{
    dropDailyCheck();
    const int check = g_dailyCheck;
    auto fetched = std::make_shared<FetchedVersion>();
    // Nothing waits: the window takes input while the page is fetched.
    startNetworkJob([fetched] { *fetched = fetchLatestVersion(); },
                    [this, check, fetched, window = QPointer<QTimer>(&m_noticeTimer)] {
                        if (check != g_dailyCheck)
                            return;  // Check for update came in between
                        store(*fetched);
                        // Only a window that is still there asks.
                        if (window && isNewVersion(fetched->version))
                            askWhenIdle(check, fetched->version);
                    });
}

namespace HelpLinks {

void onHomePageCommand()
{
    openUrl(OnlineSettings::homeUrl());
}

void onLatestVersionCommand()
{
    openUrl(OnlineSettings::downloadUrl());
}

void onSecurityCertificateCommand()
{
    openUrl(programInfo().scanReportUrl());
}

}  // namespace HelpLinks

namespace HomePagePing {

void run()
{
    const QString home = OnlineSettings::homeUrl();
    if (!home.isEmpty())
        httpGet(home + "/");
}

void start()
{
    startNetworkJob(run);
}

}  // namespace HomePagePing
