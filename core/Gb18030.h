#pragma once
#include <QByteArray>
#include <QString>

// The ANSI code page of documents and config.ini: GB18030 through iconv, one
// converter per thread and direction.
namespace gb18030 {
// ASCII bytes are the same in GB18030: callers take the fast path on them.
bool isAscii(const char* bytes, qsizetype size);
// An unencodable character (a lone surrogate) becomes '?'.
QByteArray encode(const QString& text);
// An invalid byte becomes U+FFFD.
QString decode(const char* bytes, qsizetype size);
QString decode(const QByteArray& bytes);
}  // namespace gb18030
