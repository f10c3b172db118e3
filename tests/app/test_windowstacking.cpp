// Under a real window manager the main window is a desktop window, maximised
// into the work area with its title bar, and every window that another one
// owns stays above its owner and on the screen: at start-up, when it opens
// (with the keyboard focus), when its owner goes or comes back, and after a
// click into the main window's grid (which raises the main window). Runs on
// the X server and window manager (openbox, icewm) that
// tests/support/with-window-manager.sh starts; it reads what the window
// manager shows from the X server with xprop and clicks through the X server
// with xdotool.
#include "app/MainWindow.h"
#include "documents/MemoDialog.h"
#include "documents/QuickInputDialog.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/Status.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

constexpr int kDeadlineMs = 10000;

// Whether program ran and succeeded; its output goes to output.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess p;
    // Texts come back as UTF-8, not escaped.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForFinished(kDeadlineMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

QString xprop(const QStringList& arguments)
{
    QString output;
    run("xprop", arguments, &output);
    return output;
}

// The window ids of one xprop line, "NAME: window id # 0x400006, 0x400009".
QList<WId> windowIds(const QString& line)
{
    QList<WId> ids;
    const qsizetype hash = line.indexOf('#');
    if (hash < 0)
        return ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& m : hex.globalMatch(line.mid(hash)))
        ids << WId(m.captured().toULongLong(nullptr, 16));
    return ids;
}

// The X window of a top-level now. QWidget::winId() keeps the first one after
// a changed window flag had Qt make the window again.
WId xWindow(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->winId() : 0;
}

QString hexId(WId id)
{
    return "0x" + QString::number(id, 16);
}

// What the window manager shows on the root window, read in one go.
struct Stacking {
    QList<WId> order;  // bottom first
    WId active = 0;

    bool lists(const QWidget* window) const { return order.contains(xWindow(window)); }
    QString text() const
    {
        QStringList ids;
        for (WId id : order)
            ids << hexId(id);
        return "stacking, bottom first: " + ids.join(' ') + "; active: " + hexId(active);
    }
};

Stacking stacking()
{
    Stacking s;
    const QString out = xprop({"-root", "-notype", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW"});
    for (const QString& line : out.split('\n')) {
        if (line.startsWith("_NET_CLIENT_LIST_STACKING"))
            s.order = windowIds(line);
        else if (line.startsWith("_NET_ACTIVE_WINDOW"))
            s.active = windowIds(line).value(0);
    }
    return s;
}

WId transientFor(WId window)
{
    return windowIds(xprop({"-id", QString::number(window), "-notype", "WM_TRANSIENT_FOR"})).value(0);
}

// "Normal" or "Iconic", as the window manager set WM_STATE.
QString wmState(const QWidget* window)
{
    const QString out = xprop({"-id", QString::number(xWindow(window)), "-notype", "WM_STATE"});
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    return state.match(out).captured(1);
}

// The name the running window manager gives itself ("Openbox", "IceWM 3.3.1 ...").
QString windowManagerName()
{
    const WId check = windowIds(xprop({"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"})).value(0);
    const QString out = xprop({"-id", QString::number(check), "-notype", "_NET_WM_NAME"});
    const qsizetype first = out.indexOf('"'), last = out.lastIndexOf('"');
    return first >= 0 && last > first ? out.mid(first + 1, last - first - 1) : QString();
}

bool windowManagerRuns()
{
    return !windowIds(xprop({"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"})).isEmpty();
}

// The numbers of one xprop line, "NAME = 0, 19, 0, 0".
QList<int> numbers(const QString& out)
{
    QList<int> values;
    const qsizetype eq = out.indexOf('=');
    for (const QString& n : out.mid(eq + 1).split(',', Qt::SkipEmptyParts))
        values << n.trimmed().toInt();
    return eq < 0 ? QList<int>() : values;
}

// The frame the window manager put around window: left, top, right, bottom.
QMargins frameExtents(const QWidget* window)
{
    const QList<int> v = numbers(xprop({"-id", QString::number(xWindow(window)), "-notype", "_NET_FRAME_EXTENTS"}));
    return v.size() == 4 ? QMargins(v[0], v[2], v[1], v[3]) : QMargins();
}

// The desktop's work area as the window manager published it.
QRect workArea()
{
    const QList<int> v = numbers(xprop({"-root", "-notype", "_NET_WORKAREA"}));
    return v.size() >= 4 ? QRect(v[0], v[1], v[2], v[3]) : QRect();
}

// The states the window manager gave window (_NET_WM_STATE_MAXIMIZED_VERT, ...).
QStringList netWmState(const QWidget* window)
{
    const QString out = xprop({"-id", QString::number(xWindow(window)), "-notype", "_NET_WM_STATE"});
    QStringList states;
    for (const QString& s : out.mid(out.indexOf('=') + 1).split(',', Qt::SkipEmptyParts))
        states << s.trimmed();
    return out.contains('=') ? states : QStringList();
}

bool maximised(const QWidget* window)
{
    const QStringList state = netWmState(window);
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// The title the window manager shows for window.
QString wmTitle(const QWidget* window)
{
    const QString out = xprop({"-id", QString::number(xWindow(window)), "-notype", "_NET_WM_NAME"});
    const qsizetype first = out.indexOf('"'), last = out.lastIndexOf('"');
    return first >= 0 && last > first ? out.mid(first + 1, last - first - 1) : QString();
}

// The main window's place and what the layout put in it.
QRect clientOnScreen(const QWidget* window)
{
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

QRect placeIn(const QWidget* window, const QWidget* part)
{
    return QRect(part->mapTo(window, QPoint(0, 0)), part->size());
}

// Counts the button releases that reach the program from the X server, also
// those that a modal window keeps from the window under it. Core events and
// XInput 2 events both: xcb_generic_event_t begins with the response type, and
// an XInput 2 event (a generic event, 35) has its type at byte 8.
class ButtonReleases : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const quint8*>(message);
        const int responseType = bytes[0] & 0x7F;
        constexpr int kButtonRelease = 5, kGenericEvent = 35;
        const int genericType = bytes[8] | bytes[9] << 8;
        if (responseType == kButtonRelease || (responseType == kGenericEvent && genericType == kButtonRelease))
            ++count;
        return false;
    }
    int count = 0;
};

// The middle of a grid cell that no other window covers and no label lies on,
// away from the point last clicked: two clicks there would make a double click,
// which opens the cell's editor.
QPoint freeGridPoint(MainWindow* w, QPoint lastClick)
{
    Grid* grid = w->matrixGrid;
    // Where the X server has the client now: Qt learns of a move by the
    // window manager (a restore, a maximise) a moment later.
    QString out;
    run("xdotool", {"getwindowgeometry", "--shell", QString::number(xWindow(w))}, &out);
    static const QRegularExpression x(QStringLiteral("^X=(-?\\d+)$"), QRegularExpression::MultilineOption),
        y(QStringLiteral("^Y=(-?\\d+)$"), QRegularExpression::MultilineOption);
    const QPoint origin(x.match(out).captured(1).toInt(), y.match(out).captured(1).toInt());
    for (int row = 12; row < grid->rowCount(); row += 3)
        for (int column = 2; column < grid->columnCount(); column += 4) {
            const QPoint local = grid->mapTo(w, grid->cellRect(row, column).center());
            const QPoint p = origin + local;
            bool covered = (p - lastClick).manhattanLength() < 50;
            for (QWidget* top : QApplication::topLevelWidgets())
                covered = covered || (top != w && top->isVisible() && top->frameGeometry().contains(p));
            QWidget* at = w->childAt(local);
            if (!covered && (at == grid || grid->isAncestorOf(at)))
                return p;
        }
    return {};
}

// Why window does not stand above its owner and the main window as a
// transient of its owner; empty when it does.
QString stackingFault(const QPointer<QWidget>& window, const QWidget* owner, const MainWindow* main)
{
    if (!window)
        return "the window was closed";
    const Stacking now = stacking();
    const WId id = xWindow(window), transient = transientFor(id);
    const QString seen = QStringLiteral(" (window %1, owner %2, main window %3; %4)")
                             .arg(hexId(id), hexId(xWindow(owner)), hexId(xWindow(main)), now.text());
    if (!window->isVisible())
        return "the window was closed" + seen;
    if (transient != xWindow(owner))
        return "WM_TRANSIENT_FOR is " + hexId(transient) + ", not the owner" + seen;
    const qsizetype at = now.order.indexOf(id);
    if (at < 0)
        return "the window manager does not list the window" + seen;
    if (now.order.indexOf(xWindow(owner)) > at)
        return "the window lies under its owner" + seen;
    if (now.order.indexOf(xWindow(main)) > at)
        return "the window lies under the main window" + seen;
    return {};
}

// Who owns the secondary windows of a row: the main window, the start page,
// or the start page hidden, which owns them all the same.
enum class Owner { MainWindow, StartPage, HiddenStartPage };

}  // namespace

Q_DECLARE_METATYPE(Owner)

class TestWindowStacking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb" || !windowManagerRuns())
            QSKIP("needs an X server with a window manager: CTest runs it through "
                  "tests/support/with-window-manager.sh");
        qApp->installNativeEventFilter(&m_releases);
    }

    void cleanup()
    {
        // Whatever a failed row left open goes, so that the next row finds only its own window.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != mainWindow() && top != StartPage::instance())
                top->close();
        QApplication::processEvents();
    }

    void cleanupTestCase() { m_session.reset(); }

    void startPageStaysAboveTheMainWindow()
    {
        MainWindow* w = start(true);
        StartPage* page = StartPage::instance();
        QVERIFY(page);
        QVERIFY(settled(w));
        QVERIFY(QTest::qWaitFor([&] { return stacking().lists(page); }, kDeadlineMs));
        QVERIFY(QTest::qWaitFor([&] { return maximised(w); }, kDeadlineMs));
        QString fault = stackingFault(page, w, w);
        QVERIFY2(fault.isEmpty(), qPrintable("at start-up: " + fault));
        // Its owner takes it along when minimised, and brings it back.
        const QString mainId = QString::number(xWindow(w));
        QVERIFY(run("xdotool", {"windowminimize", mainId}));
        QVERIFY(QTest::qWaitFor([&] { return wmState(page) == "Iconic"; }, kDeadlineMs));
        QVERIFY(run("xdotool", {"windowactivate", mainId}));
        QVERIFY(QTest::qWaitFor([&] { return wmState(page) == "Normal" && stacking().active == xWindow(w); },
                                kDeadlineMs));
        QVERIFY(QTest::qWaitFor([&] { return maximised(w); }, kDeadlineMs));
        fault = stackingFault(page, w, w);
        QVERIFY2(fault.isEmpty(), qPrintable("minimised and restored: " + fault));
        clickIntoGrid(w);
        fault = stackingFault(page, w, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after a click into the grid: " + fault));

        // "X" hides it; File > New shows it again.
        clickAt(page->hideButton->mapToGlobal(page->hideButton->rect().center()));
        QVERIFY(QTest::qWaitFor([&] { return !page->isVisible() && !stacking().lists(page); }, kDeadlineMs));
        w->menu(MenuId::New)->trigger();
        // It takes the keys, as the window a command opens does.
        QVERIFY2(shownAndActive(page), "File > New: the page has no keyboard focus");
        fault = stackingFault(page, w, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after File > New: " + fault));
        clickIntoGrid(w);
        fault = stackingFault(page, w, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after File > New and a click into the grid: " + fault));
    }

    // The main window is a desktop window: maximised into the work area with
    // its title bar, never full screen, and what its layout places lies in
    // its client area, also next to a panel that reserves part of the screen.
    void mainWindowIsMaximisedWithItsTitleBar()
    {
        MainWindow* w = session(Owner::MainWindow);
        QVERIFY(settled(w));
        QVERIFY(QTest::qWaitFor([&] { return maximised(w); }, kDeadlineMs));
        QVERIFY2(!netWmState(w).contains("_NET_WM_STATE_FULLSCREEN"), "the main window is full screen");
        const QMargins frame = frameExtents(w);
        QVERIFY2(frame.top() > 0, "the window manager drew no title bar");
        const QRect work = workArea();
        QVERIFY(!work.isEmpty());
        if (windowManagerName().startsWith("IceWM"))
            QVERIFY2(work.height() < QGuiApplication::primaryScreen()->geometry().height(),
                     "icewm's taskbar reserves no room");
        // Qt learns where the window manager put the client a moment after its size.
        const bool placed = QTest::qWaitFor(
            [&] { return work.contains(clientOnScreen(w)) && clientOnScreen(w).marginsAdded(frame).contains(work); },
            kDeadlineMs);
        const QRect client = clientOnScreen(w);
        const QString seen = QStringLiteral("client %1,%2 %3x%4, frame %5 %6 %7 %8, work area %9,%10 %11x%12")
                                 .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
                                 .arg(frame.left()).arg(frame.top()).arg(frame.right()).arg(frame.bottom())
                                 .arg(work.x()).arg(work.y()).arg(work.width()).arg(work.height());
        QVERIFY2(placed, qPrintable("the frame does not fill the work area, or the client lies outside it: " + seen));
        QVERIFY2(w->rect().contains(placeIn(w, w->matrixGrid)), qPrintable("the grid reaches out of the client: " + seen));
        QVERIFY2(w->rect().contains(placeIn(w, w->statusBar)),
                 qPrintable("the status bar reaches out of the client: " + seen));
        for (const Label* mirror : w->statusMirrorLabels)
            QVERIFY2(placeIn(w, mirror).bottom() <= w->rect().bottom(),
                     qPrintable("a status label reaches below the client: " + seen));
        // Something is drawn in the title bar: its strip is not of one colour.
        const QImage bar = QGuiApplication::primaryScreen()
                               ->grabWindow(0, client.x(), std::max(0, client.y() - frame.top()), client.width(),
                                            std::min(frame.top(), client.y()))
                               .toImage();
        QVERIFY(!bar.isNull());
        bool drawn = false;
        for (int y = 0; y < bar.height() && !drawn; ++y)
            for (int x = 0; x < bar.width() && !drawn; ++x)
                drawn = bar.pixel(x, y) != bar.pixel(0, 0);
        QVERIFY2(drawn, "the title bar's strip is empty");
    }

    // The title bar shows the caption: the document and, while it is
    // modified, the marker.
    void titleBarShowsTheCaption()
    {
        MainWindow* w = session(Owner::MainWindow);
        QVERIFY(settled(w));
        QVERIFY(QTest::qWaitFor([&] { return wmTitle(w) == WindowCaption::withMarker(); }, kDeadlineMs));
        QVERIFY(!wmTitle(w).endsWith('*'));
        auto scripted = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* dialogs = scripted.get();
        setDialogService(std::move(scripted));
        m_session->typeInto(8, 7, "9");
        QVERIFY2(QTest::qWaitFor([&] { return wmTitle(w).endsWith('*'); }, kDeadlineMs),
                 qPrintable("after an edit the title is " + wmTitle(w)));
        const QString path = m_session->dir() + "/caption.zmt";
        dialogs->fileAnswers.push_back(path);
        w->menu(MenuId::SaveAs)->trigger();
        setDialogService(nullptr);
        QVERIFY2(QTest::qWaitFor([&] { return wmTitle(w) == WindowCaption::withMarker() && wmTitle(w).endsWith(path); },
                                 kDeadlineMs),
                 qPrintable("after a save the title is " + wmTitle(w)));
    }

    void ownedWindowsStayAboveTheirOwner_data()
    {
        QTest::addColumn<MenuId>("command");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<Owner>("owner");
        struct Window {
            const char* name;
            MenuId command;
            bool modal;
        };
        const Window windows[] = {
            {"correlation overview", MenuId::PreviewCorrelations, false},
            {"memo", MenuId::Memo, false},
            {"quick input", MenuId::QuickInput, false},
            {"theme dialog", MenuId::ThemeCustom, false},
            {"quick-start guide", MenuId::HowToUse, false},
            {"feedback", MenuId::Feedback, false},
            {"about", MenuId::About, false},
            {"comparison window", MenuId::Compare, false},
            {"message box", MenuId::ClearCorrelations, true},
            {"input box", MenuId::FontCustom, true},
            {"file dialog", MenuId::Open, true},
        };
        // Rows of one owner follow each other: they share one start.
        const std::pair<Owner, const char*> owners[] = {
            {Owner::MainWindow, "main window"}, {Owner::StartPage, "start page"},
            {Owner::HiddenStartPage, "hidden start page"}};
        for (const auto& [owner, ownerName] : owners)
            for (const Window& window : windows)
                QTest::addRow("%s, owner %s", window.name, ownerName) << window.command << window.modal << owner;
    }

    void ownedWindowsStayAboveTheirOwner()
    {
        QFETCH(MenuId, command);
        QFETCH(bool, modal);
        QFETCH(Owner, owner);
        MainWindow* w = session(owner);
        QVERIFY(settled(w));
        // A hidden owner is not mapped: the window stands above the main window, its owner's owner.
        QWidget* shownOwner = owner == Owner::StartPage ? static_cast<QWidget*>(StartPage::instance()) : w;
        QVERIFY(shownOwner);
        if (modal) {
            whileModal([&] { w->menu(command)->trigger(); },
                       [&](QWidget* box) { checkAboveOwner(box, shownOwner, w, true); });
            return;
        }
        QPointer<QWidget> window = windowOpenedBy(w, command);
        QVERIFY(window);
        checkAboveOwner(window, shownOwner, w, false);
        if (window)
            window->close();
    }

    // A window that the page owns stays on the screen as the page goes with
    // its "X" and comes back with File > New, and its command brings it to
    // the front with the keys at every step; it stands above the page while
    // the page is shown, above the main window while it is not.
    void pageWindowsFollowThePageAsItGoesAndComes_data()
    {
        QTest::addColumn<MenuId>("command");
        QTest::addColumn<bool>("openedOverThePage");
        QTest::newRow("memo opened over the page") << MenuId::Memo << true;
        QTest::newRow("overview opened over the page") << MenuId::PreviewCorrelations << true;
        QTest::newRow("memo opened with the page closed") << MenuId::Memo << false;
        QTest::newRow("overview opened with the page closed") << MenuId::PreviewCorrelations << false;
    }

    void pageWindowsFollowThePageAsItGoesAndComes()
    {
        QFETCH(MenuId, command);
        QFETCH(bool, openedOverThePage);
        MainWindow* w = session(Owner::StartPage);
        QVERIFY(settled(w));
        StartPage* page = StartPage::instance();
        QVERIFY(page);
        if (!page->isVisible()) {
            w->menu(MenuId::New)->trigger();
            QVERIFY(shownAndActive(page));
        }
        if (!openedOverThePage)
            hidePage(page);
        QPointer<QWidget> window = openWith(w, command);
        QVERIFY(window);
        // Out of the way of the page's "X".
        window->move(page->frameGeometry().right() + 20, page->frameGeometry().top());
        if (openedOverThePage) {
            hidePage(page);
            QVERIFY2(onScreen(window), "the page closed: the window went with it");
        }
        QVERIFY(QTest::qWaitFor([&] { return transientFor(xWindow(window)) == xWindow(w); }, kDeadlineMs));
        clickIntoGrid(w);
        QString fault = stackingFault(window, w, w);
        QVERIFY2(fault.isEmpty(), qPrintable("the page closed, a click into the grid: " + fault));
        QVERIFY2(bringsToFront(w, command, window), "its command does not bring the window to the front");

        // File > New brings the page back with the keys, and the window stands above it again.
        w->menu(MenuId::New)->trigger();
        QVERIFY2(shownAndActive(page), "File > New: the page has no keyboard focus");
        QVERIFY2(onScreen(window), "the page came back: the window went");
        QVERIFY(QTest::qWaitFor([&] { return transientFor(xWindow(window)) == xWindow(page); }, kDeadlineMs));
        clickIntoGrid(w);
        fault = stackingFault(window, page, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after File > New and a click into the grid: " + fault));
        QVERIFY2(bringsToFront(w, command, window), "its command does not bring the window to the front");
        if (window)
            window->close();
    }

    // A window that the window manager no longer shows, while Qt counts it as
    // shown, comes back with its command: here it is taken off the screen
    // behind the program's back.
    void aWindowOffTheScreenComesBackWithItsCommand_data()
    {
        QTest::addColumn<MenuId>("command");
        const std::pair<const char*, MenuId> windows[] = {
            {"correlation overview", MenuId::PreviewCorrelations}, {"memo", MenuId::Memo},
            {"quick input", MenuId::QuickInput}, {"theme dialog", MenuId::ThemeCustom},
            {"quick-start guide", MenuId::HowToUse}, {"feedback", MenuId::Feedback}, {"about", MenuId::About},
            {"comparison window", MenuId::Compare}, {"start page", MenuId::New}};
        for (const auto& [name, command] : windows)
            QTest::newRow(name) << command;
    }

    void aWindowOffTheScreenComesBackWithItsCommand()
    {
        QFETCH(MenuId, command);
        MainWindow* w = session(Owner::MainWindow);
        QVERIFY(settled(w));
        QPointer<QWidget> window = openWith(w, command);
        QVERIFY(window);
        QVERIFY(run("xdotool", {"windowunmap", QString::number(xWindow(window))}));
        QVERIFY(QTest::qWaitFor([&] { return !stacking().lists(window); }, kDeadlineMs));
        QVERIFY(window->isVisible());
        QVERIFY2(bringsToFront(w, command, window), "its command does not bring the window to the front");
        if (window && window != StartPage::instance())
            window->close();
        else if (window)
            hidePage(StartPage::instance());
    }

    void pageWindowsStayAboveAfterAFileDialog()
    {
        MainWindow* w = session(Owner::StartPage);
        QVERIFY(settled(w));
        StartPage* page = StartPage::instance();
        w->menu(MenuId::Memo)->trigger();
        QWidget* memo = MemoDialog::window();
        QVERIFY(memo);
        QVERIFY(shownAndActive(memo));
        // The page stops staying on top while a file dialog is open, and stays on top again after it.
        whileModal([&] { w->menu(MenuId::Open)->trigger(); }, [](QWidget*) {});
        QVERIFY(QTest::qWaitFor([&] { return stacking().lists(page); }, kDeadlineMs));
        QString fault = stackingFault(memo, page, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after the file dialog: " + fault));
        clickIntoGrid(w);
        fault = stackingFault(memo, page, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after the file dialog and a click into the grid: " + fault));
        memo->close();
    }

    void quickInputOwnsItsMessage()
    {
        MainWindow* w = session(Owner::MainWindow);
        QVERIFY(settled(w));
        w->menu(MenuId::QuickInput)->trigger();
        QuickInputWindow* input = QuickInputDialog::window();
        QVERIFY(input);
        QVERIFY(shownAndActive(input));
        // Enter with empty names: the window's own error message.
        QPushButton* enter = input->enterButton;
        whileModal([&] { clickAt(enter->mapToGlobal(enter->rect().center())); },
                   [&](QWidget* box) { checkAboveOwner(box, input, w, true); });
    }

private:
    MainWindow* mainWindow() const { return m_session ? m_session->window : nullptr; }

    MainWindow* start(bool startPage)
    {
        m_sessionOwner = startPage ? Owner::StartPage : Owner::MainWindow;
        m_session.reset();
        m_session = std::make_unique<MainWindowFixture>(0, 0);
        // Real message boxes and input boxes, no daily update check.
        setDialogService(nullptr);
        m_session->setSetting("Update", "202135");
        if (startPage)
            m_session->setSetting("Start", QStringLiteral("真"));
        return m_session->start();
    }

    // A running main window whose windows the owner of the row owns.
    MainWindow* session(Owner owner)
    {
        if (!m_session || m_sessionOwner != owner) {
            MainWindow* w = start(owner != Owner::MainWindow);
            if (owner == Owner::HiddenStartPage && settled(w)) {
                hidePage(StartPage::instance());
                m_sessionOwner = owner;
            }
        }
        return mainWindow();
    }

    // The page's "X", as the user clicks it; the page only hides.
    void hidePage(StartPage* page)
    {
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([&] { return stacking().lists(page); }, kDeadlineMs));
        clickAt(page->hideButton->mapToGlobal(page->hideButton->rect().center()));
        QVERIFY(QTest::qWaitFor([&] { return !page->isVisible() && !stacking().lists(page); }, kDeadlineMs));
    }

    // Whether window is mapped, active and drawn, and Qt knows so. Qt asks for
    // an activation made before the mapping once it sees the window mapped:
    // a click before that would lose the focus to the window again.
    static bool shownAndActive(const QPointer<QWidget>& window)
    {
        return QTest::qWaitFor(
            [&] {
                if (!window || !window->windowHandle() || !window->windowHandle()->isExposed()
                    || !window->isActiveWindow())
                    return false;
                const Stacking now = stacking();
                return now.lists(window) && now.active == xWindow(window);
            },
            kDeadlineMs);
    }

    // Whether the window manager has taken the main window in and made a window active.
    static bool settled(MainWindow* w)
    {
        return QTest::qWaitFor(
            [&] {
                const Stacking now = stacking();
                return now.lists(w) && now.active != 0;
            },
            kDeadlineMs);
    }

    // Runs command, which opens a window or brings its open one to the
    // front, and returns that window once it is on the screen with the keys.
    QWidget* openWith(MainWindow* w, MenuId command)
    {
        QPointer<QWidget> window = windowOpenedBy(w, command);
        if (command == MenuId::New)
            window = StartPage::instance();
        return window && shownAndActive(window) && onScreen(window) ? window.data() : nullptr;
    }

    // Runs command and returns the window that it showed, if any.
    QWidget* windowOpenedBy(MainWindow* w, MenuId command)
    {
        const QList<QWidget*> before = visibleWindows();
        w->menu(command)->trigger();
        for (QWidget* top : visibleWindows())
            if (!before.contains(top))
                return top;
        return nullptr;
    }

    // Whether command brings its open window back to the front with the keys.
    bool bringsToFront(MainWindow* w, MenuId command, const QPointer<QWidget>& window)
    {
        w->menu(command)->trigger();
        return window && shownAndActive(window) && onScreen(window);
    }

    // Whether the window manager shows window: listed, in the normal state.
    static bool onScreen(const QPointer<QWidget>& window)
    {
        return QTest::qWaitFor([&] { return window && stacking().lists(window) && wmState(window) == "Normal"; },
                               kDeadlineMs);
    }

    QList<QWidget*> visibleWindows() const
    {
        QList<QWidget*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                out << top;
        return out;
    }

    // Clicks at p (global) through the X server, and waits until the release reached the program.
    void clickAt(QPoint p)
    {
        QVERIFY(!p.isNull());
        m_lastClick = p;
        const int released = m_releases.count;
        const QStringList click = {"mousemove", QString::number(p.x()), QString::number(p.y()), "mousedown", "1",
                                   "mouseup", "1"};
        QVERIFY(run("xdotool", click));
        QVERIFY2(QTest::qWaitFor([&] { return m_releases.count > released; }, kDeadlineMs),
                 qPrintable(QStringLiteral("the click at %1,%2 came back to the program as no button release; %3")
                                .arg(p.x()).arg(p.y()).arg(stacking().text())));
    }

    // A click into the grid, as the user makes it. Once the release reached the
    // program, the window manager has handled the press (it holds the pointer
    // until it lets the press through); once it made the main window active, it
    // has stacked the windows for that too.
    void clickIntoGrid(MainWindow* w, bool modalOpen = false)
    {
        clickAt(freeGridPoint(w, m_lastClick));
        if (!modalOpen)
            QVERIFY(QTest::qWaitFor([&] { return stacking().active == xWindow(w); }, kDeadlineMs));
    }

    void checkAboveOwner(const QPointer<QWidget>& window, QWidget* owner, MainWindow* w, bool modal)
    {
        QVERIFY(shownAndActive(window));
        QString fault = stackingFault(window, owner, w);
        QVERIFY2(fault.isEmpty(), qPrintable("when opened: " + fault));
        clickIntoGrid(w, modal);
        if (QTest::currentTestFailed())
            return;
        fault = stackingFault(window, owner, w);
        QVERIFY2(fault.isEmpty(), qPrintable("after a click into the grid: " + fault));
    }

    // Runs open, which shows a modal window and returns once it is closed;
    // check runs while it is open, then the window is closed.
    void whileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& check)
    {
        bool checked = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || checked)
                return;
            checked = true;
            poll.stop();
            check(box);
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->reject();
        });
        poll.start();
        open();
        QVERIFY(QTest::qWaitFor([&] { return checked; }, kDeadlineMs));
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kDeadlineMs));
    }

    std::unique_ptr<MainWindowFixture> m_session;
    Owner m_sessionOwner = Owner::MainWindow;
    ButtonReleases m_releases;
    QPoint m_lastClick;
};

QTEST_MAIN(TestWindowStacking)
#include "test_windowstacking.moc"
