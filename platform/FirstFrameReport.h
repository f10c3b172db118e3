#pragma once
// A benchmark hook: with ZMT_REPORT_FIRST_FRAME set in the environment, the
// window prints "frame<TAB>NS" (CLOCK_MONOTONIC) once its first frame is
// painted, and the program quits. Header-only, so that the benchmark's
// reference program uses the very same hook without linking the program.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace FirstFrameReport {
inline constexpr const char* kVariable = "ZMT_REPORT_FIRST_FRAME";

inline long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Watches the whole application: a window that paints no background of its
// own gets no paint event itself, only its children do.
class Watcher : public QObject {
public:
    explicit Watcher(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            m_seen = true;
            // Queued: it runs once the whole frame, children included, is painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("frame\t%lld\n", monotonicNs());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_seen = false;
};

inline void installIfAsked(QWidget* window)
{
    if (qEnvironmentVariableIsSet(kVariable))
        QCoreApplication::instance()->installEventFilter(new Watcher(window));
}
}  // namespace FirstFrameReport
