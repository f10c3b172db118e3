#include "platform/WindowCapture.h"
#include "platform/System.h"
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {
constexpr const char* kBorderProperty = "zmtWindowBorder";
// A change may take a few turns of the event loop to reach the screen (a
// chart's scene passes it on); a window that keeps painting is taken as it is.
constexpr int kMaxSettleTurns = 10;

class FrameCount : public QObject {
public:
    int frames = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        frames += e->type() == QEvent::UpdateRequest;
        return false;
    }
};

// Runs queued window work, never user input, until two turns in a row
// paint no frame of the window.
void paintWhatIsQueued(QWidget* window)
{
    FrameCount count;
    window->installEventFilter(&count);
    for (int quiet = 0, turn = 0; quiet < 2 && turn < kMaxSettleTurns; ++turn) {
        const int before = count.frames;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        quiet = count.frames == before ? quiet + 1 : 0;
    }
    window->removeEventFilter(&count);
}

// What the window shows now, copied from the pixels it was last painted
// into; null when there are none to copy (never shown, not on the screen).
QImage shownPicture(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    if (!handle || !handle->isExposed() || !store)
        return {};
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage* painted = static_cast<const QImage*>(device);
    const QRect area(QPoint(0, 0), window->size() * painted->devicePixelRatio());
    if (!painted->rect().contains(area))
        return {};
    QImage image = painted->copy(area);
    image.setDevicePixelRatio(1);
    return image;
}
}  // namespace

QImage captureWindow(QWidget* window)
{
    if (!window || window->width() <= 0 || window->height() <= 0)
        return {};
    paintWhatIsQueued(window);
    QImage image = shownPicture(window);
    if (image.isNull()) {
        // Nothing painted to copy: the window renders itself once more.
        const QPixmap picture = window->grab();
        if (picture.isNull())
            return {};
        image = picture.toImage();
    }
    // One picture pixel per window pixel, whatever the screen's scale.
    if (image.size() != window->size())
        image = image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void setWindowBorder(QWidget* window, WindowBorder border)
{
    if (!window || windowBorder(window) == border)
        return;
    window->setProperty(kBorderProperty, int(border));
    if (coversScreen(window))
        return;
    // The frame comes and goes on the native window as it is: a new native
    // window would be shown and painted whole, once for each change.
    const QRect geometry = window->geometry();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, border == WindowBorder::None);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
    if (window->geometry() != geometry)
        window->setGeometry(geometry);
}

WindowBorder windowBorder(const QWidget* window)
{
    const QVariant v = window ? window->property(kBorderProperty) : QVariant();
    return v.isValid() && v.toInt() == int(WindowBorder::None) ? WindowBorder::None : WindowBorder::Normal;
}
