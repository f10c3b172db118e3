#pragma once
#include <QString>
#include <functional>

// Opens a web page in the default browser. Only http and https URLs are
// handed on; false for anything else. Tests put a recorder in.
bool openUrl(const QString& url);
void setOpenUrlHandler(const std::function<void(const QString&)>& handler);  // empty restores the browser

// The text of a file that only its owner can read or write, "" otherwise.
QString readOwnerOnlyFile(const QString& path);
