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
void set(int part, const QString& text)
{
    MainForm* w = mainForm();
    if (!w || part < 0 || part > 3)
        return;
    w->statusBar->setText(part, text);
    w->statusMirrorLabels[part]->setCaption(text);
}

QString get(int part)
{
    MainForm* w = mainForm();
    return w ? w->statusBar->text(part) : QString();
}
}  // namespace StatusText

namespace OperationTimer {
void start()
{
    commandTiming().setOperationStartMs(uptimeMs());
}

QString timingText(const QString& operation, bool english, bool comsumption)
{
    const QString seconds = toText(double(uptimeMs() - commandTiming().operationStartMs()) / 1000.0);
    // Some commands write "Comsumption", a spelling users have seen.
    const QString prefix = english && comsumption ? QStringLiteral("Time Comsumption (") : Texts::timingPrefix.text(english);
    return prefix + operation + Texts::timingMiddle.text(english) + seconds + Texts::timingUnit.text(english);
}

void report(const QString& operation)
{
    StatusText::set(1, timingText(operation, languageState().isEnglish()));
}

void report(const QString& zh, const QString& en, bool comsumption)
{
    const bool english = languageState().isEnglish();
    StatusText::set(1, timingText(english ? en : zh, english, comsumption));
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
    StatusText::set(3, clockText(currentDateTime()));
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
    w->statusMirrorLabels[0]->setTextColor(themeColors().background);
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
    w->statusMirrorLabels[0]->setTextColor(themeColors().text);
    WindowInput::setBlocked(w->mainWindow, false);
    w->setBusy(false);
}
}  // namespace BusyIndicator
