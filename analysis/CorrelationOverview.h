#pragma once

class QWidget;

// The window that lists the roof's marked correlations. Commands that change
// what it shows close it; the window registers itself here while it is open.
namespace CorrelationOverview {
bool isOpen();
void destroyIfOpen();
void registerOpenWindow(QWidget* window);
}
