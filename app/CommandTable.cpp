/*
 * Defines every menu entry and toolbar command in one compile-time table and builds the window's
 * menus from it. Each Command gives an id, captions in two languages, a parent, flags, a handler
 * and optionally a toolbar button with its own handler; entries stand in MenuId order, with each
 * parent before its children. buildMenus creates the popups and items in table order and registers
 * them with the window. connectCommands then wires their triggers and the toolbar buttons, and
 * caption rewrites every text when the language changes. The templates turn the features'
 * differently shaped methods into plain functions taking the window, so every handler fits one
 * pointer type.
 */
#include "app/CommandTable.h"
#include "analysis/CompareWindow.h"
#include "analysis/CorrelationOverview.h"
#include "analysis/CorrelationRoof.h"
#include "analysis/Snapshots.h"
#include "analysis/WeightMarks.h"
#include "app/Features.h"
#include "app/MainWindow.h"
#include "appearance/LayoutHeights.h"
#include "appearance/ThemeDialog.h"
#include "appearance/ThemeManager.h"
#include "appearance/UiFont.h"
#include "appearance/UiLanguage.h"
#include "appearance/ViewOptions.h"
#include "documents/ExampleGenerator.h"
#include "documents/FileCommands.h"
#include "documents/MatrixEditor.h"
#include "documents/MemoDialog.h"
#include "documents/QuickInputDialog.h"
#include "form/LanguageState.h"
#include "help/AboutDialog.h"
#include "help/FeedbackDialog.h"
#include "help/OnlineServices.h"
#include "help/QuickStartDialog.h"
#include "matrix/EditHistory.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <type_traits>

namespace CommandTable {
namespace {

// A command function as a handler, whether or not it takes the window.
template <auto F>
void run([[maybe_unused]] MainWindow* w)
{
    // if constexpr picks the call at compile time: a function that accepts the window gets it, and
    // any other is called with no arguments and its result dropped.
    if constexpr (std::is_invocable_v<decltype(F), MainWindow*>)
        F(w);
    else
        static_cast<void>(F());
}

// A command of one of the main window's feature objects.
template <auto Feature, auto Method>
void runOn(MainWindow* w)
{
    ((w->features().*Feature).*Method)();
}

// A command function handed one of the feature objects.
template <auto F, auto Feature>
void runHanded(MainWindow* w)
{
    // The function receives the feature object itself, such as the theme manager for the custom
    // theme dialog.
    F(w->features().*Feature);
}

// An edit-history command, handed the recalculation it ends with.
template <auto F>
void runEditCommand(MainWindow* w)
{
    // The same adapter serves both the menu and the toolbar variants of Undo and Redo.
    F(w, w->features().recalculation);
}

// The command of a preset.
template <FontPreset P>
void runFontPreset(MainWindow* w)
{
    // One instantiation per preset gives each table entry its own handler, with the preset fixed
    // at compile time.
    w->features().uiFont.onFontPresetCommand(P);
}

template <ThemeId T>
void runThemePreset(MainWindow* w)
{
    w->features().themeManager.onThemePresetCommand(T);
}

// Help > Example asks the file commands' save question first.
void runExample(MainWindow* w)
{
    // This entry needs two feature objects besides the window, so it cannot use the single-feature
    // adapters.
    ExampleGenerator::onExampleCommand(w, w->features().fileCommands, w->features().services);
}

using M = MenuId;
// MenuId::Count lies past every real id, so as a parent it marks an entry that goes straight on
// the menu bar.
constexpr MenuId kBar = MenuId::Count;
// Checkable and HandlerChecks together: connectCommands undoes Qt's own toggle, leaving the
// handler to set the check.
constexpr unsigned kToggle = Checkable | HandlerChecks;

// clang-format off
constexpr std::array<Command, int(MenuId::Count)> kCommands = {{
    {M::File, {"&F. 文件", "&F. File"}, kBar, Submenu, nullptr},
    {M::New, {"&N. 新建", "&N. New"}, M::File, 0,
     runOn<&Features::fileCommands, &FileCommands::onNewCommand>, ToolbarButton::New},
    {M::Open, {"&O. 打开", "&O. Open"}, M::File, 0,
     runOn<&Features::fileCommands, &FileCommands::onOpenCommand>, ToolbarButton::Open},
    {M::Save, {"&S. 保存", "&S. Save"}, M::File, 0,
     runOn<&Features::fileCommands, &FileCommands::onSaveCommand>, ToolbarButton::Save},
    {M::SaveAs, {"&A. 另存为", "&A. Save as"}, M::File, 0, runOn<&Features::fileCommands, &FileCommands::onSaveAsCommand>},
    {M::Exit, {"&X. 退出", "&X. Exit"}, M::File, 0, runOn<&Features::fileCommands, &FileCommands::onExitCommand>},

    {M::Edit, {"&E. 编辑", "&E. Edit"}, kBar, Submenu, nullptr},
    {M::QuickInput, {"&Q. 快速输入", "&Q. Quick input"}, M::Edit, 0,
     runOn<&Features::quickInputDialog, &QuickInputDialog::onQuickInputCommand>},
    // The toolbar's Undo and Redo also copy the items' enabled states to the buttons.
    {M::Undo, {"&U. 撤销", "&U. Undo"}, M::Edit, 0, runEditCommand<EditHistory::onUndoCommand>,
     ToolbarButton::Undo, runEditCommand<EditHistory::onToolbarUndo>},
    {M::Redo, {"&R. 重做", "&R. Redo"}, M::Edit, 0, runEditCommand<EditHistory::onRedoCommand>,
     ToolbarButton::Redo, runEditCommand<EditHistory::onToolbarRedo>},
    {M::InsertRow, {"&I. 插入一行", "&I. Insert 1 row"}, M::Edit, 0,
     runOn<&Features::matrixEditor, &MatrixEditor::onInsertRowCommand>},
    {M::InsertColumn, {"&Y. 插入一列", "&Y. Insert 1 column"}, M::Edit, 0,
     runOn<&Features::matrixEditor, &MatrixEditor::onInsertColumnCommand>},
    {M::ClearRow, {"&D. 清空一行", "&D. Clear 1 row"}, M::Edit, SeparatorBefore,
     runOn<&Features::matrixEditor, &MatrixEditor::onClearRowCommand>},
    {M::ClearColumn, {"&C. 清空一列", "&C. Clear 1 column"}, M::Edit, 0,
     runOn<&Features::matrixEditor, &MatrixEditor::onClearColumnCommand>},
    {M::DeleteRow, {"&P. 删除一行", "&P. Delete 1 row"}, M::Edit, SeparatorBefore,
     runOn<&Features::matrixEditor, &MatrixEditor::onDeleteRowCommand>},
    {M::DeleteColumn, {"&M. 删除一列", "&M. Delete 1 column"}, M::Edit, 0,
     runOn<&Features::matrixEditor, &MatrixEditor::onDeleteColumnCommand>},
    {M::RoofHeight, {"&W. 屋顶高度", "&W. Roof height"}, M::Edit, Submenu, nullptr},
    {M::RoofHeightUp, {"&A. + 10", "&A. + 10"}, M::RoofHeight, 0,
     runOn<&Features::layoutHeights, &LayoutHeights::onRoofHeightUpCommand>},
    {M::RoofHeightDown, {"&B. - 10", "&B. - 10"}, M::RoofHeight, 0,
     runOn<&Features::layoutHeights, &LayoutHeights::onRoofHeightDownCommand>},
    {M::RoofHeightCustom, {"&D. 自定义...", "&D. Customized..."}, M::RoofHeight, 0,
     runOn<&Features::layoutHeights, &LayoutHeights::onRoofHeightCustomCommand>},
    {M::RowHeight, {"&H. 表格行高", "&H. Row height"}, M::Edit, Submenu, nullptr},
    {M::RowHeightUp, {"&A. + 1", "&A. + 1"}, M::RowHeight, 0,
     runOn<&Features::layoutHeights, &LayoutHeights::onRowHeightUpCommand>},
    {M::RowHeightDown, {"&B. - 1", "&B. - 1"}, M::RowHeight, 0,
     runOn<&Features::layoutHeights, &LayoutHeights::onRowHeightDownCommand>},
    {M::RowHeightCustom, {"&D. 自定义...", "&D. Customized..."}, M::RowHeight, 0,
     runOn<&Features::layoutHeights, &LayoutHeights::onRowHeightCustomCommand>},
    {M::ClearCorrelations, {"&A. 清空相关性", "&A. Clear correlations"}, M::Edit, 0,
     runOn<&Features::matrixEditor, &MatrixEditor::onClearCorrelationsCommand>},
    {M::Memo, {"&N. 备忘", "&N. Memo"}, M::Edit, 0, runOn<&Features::memoDialog, &MemoDialog::onMemoCommand>},

    {M::View, {"&V. 查看", "&V. View"}, kBar, Submenu, nullptr},
    {M::ShowCharts, {"&C. 显示图表", "&C. Display chart"}, M::View, kToggle,
     runOn<&Features::viewOptions, &ViewOptions::onShowChartsCommand>},
    {M::ShowDescription, {"&T. 显示项目说明", "&T. Display description"}, M::View, kToggle,
     runOn<&Features::viewOptions, &ViewOptions::onShowDescriptionCommand>},
    {M::ShowToolbar, {"&O. 显示工具条", "&O. Display toolbar"}, M::View, kToggle | CheckedAtBuild,
     runOn<&Features::viewOptions, &ViewOptions::onShowToolbarCommand>},
    {M::MarkRow, {"&H. 标记整行", "&H. Mark entire row"}, M::View, kToggle | CheckedAtBuild,
     runOn<&Features::viewOptions, &ViewOptions::onMarkRowCommand>},
    {M::MarkColumn, {"&V. 标记整列", "&V. Mark entire column"}, M::View, kToggle | CheckedAtBuild,
     runOn<&Features::viewOptions, &ViewOptions::onMarkColumnCommand>},
    {M::MarkCorrelation, {"&R. 标记相关性（右键）", "&R. Mark correlation (right-click)"}, M::View,
     kToggle | CheckedAtBuild, runOn<&Features::correlationRoof, &CorrelationRoof::onMarkCorrelationCommand>},

    {M::Analyze, {"&A. 分析", "&A. Analyze"}, kBar, Submenu, nullptr},
    {M::MarkTopThree, {"&T. 标记前三", "&T. Mark top 3"}, M::Analyze, kToggle,
     runOn<&Features::weightMarks, &WeightMarks::onMarkTopThreeCommand>},
    {M::MarkLastThree, {"&L. 标记后三", "&L. Mark last 3"}, M::Analyze, kToggle,
     runOn<&Features::weightMarks, &WeightMarks::onMarkLastThreeCommand>},
    {M::PreviewCorrelations, {"&P. 预览全部相关性（屋顶）", "&P. Preview all correlations (roof)"}, M::Analyze, 0,
     runOn<&Features::correlationOverview, &CorrelationOverview::onPreviewCorrelationsCommand>},
    {M::Compare, {"&C. 对比（打开新数据）", "&C. Compare (open new data)"}, M::Analyze, 0,
     runOn<&Features::compareWindow, &CompareWindow::onCompareCommand>},

    {M::Output, {"&O. 输出", "&O. Output"}, kBar, Submenu, nullptr},
    {M::SnapshotWindow, {"&W. 截取窗口（全部组件）", "&W. Snapshot for window (all components)"}, M::Output, 0,
     runOn<&Features::snapshots, &Snapshots::onSnapshotWindowCommand>},
    {M::SnapshotMatrix, {"&Q. 截取ZMT（相关组件）", "&Q. Snapshot for ZMT  (relevant components)"}, M::Output, 0,
     runOn<&Features::snapshots, &Snapshots::onSnapshotMatrixCommand>},

    {M::Font, {"&S. 字体", "&S. Font"}, kBar, Submenu, nullptr},
    {M::FontSize, {"&C. 大小", "&C. Size"}, M::Font, Submenu, nullptr},
    {M::FontSmaller, {"&A. 偏小", "&A. Smaller"}, M::FontSize, Checkable, runFontPreset<FontPreset::Smaller>},
    {M::FontDefault, {"&D. 默认", "&D. Default"}, M::FontSize, Checkable, runFontPreset<FontPreset::Default>},
    {M::FontLarger, {"&B. 偏大", "&B. Lager"}, M::FontSize, Checkable, runFontPreset<FontPreset::Larger>},
    {M::FontMuchLarger, {"&M. 更大", "&M. Much larger"}, M::FontSize, Checkable, runFontPreset<FontPreset::MuchLarger>},
    {M::FontLargest, {"&H. 最大", "&H. Largest"}, M::FontSize, Checkable, runFontPreset<FontPreset::Largest>},
    // Customized keeps its check until the command decides.
    {M::FontCustom, {"&C. 自定义", "&C. Customized"}, M::FontSize, kToggle,
     runOn<&Features::uiFont, &UiFont::onFontCustomCommand>},

    {M::Language, {"&L. 语言", "&L. Language"}, kBar, Submenu, nullptr},
    {M::LanguageChinese, {"&C. 中文", "&C. 中文"}, M::Language, Checkable,
     runOn<&Features::uiLanguage, &UiLanguage::onLanguageChineseCommand>},
    {M::LanguageEnglish, {"&E. English", "&E. English"}, M::Language, Checkable,
     runOn<&Features::uiLanguage, &UiLanguage::onLanguageEnglishCommand>},

    {M::Theme, {"&T. 主题", "&T. Theme"}, kBar, Submenu, nullptr},
    {M::ThemeGrey, {"&G. 灰色", "&G. Grey"}, M::Theme, Checkable, runThemePreset<ThemeId::Grey>},
    {M::ThemeBlue, {"&B. 蓝色", "&B. Blue"}, M::Theme, Checkable, runThemePreset<ThemeId::Blue>},
    {M::ThemeGreen, {"&L. 绿色", "&L. Green"}, M::Theme, Checkable, runThemePreset<ThemeId::Green>},
    {M::ThemeYellow, {"&Y. 黄色", "&Y. Yellow"}, M::Theme, Checkable, runThemePreset<ThemeId::Yellow>},
    {M::ThemeRed, {"&R. 红色", "&R. Red"}, M::Theme, Checkable, runThemePreset<ThemeId::Red>},
    {M::ThemeCustom, {"&C. 自定义", "&C. Customized"}, M::Theme, Checkable,
     runHanded<ThemeDialog::onThemeCustomCommand, &Features::themeManager>},

    {M::Help, {"&H. 帮助", "&H. Help"}, kBar, Submenu, nullptr},
    {M::HowToUse, {"&U. 快速入门", "&U. How to use"}, M::Help, 0, run<QuickStartDialog::onHowToUseCommand>},
    {M::Example, {"&E. 示例 (随机)", "&E. Example (random)"}, M::Help, 0, runExample},
    {M::HomePage, {"&W. 官网", "&W. HomePage"}, M::Help, 0, run<HelpLinks::onHomePageCommand>},
    {M::LatestVersion, {"&V. 下载最新版", "&V. Latest version"}, M::Help, 0, run<HelpLinks::onLatestVersionCommand>},
    {M::CheckUpdate, {"&C. 检查更新", "&C. Check for update"}, M::Help, 0,
     runOn<&Features::updateChecker, &UpdateChecker::onCheckUpdateCommand>},
    {M::Feedback, {"&F. 问题反馈", "&F. Feedback"}, M::Help, 0,
     runHanded<FeedbackDialog::onFeedbackCommand, &Features::onlineServices>},
    {M::SecurityCertificate, {"&S. 安全认证", "&S. Security certificate"}, M::Help, 0,
     run<HelpLinks::onSecurityCertificateCommand>},
    {M::About, {"&A. 关于", "&A. About"}, M::Help, 0, run<AboutDialog::onAboutCommand>},
}};
// clang-format on

// command(id) reads the entry at the id's place.
constexpr bool inMenuIdOrder()
{
    // Compares each entry's id with its index. A missing, duplicated or misplaced entry makes some
    // index mismatch.
    for (int i = 0; i < int(kCommands.size()); ++i)
        if (kCommands[i].id != MenuId(i))
            return false;
    return true;
}
// A table out of order stops the build, rather than letting command() and the menus read the wrong
// entry.
static_assert(inMenuIdOrder(), "one entry per MenuId, in the order of MenuId");

}  // namespace

// The whole table, for callers that walk every command.
const std::array<Command, int(MenuId::Count)>& commands()
{
    return kCommands;
}

const Command& command(MenuId id)
{
    // The id's value is the entry's index; ids must be below Count.
    return kCommands[int(id)];
}

void buildMenus(MainWindow* w)
{
    const Language language = languageState().current();
    // Entries are created in table order, which is also the order in which items appear in each
    // menu.
    for (const Command& c : kCommands) {
        const QString text = c.caption.text(language);
        // The parent's popup is registered earlier in this loop, which is why every submenu must
        // precede its children in the table.
        QMenu* parent = c.parent == kBar ? nullptr : w->popup(c.parent);
        if (c.flags & Submenu) {
            // Top-level submenus such as File and Edit go on the menu bar; nested ones such as
            // Roof height go into their parent popup.
            QMenu* m = parent ? parent->addMenu(text) : w->menuBar()->addMenu(text);
            // A submenu is registered with both its menu action and its popup. Children look it up
            // through popup(), and caption later renames it through the action.
            w->setMenuItem(c.id, m->menuAction(), m);
            continue;
        }
        if (c.flags & SeparatorBefore)
            parent->addSeparator();
        QAction* a = parent->addAction(text);
        a->setCheckable(c.flags & Checkable);
        // Show toolbar, Mark entire row, Mark entire column and Mark correlation start checked;
        // every other checkable item starts unchecked.
        if (c.flags & CheckedAtBuild)
            a->setChecked(true);
        w->setMenuItem(c.id, a);
    }
}

// This must run after buildMenus, since each handler is attached to the action buildMenus
// registered.
void connectCommands(MainWindow* w)
{
    for (const Command& c : kCommands) {
        // Submenus carry no handler and get no connection.
        if (!c.handler)
            continue;
        QAction* item = w->menu(c.id);
        // The handler is copied into the lambda as a plain function pointer.
        const Handler handler = c.handler;
        if (c.flags & HandlerChecks) {
            QObject::connect(item, &QAction::triggered, w, [w, item, handler] {
                // Qt toggles a checkable action before emitting triggered, so flipping it back
                // hands the handler the state from before the choice. With Mark top 3 unchecked, a
                // click checks it, this line unchecks it, and markCommand then checks it only if a
                // side gave a result.
                item->setChecked(!item->isChecked());
                handler(w);
            });
        } else {
            // Items without HandlerChecks, including the checkable font, language and theme
            // presets, keep Qt's toggle, so they arrive already flipped.
            QObject::connect(item, &QAction::triggered, w, [w, handler] { handler(w); });
        }
        if (c.toolbarButton) {
            // Undo and Redo have their own toolbar handlers; New, Open and Save reuse the menu
            // handler. A button click skips the check flip above.
            const Handler onButton = c.toolbarHandler ? c.toolbarHandler : handler;
            // Like the menu connection, this one has the window as its context object, so it ends
            // when the window is destroyed.
            QObject::connect(w->toolbarButton(*c.toolbarButton), &QToolButton::clicked, w, [w, onButton] { onButton(w); });
        }
    }
    // Emitted at the start of the language command, which so returns with the new captions.
    QObject::connect(&languageState(), &LanguageState::changed, w,
                     [w](Language language) { caption(w, language); });
}

void caption(MainWindow* w, Language language)
{
    // Every entry is renamed, submenus included, from the same captions buildMenus used.
    for (const Command& c : kCommands)
        w->menu(c.id)->setText(c.caption.text(language));
}

}  // namespace CommandTable
