#pragma once
#include <QString>

// The names in a ".zmt" document: its sections, its numbered keys and the
// escape of line breaks inside a value.
namespace DocumentFile {

inline const QString kMainSection = QStringLiteral("矩阵规划(ZMT)");
inline const QString kTableSection = QStringLiteral("Table");
inline const QString kCountsSection = QStringLiteral("ZMT6");
inline const QString kTitleSection = QStringLiteral("Title");
inline const QString kContentKey = QStringLiteral("Content");
inline const QString kLineBreakEscape = QStringLiteral("#hhf");

// The largest document file, counted in the bytes written (GB18030). A real
// document is a few kilobytes; the bound keeps a stray huge file out of
// memory. Every reader and every writer holds to this one figure, so nothing
// the program saves is refused when it is opened again.
inline constexpr qint64 kMaxDocumentBytes = qint64(8) << 20;

// A numbered key: key("TCA", 3) is "TCA3".
QString key(const char* name, int index);

// The escape of the five multi-line values: every CR LF, and every lone CR
// or LF, -> "#hhf"; every "#hhf" -> CR LF.
QString encodeLineBreaks(QString text);
QString decodeLineBreaks(QString text);

}  // namespace DocumentFile
