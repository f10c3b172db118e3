#pragma once
#include "core/Language.h"
#include "form/DocumentState.h"
#include <QString>

// The open document and its ".zmt" file. The grid, the header labels, the
// corner captions, the roof cells' colours, the mode boxes and the description
// box hold the open document; these functions move it between them and the
// file through the document codec.
namespace DocumentFile {

// Writes the open document into documentPaths().saveTarget(). The existing file is read
// first, so the keys this document does not write (its memo, the surplus keys
// of a larger document) stay, and the whole new file replaces it at once.
// false when nothing was written; the old file is then untouched and error
// holds the reason.
bool write(QString* error = nullptr);

// Reads documentPaths().loaded() into the window and the counts and heights.
// A missing file or missing keys read as the defaults. A file that cannot be
// read, or that states counts the sheet cannot hold, is refused: false, the
// open document stays as it was, and error holds the message to show in the
// current language. Does not recalculate.
bool read(QString* error = nullptr);

// The reasons for a save that is refused, and for a file that is not opened,
// because of the size bound.
QString tooLargeToSave(Language language);
QString tooLargeToOpen(Language language);

}  // namespace DocumentFile
