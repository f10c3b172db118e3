#pragma once
#include "documents/DocumentKeys.h"
#include <QString>

namespace ini {
class IniFile;
}

// The ".zmt" document: an INI file in GB18030 with CR LF line ends. The grid,
// the header labels, the corner captions, the roof cells' colours, the mode
// boxes and the description box hold the open document; these functions move
// it between them and the file.
namespace DocumentFile {

// Writes the open document into g_saveTargetPath. The existing file is read
// first, so the keys this document does not write (its memo, the surplus keys
// of a larger document) stay, and the whole new file replaces it at once.
// false when nothing was written; the old file is then untouched and error
// holds the reason.
bool write(QString* error = nullptr);

// Reads g_loadedDocumentPath into the window and the counts and heights.
// A missing file or missing keys read as the defaults. A file that cannot be
// read, or that states counts the sheet cannot hold, is refused: false, the
// open document stays as it was, and error holds the message to show in the
// current language. Does not recalculate.
bool read(QString* error = nullptr);

// Every writer of a document file saves through here, so that nothing is
// written that a reader would refuse: the bytes as they would go to disk are
// held to kMaxDocumentBytes first. false, with the reason, when they would
// pass it or the write fails; the old file then stays as it was.
bool saveFile(const ini::IniFile& file, const QString& path, QString* error);

// Whether the file at path is past kMaxDocumentBytes, and the reasons that
// say so: for a save that is refused, and for a file that is not opened.
bool isTooLarge(const QString& path);
QString tooLargeToSave(bool english);
QString tooLargeToOpen(bool english);

}  // namespace DocumentFile
