#pragma once

// The feedback window; only its closing exists so far.
namespace FeedbackDialog {
bool isOpen();
void destroyIfOpen();
}
