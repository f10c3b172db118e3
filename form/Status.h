#pragma once
#include "core/Language.h"
#include "core/UiTexts.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

class MainForm;

// What the timed commands and the busy indicator keep between calls: the
// uptime at which the running timed command started (OperationTimer::start)
// and the busy bar's timer period (set by start-up).
class CommandTiming {
public:
    std::int64_t operationStartMs() const { return m_operationStartMs; }
    void setOperationStartMs(std::int64_t ms) { m_operationStartMs = ms; }
    int busyTimerPeriodMs() const { return m_busyTimerPeriodMs; }
    void setBusyTimerPeriodMs(int ms) { m_busyTimerPeriodMs = ms; }

private:
    std::int64_t m_operationStartMs = 0;
    int m_busyTimerPeriodMs = 0;
};

CommandTiming& commandTiming();

// The status bar's parts, left to right; each has a mirror label of its own.
enum class StatusPart { Welcome, Timing, LastSave, Clock };

// Writes a status-bar part and its mirror label together.
namespace StatusText {
void set(StatusPart part, const QString& text);
QString get(StatusPart part);
}

namespace OperationTimer {
void start();
// prefix + operation + middle + seconds since start() + unit, in the language.
QString timingText(const QString& operation, Language language, const BilingualText& prefix = Texts::timingPrefix);
void report(const BilingualText& operation, const BilingualText& prefix = Texts::timingPrefix);
}

namespace StatusClock {
QString clockText(const QDateTime& dt);
QString updateDateText(const QDate& date);
void onTick();
}

namespace BusyIndicator {
// The period of the busy bar's timer, set by start-up.
void setTimerPeriod(int ms);
void begin();
// The tick of the window's busy timer.
void onTick(MainForm* w);
void end();
}
