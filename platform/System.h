#pragma once
#include <QDateTime>
#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// Clock and uptime; tests fix both.
std::int64_t uptimeMs();
QDateTime currentDateTime();
void setFixedUptime(std::int64_t ms);        // < 0 returns to the real clock
void setFixedDateTime(const QDateTime& dt);  // invalid returns to the real clock

// The screen as the main window's layout fills it: the client area that the
// main window gets, maximised into the desktop's work area inside the window
// manager's frame (without a window manager, the whole screen), once the main
// window is set up; the primary screen's size before that, unless a test
// fixed the size.
int screenWidth();
int screenHeight();
void setFixedScreenSize(int width, int height);  // 0, 0 returns to the real screen
// Where top-level windows are placed: the desktop's work area (the screen
// less its panels) in screen coordinates, or the fixed size at (0, 0).
QRect desktopArea();

// Restores the window when minimised and centres it on the desktop.
void centreOnScreen(QWidget* window);

// Windows system metrics have no Linux counterpart; these are the sizes the
// layout rules assume for the caption and frame of a window that covers the
// screen. A window manager's real frame is left out of the screen's size
// instead: in this window the menu bar lies in the client area, under those
// sizes.
enum SystemMetric { SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CYCAPTION = 4 };
int systemMetric(SystemMetric m);

void clipboardSetText(const QString& text);
QString clipboardText();

// The desktop taskbar has no Linux counterpart, and the program cannot hide
// a desktop's panel: hiding it maximises the main window into the work area,
// with its title bar, which shows the caption; showing it takes the
// maximised state back. Not full screen: window managers stack a full-screen
// window above the windows it owns.
// Setting the window, before it is first shown, asks the window manager for
// the frame it will get, which the screen's size then leaves out.
void setTaskbarWindow(QWidget* mainWindow);
void hideTaskbar();
void showTaskbar();
bool isTaskbarHidden();
// Whether window is the main window, which fills the desktop in the taskbar's place.
bool coversScreen(const QWidget* window);

// The flags of a secondary window, which its owner (the parent) keeps below
// it as an owner does on Windows. A window manager keeps a transient window
// (WM_TRANSIENT_FOR) above its owner, and Qt names the owner only for windows
// of the dialog type. The buttons are those of the window's title bar.
Qt::WindowFlags ownedWindowFlags(Qt::WindowFlags buttons = Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
// Shows window now, or right after its owner when the owner is not shown yet:
// a window manager takes a window for a transient of its owner only when the
// owner was mapped first.
void showAfterOwner(QWidget* window);
// Under a window manager: a window whose owner is hidden stands above the
// nearest owner that is shown, and follows as its owner hides or shows.
void keepOwnedWindowsAboveTheirOwners();
// Keeps window above the other programs' windows, or no longer. Its native
// window stays (setWindowFlag would make a new one, and the windows it owns
// would be left transients of the old one).
void setStaysOnTop(QWidget* window, bool on);

// Visual style of the standard controls: 1, 2 and 3 give flat frames in the
// style's frame colour.
void setVisualStyle(int style);
int visualStyle();
// Gives the standard controls of a newly made window the current style.
void applyVisualStyle(QWidget* root);
// A control whose style sheet its window sets from the theme: the visual
// style leaves it alone.
void keepOwnStyleSheet(QWidget* control);

// Runs queued window work without letting user input in, so that no second
// command can start in the middle of one.
void processEvents();
// Waits ms milliseconds while running queued window work as processEvents does.
void delayWithEvents(int ms);

// Runs job on a worker thread and waits for it; the UI thread does nothing
// else meanwhile, so the job must not need it.
void runOnWorker(const std::function<void()>& job);
// Starts job on a detached worker; it must touch no shared state.
void startDetached(const std::function<void()>& job);

// The value of an environment variable, which is then removed: children
// inherit it no more, and where it came with the process's start-up
// environment (what /proc/<pid>/environ shows) its text is overwritten.
// Only while no other thread runs.
QByteArray takeEnvironmentVariable(const char* name);

// Ends the program: the work queued for the disk is finished and its
// outcome told, the message loop stops, and the clean-up registered at
// start-up runs when the entry returns. Tests put their own handler in.
void exitProgram();
void setExitProgramHandler(const std::function<void()>& handler);  // empty restores the default
