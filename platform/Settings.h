#pragma once
// The preferences in config.ini, section "Settings", beside the executable.
// Every access looks at the file (its size, times and inode), so another
// instance's change is seen at once; the file is parsed only when it changed,
// and a write that would not change the value does not touch it.
#include <QString>

QString programDirectory();                    // the folder of the executable, unless a test set one
void setProgramDirectory(const QString& dir);  // an empty text goes back to the executable's folder
QString configPath();                          // programDirectory() + "/config.ini"
QString readSetting(const QString& key);       // "" when missing
bool writeSetting(const QString& key, const QString& value);  // false when the file cannot be written
