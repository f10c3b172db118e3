#pragma once

// The comparison window; only its closing exists so far.
namespace CompareWindow {
bool isOpen();
void destroyIfOpen();
}
