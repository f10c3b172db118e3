#include "analysis/CompareWindow.h"

namespace CompareWindow {
bool isOpen()
{
    return false;
}

void destroyIfOpen() {}
}  // namespace CompareWindow
