#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QWidget>

struct BilingualText;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The memo of a document: free text kept in the [Memo] section of its file
// and written there at once by the window's Save. The window belongs to the
// file it was loaded from; its Save writes into that file and no other.
class MemoWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    explicit MemoWindow(QWidget* owner);
    void applyTheme() override;
    void onSaveClicked();
    QString path() const { return m_path; }
    // The window its messages belong to: the main window.
    void setMessageOwner(QWidget& owner) { m_messageOwner = &owner; }

    QLabel* fileLabel = nullptr;
    QPlainTextEdit* memoBox = nullptr;
    QPushButton* saveButton = nullptr;

private:
    void message(const BilingualText& text, int style, const QString& more = QString());
    QString m_path;
    QWidget* m_messageOwner = nullptr;
};

class MemoDialog : public SecondaryWindow<MemoWindow> {
public:
    explicit MemoDialog(QWidget& mainWindow) : m_mainWindow(mainWindow) {}
    MemoDialog(const MemoDialog&) = delete;
    MemoDialog& operator=(const MemoDialog&) = delete;

    // Edit > Memo: loads the memo of the current document, or raises the open window.
    void onMemoCommand();

    // The memo stored in a document file; "" when it has none.
    static QString readMemo(const QString& path);
    // Writes the memo into the existing document file at path. false, with the
    // reason, when the file is missing, read-only or could not be written; no
    // file is created.
    static bool writeMemo(const QString& path, const QString& memo, QString* error);

private:
    QWidget& m_mainWindow;
};
