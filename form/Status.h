#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

class MainForm;

// Writes a status-bar part and its mirror label together.
namespace StatusText {
void set(int part, const QString& text);
QString get(int part);
}

namespace OperationTimer {
void start();
// Forgets the running command's start, for a second window in one process.
void reset();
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
