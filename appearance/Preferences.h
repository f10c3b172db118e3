#pragma once
// The preferences the user chooses (theme, font size, language, the start
// page's switch and folder), kept in config.ini. A choice that the file
// cannot keep still holds for this run; the user is told so once per run.
#include <QString>

namespace Preferences {
// writeSetting, remembering why it failed.
bool keep(const QString& key, const QString& value);
// Whether tellNotKept() would show its message now.
bool noticeDue();
// After a choice that keep() could not store: the message with the file and
// the reason, unless it was shown before in this run or a Quiet scope lives.
void tellNotKept();

// What the program stores of its own accord (start-up, a stored preset
// applied again) is no choice of the user's: nothing is told meanwhile.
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
