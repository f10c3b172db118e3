#pragma once
#include <QString>
#include <functional>

// The window caption is the only record of whether the document is modified.
namespace WindowCaption {
QString titled(bool english, const QString& path);
QString untitled(bool english);
// The caption for the current document and language, without the marker.
QString current();
}

namespace DocumentState {
bool isModified();
void markModified();
void markSaved();
}

namespace FileCommands {
// Asks the save-changes question before a document is replaced or the program
// ends; runs proceed unless the user cancels or the save did not happen.
void askSaveChanges(const std::function<void()>& proceed);
// Saves the current document; true when it was written.
bool onSaveCommand();
}
