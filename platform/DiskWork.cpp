#include "platform/DiskWork.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace DiskWork {
namespace {

// How soon held results are offered again.
constexpr int kHoldRetryMs = 50;

struct Job {
    std::function<void()> work;
    std::function<void()> done;
};

// A thread works while there are jobs and ends when the queue runs empty;
// the next job starts a new one. (So it also runs where the thread that
// queued the job runs: in a file-system namespace a test made, say.)
class Queue {
public:
    ~Queue()
    {
        // A thread still working finishes every job left before it ends.
        std::thread last;
        {
            std::lock_guard lock(m_mutex);
            last = std::move(m_thread);
        }
        if (last.joinable())
            last.join();
    }

    void post(std::function<void()> work, std::function<void()> done)
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(work), std::move(done)});
        if (m_working)
            return;
        // The last thread has left its loop; it is joined at once.
        if (m_thread.joinable())
            m_thread.join();
        m_working = true;
        m_thread = std::thread([this] { loop(); });
    }

    void drain()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_working; });
    }

    // Runs what the jobs handed back, oldest first. One at a time: a result
    // that opens a dialog may let the event loop deliver the next ones.
    void deliver(bool always)
    {
        for (;;) {
            std::function<bool()> hold;
            {
                std::lock_guard lock(m_mutex);
                if (m_ready.empty()) {
                    m_deliveryDue = false;
                    return;
                }
                hold = m_hold;
            }
            if (!always && hold && hold()) {
                // Offered again shortly; the flag stays up, so nothing else schedules.
                QTimer::singleShot(kHoldRetryMs, QCoreApplication::instance(), [this] { deliver(false); });
                return;
            }
            std::function<void()> done;
            {
                std::lock_guard lock(m_mutex);
                if (m_ready.empty()) {
                    m_deliveryDue = false;
                    return;
                }
                done = std::move(m_ready.front());
                m_ready.pop_front();
            }
            done();
        }
    }

    void setHold(std::function<bool()> hold)
    {
        std::lock_guard lock(m_mutex);
        m_hold = std::move(hold);
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        while (!m_jobs.empty()) {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job.work();
            lock.lock();
            if (job.done) {
                m_ready.push_back(std::move(job.done));
                scheduleDelivery();
            }
        }
        m_working = false;
        m_idle.notify_all();
    }

    // Under the lock. Without an application object, results wait for finish().
    void scheduleDelivery()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (m_deliveryDue || !app)
            return;
        m_deliveryDue = true;
        QMetaObject::invokeMethod(app, [this] { deliver(false); }, Qt::QueuedConnection);
    }

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::deque<std::function<void()>> m_ready;
    std::function<bool()> m_hold;
    bool m_working = false;  // a thread is in its loop
    bool m_deliveryDue = false;
    std::thread m_thread;
};

Queue& queue()
{
    static Queue q;
    return q;
}

// The application object's end waits for the disk, whichever way the
// program leaves its event loop.
void drainAtApplicationEnd()
{
    queue().drain();
}

void watchApplicationEnd()
{
    static const QCoreApplication* watched = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app != watched) {
        watched = app;
        qAddPostRoutine(drainAtApplicationEnd);
    }
}

}  // namespace

void post(std::function<void()> work, std::function<void()> done)
{
    watchApplicationEnd();
    queue().post(std::move(work), std::move(done));
}

void finish()
{
    queue().drain();
    queue().deliver(true);
}

void drain()
{
    queue().drain();
}

void setDeliveryHold(std::function<bool()> hold)
{
    queue().setHold(std::move(hold));
}

}  // namespace DiskWork
