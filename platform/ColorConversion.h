/*
 * Turns Colorref values (red in the low byte, blue in the third) into QColor and back.
 */
#pragma once
#include "core/Colorref.h"
#include <QColor>

inline QColor toQColor(Colorref c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Colorref fromQColor(const QColor& q)
{
    return Colorref(q.red()) | (Colorref(q.green()) << 8) | (Colorref(q.blue()) << 16);
}
