#include "analysis/CorrelationOverview.h"
#include <QPointer>
#include <QWidget>

namespace CorrelationOverview {
namespace {
QPointer<QWidget>& openWindow()
{
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

bool isOpen()
{
    return !openWindow().isNull();
}

void destroyIfOpen()
{
    if (QWidget* w = openWindow())
        delete w;
    openWindow() = nullptr;
}

void registerOpenWindow(QWidget* window)
{
    openWindow() = window;
}
}  // namespace CorrelationOverview
