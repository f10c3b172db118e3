#include "platform/DesktopWindows.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : 0;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // Names are interned once a connection; the program asks for a handful.
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (auto it = known.constFind(key); it != known.constEnd())
        return *it;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(key.size()), name), nullptr));
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (a != XCB_ATOM_NONE)
        known.insert(key, a);
    return a;
}

// The 32-bit values of a property, empty when the window has none of that type.
QList<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    QList<std::uint32_t> values;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return values;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        values << data[i];
    return values;
}

xcb_window_t nativeWindow(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : 0;
}

void sendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1 = 0,
                std::uint32_t d2 = 0)
{
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = type;
    e.data.data32[0] = d0;
    e.data.data32[1] = d1;
    e.data.data32[2] = d2;
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
}

// Whether a window manager runs on the program's X display.
bool hasWindowManager()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    return !property32(c, rootWindow(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty();
}

// Whether window is shown on the screen: Qt counts a window as shown once it
// asked for it, also where the window manager dropped it.
bool isOnScreen(const QWidget* window)
{
    if (!window || !window->isVisible())
        return false;
    xcb_connection_t* c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (!c || !id)
        return true;
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

namespace desktop {

QRect workArea()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins maximisedFrame(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window || !hasWindowManager())
        return {};
    // What a window manager that keeps its frame to itself most likely
    // draws: a caption and a frame of the common sizes.
    const QMargins usual(4, 24, 4, 4);
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!property32(c, rootWindow(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request))
        return usual;
    window->winId();
    const xcb_window_t id = nativeWindow(window);
    if (!id)
        return usual;
    QList<std::uint32_t> frame = property32(c, id, extents, XCB_ATOM_CARDINAL);
    if (frame.size() != 4) {
        // A window manager frames a maximised window by the state it will
        // map it in: without side borders, say. Qt writes the same state as
        // it maps the window.
        const xcb_atom_t state[2] = {atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, state);
        sendToRoot(c, id, request, 0);
        xcb_flush(c);
        // The window manager answers within a millisecond or two.
        QElapsedTimer waited;
        waited.start();
        while (frame.size() != 4 && waited.elapsed() < 250) {
            QThread::usleep(500);
            frame = property32(c, id, extents, XCB_ATOM_CARDINAL);
        }
    }
    if (frame.size() != 4)
        return usual;
    // left, right, top, bottom
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}

void setShownOwner(QWidget* window, QWidget* owner)
{
    QWindow* native = window ? window->windowHandle() : nullptr;
    QWindow* ownerNative = owner ? owner->windowHandle() : nullptr;
    if (!native || !ownerNative)
        return;
    native->setTransientParent(ownerNative);
    // Qt writes WM_TRANSIENT_FOR only as it maps a window.
    xcb_connection_t* c = connection();
    const xcb_window_t id = nativeWindow(window), ownerId = nativeWindow(owner);
    if (!c || !id || !ownerId)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
}

void showInFront(QWidget* window)
{
    if (!window)
        return;
    const bool wasShown = window->isVisible();
    window->show();
    // Shown for Qt but not on the screen: dropped by the window manager, or
    // minimised. A map request brings it back either way; one for a window
    // that is on its way to the screen changes nothing.
    if (xcb_connection_t* c = connection(); c && wasShown && !isOnScreen(window)) {
        if (const xcb_window_t id = nativeWindow(window)) {
            xcb_map_window(c, id);
            xcb_flush(c);
        }
    }
    window->raise();
    window->activateWindow();
}

}  // namespace desktop
