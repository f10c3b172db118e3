#pragma once
// The preferences in config.ini, section "Settings", beside the executable.
// Every access goes to the file, so another instance's change is seen at once.
#include <QString>

QString programDirectory();                    // the folder of the executable, unless a test set one
void setProgramDirectory(const QString& dir);  // an empty text goes back to the executable's folder
QString configPath();                          // programDirectory() + "/config.ini"
QString readSetting(const QString& key);       // "" when missing
bool writeSetting(const QString& key, const QString& value);  // false when the file cannot be written
