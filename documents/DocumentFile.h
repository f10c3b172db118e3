#pragma once
#include "core/Language.h"
#include "form/DocumentState.h"
#include <QString>
#include <array>
#include <cstddef>

class Grid;
class Label;
class MainForm;
class QCheckBox;
class QPlainTextEdit;
struct SheetServices;
namespace DocumentCodec {
struct Document;
}

// The open document and its ".zmt" file. The grid, the header labels, the
// corner captions, the roof cells' colours, the mode boxes and the description
// box hold the open document; these functions move it between them and the
// file through the document codec.
class DocumentFile {
public:
    // The form is handed for its busy flag only.
    DocumentFile(MainForm& busyFlag, Grid& grid, const std::array<Label*, 32>& headerLabels,
                 Label& technicalCornerCaption, Label& customerCornerCaption,
                 const std::array<QCheckBox*, 3>& markModeBoxes, QPlainTextEdit& descriptionBox,
                 SheetServices& services);
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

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
    static QString tooLargeToSave(Language language);
    static QString tooLargeToOpen(Language language);

private:
    void collect(DocumentCodec::Document& d) const;
    Label* headerLabel(int n) const { return m_headerLabels[std::size_t(n)]; }

    MainForm& m_busyFlag;
    Grid& m_grid;
    const std::array<Label*, 32>& m_headerLabels;
    Label& m_technicalCornerCaption;
    Label& m_customerCornerCaption;
    const std::array<QCheckBox*, 3>& m_markModeBoxes;
    QPlainTextEdit& m_descriptionBox;
    SheetServices& m_services;
};
