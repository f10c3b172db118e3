/*
 * Carries out the file commands and the program's close path on the shared document paths,
 * modified state and edit history. askSaveChanges is the gate before a document is replaced or the
 * program ends: it runs its callback at once for an unmodified document, and otherwise after No or
 * after a Yes whose save succeeded. Save falls back to Save as for an untitled document; both name
 * a save target, call the document writer and, on success, finish through finishManualSave.
 * openDocument switches the current and loaded paths before reading and restores them, with the
 * modified flag, when the reader refuses the file.
 */
#include "core/UiTexts.h"
#include "documents/DocumentFile.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/ModifiedState.h"
#include "form/Status.h"
#include "matrix/AnalysisMarks.h"
#include "matrix/EditHistory.h"
#include "matrix/Recalculation.h"
#include "matrix/SheetServices.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr const BilingualText& kSavedText = Texts::saved;
constexpr const BilingualText& kSaveFailedText = Texts::saveFailed;
constexpr const BilingualText& kVanishedText = Texts::fileVanished;
constexpr const BilingualText& kQuitText = Texts::askQuit;
constexpr const BilingualText& kManualSaveText = Texts::lastSaveManual;
constexpr const BilingualText& kAutosaveText = Texts::lastSaveAutosave;

// Every message here carries the info title, errors included; more is appended to the translated
// text as it is.
void message(const BilingualText& text, int style, const QString& more = QString())
{
    const Language language = languageState().current();
    dialogs().messageBox(text.text(language) + more, Texts::titleInfo.text(language), style, dialogOwner());
}

// The Open and Save as dialogs start in the document folder when one is set.
// The current directory is not restored: it follows the folder last shown.
void enterDocumentFolder()
{
    const QString dir = readSetting(Setting::DocumentFolder);
    if (!dir.isEmpty())
        QDir::setCurrent(dir);
}

void endProgram()
{
    showTaskbar();
    exitProgram();
}

}  // namespace

FileCommands::FileCommands(DocumentFile& file, StartPageCommands& startPage, QTimer& updateNoticeTimer,
                           QToolButton& undoButton, QToolButton& redoButton, QToolButton& saveButton,
                           SheetServices& services)
    : m_file(file), m_startPage(startPage), m_updateNoticeTimer(updateNoticeTimer), m_undoButton(undoButton),
      m_redoButton(redoButton), m_saveButton(saveButton), m_services(services)
{
}

// What Save and Save as do once the file is written.
void FileCommands::finishManualSave(const BilingualText& operation)
{
    // Called only after write has succeeded, from Save and Save as.
    DocumentState::markSaved();
    m_services.timer.report(operation);
    m_services.status.set(StatusPart::LastSave, lastSaveText(false));
    showSavedNotice();
    StartPage::relistDocuments();
}

// Exit and the close request; true when the program ends.
bool FileCommands::quitProgram()
{
    bool ended = false;
    // An unmodified document still needs OK to the quit question; a modified one gets only the
    // save question.
    if (!DocumentState::isModified()) {
        const Language language = languageState().current();
        if (dialogs().messageBox(kQuitText.text(language), Texts::titleWarning.text(language), MessageStyle::WarningOKCancel,
                                 dialogOwner())
            == MessageAnswer::OK) {
            endProgram();
            ended = true;
        }
        return ended;
    }
    // proceed runs before askSaveChanges returns, so the reference to ended is still live when it
    // is set and read.
    askSaveChanges([&] {
        endProgram();
        ended = true;
    });
    return ended;
}

void FileCommands::askSaveChanges(const std::function<void()>& proceed)
{
    if (!DocumentState::isModified()) {
        proceed();
        return;
    }
    const Language language = languageState().current();
    const int answer = dialogs().messageBox(Texts::askSaveChanges.text(language), Texts::titleWarning.text(language),
                                            MessageStyle::WarningYesNoCancel, dialogOwner());
    // Yes goes on only when the save wrote the file, No goes on without saving, and Cancel or any
    // other answer stops here.
    if (answer == MessageAnswer::Yes) {
        // A document that was not saved is not dropped.
        const bool saved = onSaveCommand();
        processEvents();
        if (saved)
            proceed();
    } else if (answer == MessageAnswer::No) {
        proceed();
    }
}

bool FileCommands::onSaveCommand()
{
    // An untitled document has no path to save to, so Save becomes Save as and returns its result.
    if (documentPaths().current().isEmpty())
        return onSaveAsCommand();
    OperationTimer::start();
    documentPaths().setSaveTarget(documentPaths().current());
    processEvents();
    QString why;
    // On failure the document stays modified with its path unchanged, and the false result keeps
    // askSaveChanges from going on.
    if (!m_file.write(&why)) {
        reportSaveFailure(documentPaths().saveTarget(), why);
        return false;
    }
    finishManualSave(Texts::opSaveFile);
    return true;
}

bool FileCommands::onSaveAsCommand()
{
    enterDocumentFolder();
    QString path;
    {
        StartPage::OnTopPause pause;
        path = dialogs().saveFileName(QString(), kDocumentFilter, kDocumentExtension, dialogOwner());
    }
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return false;
    OperationTimer::start();
    processEvents();
    const QString previous = documentPaths().current();
    // The new path is current before write, which is why a failed write must put the previous one
    // back.
    documentPaths().setCurrent(path);
    documentPaths().setSaveTarget(path);
    QString why;
    if (!m_file.write(&why)) {
        // The document still belongs to the file it came from.
        documentPaths().setCurrent(previous);
        reportSaveFailure(path, why);
        return false;
    }
    finishManualSave(Texts::opSaveAs);
    return true;
}

void FileCommands::onNewCommand()
{
    // The template buttons of the page ask the save question themselves.
    m_startPage.showFromNewCommand();
}

void FileCommands::onOpenCommand()
{
    askSaveChanges([this] { openWithDialog(); });
}

void FileCommands::openWithDialog()
{
    // The update notice timer stops before the dialog opens, whether or not a file is then chosen.
    m_updateNoticeTimer.stop();
    enterDocumentFolder();
    QString path;
    {
        StartPage::OnTopPause pause;
        path = dialogs().openFileName(QString(), kDocumentFilter, kDocumentExtension, dialogOwner());
    }
    if (!path.isEmpty())
        openDocument(path);
}

bool FileCommands::openDocument(const QString& path)
{
    // The reader takes a missing file for an empty document; a listed file
    // that has gone is not one.
    if (!QFileInfo(path).isFile()) {
        const Language language = languageState().current();
        dialogs().messageBox(kVanishedText.text(language) + path, Texts::titleInfo.text(language), MessageStyle::Error,
                             dialogOwner());
        return false;
    }
    OperationTimer::start();
    m_services.busy.begin();
    processEvents();
    // Paths, modified flag and caption switch to the new file before read; their old values are
    // kept so a refused file restores all of them.
    const bool wasModified = DocumentState::isModified();
    const QString previousDocument = documentPaths().current(), previousLoaded = documentPaths().loaded();
    documentPaths().setCurrent(path);
    documentPaths().setLoaded(path);
    modifiedState().set(false);
    m_services.caption.show();
    QString why;
    // On a refusal the busy indicator ends first, then the reader's own reason is the error text.
    if (!m_file.read(&why)) {
        documentPaths().setCurrent(previousDocument);
        documentPaths().setLoaded(previousLoaded);
        modifiedState().set(wasModified);
        m_services.caption.show();
        m_services.busy.end();
        dialogs().messageBox(why, Texts::titleInfo.text(languageState().current()), MessageStyle::Error, dialogOwner());
        return false;
    }
    // The marks go only once the file is taken (building the sheet clears them
    // as well), so a refused file leaves the open document as it was.
    m_services.marks.clearMarks();
    // Undo records name cells of the document that was replaced.
    editHistoryState().history().clear();
    m_redoButton.setEnabled(false);
    m_undoButton.setEnabled(false);
    m_services.recalculation.recalculateThreadProc();
    m_services.busy.end();
    m_services.timer.report(Texts::opOpenFile);
    m_services.status.set(StatusPart::LastSave, QString());
    m_saveButton.setEnabled(false);
    return true;
}

void FileCommands::onExitCommand()
{
    // Only the close request needs the result.
    quitProgram();
}

bool FileCommands::onCloseRequest()
{
    // quitProgram is false on Cancel, on a refused quit and on a failed save.
    return quitProgram();
}

QString FileCommands::lastSaveText(bool automatic)
{
    // The manual or autosave label followed by the clock time, so a save at 14:05:09 ends in
    // "14:05:09".
    return (automatic ? kAutosaveText : kManualSaveText).text(languageState().current())
           + currentDateTime().time().toString(QStringLiteral("hh:mm:ss"));
}

void FileCommands::showSavedNotice()
{
    message(kSavedText, MessageStyle::Info);
}

void FileCommands::reportSaveFailure(const QString& path, const QString& reason)
{
    // The text, a line break and the path, then a further line break and the reason only when one
    // is given.
    message(kSaveFailedText, MessageStyle::Error, "\r\n" + path + (reason.isEmpty() ? QString() : "\r\n" + reason));
}
