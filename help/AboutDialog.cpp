#include "help/AboutDialog.h"

namespace AboutDialog {
bool isOpen()
{
    return false;
}

void destroyIfOpen() {}
}  // namespace AboutDialog
