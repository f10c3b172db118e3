#include "help/QuickStartDialog.h"

namespace QuickStartDialog {
bool isOpen()
{
    return false;
}

void destroyIfOpen() {}
}  // namespace QuickStartDialog
