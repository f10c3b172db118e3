#pragma once

// The About box; only its closing exists so far.
namespace AboutDialog {
bool isOpen();
void destroyIfOpen();
}
