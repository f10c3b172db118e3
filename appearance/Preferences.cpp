/*
 * Queues preference writes and warns the user at most once per session when one fails. keep writes
 * silently inside a Quiet scope. Otherwise it attaches a callback that checks the session the
 * write was queued in, the told flag and the reason before showing a warning with the config path.
 * resetSession bumps the counter that stale callbacks compare against and clears the flag and the
 * quiet depth.
 */
#include "appearance/Preferences.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

namespace Preferences {
namespace {
// Set by the first notice shown; later failures in the same session stay silent.
bool g_told = false;
// Number of live Quiet objects; nesting works because only a count above zero is tested.
int g_quietDepth = 0;
// Outcomes of an earlier run's writes are not this run's to tell.
int g_session = 0;

QString reasonText(const SettingWriteFailure& failure, Language language)
{
    using Reason = SettingWriteFailure::Reason;
    switch (failure.reason) {
    case Reason::TooLarge: return Texts::settingsFileTooLarge.text(language);
    case Reason::Unreadable: return Texts::unreadableTarget.text(language);
    case Reason::Folder: return Texts::folderInTheWay.text(language);
    case Reason::NotAFile: return Texts::notAFileTarget.text(language);
    case Reason::System: return failure.systemText;
    case Reason::None: break;
    }
    return QString();
}

void tellNotKept(const SettingWriteFailure& failure)
{
    const Language language = languageState().current();
    const QString reason = reasonText(failure, language);
    dialogs().messageBox(Texts::preferenceNotKept.text(language) + "\r\n" + configPath()
                             + (reason.isEmpty() ? QString() : "\r\n" + reason),
                         Texts::titleInfo.text(language), MessageStyle::Warning, dialogOwner());
}
}  // namespace

void keep(Setting key, const QString& value, std::function<void()> beforeNotice)
{
    if (g_quietDepth > 0) {
        writeSettingLater(key, value);
        return;
    }
    // The session is captured when the write is queued, so a write that fails after resetSession
    // compares unequal and shows nothing.
    writeSettingLater(key, value,
                      [session = g_session, beforeNotice = std::move(beforeNotice)](const SettingWriteFailure& failure) {
                          if (session != g_session || g_told || failure.reason == SettingWriteFailure::Reason::None)
                              return;
                          g_told = true;
                          if (beforeNotice)
                              beforeNotice();
                          tellNotKept(failure);
                      });
}

Quiet::Quiet() { ++g_quietDepth; }
Quiet::~Quiet() { --g_quietDepth; }

void resetSession()
{
    ++g_session;
    g_told = false;
    g_quietDepth = 0;
}

}  // namespace Preferences
