#pragma once
#include <QPointer>
#include <QWidget>

QWidget* dialogOwner();

// The one instance of a secondary window: a command opens it, or brings the
// open one to the front; the commands that change what it shows destroy it.
template <class W>
class SecondaryWindow {
public:
    W* get() const { return m_window.data(); }
    bool isOpen() const { return !m_window.isNull(); }
    void destroy() { delete m_window.data(); }
    W* showOrRaise()
    {
        if (!m_window)
            m_window = new W(dialogOwner());
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return m_window.data();
    }

private:
    QPointer<W> m_window;
};
