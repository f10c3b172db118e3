#include "form/Status.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/Label.h"
#include "platform/StatusBar.h"
#include "platform/System.h"
#include "platform/WindowInput.h"
#include <QTimer>

namespace StatusText {
void set(StatusPart part, const QString& text)
{
    MainForm* w = mainForm();
    if (!w)
        return;
    w->statusBar->setText(int(part), text);
    w->statusMirrorLabels[int(part)]->setCaption(text);
}

QString get(StatusPart part)
{
    MainForm* w = mainForm();
    return w ? w->statusBar->text(int(part)) : QString();
}
}  // namespace StatusText

namespace OperationTimer {
void start()
{
    commandTiming().setOperationStartMs(uptimeMs());
}

QString timingText(const QString& operation, Language language, const BilingualText& prefix)
{
    const QString seconds = toText(double(uptimeMs() - commandTiming().operationStartMs()) / 1000.0);
    return prefix.text(language) + operation + Texts::timingMiddle.text(language) + seconds
           + Texts::timingUnit.text(language);
}

void report(const BilingualText& operation, const BilingualText& prefix)
{
    const Language language = languageState().current();
    StatusText::set(StatusPart::Timing, timingText(operation.text(language), language, prefix));
}
}  // namespace OperationTimer

namespace StatusClock {
QString clockText(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QString("%1/%2/%3  %4:%5:%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour(), 2, 10, QChar('0'))
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'));
}

QString updateDateText(const QDate& date)
{
    return QString::number(date.year()) + QString::number(date.month()) + QString::number(date.day());
}

void onTick()
{
    StatusText::set(StatusPart::Clock, clockText(currentDateTime()));
}
}  // namespace StatusClock

namespace BusyIndicator {
void setTimerPeriod(int ms)
{
    commandTiming().setBusyTimerPeriodMs(ms);
}

void begin()
{
    MainForm* w = mainForm();
    if (!w)
        return;
    w->busyBar->show();
    w->busyBar->raise();
    w->statusMirrorLabels[int(StatusPart::Welcome)]->setTextColor(themeColors().background);
    w->loadingLabel->show();
    w->loadingLabel->raise();
    w->busyBar->resize(20, w->busyBar->height());
    w->busyTimer->start(commandTiming().busyTimerPeriodMs());
    // Input is refused; greying every child would repaint the whole window.
    WindowInput::setBlocked(w->mainWindow, true);
    w->setBusy(true);
    // Shows the bar; only what changed is painted (user input stays queued).
    processEvents();
}

void onTick(MainForm* w)
{
    int width = w->busyBar->width() + 20;
    if (width > 204)
        width = 20;
    w->busyBar->resize(width, w->busyBar->height());
}

void end()
{
    MainForm* w = mainForm();
    if (!w)
        return;
    w->busyTimer->stop();
    w->busyBar->hide();
    w->loadingLabel->hide();
    w->statusMirrorLabels[int(StatusPart::Welcome)]->setTextColor(themeColors().text);
    WindowInput::setBlocked(w->mainWindow, false);
    w->setBusy(false);
}
}  // namespace BusyIndicator
