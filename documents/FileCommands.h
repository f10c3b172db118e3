#pragma once
#include <QString>
#include <functional>

struct BilingualText;
class DocumentFile;
class QTimer;
class QToolButton;
struct SheetServices;
class StartPageCommands;

// The File menu, the toolbar's New, Open and Save and the close request.
class FileCommands {
public:
    FileCommands(DocumentFile& file, StartPageCommands& startPage, QTimer& updateNoticeTimer, QToolButton& undoButton,
                 QToolButton& redoButton, QToolButton& saveButton,
                 SheetServices& services);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    static inline const QString kDocumentFilter = QStringLiteral("ZMT文件(*.zmt)|*.zmt");
    static inline const QString kDocumentExtension = QStringLiteral("zmt");

    // Asks the save-changes question before a document is replaced or the program
    // ends; runs proceed unless the user cancels or the save did not happen.
    void askSaveChanges(const std::function<void()>& proceed);

    // Each save returns true when the document was written.
    bool onSaveCommand();
    bool onSaveAsCommand();
    void onNewCommand();
    void onOpenCommand();
    void openWithDialog();
    // Opens the document at path; false when it was refused (a vanished or
    // unreadable file), after the message, with the open document kept.
    bool openDocument(const QString& path);
    void onExitCommand();
    // false keeps the window open.
    bool onCloseRequest();

    // The LastSave status text for now: manual for Save and Save as, else autosave.
    static QString lastSaveText(bool automatic);
    // The notice after a save, and the error message of a write that did not happen.
    static void showSavedNotice();
    static void reportSaveFailure(const QString& path, const QString& reason);

private:
    void finishManualSave(const BilingualText& operation);
    bool quitProgram();

    DocumentFile& m_file;
    StartPageCommands& m_startPage;
    QTimer& m_updateNoticeTimer;
    QToolButton& m_undoButton;
    QToolButton& m_redoButton;
    QToolButton& m_saveButton;
    SheetServices& m_services;
};
