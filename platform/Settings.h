#pragma once
// The preferences in config.ini, section "Settings", beside the executable.
// Every access looks at the file (its size, times and inode), so another
// instance's change is seen at once; the file is parsed only when it changed,
// and a write that would not change the value does not touch it. Writes wait
// for the disk off the UI thread (DiskWork), one after the other; a read sees
// the values still queued for the file as if they were written.
#include <QString>
#include <cstddef>
#include <functional>
#include <iterator>

// The keys the program keeps in config.ini.
enum class Setting {
    Language,
    StartWithMain,
    DocumentFolder,
    FontSize,
    Theme,
    ThemeBackground,
    ThemeLine,
    ThemeText,
    ThemeMarkLine,
    ThemeMarkLineStyle,
    UpdateCheckDay,
    HomeUrl,
    DownloadUrl,
    ScanReportUrl,
    MailServer,
    MailPort,
    MailUser,
    MailRecipient,
    MailCaFile,
    Count
};

// Each key's name in the file and what an empty or missing value reads as.
// Where a reader gives "" a meaning of its own, the default stays "".
struct SettingKey {
    Setting setting;
    const char* name;
    const char* fallback;
};
inline constexpr SettingKey kSettingKeys[] = {
    {Setting::Language, "Lan", ""},  // "EN" or "CN"; start-up takes "" for Chinese, the start page for English
    {Setting::StartWithMain, "Start", "假"},
    {Setting::DocumentFolder, "Dir", ""},  // "" is the current directory
    {Setting::FontSize, "Fonts", "2"},     // a preset's number, or a size in points
    {Setting::Theme, "Theme", "3"},        // a theme's number
    {Setting::ThemeBackground, "ThemeB", ""},
    {Setting::ThemeLine, "ThemeL", ""},
    {Setting::ThemeText, "ThemeF", ""},
    {Setting::ThemeMarkLine, "ThemeM", ""},
    {Setting::ThemeMarkLineStyle, "ThemeT", ""},  // the theme dialog tells "" from a style
    {Setting::UpdateCheckDay, "Update", ""},
    {Setting::HomeUrl, "HomeUrl", ""},
    {Setting::DownloadUrl, "DownloadUrl", ""},
    {Setting::ScanReportUrl, "ScanReportUrl", ""},
    {Setting::MailServer, "MailServer", ""},
    {Setting::MailPort, "MailPort", "25"},
    {Setting::MailUser, "MailUser", ""},
    {Setting::MailRecipient, "MailRecipient", ""},
    {Setting::MailCaFile, "MailCaFile", ""},
};
constexpr bool inSettingOrder()
{
    for (std::size_t i = 0; i < std::size(kSettingKeys); ++i)
        if (kSettingKeys[i].setting != Setting(i))
            return false;
    return std::size(kSettingKeys) == std::size_t(Setting::Count);
}
static_assert(inSettingOrder(), "one entry per Setting, in the order of Setting");

QString settingName(Setting key);
QString settingDefault(Setting key);

QString programDirectory();                    // the folder of the executable, unless a test set one
void setProgramDirectory(const QString& dir);  // an empty text goes back to the executable's folder
QString configPath();                          // programDirectory() + "/config.ini"
QString readSetting(const QString& key);       // "" when missing
QString readSetting(Setting key);              // its default when empty or missing

// Why config.ini could not take a value; the program words it for the user.
struct SettingWriteFailure {
    enum class Reason {
        None,
        TooLarge,    // over the size bound that reading takes, or would be with the value
        Unreadable,  // there, but cannot be read: replacing it would lose it
        Folder,      // a folder has its name
        NotAFile,    // a FIFO, device or socket has its name
        System,      // the system refused: systemText says why
    };
    Reason reason = Reason::None;
    QString systemText;
};
// Writes at once, after every write queued before: false when the file
// cannot be written; it then stays as it was.
bool writeSetting(const QString& key, const QString& value, SettingWriteFailure* failure = nullptr);
// Queues the write; done, when given, gets the outcome on the UI thread.
void writeSettingLater(const QString& key, const QString& value,
                       std::function<void(const SettingWriteFailure&)> done = {});
bool writeSetting(Setting key, const QString& value, SettingWriteFailure* failure = nullptr);
void writeSettingLater(Setting key, const QString& value, std::function<void(const SettingWriteFailure&)> done = {});
