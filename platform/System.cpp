#include "platform/System.h"
#include "platform/ColorConversion.h"
#include "platform/DesktopWindows.h"
#include "platform/DiskWork.h"
#include "platform/Net.h"
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {
std::int64_t g_fixedUptime = -1;
QDateTime g_fixedDateTime;
int g_fixedW = 0, g_fixedH = 0;
QPointer<QWidget> g_taskbarWindow;
// The client area the main window gets, maximised; empty until it is known.
QSize g_mainClientArea;
bool g_taskbarHidden = false;
int g_visualStyle = 0;

QElapsedTimer& bootTimer()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
}  // namespace

std::int64_t uptimeMs()
{
    return g_fixedUptime >= 0 ? g_fixedUptime : bootTimer().elapsed();
}

QDateTime currentDateTime()
{
    return g_fixedDateTime.isValid() ? g_fixedDateTime : QDateTime::currentDateTime();
}

void setFixedUptime(std::int64_t ms)
{
    g_fixedUptime = ms;
}

void setFixedDateTime(const QDateTime& dt)
{
    g_fixedDateTime = dt;
}

namespace {
QSize screenSize()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}
}  // namespace

int screenWidth()
{
    if (g_fixedW > 0)
        return g_fixedW;
    return g_mainClientArea.isEmpty() ? screenSize().width() : g_mainClientArea.width();
}

int screenHeight()
{
    if (g_fixedH > 0)
        return g_fixedH;
    return g_mainClientArea.isEmpty() ? screenSize().height() : g_mainClientArea.height();
}

QRect desktopArea()
{
    if (g_fixedW > 0 && g_fixedH > 0)
        return QRect(0, 0, g_fixedW, g_fixedH);
    return desktop::workArea();
}

void setFixedScreenSize(int width, int height)
{
    g_fixedW = width;
    g_fixedH = height;
}

int systemMetric(SystemMetric m)
{
    switch (m) {
    case SM_CYCAPTION: return 24;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    }
    return 0;
}

void clipboardSetText(const QString& text)
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text);
}

QString clipboardText()
{
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

void setTaskbarWindow(QWidget* mainWindow)
{
    g_taskbarWindow = mainWindow;
    g_mainClientArea = QSize();
    if (!mainWindow || g_fixedW > 0)
        return;
    // The window manager's frame, title bar included, is asked for before
    // the layout reads the screen's size.
    const QMargins frame = desktop::maximisedFrame(mainWindow);
    g_mainClientArea = desktop::workArea().marginsRemoved(frame).size();
}

void hideTaskbar()
{
    g_taskbarHidden = true;
    QWidget* w = g_taskbarWindow;
    // A window not shown yet is shown maximised.
    if (w && !w->isMaximized() && !w->isMinimized() && QGuiApplication::platformName() != "offscreen")
        w->setWindowState((w->windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
}

void showTaskbar()
{
    g_taskbarHidden = false;
    if (QWidget* w = g_taskbarWindow; w && w->isMaximized())
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
}

bool coversScreen(const QWidget* window)
{
    return window && window == g_taskbarWindow;
}

Qt::WindowFlags ownedWindowFlags(Qt::WindowFlags buttons)
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | buttons;
}

namespace {
// Shows a window once its owner has asked for its own native window to be
// shown: ShowToParent comes after that, the owner's Show event before it.
class ShowAfterOwner : public QObject {
public:
    ShowAfterOwner(QWidget* window, QWidget* owner) : QObject(window), m_window(window)
    {
        owner->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent) {
            m_window->show();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
};
}  // namespace

void showAfterOwner(QWidget* window)
{
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner || owner->isVisible())
        window->show();
    else
        new ShowAfterOwner(window, owner);
}

namespace {
QWidget* ownerOf(const QWidget* window)
{
    QWidget* parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

bool isOwnedBy(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* o = ownerOf(window); o; o = ownerOf(o))
        if (o == owner)
            return true;
    return false;
}

// The nearest window up window's owner chain that is shown.
QWidget* shownOwner(const QWidget* window)
{
    QWidget* o = ownerOf(window);
    while (o && !o->isVisible())
        o = ownerOf(o);
    return o;
}

// A window manager keeps a window above its WM_TRANSIENT_FOR only while that
// window is mapped, and Qt names it on the X window only as it maps the
// window. A hidden window (the start page) still owns windows: they stand
// above the nearest owner that is shown, as owned windows do on Windows, and
// follow when their owner goes or comes back.
class OwnedWindowStacking : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Hide)
            return false;
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show)
            aim(window);  // sent before the window is mapped
        else
            followOwner(window);  // once it is mapped or unmapped
        return false;
    }

private:
    static QWindow* shownOwnerWindow(const QWidget* window)
    {
        const QWidget* owner = shownOwner(window);
        return owner ? owner->windowHandle() : nullptr;
    }

    static void aim(QWidget* window)
    {
        QWindow* native = window->windowHandle();
        QWindow* owner = shownOwnerWindow(window);
        if (native && owner && native->transientParent() != owner)
            native->setTransientParent(owner);
    }

    // The shown windows that owner owns and that stand above another window
    // than they should now name their new owner, on the window as it is.
    static void followOwner(const QWidget* owner)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == owner || !window->isVisible() || !isOwnedBy(window, owner))
                continue;
            QWindow* native = window->windowHandle();
            QWindow* target = shownOwnerWindow(window);
            if (!native || !target || native->transientParent() == target)
                continue;
            desktop::setShownOwner(window, shownOwner(window));
        }
    }
};
}  // namespace

void keepOwnedWindowsAboveTheirOwners()
{
    static OwnedWindowStacking* stacking = nullptr;
    // Without a window manager nothing is stacked.
    if (stacking || !qApp || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    stacking = new OwnedWindowStacking;
    stacking->setParent(qApp);
    qApp->installEventFilter(stacking);
}

void setStaysOnTop(QWidget* window, bool on)
{
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window->overrideWindowFlags(flags);
    if (QWindow* native = window->windowHandle())
        native->setFlags(flags);
}

bool isTaskbarHidden()
{
    return g_taskbarHidden;
}

namespace {
Colorref frameColourOf(int style)
{
    switch (style) {
    case 1: return 0xBD9E7B;
    case 2: return 0x7FB9A4;
    case 3: return 0xD7C5C6;
    default: return 0;
    }
}

// A bordered spin box is drawn by the style sheet, which asks the base style
// for arrows a few pixels wide; Fusion draws nothing that small, so the
// buttons stood empty. This draws a small filled triangle in any rectangle.
class SpinArrowStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        if (e != PE_IndicatorSpinUp && e != PE_IndicatorSpinDown) {
            QProxyStyle::drawPrimitive(e, o, p, w);
            return;
        }
        const QRect r = o->rect;
        const int half = std::max(1, std::min((r.width() - 1) / 2, r.height() - 1));
        const int left = r.x() + (r.width() - 1) / 2 - half;
        const int top = r.y() + (r.height() - half - 1) / 2;
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(o->state & State_Enabled ? o->palette.buttonText() : o->palette.mid());
        for (int i = 0; i <= half; ++i)
            p->drawRect(left + half - i, e == PE_IndicatorSpinUp ? top + i : top + half - i, 2 * i + 1, 1);
        p->restore();
    }
};

QStyle* spinArrowStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new SpinArrowStyle;
        style->setParent(qApp);
    }
    return style.data();
}
}  // namespace

namespace {
constexpr const char* kOwnStyleSheet = "zmtOwnStyleSheet";
}  // namespace

void keepOwnStyleSheet(QWidget* control)
{
    control->setProperty(kOwnStyleSheet, true);
}

void applyVisualStyle(QWidget* root)
{
    if (!root)
        return;
    const Colorref frame = frameColourOf(g_visualStyle);
    const QString sheet =
        frame ? QStringLiteral("border: 1px solid %1;").arg(toQColor(frame).name()) : QString();
    // Only the standard controls get the flat frame; a global style sheet would
    // re-polish every label of the sheet.
    const auto controls = root->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        const bool spinBox = qobject_cast<QAbstractSpinBox*>(w);
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QPushButton*>(w)
             || qobject_cast<QComboBox*>(w) || spinBox)
            && w->styleSheet() != sheet && !w->property(kOwnStyleSheet).toBool()) {
            if (spinBox)
                w->setStyle(spinArrowStyle());
            w->setStyleSheet(sheet);
        }
    }
}

void setVisualStyle(int style)
{
    g_visualStyle = style;
    for (QWidget* top : QApplication::topLevelWidgets())
        applyVisualStyle(top);
}

int visualStyle()
{
    return g_visualStyle;
}

void processEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
// One long-lived worker: a sleeping thread that is woken up gets the CPU at
// once, while a new thread on a busy machine can wait a whole time slice.
class Worker {
public:
    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void run(const std::function<void()>& job)
    {
        if (m_thread.joinable() && std::this_thread::get_id() == m_thread.get_id()) {
            job();  // a job that hands on work of its own
            return;
        }
        std::unique_lock lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { loop(); });
        m_job = &job;
        m_done = false;
        m_wake.notify_all();
        m_finished.wait(lock, [this] { return m_done; });
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_job; });
            if (m_stop)
                return;
            const std::function<void()>* job = std::exchange(m_job, nullptr);
            lock.unlock();
            (*job)();
            lock.lock();
            m_done = true;
            m_finished.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_finished;
    const std::function<void()>* m_job = nullptr;
    bool m_done = false;
    bool m_stop = false;
    std::thread m_thread;
};
}  // namespace

void delayWithEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(ms - t.elapsed()));
        QThread::msleep(1);
    }
}

void runOnWorker(const std::function<void()>& job)
{
    // Only the UI thread hands jobs over, one at a time, and waits for each.
    static Worker worker;
    worker.run(job);
}

void startDetached(const std::function<void()>& job)
{
    std::thread(job).detach();
}

namespace {
std::function<void()>& exitHandler()
{
    static std::function<void()> handler;
    return handler;
}
}  // namespace

namespace {
// The block the process started with: fields 50 and 51 of /proc/self/stat.
bool inStartupEnvironment(const char* p)
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    // The fields from the third on follow the name's closing parenthesis.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).trimmed().split(' ');
    if (fields.size() < 49)
        return false;
    bool okStart = false, okEnd = false;
    const quintptr start = fields[47].toULongLong(&okStart), end = fields[48].toULongLong(&okEnd);
    const auto at = reinterpret_cast<quintptr>(p);
    return okStart && okEnd && at >= start && at < end;
}
}  // namespace

QByteArray takeEnvironmentVariable(const char* name)
{
    char* value = std::getenv(name);
    if (!value)
        return QByteArray();
    const QByteArray taken(value);
    char* entry = value - std::strlen(name) - 1;  // "NAME=value"
    const bool startup = inStartupEnvironment(entry);
    ::unsetenv(name);
    // A text that setenv made stays: the C library may still hold it.
    if (startup)
        std::memset(entry, 0, std::strlen(entry));
    return taken;
}

void exitProgram()
{
    // A command waiting on the network stops waiting; its worker is aborted at exit.
    endNetworkWaits();
    // What waits on the disk is written, and what it has to tell is told, while the window is there.
    DiskWork::finish();
    if (exitHandler())
        exitHandler()();
    else
        QCoreApplication::exit(0);
}

void setExitProgramHandler(const std::function<void()>& handler)
{
    exitHandler() = handler;
}

void centreOnScreen(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    const QSize outer = window->frameGeometry().size();
    const QRect area = desktopArea();
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}
