#pragma once
// The preferences the user chooses (theme, font size, language, the start
// page's switch and folder), kept in config.ini. A choice that the file
// cannot keep still holds for this run; the user is told so once per run.
#include "platform/Settings.h"
#include <QString>
#include <functional>

namespace Preferences {
// Queues the write of a choice. Should config.ini not take it, the user is
// told when the write has failed, with the file and the reason: once per
// run, and never for what a Quiet scope stored. beforeNotice runs just
// before the message shows.
void keep(Setting key, const QString& value, std::function<void()> beforeNotice = {});

// What the program stores of its own accord (start-up, a stored preset
// applied again) is no choice of the user's: nothing is told of it.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
};

// A new run in the same process.
void resetSession();
}  // namespace Preferences
