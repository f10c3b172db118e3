#pragma once
#include "app/Features.h"
#include "app/MainWindow.h"
#include "support/RecordingDialogs.h"
#include <QDateTime>
#include <QTemporaryDir>
#include <QVector>

// The real main window on a temporary program directory, with scripted
// dialogs, a fixed clock and a fixed screen size.
class MainWindowFixture {
public:
    explicit MainWindowFixture(int screenWidth = 1920, int screenHeight = 1080);
    ~MainWindowFixture();

    // Settings written into config.ini before start(), and what it holds.
    void setSetting(const QString& key, const QString& value);
    QString setting(const QString& key) const;
    // Starts the program; start-up's own writes are on disk when it returns.
    MainWindow* start();
    // Waits for what the commands left to the disk, and takes in what it told.
    void finishDiskWork();

    QString dir() const { return m_dir.path(); }

    // Acting as the user on the main grid.
    void clickCell(int row, int column, Qt::MouseButton button = Qt::LeftButton);
    void typeInto(int row, int column, const QString& text);  // click, type, Enter
    void pressKey(int row, int column, Qt::Key key);
    // The window active and the cell's editor open with text in it, as a double click and typing leave it.
    bool startEditing(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // Sets the counts and builds the sheet again, as a document or template would.
    void rebuild(int nC, int nT, int K);
    MainWindow* window = nullptr;
    RecordingDialogs* dialogs = nullptr;
    QDateTime now = QDateTime(QDate(2021, 3, 5), QTime(9, 7, 45));
    qint64 uptime = 100000;

private:
    QTemporaryDir m_dir;
    // Start-up moves into the program directory, which goes with the fixture.
    QString m_startDirectory;
};

// The feature objects of the open main window.
inline Features& features()
{
    return MainWindow::instance()->features();
}
