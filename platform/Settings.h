#pragma once
// The preferences in config.ini, section "Settings", beside the executable.
// Every access looks at the file (its size, times and inode), so another
// instance's change is seen at once; the file is parsed only when it changed,
// and a write that would not change the value does not touch it. Writes wait
// for the disk off the UI thread (DiskWork), one after the other; a read sees
// the values still queued for the file as if they were written.
#include <QString>
#include <functional>

QString programDirectory();                    // the folder of the executable, unless a test set one
void setProgramDirectory(const QString& dir);  // an empty text goes back to the executable's folder
QString configPath();                          // programDirectory() + "/config.ini"
QString readSetting(const QString& key);       // "" when missing

// Why config.ini could not take a value; the program words it for the user.
struct SettingWriteFailure {
    enum class Reason {
        None,
        TooLarge,    // over the size bound that reading takes, or would be with the value
        Unreadable,  // there, but cannot be read: replacing it would lose it
        Folder,      // a folder has its name
        NotAFile,    // a FIFO, device or socket has its name
        System,      // the system refused: systemText says why
    };
    Reason reason = Reason::None;
    QString systemText;
};
// Writes at once, after every write queued before: false when the file
// cannot be written; it then stays as it was.
bool writeSetting(const QString& key, const QString& value, SettingWriteFailure* failure = nullptr);
// Queues the write; done, when given, gets the outcome on the UI thread.
void writeSettingLater(const QString& key, const QString& value,
                       std::function<void(const SettingWriteFailure&)> done = {});
