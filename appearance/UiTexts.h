/*
 * Holds every fixed text the user sees as a pair of UTF-8 literals, Chinese first and English
 * second, and picks one at run time from a single bool. The Texts namespace groups the pairs by
 * where they appear. MenuId lists every menu caption in menu-bar order, and menuText maps an id to
 * its pair.
 */
#pragma once
// Every user-visible fixed text as a pair of literals, one per language.
#include <QString>

// Both members point to string literals, so a pair can be a constexpr table entry and lives for
// the whole program.
struct BilingualText {
    const char* zh;
    const char* en;
    // Converts from UTF-8 on each call, so every call builds a new QString; true gives the English
    // literal and false the Chinese one.
    QString text(bool english) const { return QString::fromUtf8(english ? en : zh); }
};

// The input-box title that is the same in both languages.
inline const QString kInputTitle = QStringLiteral("请输入（Please input）：");

namespace Texts {
// Main window outside the grid.
inline constexpr BilingualText descriptionTemplate{
    "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：",
    "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:"};
// Five tips in the order listed, indexed 0 to 4 by their callers.
inline constexpr BilingualText toolbarTips[5] = {
    {"新建", "New"}, {"打开", "Open"}, {"保存", "Save"}, {"重复", "Redo"}, {"撤销", "Undo"}};
inline constexpr BilingualText welcome{"欢迎使用\"ZMT\"！", "Welcome to \"ZMT\"!"};
inline constexpr BilingualText autosaveCaption{"自动保存（间隔：分钟）", "Autosave (interval: mins)"};
inline constexpr BilingualText loading{" 加载中...", " Loading..."};

// Grid texts and captions.
inline constexpr BilingualText directionTitle{"改进方向", "Direction of improvement"};
inline constexpr BilingualText positiveLegend{"正向改进", "Pos. improvement"};
inline constexpr BilingualText negativeLegend{"反向改进", "Neg. improvement"};
inline constexpr BilingualText absoluteWeights{"绝对权重", "Absolute weights"};
inline constexpr BilingualText relativeWeights{"相对权重", "Relative weights"};
// The CR LF pair breaks the caption onto two lines, the same in both languages.
inline constexpr BilingualText weightScale{"1 - 最差\r\n5 - 最好", "1 - Worst\r\n5 - Best"};
inline constexpr BilingualText designTargets{"改进目标", "Design targets"};
inline constexpr BilingualText customerSatisfaction{"客户满意度", "Customer satisfaction"};
// The number in brackets matches the values the relationship cells hold: 9, 3 and 1.
inline constexpr BilingualText strongRelationship{"强相关（9）", "Strong relationship（9）"};
inline constexpr BilingualText moderateRelationship{"中等相关（3）", "Moderate relationship（3）"};
inline constexpr BilingualText weakRelationship{"弱相关（1）", "Weak relationship（1）"};
inline constexpr BilingualText label1{"重要度", "Importance"};
inline constexpr BilingualText label25{"客户目标", "Customer targets"};
inline constexpr BilingualText label26{"改进率", "Improvement ratio"};
inline constexpr BilingualText label27{"销售点", "Sales points"};
inline constexpr BilingualText label28{"绝对权重", "Absolute weights"};
inline constexpr BilingualText label29{"相对权重", "Realtive weights"};
inline constexpr BilingualText label30{"技术", "Technical"};
inline constexpr BilingualText label31{"评估", "evaluation"};
inline constexpr BilingualText technicalCornerDefault{"技术\r\n需求", "Technical\r\nRequirements"};
inline constexpr BilingualText customerCornerDefault{"客户\r\n需求", "Customer\r\nRequirements"};
// The order is positive, negative, clear. Each caption starts with a space, which puts a gap after
// the control it labels.
inline constexpr BilingualText markModeCaptions[3] = {{" 正相关", " Positive correlation"},
                                                      {" 负相关", " Negative correlation"},
                                                      {" 清除相关性", " Clear correlation"}};
inline constexpr BilingualText correlationCorner{"相关性", "Correlation"};

// Captions and messages shared by several commands.
inline constexpr BilingualText titleWarning{"警告：", "Warning:"};
inline constexpr BilingualText titleInfo{"信息：", "Message:"};
inline constexpr BilingualText askSaveChanges{"是否保存修改？", "Do you want to save the changes?"};
// The name already carries the .zmt extension, so no extension needs adding when it is shown as a
// file name.
inline constexpr BilingualText untitledName{"未命名.zmt", "Untitled.zmt"};

// Operation names of the timed commands.
inline constexpr BilingualText opBooting{"启动", "Booting"};
inline constexpr BilingualText opCalculation{"计算", "Calculation"};
inline constexpr BilingualText opSaveFile{"保存文件", "Save file"};
inline constexpr BilingualText opSaveAs{"另存为", "Save as"};
inline constexpr BilingualText opOpenFile{"打开文件", "Open file"};

// Theme dialog.
inline constexpr BilingualText themeDialogCaption{"主题自定义", "Theme customization"};
// Four group captions of the theme dialog, then the three colour channels in red, green, blue
// order.
inline constexpr BilingualText themeGroups[4] = {
    {"背景颜色", "Background color"}, {"线条颜色", "Line color"}, {"文本颜色", "Text color"}, {"标记线", "Mark line"}};
inline constexpr BilingualText themeRgbLabels[3] = {{"红", "Red"}, {"绿", "Green"}, {"蓝", "Blue"}};
inline constexpr BilingualText themeMarkLineColor{"颜色", "Line color"};
inline constexpr BilingualText themeLineType{"线型", "Line type"};
inline constexpr BilingualText themeApply{"应用", "Apply"};
inline constexpr BilingualText themeCancel{"取消", "Cancel"};
// Shown when a picked colour clashes with one already in use; the dialog asks the user to choose
// again.
inline constexpr BilingualText themeColorConflict{"此色与现有颜色冲突，请重新选择！",
                                                  "This color conflicts with an existing color. Please reselect!"};
}  // namespace Texts

// Menu captions, in the order of the menu bar.
enum class MenuId {
    File, New, Open, Save, SaveAs, Exit,
    Edit, QuickInput, Undo, Redo, InsertRow, InsertColumn, ClearRow, ClearColumn, DeleteRow, DeleteColumn,
    RoofHeight, RoofHeightUp, RoofHeightDown, RoofHeightCustom,
    RowHeight, RowHeightUp, RowHeightDown, RowHeightCustom,
    ClearCorrelations, Memo,
    View, ShowCharts, ShowDescription, ShowToolbar, MarkRow, MarkColumn, MarkCorrelation,
    Analyze, MarkTopThree, MarkLastThree, PreviewCorrelations, Compare,
    Output, SnapshotWindow, SnapshotMatrix,
    Font, FontSize, FontSmaller, FontDefault, FontLarger, FontMuchLarger, FontLargest, FontCustom,
    Language, LanguageChinese, LanguageEnglish,
    Theme, ThemeGrey, ThemeBlue, ThemeGreen, ThemeYellow, ThemeRed, ThemeCustom,
    Help, HowToUse, Example, HomePage, LatestVersion, CheckUpdate, Feedback, SecurityCertificate, About,
    Count
};

// Returns a reference, so every pair it hands out must have static storage.
const BilingualText& menuText(MenuId id);
