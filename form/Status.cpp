/*
 * Drives the status bar's parts and the busy bar. StatusText writes each part to the bar and to
 * its mirror label together, and OperationTimer and StatusClock write their parts through it.
 * OperationTimer keeps its start time in the shared CommandTiming, so start and report need not
 * come from the same instance. BusyIndicator's begin and end must come in pairs: begin blocks the
 * window's input and raises CommandBusy's depth, end undoes both.
 */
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

StatusText::StatusText(StatusBar& bar, const std::array<Label*, 4>& mirrorLabels)
    : m_bar(bar), m_mirrorLabels(mirrorLabels)
{
}

void StatusText::set(StatusPart part, const QString& text)
{
    // Part and mirror label share the index, Welcome 0 through Clock 3; get reads only the bar.
    m_bar.setText(int(part), text);
    m_mirrorLabels[int(part)]->setCaption(text);
}

QString StatusText::get(StatusPart part) const
{
    return m_bar.text(int(part));
}

OperationTimer::OperationTimer(StatusText& status) : m_status(status) {}

void OperationTimer::start()
{
    commandTiming().setOperationStartMs(uptimeMs());
}

QString OperationTimer::timingText(const QString& operation, Language language, const BilingualText& prefix)
{
    // Milliseconds since start(), turned into seconds: a start at uptime 12000 and a report at
    // 13500 hand 1.5 to toText.
    const QString seconds = toText(double(uptimeMs() - commandTiming().operationStartMs()) / 1000.0);
    return prefix.text(language) + operation + Texts::timingMiddle.text(language) + seconds
           + Texts::timingUnit.text(language);
}

void OperationTimer::report(const BilingualText& operation, const BilingualText& prefix)
{
    const Language language = languageState().current();
    m_status.set(StatusPart::Timing, timingText(operation.text(language), language, prefix));
}

StatusClock::StatusClock(StatusText& status) : m_status(status) {}

QString StatusClock::clockText(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Year, month and day go out unpadded, the time fields padded to two digits: 9 h 5 min 7 s
    // gives 09:05:07.
    return QString("%1/%2/%3  %4:%5:%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour(), 2, 10, QChar('0'))
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'));
}

QString StatusClock::updateDateText(const QDate& date)
{
    // The three numbers are joined with no separator and no padding.
    return QString::number(date.year()) + QString::number(date.month()) + QString::number(date.day());
}

void StatusClock::onTick()
{
    m_status.set(StatusPart::Clock, clockText(currentDateTime()));
}

BusyIndicator::BusyIndicator(Label& busyBar, Label& loadingLabel, Label& welcomeMirrorLabel, QTimer& busyTimer,
                             QWidget& window, CommandBusy& busy)
    : m_busyBar(busyBar), m_loadingLabel(loadingLabel), m_welcomeMirrorLabel(welcomeMirrorLabel),
      m_busyTimer(busyTimer), m_window(window), m_busy(busy)
{
}

void BusyIndicator::setTimerPeriod(int ms)
{
    commandTiming().setBusyTimerPeriodMs(ms);
}

void BusyIndicator::begin()
{
    m_busyBar.show();
    m_busyBar.raise();
    // The welcome mirror label's text takes the background colour and so vanishes while the bar
    // runs; end gives the text colour back.
    m_welcomeMirrorLabel.setTextColor(themeColors().background);
    m_loadingLabel.show();
    m_loadingLabel.raise();
    // The bar restarts at 20 px on each begin; the timer runs with the period start-up set, which
    // is 0 if none was set.
    m_busyBar.resize(20, m_busyBar.height());
    m_busyTimer.start(commandTiming().busyTimerPeriodMs());
    // Input is refused; greying every child would repaint the whole window.
    WindowInput::setBlocked(&m_window, true);
    // A depth, not a flag: each begin needs its own end, or isBusy stays true.
    m_busy.setBusy(true);
    // Shows the bar; only what changed is painted (user input stays queued).
    processEvents();
}

void BusyIndicator::onTick()
{
    // Grows 20 px a tick and wraps past 204: 20, 40 … 200, then 220 is over the limit and it goes
    // back to 20, ten widths a cycle.
    int width = m_busyBar.width() + 20;
    if (width > 204)
        width = 20;
    m_busyBar.resize(width, m_busyBar.height());
}

void BusyIndicator::end()
{
    // Undoes begin: the input is let through again before the depth drops.
    m_busyTimer.stop();
    m_busyBar.hide();
    m_loadingLabel.hide();
    m_welcomeMirrorLabel.setTextColor(themeColors().text);
    WindowInput::setBlocked(&m_window, false);
    m_busy.setBusy(false);
}
