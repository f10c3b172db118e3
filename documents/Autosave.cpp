/*
 * Runs timed autosave from the interval box: typing 1 to 15 minutes starts the form's timer, and
 * clearing the box or giving it focus stops it. Each tick writes the document through
 * DocumentFile, or for an untitled document asks for a file name first, and then marks the
 * document saved. Three file-wide flags hold the shared state. They keep a failing save from being
 * reported again at every tick, stop a tick from re-entering while its own save dialog runs, and
 * allow only one delayed retry while another command keeps the form busy.
 */
#include "documents/Autosave.h"
#include "core/Ini.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "documents/DocumentFile.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/Status.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace Autosave {
namespace {

constexpr const BilingualText& kIntervalError = Texts::autosaveIntervalError;
constexpr const BilingualText& kIntervalTip = Texts::autosaveIntervalTip;
constexpr int kMinMinutes = 1, kMaxMinutes = 15;

// A failing autosave is reported once, not at every tick, until a write works again.
bool g_failureReported = false;
// The untitled tick's dialog runs an event loop in which the timer keeps ticking.
bool g_inTick = false;
// A tick that met a running command and comes again after it.
bool g_tickWaiting = false;
// Delay before a tick that met a busy form tries again; only one such retry is pending at a time.
constexpr int kBusyRetryMs = 50;

void showIntervalError()
{
    const Language language = languageState().current();
    dialogs().messageBox(kIntervalError.text(language), Texts::titleInfo.text(language), MessageStyle::Error, dialogOwner());
}

// Points the save target at path before writing, because DocumentFile::write saves to
// documentPaths().saveTarget(). A success clears the report flag, so the next failure is shown
// again.
bool write(DocumentFile& file, const QString& path)
{
    documentPaths().setSaveTarget(path);
    QString why;
    if (file.write(&why)) {
        g_failureReported = false;
        return true;
    }
    if (!g_failureReported)
        FileCommands::reportSaveFailure(path, why);
    g_failureReported = true;
    return false;
}

// Called only after a successful write.
void finish(StatusText& status)
{
    DocumentState::markSaved();
    status.set(StatusPart::LastSave, FileCommands::lastSaveText(true));
}

// Steps the interval with the two arrows, within 1..15.
void step(QLineEdit* box, int delta)
{
    const QString text = box->text();
    // An empty box starts from one step short of the minimum, so either arrow gives 1. Up: 0 + 1 =
    // 1; down: 2 − 1 = 1. Any result is clamped, so "15" plus up stays at 15.
    const int now = text.isEmpty() ? kMinMinutes - delta : truncToInt(toNumber(text));
    box->setText(QString::number(std::clamp(now + delta, kMinMinutes, kMaxMinutes)));
}

void addSpinner(QLineEdit* box)
{
    // Each arrow is 11 pixels wide and half the inner height. A box 22 high gives h = 10, with the
    // up arrow at y = 1 and the down arrow at y = 11. The right text margin keeps typed digits
    // from running under the arrows.
    constexpr int w = 11;
    const int h = (box->height() - 2) / 2;
    box->setTextMargins(0, 0, w, 0);
    const std::pair<Qt::ArrowType, int> arrows[] = {{Qt::UpArrow, 1}, {Qt::DownArrow, -1}};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(box);
        b->setArrowType(arrows[i].first);
        // Without focus the arrows cannot take focus from the box, and the box keeps its text and
        // its timer. Auto-repeat steps again for as long as an arrow is held.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setGeometry(box->width() - w - 1, 1 + i * h, w, h);
        const int delta = arrows[i].second;
        QObject::connect(b, &QToolButton::clicked, box, [box, delta] { step(box, delta); });
    }
}

class IntervalBoxEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Clicking or tabbing into the box switches autosave off; the window
        // coming back to the front must not.
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::MouseFocusReason || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason
                || why == Qt::ShortcutFocusReason)
                onIntervalGotFocus(static_cast<QLineEdit*>(watched));
        }
        else if (e->type() == QEvent::MouseMove)
            onMouseMove(static_cast<QWidget*>(watched));
        // Returning false lets every event reach the box as usual; the filter only watches.
        return false;
    }
};

}  // namespace

void install(MainForm* w, DocumentFile& file, StatusText& status)
{
    // The timer lambda keeps references to file and status, so both must outlive the form's timer
    // connection.
    g_failureReported = false;
    g_inTick = false;
    g_tickWaiting = false;
    QLineEdit* box = w->autosaveIntervalBox;
    addSpinner(box);
    // Mouse tracking makes MouseMove arrive without a button held, so the tip is set on plain
    // hover.
    box->setMouseTracking(true);
    box->installEventFilter(new IntervalBoxEvents(box));
    QObject::connect(box, &QLineEdit::textChanged, w->mainWindow, [w] { onIntervalChanged(w); });
    QObject::connect(w->autosaveCaption, &Label::mouseMoved, w->mainWindow, [w] { onMouseMove(w->autosaveCaption); });
    QObject::connect(w->autosaveTimer, &QTimer::timeout, w->mainWindow, [w, &file, &status] { onTick(w, file, status); });
}

void onIntervalChanged(MainForm* w)
{
    // Every edit stops the timer first, and a valid value starts it anew. An empty box therefore
    // leaves autosave off, and any failure flag is reset for the new setting.
    w->autosaveTimer->stop();
    g_failureReported = false;
    const QString text = w->autosaveIntervalBox->text();
    const qsizetype bytes = ini::encodeAnsi(text).size();
    if (bytes == 0)
        return;
    // One or two bytes are read as minutes: "5" starts a 300000 ms timer, while "0" or "20" shows
    // the error. Longer text shows the error too, except "1-15", which passes silently and leaves
    // the timer stopped.
    if (bytes <= 2) {
        const double v = toNumber(text);
        if (v >= kMinMinutes - kValueTolerance && v <= kMaxMinutes + kValueTolerance)
            w->autosaveTimer->start(truncToInt(v * 60000));
        else
            showIntervalError();
    } else if (text != QLatin1String("1-15")) {
        showIntervalError();
    }
}

void onIntervalGotFocus(QLineEdit* box)
{
    // Clearing emits textChanged, so onIntervalChanged stops the timer; this is how focusing the
    // box turns autosave off.
    box->clear();
}

void onTick(MainForm* w, DocumentFile& file, StatusText& status)
{
    // Never in the middle of another command that works on the document: a
    // tick that falls into one waits until it has finished.
    if (w->isBusy()) {
        if (!g_tickWaiting) {
            g_tickWaiting = true;
            QTimer::singleShot(kBusyRetryMs, w->mainWindow, [w, &file, &status] {
                g_tickWaiting = false;
                // Unless autosave was switched off meanwhile.
                if (w->autosaveTimer->isActive())
                    onTick(w, file, status);
            });
        }
        return;
    }
    // Skipped while a modal dialog is open, including this tick's own save dialog, whose event
    // loop delivers further timeouts.
    if (g_inTick || QApplication::activeModalWidget())
        return;
    g_inTick = true;
    if (!documentPaths().current().isEmpty()) {
        if (write(file, documentPaths().current()))
            finish(status);
    } else {
        QString path;
        {
            StartPage::OnTopPause pause;
            path = dialogs().saveFileName(QString(), FileCommands::kDocumentFilter, FileCommands::kDocumentExtension,
                                          dialogOwner());
        }
        if (!path.isEmpty()) {
            documentPaths().setCurrent(path);
            if (write(file, path)) {
                finish(status);
                FileCommands::showSavedNotice();
            } else {
                // A failed first save leaves the document untitled again, so the next tick asks
                // for a name once more.
                documentPaths().setCurrent({});
            }
        }
    }
    g_inTick = false;
}

void onMouseMove(QWidget* over)
{
    // The tip is set again at each move so that it follows the current language.
    if (over)
        over->setToolTip(kIntervalTip.text(languageState().current()));
}

}  // namespace Autosave
