#pragma once
#include "core/Language.h"
#include "core/UiTexts.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

class CommandBusy;
class Label;
class QTimer;
class QWidget;
class StatusBar;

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
class StatusText {
public:
    StatusText(StatusBar& bar, const std::array<Label*, 4>& mirrorLabels);
    void set(StatusPart part, const QString& text);
    QString get(StatusPart part) const;

private:
    StatusBar& m_bar;
    const std::array<Label*, 4>& m_mirrorLabels;
};

// The timing part: how long the last timed command took.
class OperationTimer {
public:
    explicit OperationTimer(StatusText& status);
    static void start();
    // prefix + operation + middle + seconds since start() + unit, in the language.
    static QString timingText(const QString& operation, Language language,
                              const BilingualText& prefix = Texts::timingPrefix);
    void report(const BilingualText& operation, const BilingualText& prefix = Texts::timingPrefix);

private:
    StatusText& m_status;
};

// The clock part, ticked by the window's clock timer.
class StatusClock {
public:
    explicit StatusClock(StatusText& status);
    static QString clockText(const QDateTime& dt);
    static QString updateDateText(const QDate& date);
    void onTick();

private:
    StatusText& m_status;
};

// The green bar that runs in the welcome part while a command is under way;
// the window takes no input meanwhile.
class BusyIndicator {
public:
    BusyIndicator(Label& busyBar, Label& loadingLabel, Label& welcomeMirrorLabel, QTimer& busyTimer, QWidget& window,
                  CommandBusy& busy);
    // The period of the busy bar's timer, set by start-up.
    static void setTimerPeriod(int ms);
    void begin();
    // The tick of the window's busy timer.
    void onTick();
    void end();

private:
    Label& m_busyBar;
    Label& m_loadingLabel;
    Label& m_welcomeMirrorLabel;
    QTimer& m_busyTimer;
    QWidget& m_window;
    CommandBusy& m_busy;
};
