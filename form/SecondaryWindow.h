#pragma once
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/DesktopWindows.h"
#include <QPointer>
#include <QWidget>

// The one open instance of the secondary window W: its command opens it, or
// brings the open one to the front; the commands that change what it shows
// destroy it. Each window's command scope derives from this to get
// isOpen(), window(), destroyIfOpen() and destroyLaterIfOpen().
template <class W>
class SecondaryWindow {
public:
    static bool isOpen() { return !openWindow().isNull(); }
    // nullptr while closed.
    static W* window() { return qobject_cast<W*>(openWindow().data()); }
    static void destroyIfOpen() { delete openWindow().data(); }
    // For what the end of a cell edit closes: the edit ends when the grid's
    // editor loses the focus, also to this very window while Qt is giving it
    // the focus. The window is closed for the program at once and deleted
    // once that event is over.
    static void destroyLaterIfOpen()
    {
        if (QWidget* w = openWindow().data()) {
            openWindow() = nullptr;
            w->deleteLater();
        }
    }

protected:
    static W* showOrRaise()
    {
        W* w = window();
        if (!w) {
            destroyIfOpen();
            w = new W(dialogOwner());
            adopt(w);
        }
        desktop::showInFront(w);
        return w;
    }
    // The open window from now on. It closes when the language changes, and
    // takes the new language when it is opened again.
    static void adopt(QWidget* window)
    {
        openWindow() = window;
        QObject::connect(&languageState(), &LanguageState::changed, window, [] { destroyIfOpen(); });
    }
    // Kept as a plain widget so that a test can stand a bare widget in for the window.
    static QPointer<QWidget>& openWindow()
    {
        static QPointer<QWidget> open;
        return open;
    }
};
