#pragma once

// The quick-input window; only its closing exists so far.
namespace QuickInputDialog {
bool isOpen();
void destroyIfOpen();
}
