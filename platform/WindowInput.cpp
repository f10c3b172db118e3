/*
 * A single application-wide event filter, created on first use and parented to the application,
 * swallows user input, shortcuts and window-system close requests for top-level windows held in
 * two lists. setBlocked keeps at most one entry per window in the first list, while each
 * AllWindowsBlocked adds every top-level widget that exists when it is built to the second list
 * and takes only those entries back when destroyed. A window counts as blocked while it is in
 * either list, so the two sources never undo each other. Entries are QPointers, so deleted windows
 * read as null and are pruned.
 */
#include "platform/WindowInput.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace WindowInput {
namespace {

// The events that count as the user's input; anything else (paint, resize, timers) always reaches
// a blocked window.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class Filter : public QObject {
public:
    std::vector<QPointer<QWidget>> blocked;
    std::vector<QPointer<QWidget>> blockedByAll;  // one entry per AllWindowsBlocked

    // The null check matters: without it a null window would match the null QPointers left behind
    // by deleted windows.
    bool holds(const QWidget* window) const
    {
        const auto is = [&](const auto& w) { return w == window; };
        return window
               && (std::any_of(blocked.begin(), blocked.end(), is)
                   || std::any_of(blockedByAll.begin(), blockedByAll.end(), is));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Shortcut events are checked against the active window rather than the watched object,
        // and returning true drops them.
        if (event->type() == QEvent::Shortcut) {
            // A shortcut (a QAction or QShortcut) fires for the active window.
            return holds(QApplication::activeWindow());
        }
        // Only spontaneous closes, those from the window system, are refused, so the program's own
        // close() calls still work; ignore() keeps Qt from closing the window.
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()
            && holds(static_cast<QWidget*>(watched))) {
            // The close box of a disabled window does nothing.
            event->ignore();
            return true;
        }
        if (!isUserInput(event->type()) || !watched->isWidgetType())
            return false;
        // Input is mapped from the child widget to its top-level window, so a dialog or menu,
        // being a window of its own, is judged by its own entry.
        return holds(static_cast<QWidget*>(watched)->window());
    }
};

Filter* filter()
{
    // A QPointer, so once the application and with it the child filter are gone, a later call
    // builds a new filter for a new application.
    static QPointer<Filter> f;
    // Before any QCoreApplication exists this returns null, and every caller treats null as
    // nothing to do.
    if (!f && QCoreApplication::instance()) {
        f = new Filter();
        f->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
    }
    return f;
}

}  // namespace

void setBlocked(QWidget* window, bool blocked)
{
    Filter* f = filter();
    if (!f || !window)
        return;
    window = window->window();
    // Removing the window first, along with dead entries, then adding it again keeps the window in
    // this list at most once; the list of AllWindowsBlocked is never touched.
    std::erase_if(f->blocked, [&](const auto& w) { return w.isNull() || w == window; });
    if (blocked)
        f->blocked.emplace_back(window);
}

bool isBlocked(const QWidget* window)
{
    Filter* f = filter();
    return f && window && f->holds(window->window());
}

AllWindowsBlocked::AllWindowsBlocked()
{
    Filter* f = filter();
    if (!f)
        return;
    // Each live instance adds its own entry per window, so nested instances stack; windows created
    // later are not in the list and keep their input.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        m_windows.emplace_back(w);
        f->blockedByAll.emplace_back(w);
    }
}

AllWindowsBlocked::~AllWindowsBlocked()
{
    Filter* f = filter();
    if (!f)
        return;
    for (const QPointer<QWidget>& w : m_windows) {
        // Only the first matching entry is erased, so an outer instance's entries for the same
        // window survive this one's end.
        const auto it = std::find(f->blockedByAll.begin(), f->blockedByAll.end(), w);
        if (it != f->blockedByAll.end())
            f->blockedByAll.erase(it);
    }
    // Deleted windows need no entry at all, so every null entry left in the list is dropped.
    std::erase_if(f->blockedByAll, [](const auto& w) { return w.isNull(); });
}

}  // namespace WindowInput
