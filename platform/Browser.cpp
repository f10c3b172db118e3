#include "platform/Browser.h"
#include "platform/Net.h"
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<void(const QString&)> g_openUrlHandler;
}

bool openUrl(const QString& url)
{
    if (!isWebUrl(url))
        return false;
    if (g_openUrlHandler) {
        g_openUrlHandler(url);
        return true;
    }
    // xdg-open first, as Qt's desktop services do; the platform plugin's own
    // way only where there is none (some plugins, offscreen among them, have none).
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!launcher.isEmpty())
        return QProcess::startDetached(launcher, {QString::fromLatin1(QUrl(url).toEncoded())});
    return QDesktopServices::openUrl(QUrl(url));
}

void setOpenUrlHandler(const std::function<void(const QString&)>& handler)
{
    g_openUrlHandler = handler;
}

QString readOwnerOnlyFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Checked on the open file, so a swap after the check changes nothing.
    struct stat st {};
    if (::fstat(f.handle(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QString();
    return QString::fromUtf8(f.read(4096)).section(u'\n', 0, 0).trimmed();
}
