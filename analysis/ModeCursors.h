#pragma once
#include <QCursor>

// The mouse pointers of the three roof marking modes: 13 x 13 pictures with
// the hotspot at the top-left corner.
namespace ModeCursors {
const QCursor& positive();
const QCursor& negative();
const QCursor& clear();
}
