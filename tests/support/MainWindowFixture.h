#pragma once
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include <QDateTime>
#include <QTemporaryDir>
#include <QVector>

// The real main window on a temporary program directory, with scripted
// dialogs, a fixed clock and a fixed screen size.
class MainWindowFixture {
public:
    explicit MainWindowFixture(int screenWidth = 1920, int screenHeight = 1080);
    ~MainWindowFixture();

    // Settings written into config.ini before start().
    void setSetting(const QString& key, const QString& value);
    QString setting(const QString& key) const;
    MainWindow* start();

    QString dir() const { return m_dir.path(); }
    MainWindow* window = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    QDateTime now = QDateTime(QDate(2021, 3, 5), QTime(9, 7, 45));
    qint64 uptime = 100000;

private:
    QTemporaryDir m_dir;
};
