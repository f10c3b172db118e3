/*
 * Shows and saves the memo text of a document file in a small window. MemoDialog's command opens
 * the window through the shared show-or-raise and then hands it the main window as the owner of
 * its messages. As it is built, the window takes the current document path and loads the memo
 * through readMemo. Save writes only to that remembered path through writeMemo, which reloads the
 * file's other content from disk and rewrites just the memo. When the saved path is still the open
 * document, Save also marks that document modified.
 */
#include "documents/MemoDialog.h"
#include "core/DocumentCodec.h"
#include "core/UiTexts.h"
#include "documents/DocumentFile.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/ModifiedState.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

MemoWindow::MemoWindow(QWidget* owner) : QWidget(owner, ownedWindowFlags())
{
    // Closing deletes the widget together with its text, so memo edits that were never saved are
    // gone with it.
    setAttribute(Qt::WA_DeleteOnClose);
    followTheme(this);
    const Language language = languageState().current();
    QFont face = font();
    face.setFamily(fontFace(language));
    setFont(face);
    resize(400, 250);
    centreOnScreen(this);
    setWindowTitle(Texts::memoCaption.text(language));
    fileLabel = new QLabel(this);
    fileLabel->setGeometry(1, 5, 391, 16);
    memoBox = new QPlainTextEdit(this);
    memoBox->setGeometry(1, 25, 391, 172);
    saveButton = new QPushButton(Texts::memoSave.text(language), this);
    saveButton->setGeometry(164, 200, 65, 20);
    connect(saveButton, &QPushButton::clicked, this, [this] { onSaveClicked(); });

    // The path is fixed here: if another document is opened later, Save still writes into this
    // file.
    m_path = documentPaths().current();
    if (!m_path.isEmpty()) {
        memoBox->setPlainText(MemoDialog::readMemo(m_path));
        fileLabel->setText(Texts::memoFilePrefix.text(language) + m_path);
    } else {
        // With no file there is nowhere to save, so the hint fills the box and Save refuses.
        memoBox->setPlainText(Texts::memoUntitledHint.text(language));
        fileLabel->setText(Texts::memoNoFile.text(language));
    }
    applyTheme();
}

void MemoWindow::applyTheme()
{
    setWidgetColors(this, themeColors().background, themeColors().text);
    setWidgetColors(fileLabel, themeColors().background, themeColors().text);
    setEditBoxTextColor(memoBox, themeColors().text);
}

void MemoWindow::message(const BilingualText& text, int style, const QString& more)
{
    const Language language = languageState().current();
    // m_messageOwner stays null until setMessageOwner runs; onMemoCommand sets it right after the
    // window is made.
    dialogs().messageBox(text.text(language) + more, Texts::titleInfo.text(language), style, m_messageOwner);
}

void MemoWindow::onSaveClicked()
{
    if (m_path.isEmpty()) {
        message(Texts::memoNotSaved, MessageStyle::Error);
        return;
    }
    QString why;
    // Line breaks go to the file as CR LF: "a\nb" is written as "a\r\nb".
    const QString text = memoBox->toPlainText().replace(u'\n', QLatin1String("\r\n"));
    if (!MemoDialog::writeMemo(m_path, text, &why)) {
        // The path goes on its own line, followed by the reason only when writeMemo gave one.
        message(Texts::memoSaveFailed, MessageStyle::Error, "\r\n" + m_path + (why.isEmpty() ? QString() : "\r\n" + why));
        return;
    }
    // The caption is that of the file's document only while it is the open one.
    // The Save button keeps its state.
    if (m_path == documentPaths().current())
        modifiedState().set(true);
    message(Texts::memoSaved, MessageStyle::Info);
}

void MemoDialog::onMemoCommand()
{
    // The shared show-or-raise makes the window; it is handed its owner as it opens.
    showOrRaise()->setMessageOwner(m_mainWindow);
}

QString MemoDialog::readMemo(const QString& path)
{
    return DocumentCodec::read(path).document.memo;
}

bool MemoDialog::writeMemo(const QString& path, const QString& memo, QString* error)
{
    const Language language = languageState().current();
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    // A folder or a vanished file is refused before anything is read, so no file is ever created
    // here.
    if (!info.isFile())
        return fail(Texts::memoFileMissing.text(language));
    // The owner's write bit counts too: a file marked read-only stays as it is
    // even for a user whom the system would let write it.
    if (!info.isWritable() || !info.permission(QFileDevice::WriteOwner))
        return fail(Texts::memoFileReadOnly.text(language));
    // Only the memo is written: the rest of the file stays as it is, whatever
    // the open document holds.
    DocumentCodec::Document document;
    const DocumentCodec::Status loaded = DocumentCodec::load(path, &document.source);
    if (loaded == DocumentCodec::Status::TooLarge)
        return fail(DocumentFile::tooLargeToSave(language));
    // Every load status other than Read counts as unreadable, except TooLarge, which has its own
    // text.
    if (loaded != DocumentCodec::Status::Read)
        return fail(Texts::memoFileUnreadable.text(language));
    document.memo = memo;
    QString why;
    // A Failed write passes the codec's own reason on unchanged, even when it is empty.
    switch (DocumentCodec::write(path, document, DocumentCodec::Content::Memo, &why)) {
    case DocumentCodec::WriteStatus::Written: break;
    case DocumentCodec::WriteStatus::TooLarge: return fail(DocumentFile::tooLargeToSave(language));
    case DocumentCodec::WriteStatus::Failed: return fail(why);
    }
    // On success the reason is cleared, so a caller that reuses the string never sees an earlier
    // failure.
    if (error)
        error->clear();
    return true;
}
