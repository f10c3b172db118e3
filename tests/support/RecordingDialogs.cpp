/*
 * Wraps each ScriptedDialogs call. It first reports the kind of dialog through opened(), then
 * returns whatever the scripted base gives. inputBox appends the initial text to initials before
 * the hook runs, so a whileOpen hook already sees it.
 */
#include "support/RecordingDialogs.h"

void RecordingDialogs::opened(const char* kind)
{
    // An unset whileOpen is skipped, so tests that need no hook can leave it empty.
    if (whileOpen)
        whileOpen(QString::fromLatin1(kind));
}

int RecordingDialogs::messageBox(const QString& text, const QString& title, int style, QWidget* owner)
{
    opened("message");
    return ScriptedDialogs::messageBox(text, title, style, owner);
}

bool RecordingDialogs::inputBox(const QString& prompt, const QString& title, const QString& initial,
                                QWidget* owner, QString* answer)
{
    initials << initial;
    opened("input");
    return ScriptedDialogs::inputBox(prompt, title, initial, owner, answer);
}

QString RecordingDialogs::openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                       QWidget* owner)
{
    opened("open");
    return ScriptedDialogs::openFileName(title, filter, defaultExt, owner);
}

QString RecordingDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                       QWidget* owner)
{
    opened("save");
    return ScriptedDialogs::saveFileName(title, filter, defaultExt, owner);
}

QString RecordingDialogs::browseFolder(const QString& title, QWidget* owner)
{
    opened("folder");
    return ScriptedDialogs::browseFolder(title, owner);
}

bool RecordingDialogs::pickColor(unsigned initial, QWidget* owner, unsigned* picked)
{
    opened("color");
    return ScriptedDialogs::pickColor(initial, owner, picked);
}
