#pragma once
#include <QColor>
#include <cstdint>

// Program code keeps Windows COLORREF values (0x00BBGGRR) and compares them
// as integers; only the platform turns them into QColor.
using Colorref = std::uint32_t;

inline QColor toQColor(Colorref c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Colorref fromQColor(const QColor& q)
{
    return Colorref(q.red()) | (Colorref(q.green()) << 8) | (Colorref(q.blue()) << 16);
}

constexpr Colorref rgbColor(int r, int g, int b)
{
    return Colorref(r & 0xFF) | (Colorref(g & 0xFF) << 8) | (Colorref(b & 0xFF) << 16);
}
