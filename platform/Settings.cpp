#include "platform/Settings.h"

#include "core/Ini.h"
#include "platform/DiskWork.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <memory>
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

// A write the disk thread has not done yet: what a read of its key gives meanwhile.
struct PendingWrite {
    quint64 id = 0;
    QString path;
    QString key;
    QString value;  // as the file will give it back
};

bool sameKey(const QString& a, const QString& b)
{
    return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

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
    std::vector<PendingWrite> pending;  // in the order queued
    quint64 lastId = 0;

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

QString settingName(Setting key)
{
    return QString::fromLatin1(kSettingKeys[int(key)].name);
}

QString settingDefault(Setting key)
{
    return QString::fromUtf8(kSettingKeys[int(key)].fallback);
}

QString readSetting(Setting key)
{
    const QString value = readSetting(settingName(key));
    return value.isEmpty() ? settingDefault(key) : value;
}

QString readSetting(const QString& key)
{
    ConfigCache& c = config();
    const QString path = configPath();
    QMutexLocker lock(&c.mutex);
    c.refresh(path);
    QString value = c.file.value(kSection, key);
    for (const PendingWrite& p : c.pending)
        if (p.path == path && sameKey(p.key, key))
            value = p.value;
    return value;
}

namespace {

using Reason = SettingWriteFailure::Reason;

// On the disk thread. The file is read again first, so a change another
// program made meanwhile is kept; the cache is not held while the disk works.
SettingWriteFailure writeNow(const QString& path, const QString& key, const QString& value)
{
    auto result = [](Reason reason, const QString& systemText = QString()) {
        SettingWriteFailure f;
        f.reason = reason;
        f.systemText = systemText;
        return f;
    };
    ConfigCache& c = config();
    QByteArray bytes;
    {
        QMutexLocker lock(&c.mutex);
        c.refresh(path);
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
        bytes = c.file.toBytes();
    }
    // A file its reader would refuse would lose every preference at the next start.
    if (bytes.size() > kMaxConfigBytes)
        return result(Reason::TooLarge);
    QString why;
    if (!ini::writeFileAtomic(path, bytes, &why))
        return result(Reason::System, why);
    return result(Reason::None);
}

void queueWrite(const QString& key, const QString& value, const std::shared_ptr<SettingWriteFailure>& outcome,
                std::function<void()> done)
{
    const QString path = configPath();
    // What reading the written line gives: quoting and line breaks as the file has them.
    ini::IniFile line;
    line.setValue(kSection, key, value);
    ConfigCache& c = config();
    quint64 id = 0;
    {
        QMutexLocker lock(&c.mutex);
        id = ++c.lastId;
        c.pending.push_back({id, path, key, line.value(kSection, key)});
    }
    DiskWork::post(
        [path, key, value, outcome, id] {
            *outcome = writeNow(path, key, value);
            ConfigCache& cache = config();
            QMutexLocker lock(&cache.mutex);
            std::erase_if(cache.pending, [id](const PendingWrite& p) { return p.id == id; });
        },
        std::move(done));
}

}  // namespace

bool writeSetting(const QString& key, const QString& value, SettingWriteFailure* failure)
{
    auto outcome = std::make_shared<SettingWriteFailure>();
    queueWrite(key, value, outcome, {});
    DiskWork::drain();
    if (failure)
        *failure = *outcome;
    return outcome->reason == Reason::None;
}

bool writeSetting(Setting key, const QString& value, SettingWriteFailure* failure)
{
    return writeSetting(settingName(key), value, failure);
}

void writeSettingLater(Setting key, const QString& value, std::function<void(const SettingWriteFailure&)> done)
{
    writeSettingLater(settingName(key), value, std::move(done));
}

void writeSettingLater(const QString& key, const QString& value,
                       std::function<void(const SettingWriteFailure&)> done)
{
    auto outcome = std::make_shared<SettingWriteFailure>();
    std::function<void()> told;
    if (done)
        told = [outcome, done = std::move(done)] { done(*outcome); };
    queueWrite(key, value, outcome, std::move(told));
}
