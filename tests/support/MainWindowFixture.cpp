/*
 * Drives the real program for tests. The constructor points the program at a temporary directory,
 * fixes the screen size and hands a RecordingDialogs to the dialog service, keeping a raw pointer
 * to it. start() fixes uptime and the clock from the public fields, initialises the platform,
 * loads the start-up window and waits for its disk work. The input helpers act on the main grid
 * and process events after each step, so they need start() to have run. The destructor resets each
 * global that the fixture or start-up set, then returns to the starting folder.
 */
#include "support/MainWindowFixture.h"
#include "app/Program.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "platform/DiskWork.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

MainWindowFixture::MainWindowFixture(int screenWidth, int screenHeight) : m_startDirectory(QDir::currentPath())
{
    setProgramDirectory(m_dir.path());
    setFixedScreenSize(screenWidth, screenHeight);
    auto scripted = std::make_unique<RecordingDialogs>();
    // The service owns the dialogs after the move; dialogs is only a pointer into them.
    dialogs = scripted.get();
    setDialogService(std::move(scripted));
}

MainWindowFixture::~MainWindowFixture()
{
    // Nothing of this run reaches the next one's folder or dialogs.
    finishDiskWork();
    delete window;
    window = nullptr;
    Program::releaseGlobals();
    // What runs after the fixture (the next test's set-up) finds a state as before start-up.
    Program::resetState();
    setDialogService(nullptr);
    setFixedUptime(-1);
    setFixedDateTime(QDateTime());
    setFixedScreenSize(0, 0);
    setProgramDirectory(QString());
    QDir::setCurrent(m_startDirectory);
}

void MainWindowFixture::setSetting(const QString& key, const QString& value)
{
    writeSetting(key, value);
}

QString MainWindowFixture::setting(const QString& key) const
{
    // What the file holds once the writes queued so far are done.
    DiskWork::finish();
    return readSetting(key);
}

MainWindow* MainWindowFixture::start()
{
    // now and uptime are read here, so a test changes them before calling start().
    setFixedUptime(uptime);
    setFixedDateTime(now);
    Program::takeEnvironmentSecrets();
    Program::initPlatform();
    // A new state, also when this is a restart or a second fixture.
    Program::resetState();
    window = Program::loadStartupWindow(true);
    QApplication::processEvents();
    finishDiskWork();
    return window;
}

void MainWindowFixture::finishDiskWork()
{
    DiskWork::finish();
}

void MainWindowFixture::clickCell(int row, int column, Qt::MouseButton button)
{
    Grid* g = window->matrixGrid;
    const QPoint p = g->cellRect(row, column).center();
    QTest::mouseClick(g, button, Qt::NoModifier, p);
    QApplication::processEvents();
}

void MainWindowFixture::typeInto(int row, int column, const QString& text)
{
    clickCell(row, column);
    Grid* g = window->matrixGrid;
    if (text.isEmpty()) {
        // An empty answer is typed by opening the editor and clearing it.
        QTest::keyClick(g, Qt::Key_F2);
        if (QLineEdit* e = g->activeEditor())
            e->clear();
    } else {
        QTest::keyClicks(g, text);
    }
    // Enter goes to the editor if typing opened one, otherwise to the grid itself.
    QWidget* target = g->activeEditor() ? static_cast<QWidget*>(g->activeEditor()) : g;
    QTest::keyClick(target, Qt::Key_Return);
    QApplication::processEvents();
}

void MainWindowFixture::pressKey(int row, int column, Qt::Key key)
{
    clickCell(row, column);
    QTest::keyClick(window->matrixGrid, key);
    QApplication::processEvents();
}

bool MainWindowFixture::startEditing(int row, int column, const QString& text)
{
    window->activateWindow();
    // Returns false before any click when the window does not become active.
    if (!QTest::qWaitForWindowActive(window))
        return false;
    clickCell(row, column);
    // Success needs both a true result from beginEdit and an editor that is actually open.
    return window->matrixGrid->beginEdit(row, column, text, true) && window->matrixGrid->activeEditor();
}

QString MainWindowFixture::cell(int row, int column) const
{
    return window->matrixGrid->cellText(row, column);
}

void MainWindowFixture::rebuild(int nC, int nT, int K)
{
    // The three counts go into the sheet state first, because buildLayout lays the sheet out from
    // them.
    sheetState().setCustomerCount(nC);
    sheetState().setTechnicalCount(nT);
    sheetState().setSingleCompetitor(K);
    features().sheet.buildLayout();
}
