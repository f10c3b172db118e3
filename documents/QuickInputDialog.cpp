#include "documents/QuickInputDialog.h"

namespace QuickInputDialog {
bool isOpen()
{
    return false;
}

void destroyIfOpen() {}
}  // namespace QuickInputDialog
