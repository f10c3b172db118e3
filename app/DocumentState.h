#pragma once
// For FileCommands::askSaveChanges, which goes with the document state.
#include "documents/FileCommands.h"
#include <QString>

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
