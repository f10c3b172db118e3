#pragma once
// Work that waits on the disk after a command (config.ini writes, a
// snapshot's file) runs on one thread of its own, job after job in the order
// posted, so that no command waits for an fsync. What a job has to tell
// comes back to the UI thread through its event loop. Whatever is queued is
// finished before the process ends: on the way out of the program, when the
// application object goes, and at the latest when the program's statics go.
#include <functional>

namespace DiskWork {
// Queues work after every job posted before it. done, when given, then runs
// on the UI thread from its event loop, in the order of the jobs.
void post(std::function<void()> work, std::function<void()> done = {});
// Waits until every job posted so far has run, then runs what they handed
// back at once, in order. UI thread.
void finish();
// Waits until every job posted so far has run; what they handed back waits
// for the event loop (or for finish()).
void drain();
// While hold() says so (a command is under way, a modal dialog is open),
// what the jobs hand back waits; it is delivered, in order, once hold()
// says no more. No hold delivers at once.
void setDeliveryHold(std::function<bool()> hold);
}  // namespace DiskWork
