#pragma once
#include <QString>

// The caption names the product, the version and the document; its modified
// marker is drawn from ModifiedState.
namespace WindowCaption {
QString titled(bool english, const QString& path);
QString untitled(bool english);
// The caption for the current document and language, without the marker.
QString current();
// Writes it, with the marker of a modified document, into the main window's title.
void show();
}

namespace DocumentState {
bool isModified();
void markModified();
void markSaved();
}
