#pragma once
// INI files as the Windows private-profile functions read and write them:
// GB18030 text, CR LF line ends, names matched without regard to case.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace ini {

QByteArray encodeAnsi(const QString& text);   // GB18030; an unencodable character becomes '?'
QString decodeAnsi(const QByteArray& bytes);  // GB18030; an invalid byte becomes U+FFFD

// A value as a key line holds it: every CR and every LF, which would split
// the line, becomes one blank (so CR LF becomes two).
QString lineBreaksToBlanks(QString value);

// What tells one version of a file from another without reading it.
struct FileStamp {
    qint64 device = -1, inode = -1, size = -1, mtimeNs = -1, ctimeNs = -1;
    template <class Stat> static FileStamp of(const Stat& st)
    {
        return {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    }
    bool operator==(const FileStamp&) const = default;
};

// The whole of a regular file of at most maxBytes (>= 0; -1 for no limit).
// false for anything else (missing, a folder, a FIFO or device, too large,
// unreadable); a FIFO is refused without waiting for a writer.
bool readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, FileStamp* stamp = nullptr);
// Writes bytes to a temporary file beside path, flushes it to disk and renames
// it over path. false with the system's reason when any step fails; the old
// file is then untouched and no temporary file is left. Refuses to replace
// anything but a regular file.
bool writeFileAtomic(const QString& path, const QByteArray& bytes, QString* error);

// One INI file in memory. Lines are kept in order and byte for byte, so a
// write changes only the line it must (or adds one) and the rest of the file
// is saved exactly as it was read.
class IniFile {
public:
    IniFile();
    // false when missing, not a regular file, unreadable or larger than
    // maxBytes (>= 0); the content is then empty.
    bool load(const QString& path, qint64 maxBytes = -1);
    void loadBytes(const QByteArray& bytes);

    // The first section of that name and its first key of that name win.
    QString value(const QString& section, const QString& key, bool* found = nullptr) const;
    // Replaces the value in place or appends the key after the last key of its
    // section; a new section goes at the end. A value that reading would change
    // (surrounding blanks or quotes) is written in double quotes, which every
    // reader strips again; CR and LF, which would split the line, become spaces.
    void setValue(const QString& section, const QString& key, const QString& value);

    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QByteArray toBytes() const;  // GB18030, CR LF line ends
    // writeFileAtomic of toBytes(): a failed write leaves the old file untouched.
    bool saveAtomic(const QString& path, QString* error = nullptr) const;

private:
    // A line as read points into text_; a line written holds its own bytes.
    struct Line {
        qsizetype begin = 0;  // in text_, unless owned
        qsizetype size = 0;
        int equals = -1;      // offset of the '=' of a key line, else -1
        int nameBegin = 0, nameEnd = 0;  // the key name, trimmed, as offsets in the line
        bool owned = false;
        QByteArray own;
    };
    struct Section {
        QString name;    // as spelt in the header, trimmed
        QString folded;  // name, case-folded
        Line header;     // not written for the lines before the first section
        std::vector<Line> lines;
        int lastKeyLine = -1;
    };
    // A name as the index compares it: trimmed and case-folded. An ASCII
    // name is compared in place, folded unit by unit; any other is folded
    // into storage once.
    struct FoldedName {
        const char* bytes = nullptr;       // ASCII bytes, or
        const QChar* units = nullptr;      // UTF-16 units (ASCII or folded)
        qsizetype length = 0;
        QString storage;
        static FoldedName fromBytes(const char* b, const char* e);
        static FoldedName fromText(const QString& name);
        // Folded units are folded again at no harm: a folded text has no A-Z.
        static char16_t asciiFold(char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; }
        char16_t at(qsizetype i) const
        {
            return asciiFold(bytes ? char16_t(static_cast<unsigned char>(bytes[i])) : units[i].unicode());
        }
        quint64 hash() const;
        bool operator==(const FoldedName& other) const;
    };
    // One open-addressed table for the first key line of every name in
    // every section.
    struct KeySlot {
        quint64 hash = 0;
        int section = -1;
        int line = -1;  // -1: empty
    };

    void clear();
    void addLine(qsizetype begin, qsizetype length);
    void addSection(Section&& s);
    int findSection(const QString& name) const;
    const char* data(const Line& line) const;
    qsizetype size(const Line& line) const;
    FoldedName nameOf(const Line& line) const;
    static quint64 slotHash(int section, const FoldedName& name);
    int findKey(int section, const FoldedName& name, quint64 hash) const;  // line index, or -1
    void insertKey(int section, int line, quint64 hash);

    QByteArray text_;                // the bytes as loaded
    std::vector<Section> sections_;  // sections_[0] holds the lines before the first section
    QHash<QString, int> sectionIndex_;  // folded name -> first section of that name
    std::vector<KeySlot> keySlots_;
    size_t keyCount_ = 0;
};

QString readValue(const QString& path, const QString& section, const QString& key);  // "" when missing
// Load, set and save at once; false when the file cannot be written.
bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace ini
