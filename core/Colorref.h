#pragma once
#include <cstdint>

// Program code keeps Windows COLORREF values (0x00BBGGRR) and compares them
// as integers; only the platform turns them into QColor (ColorConversion.h).
using Colorref = std::uint32_t;

constexpr Colorref rgbColor(int r, int g, int b)
{
    return Colorref(r & 0xFF) | (Colorref(g & 0xFF) << 8) | (Colorref(b & 0xFF) << 16);
}
