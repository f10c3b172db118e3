#pragma once
#include "platform/Dialogs.h"
#include <QStringList>
#include <functional>

// Scripted dialogs that also keep each input box's initial text and let a
// test look at the program while a dialog is open. whileOpen gets the kind
// of dialog: "message", "input", "open", "save", "folder" or "color".
class RecordingDialogs : public ScriptedDialogs {
public:
    QStringList initials;
    std::function<void(const QString& kind)> whileOpen;

    int messageBox(const QString& text, const QString& title, int style, QWidget* owner) override;
    bool inputBox(const QString& prompt, const QString& title, const QString& initial, QWidget* owner,
                  QString* answer) override;
    QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         QWidget* owner) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         QWidget* owner) override;
    QString browseFolder(const QString& title, QWidget* owner) override;
    bool pickColor(unsigned initial, QWidget* owner, unsigned* picked) override;

private:
    void opened(const char* kind);
};
