#pragma once

// The quick-start guide; only its closing exists so far.
namespace QuickStartDialog {
bool isOpen();
void destroyIfOpen();
}
