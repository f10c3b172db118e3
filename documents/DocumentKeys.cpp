#include "documents/DocumentKeys.h"

namespace DocumentFile {

QString key(const char* name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

QString encodeLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), kLineBreakEscape);
}

QString decodeLineBreaks(QString text)
{
    return text.replace(kLineBreakEscape, QLatin1String("\r\n"));
}

}  // namespace DocumentFile
