#include "help/FeedbackDialog.h"

namespace FeedbackDialog {
bool isOpen()
{
    return false;
}

void destroyIfOpen() {}
}  // namespace FeedbackDialog
