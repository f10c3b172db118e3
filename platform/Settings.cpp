#include "platform/Settings.h"

#include "core/Ini.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sys/stat.h>

namespace {

QMutex& directoryMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& directoryOverride()
{
    static QString dir;
    return dir;
}

const QString kSection = QStringLiteral("Settings");

// A real config.ini is a few hundred bytes. One this large is not one: it
// reads as empty and is never replaced, as a document too large is refused.
constexpr qint64 kMaxConfigBytes = qint64(1) << 20;

// config.ini as last read. Every access compares the file's stamp (a stat),
// and only a changed file is read and parsed again, so another program's
// change is still seen at the next access.
struct ConfigCache {
    QMutex mutex;
    bool valid = false;
    QString path;
    ini::FileStamp stamp;  // of the version read; the default while missing
    bool exists = false;
    bool readable = false;  // false: missing, not a regular file, unreadable or too large
    mode_t mode = 0;        // of what has the name, while it exists
    qint64 size = 0;
    ini::IniFile file;

    void refresh(const QString& now)
    {
        struct stat st;
        const bool there = ::stat(QFile::encodeName(now).constData(), &st) == 0;
        const ini::FileStamp current = there ? ini::FileStamp::of(st) : ini::FileStamp();
        if (valid && now == path && current == stamp)
            return;
        valid = true;
        path = now;
        exists = there;
        mode = there ? st.st_mode : 0;
        size = there ? qint64(st.st_size) : 0;
        QByteArray bytes;
        ini::FileStamp read;
        readable = there && ini::readRegularFile(now, kMaxConfigBytes, &bytes, &read);
        // The stamp of the bytes actually read, should the file change between.
        stamp = readable ? read : current;
        file.loadBytes(bytes);
    }
};

ConfigCache& config()
{
    static ConfigCache cache;
    return cache;
}

}  // namespace

QString programDirectory()
{
    {
        QMutexLocker lock(&directoryMutex());
        if (!directoryOverride().isEmpty())
            return directoryOverride();
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists Qt cannot tell; Linux can.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void setProgramDirectory(const QString& dir)
{
    QMutexLocker lock(&directoryMutex());
    directoryOverride() = dir;
}

QString configPath() { return programDirectory() + QStringLiteral("/config.ini"); }

QString readSetting(const QString& key)
{
    ConfigCache& c = config();
    QMutexLocker lock(&c.mutex);
    c.refresh(configPath());
    return c.file.value(kSection, key);
}

bool writeSetting(const QString& key, const QString& value, SettingWriteFailure* failure)
{
    using Reason = SettingWriteFailure::Reason;
    auto result = [&](Reason reason, const QString& systemText = QString()) {
        if (failure) {
            failure->reason = reason;
            failure->systemText = systemText;
        }
        return reason == Reason::None;
    };
    ConfigCache& c = config();
    QMutexLocker lock(&c.mutex);
    c.refresh(configPath());
    // A file that is there but cannot be read must not be replaced by one key.
    if (c.exists && !c.readable)
        return result(S_ISDIR(c.mode)              ? Reason::Folder
                      : !S_ISREG(c.mode)           ? Reason::NotAFile
                      : c.size > kMaxConfigBytes   ? Reason::TooLarge
                                                   : Reason::Unreadable);
    bool found = false;
    if (c.file.value(kSection, key, &found) == value && found)
        return result(Reason::None);
    c.file.setValue(kSection, key, value);
    // Read again at the next access: after a failure the file still holds
    // the old value, after a success its stamp is new.
    c.valid = false;
    const QByteArray bytes = c.file.toBytes();
    // A file its reader would refuse would lose every preference at the next start.
    if (bytes.size() > kMaxConfigBytes)
        return result(Reason::TooLarge);
    QString why;
    if (!ini::writeFileAtomic(c.path, bytes, &why))
        return result(Reason::System, why);
    return result(Reason::None);
}
