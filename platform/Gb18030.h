#pragma once
#include <QByteArray>
#include <QString>

// The ANSI code page of documents and config.ini: GB18030 through iconv, one
// converter per thread and direction.
namespace gb18030 {
// An unencodable character (a lone surrogate) becomes '?'.
QByteArray encode(const QString& text);
// An invalid byte becomes U+FFFD.
QString decode(const char* bytes, qsizetype size);
QString decode(const QByteArray& bytes);
}  // namespace gb18030
