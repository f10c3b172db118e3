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

// One INI file in memory. Lines are kept in order and byte for byte, so a
// write changes only the line it must (or adds one) and the rest of the file
// is saved exactly as it was read.
class IniFile {
public:
    IniFile();
    bool load(const QString& path, qint64 maxBytes = -1);  // false also when larger than maxBytes (>= 0)  // false when missing or unreadable; the content is then empty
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
    // The whole file goes to a temporary file beside it, flushed to disk, then
    // renamed over the old one: a failed write leaves the old file untouched.
    bool saveAtomic(const QString& path, QString* error = nullptr) const;

private:
    struct Line {
        QByteArray raw;    // as read or written, without its line end
        int equals = -1;   // byte offset of the '=' of a key line, else -1
    };
    struct Section {
        QString name;                // as spelt in the header, trimmed
        QByteArray header;           // the header line; empty for the lines before the first section
        std::vector<Line> lines;
        QHash<QString, int> keyLine; // case-folded key -> first line holding it
        QStringList keyNames;        // as spelt, in order of first appearance
        int lastKeyLine = -1;
    };

    void clear();
    void addLine(const QByteArray& raw);
    int findSection(const QString& name) const;

    std::vector<Section> sections_;  // sections_[0] holds the lines before the first section
    QHash<QString, int> sectionIndex_;
};

QString readValue(const QString& path, const QString& section, const QString& key);  // "" when missing
// Load, set and save at once; false when the file cannot be written.
bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace ini
