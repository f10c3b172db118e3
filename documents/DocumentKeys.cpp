#include "documents/DocumentKeys.h"

namespace DocumentFile {

QString key(const char* name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

QString encodeLineBreaks(QString text)
{
    // A lone CR or LF would split the INI line (or be lost), so each one is a
    // line break of its own.
    return text.replace(QLatin1String("\r\n"), kLineBreakEscape)
        .replace(u'\r', kLineBreakEscape)
        .replace(u'\n', kLineBreakEscape);
}

QString decodeLineBreaks(QString text)
{
    return text.replace(kLineBreakEscape, QLatin1String("\r\n"));
}

}  // namespace DocumentFile
