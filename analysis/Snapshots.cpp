/*
 * Takes a JPEG picture of the main window, either whole or with only the matrix showing. take()
 * opens a WindowChanges scope that marks the form busy and records every widget, action and label
 * it alters, so leaving the scope after the capture puts the window back. The captured picture and
 * its path then go to DiskWork: the first function writes the file on the disk thread, and the
 * second shows the size or the failure. A shared QSize carries the result between them.
 */
#include "analysis/Snapshots.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "platform/Dialogs.h"
#include "platform/DiskWork.h"
#include "platform/Jpeg.h"
#include "platform/Label.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/System.h"
#include "platform/WindowCapture.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QVector>
#include <memory>

namespace {

constexpr int kJpegQuality = 100;
constexpr int kJpegSmoothing = 0;
constexpr int kLastShiftedLabel = 29;

QString twoDigits(int n)
{
    // Pads to two digits, so 7 becomes 07 and every part of the name keeps a fixed width.
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Everything a snapshot changes, put back exactly when it goes out of scope,
// whichever step ended the snapshot. Meanwhile the form counts as busy, so
// nothing that waits for a quiet moment (an earlier snapshot's message) shows
// over the changed window.
class WindowChanges {
public:
    explicit WindowChanges(MainForm& w) : m_window(w) { m_window.setBusy(true); }
    // The border comes back before the widgets. The event pass lets the restored window paint
    // before the busy count drops.
    ~WindowChanges()
    {
        setWindowBorder(m_window.mainWindow, WindowBorder::Normal);
        for (const auto& [widget, visible] : m_widgets)
            widget->setVisible(visible);
        for (const auto& [action, visible] : m_actions)
            action->setVisible(visible);
        for (const auto& [label, geometry] : m_labels)
            label->setGeometry(geometry);
        processEvents();
        m_window.setBusy(false);
    }
    WindowChanges(const WindowChanges&) = delete;
    WindowChanges& operator=(const WindowChanges&) = delete;

    void shiftHeaderLabels()
    {
        const double unit = sheetState().columnUnit();
        for (int n = 1; n <= kLastShiftedLabel; ++n) {
            Label* l = m_window.headerLabels[n];
            m_labels.push_back({l, l->geometry()});
            // With a column unit of 30, a label moves right by 10 and a width of 60 becomes 40.
            l->setGeometry(truncToInt(l->x() + unit / 3), l->y(), truncToInt(l->width() / 1.5), l->height());
        }
    }

    void hide(QWidget* widget)
    {
        // The widget's own hidden flag is saved rather than its effective visibility, so a widget
        // hidden only through its parent is not forced visible on restore.
        m_widgets.push_back({widget, !widget->isHidden()});
        widget->hide();
    }

    void hide(QAction* action)
    {
        m_actions.push_back({action, action->isVisible()});
        action->setVisible(false);
    }

private:
    MainForm& m_window;
    QVector<std::pair<QWidget*, bool>> m_widgets;
    QVector<std::pair<QAction*, bool>> m_actions;
    QVector<std::pair<Label*, QRect>> m_labels;
};

void hideAllButTheMatrix(const MainForm& w, WindowChanges& changes)
{
    changes.hide(w.toolbar);
    changes.hide(w.autosaveCaption);
    changes.hide(w.autosaveIntervalBox);
    for (ShapeBox* b : w.toolbarStripLines)
        changes.hide(b);
    for (MenuId id : {MenuId::File, MenuId::Edit, MenuId::View, MenuId::Analyze, MenuId::Output, MenuId::Language,
                      MenuId::Font, MenuId::Theme, MenuId::Help})
        changes.hide(w.menu(id));
    for (Label* l : w.statusMirrorLabels)
        changes.hide(l);
    for (QCheckBox* b : w.markModeBoxes)
        changes.hide(b);
    // Of the mark-mode captions and icons, only the entries at index 2 are hidden.
    changes.hide(w.markModeCaptions[2]);
    changes.hide(w.markModeIcons[2]);
}

// size: the picture's as the written file gives it; invalid when none was written.
void report(const QSize& size, const QString& folder)
{
    const Language language = languageState().current();
    const QString title = Texts::titleInfo.text(language);
    if (!size.isValid()) {
        dialogs().messageBox(Texts::snapshotFailed.text(language), title, MessageStyle::Error, dialogOwner());
        return;
    }
    // The message runs the done text, then width*height, the save-path text, the folder in native
    // separators and a closing parenthesis.
    const QString text = Texts::snapshotDone.text(language) + QString::number(size.width()) + "*"
                         + QString::number(size.height()) + Texts::snapshotSavePath.text(language)
                         + QDir::toNativeSeparators(folder) + ")";
    dialogs().messageBox(text, title, MessageStyle::Info, dialogOwner());
}

}  // namespace

Snapshots::Snapshots(MainForm& form, OperationTimer& timer) : m_form(form), m_timer(timer) {}

QString Snapshots::snapshotFileName(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // The name is the year, then month, day, hour, minute and second, each in two digits; two
    // snapshots within the same second get the same path.
    return programDirectory() + "/" + QString::number(d.year()) + twoDigits(d.month()) + twoDigits(d.day())
           + twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second()) + ".jpg";
}

void Snapshots::take(bool matrixOnly)
{
    OperationTimer::start();
    QString path;
    QImage picture;
    {
        // The block ends the changes right after the capture, so the window is whole again before
        // the file is written.
        WindowChanges changes(m_form);
        setWindowBorder(m_form.mainWindow, WindowBorder::None);
        changes.shiftHeaderLabels();
        if (matrixOnly)
            hideAllButTheMatrix(m_form, changes);
        path = snapshotFileName(currentDateTime());
        m_timer.report(Texts::opSnapshot, Texts::misspeltTimingPrefix);
        // The capture paints the changes first, in one frame, and copies it.
        picture = captureWindow(m_form.mainWindow);
    }
    // Encoding and writing wait on the disk thread; the message comes once
    // the file is there.
    auto size = std::make_shared<QSize>();
    // A write that fails leaves the shared QSize default-constructed, which is invalid, so report
    // shows the failure message.
    DiskWork::post(
        [picture, path, size] {
            QString why;
            // The size reported is read back from the written file, not taken from the captured
            // image.
            if (Jpeg::writeFile(picture, path, kJpegQuality, true, kJpegSmoothing, &why))
                *size = Jpeg::imageSize(path);
        },
        [size, folder = programDirectory()] { report(*size, folder); });
}

void Snapshots::onSnapshotWindowCommand()
{
    take(false);
}

void Snapshots::onSnapshotMatrixCommand()
{
    take(true);
}
