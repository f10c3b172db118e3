#include "appearance/Preferences.h"
#include "core/UiTexts.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

namespace Preferences {
namespace {
SettingWriteFailure g_lastFailure;
bool g_told = false;
int g_quietDepth = 0;

QString reasonText(const SettingWriteFailure& failure, bool en)
{
    using Reason = SettingWriteFailure::Reason;
    switch (failure.reason) {
    case Reason::TooLarge: return Texts::settingsFileTooLarge.text(en);
    case Reason::Unreadable: return Texts::unreadableTarget.text(en);
    case Reason::Folder: return Texts::folderInTheWay.text(en);
    case Reason::NotAFile: return Texts::notAFileTarget.text(en);
    case Reason::System: return failure.systemText;
    case Reason::None: break;
    }
    return QString();
}
}  // namespace

bool keep(const QString& key, const QString& value)
{
    SettingWriteFailure failure;
    if (writeSetting(key, value, &failure))
        return true;
    g_lastFailure = failure;
    return false;
}

bool noticeDue()
{
    return !g_told && g_quietDepth == 0 && g_lastFailure.reason != SettingWriteFailure::Reason::None;
}

void tellNotKept()
{
    if (!noticeDue())
        return;
    g_told = true;
    const bool en = languageState().isEnglish();
    const QString reason = reasonText(g_lastFailure, en);
    dialogs().messageBox(Texts::preferenceNotKept.text(en) + "\r\n" + configPath()
                             + (reason.isEmpty() ? QString() : "\r\n" + reason),
                         Texts::titleInfo.text(en), MessageStyle::Warning, dialogOwner());
}

Quiet::Quiet() { ++g_quietDepth; }
Quiet::~Quiet() { --g_quietDepth; }

void resetSession()
{
    g_lastFailure = SettingWriteFailure();
    g_told = false;
    g_quietDepth = 0;
}

}  // namespace Preferences
