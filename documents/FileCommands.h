#pragma once
#include <QString>
#include <functional>

class MainForm;

// The File menu, the toolbar's New, Open and Save and the close request.
namespace FileCommands {

inline const QString kDocumentFilter = QStringLiteral("ZMT文件(*.zmt)|*.zmt");
inline const QString kDocumentExtension = QStringLiteral("zmt");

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
QString lastSaveText(bool automatic);
// The notice after a save, and the error message of a write that did not happen.
void showSavedNotice();
void reportSaveFailure(const QString& path, const QString& reason);

}  // namespace FileCommands
