#pragma once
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

// Writes a status-bar part and its mirror label together.
namespace StatusText {
void set(int part, const QString& text);
QString get(int part);
}

namespace OperationTimer {
void start();
QString timingText(const QString& operation, bool english, bool comsumption = false);
void report(const QString& operation);
void report(const QString& zh, const QString& en, bool comsumption = false);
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
