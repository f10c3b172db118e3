#include "platform/Settings.h"

#include "platform/Ini.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>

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

QString readSetting(const QString& key) { return ini::readValue(configPath(), kSection, key); }

bool writeSetting(const QString& key, const QString& value)
{
    return ini::writeValue(configPath(), kSection, key, value);
}
