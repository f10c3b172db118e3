/*
 * Holds every fixed user-visible text as a pair of UTF-8 literals, Chinese and English, which
 * BilingualText::text turns into a QString for the interface language at the moment it is needed.
 * The pairs are constexpr data grouped by the window or command that shows them, in the namespaces
 * Texts, StartPageTexts and HelpTexts. Texts that read the same in both languages, such as the
 * stored truth values, the font faces and the input and rename titles, are plain QString constants
 * instead. Many entries are fragments that callers join with numbers, names or paths, so their
 * spaces, line breaks and brackets are part of the text. Two enums fix the order of the toolbar
 * buttons and of the menu items.
 */
#pragma once
// Every user-visible fixed text as a pair of literals, one per language.
#include "core/Language.h"
#include <QString>

// An aggregate of two literal pointers, so every table below can be constexpr and is built at
// compile time. Both literals are UTF-8 source text.
struct BilingualText {
    const char* zh;
    const char* en;
    // Converts on every call: byLanguage is handed the language and both literals, and the bytes
    // it returns are decoded as UTF-8 into a new QString. Nothing is cached between calls.
    QString text(Language language) const { return QString::fromUtf8(byLanguage(language, zh, en)); }
};

// The truth values the program stores, in documents and in config.ini.
inline const QString kTrueText = QStringLiteral("真");
// Documents and config.ini hold these exact strings. Changing either literal changes what is
// written from then on, so new files would stop matching the text in files written before.
inline const QString kFalseText = QStringLiteral("假");
// The face of each language.
inline const QString kChineseFontFace = QStringLiteral("宋体");
// Only Language::English selects this face. fontFace gives the Chinese face for every other
// Language value.
inline const QString kEnglishFontFace = QStringLiteral("Arial");
// Returns a reference to a namespace-scope constant, so the reference stays valid for the whole
// run. Callers do not need to copy it.
inline const QString& fontFace(Language language)
{
    return language == Language::English ? kEnglishFontFace : kChineseFontFace;
}

// The input-box title that is the same in both languages.
inline const QString kInputTitle = QStringLiteral("请输入（Please input）：");

// The toolbar's buttons, left to right.
enum class ToolbarButton { New, Open, Save, Redo, Undo };
// Sizes toolbarTips. It must equal the number of ToolbarButton enumerators, because the enum
// carries no count of its own.
inline constexpr int kToolbarButtonCount = 5;

namespace Texts {
// Main window outside the grid.
inline constexpr BilingualText descriptionTemplate{
    "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：",
    "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:"};
// Listed in ToolbarButton order (New, Open, Save, Redo, Undo), so the enumerator's value can index
// the tip.
inline constexpr BilingualText toolbarTips[kToolbarButtonCount] = {
    {"新建", "New"}, {"打开", "Open"}, {"保存", "Save"}, {"重复", "Redo"}, {"撤销", "Undo"}};
inline constexpr BilingualText welcome{"欢迎使用\"ZMT\"！", "Welcome to \"ZMT\"!"};
inline constexpr BilingualText autosaveCaption{"自动保存（间隔：分钟）", "Autosave (interval: mins)"};
// The leading space belongs to the text in both languages.
inline constexpr BilingualText loading{" 加载中...", " Loading..."};

// Grid texts and captions.
inline constexpr BilingualText directionTitle{"改进方向", "Direction of improvement"};
inline constexpr BilingualText positiveLegend{"正向改进", "Pos. improvement"};
inline constexpr BilingualText negativeLegend{"反向改进", "Neg. improvement"};
inline constexpr BilingualText absoluteWeights{"绝对权重", "Absolute weights"};
inline constexpr BilingualText relativeWeights{"相对权重", "Relative weights"};
// The "\r\n" puts the scale on two lines. Its range of 1 to 5 is the one inputRating asks for.
inline constexpr BilingualText weightScale{"1 - 最差\r\n5 - 最好", "1 - Worst\r\n5 - Best"};
inline constexpr BilingualText designTargets{"改进目标", "Design targets"};
inline constexpr BilingualText customerSatisfaction{"客户满意度", "Customer satisfaction"};
// The bracketed numbers 9, 3 and 1 are the relationship values that inputRelationship accepts. In
// both languages the brackets are full-width.
inline constexpr BilingualText strongRelationship{"强相关（9）", "Strong relationship（9）"};
inline constexpr BilingualText moderateRelationship{"中等相关（3）", "Moderate relationship（3）"};
inline constexpr BilingualText weakRelationship{"弱相关（1）", "Weak relationship（1）"};
// The fixed captions of the header labels over the importance, target, ratio,
// sales point and weight columns; "Realtive" is the spelling users have seen.
inline constexpr BilingualText importanceCaption{"重要度", "Importance"};
// These captions sit over their columns in the order the fixed header labels use. Only the English
// forms differ in wording across the set.
inline constexpr BilingualText customerTargetCaption{"客户目标", "Customer targets"};
inline constexpr BilingualText improvementRatioCaption{"改进率", "Improvement ratio"};
inline constexpr BilingualText salesPointCaption{"销售点", "Sales points"};
inline constexpr BilingualText absoluteWeightCaption{"绝对权重", "Absolute weights"};
inline constexpr BilingualText relativeWeightCaption{"相对权重", "Realtive weights"};
// The two words beside the technical evaluation rows, one label each; joined,
// they title the technical chart.
inline constexpr BilingualText evaluationCaptionFirst{"技术", "Technical"};
inline constexpr BilingualText evaluationCaptionSecond{"评估", "evaluation"};
// The "\r\n" splits each corner default onto two lines. That matches the two-line limit that
// cornerCaptionPrompt states for user captions.
inline constexpr BilingualText technicalCornerDefault{"技术\r\n需求", "Technical\r\nRequirements"};
inline constexpr BilingualText customerCornerDefault{"客户\r\n需求", "Customer\r\nRequirements"};
// Listed in the order positive, negative, clear, and each caption begins with a space in both
// languages.
inline constexpr BilingualText markModeCaptions[3] = {{" 正相关", " Positive correlation"},
                                                      {" 负相关", " Negative correlation"},
                                                      {" 清除相关性", " Clear correlation"}};
inline constexpr BilingualText correlationCorner{"相关性", "Correlation"};

// Captions and messages shared by several commands.
inline constexpr BilingualText titleWarning{"警告：", "Warning:"};
inline constexpr BilingualText titleInfo{"信息：", "Message:"};
inline constexpr BilingualText askSaveChanges{"是否保存修改？", "Do you want to save the changes?"};
// The name includes the file extension, so it can be shown as it is wherever a path would appear.
inline constexpr BilingualText untitledName{"未命名.zmt", "Untitled.zmt"};

// Operation names of the timed commands.
inline constexpr BilingualText opBooting{"启动", "Booting"};
// Operation names fill the bracket of the timing text, between the timing prefix and timingMiddle.
inline constexpr BilingualText opCalculation{"计算", "Calculation"};
inline constexpr BilingualText opSaveFile{"保存文件", "Save file"};
inline constexpr BilingualText opSaveAs{"另存为", "Save as"};
inline constexpr BilingualText opOpenFile{"打开文件", "Open file"};

// Theme dialog.
inline constexpr BilingualText themeDialogCaption{"主题自定义", "Theme customization"};
// Listed in the order background, line, text, mark line. themeRgbLabels then names the three
// components of whichever colour is being edited.
inline constexpr BilingualText themeGroups[4] = {
    {"背景颜色", "Background color"}, {"线条颜色", "Line color"}, {"文本颜色", "Text color"}, {"标记线", "Mark line"}};
inline constexpr BilingualText themeRgbLabels[3] = {{"红", "Red"}, {"绿", "Green"}, {"蓝", "Blue"}};
inline constexpr BilingualText themeMarkLineColor{"颜色", "Line color"};
inline constexpr BilingualText themeLineType{"线型", "Line type"};
inline constexpr BilingualText themeApply{"应用", "Apply"};
inline constexpr BilingualText themeCancel{"取消", "Cancel"};
inline constexpr BilingualText themeColorConflict{"此色与现有颜色冲突，请重新选择！",
                                                  "This color conflicts with an existing color. Please reselect!"};


// Font size and the roof and row heights (prompts end with the current value).
inline constexpr BilingualText fontSizePrompt{"请输入[7-25]之间的整数。\r\n当前字体大小：",
                                              "Please enter the number [7-25].\r\nCurrent font size: "};
// Unlike fontSizePrompt, this range text has no current value. currentRoofHeight supplies the
// label that the current height follows, and the 100–250 range is the same one the start page
// states.
inline constexpr BilingualText roofHeightRange{"请输入[100-250]之间的整数。", "Please enter the number [100-250]."};
inline constexpr BilingualText currentRoofHeight{"当前屋顶高度：", "Current roof height: "};
// The row-height range is "[15-" + maximum + this ending.
inline constexpr BilingualText rowHeightRangeStart{"请输入[15-", "Please enter the number [15-"};
// The caller puts the maximum between the two halves. For a maximum of 40 the English reads
// "Please enter the number [15-40]." and the Chinese "请输入[15-40]之间的整数。".
inline constexpr BilingualText rowHeightRangeEnd{"]之间的整数。", "]."};
inline constexpr BilingualText currentRowHeight{"当前行高：", "Current row height: "};

// Chart zoom and snapshots.
inline constexpr BilingualText zoomInTip{"双击放大...", "double click to zoom in..."};
inline constexpr BilingualText zoomOutTip{"双击缩小...", "double click to zoom out..."};
inline constexpr BilingualText opSnapshot{"截取窗口", "Snapshot"};
// snapshotDone opens a bracket that snapshotSavePath closes after a line break, so the caller's
// text goes between the two. snapshotSavePath then opens a second bracket that comes before the
// path.
inline constexpr BilingualText snapshotDone{"截图成功！ (", "Snapshotted successfully! ("};
inline constexpr BilingualText snapshotSavePath{")\r\n(保存路径 - ", ")\r\n(Save path - "};
inline constexpr BilingualText snapshotFailed{"截图失败！", "failed to snapshot!"};
// Quick input, memo and the random example.
inline constexpr BilingualText quickInputCaption{"快速输入", "Quick input"};
inline constexpr BilingualText quickInputCustomerGroup{"客户需求", "Customer Requirements"};
inline constexpr BilingualText quickInputTechnicalGroup{"技术需求", "Technical Requirements"};
inline constexpr BilingualText quickInputEnter{"输入", "Enter"};
// Shown when the quick-input fields are not all filled.
inline constexpr BilingualText quickInputIncomplete{"数据不完整！", "Incompleteness of data!"};
inline constexpr BilingualText memoCaption{"备忘", "Memo"};
inline constexpr BilingualText memoSave{"保存", "Save"};
inline constexpr BilingualText memoFilePrefix{"文件 - ", "File - "};
inline constexpr BilingualText memoNoFile{"文件 - 无", "File - No"};
// The hint has two lines: the notice, then a tip in brackets on the second line.
inline constexpr BilingualText memoUntitledHint{"无备忘\r\n(提示：请首先保存项目，再添加备忘。)",
                                                "No memo\r\n(Tips: please save the project first, then add a memo.)"};
inline constexpr BilingualText memoNotSaved{"当前项目未保存，无法添加备忘！", "The project wasn't save, cannot add a memo!"};
inline constexpr BilingualText memoSaved{"备忘保存成功！", "The memo was saved successfully!"};
// Ends with a colon. memoFileMissing, memoFileReadOnly and memoFileUnreadable are full sentences
// that can stand after it as the reason.
inline constexpr BilingualText memoSaveFailed{"备忘保存失败，文件没有写入：", "Saving the memo failed, the file was not written:"};
inline constexpr BilingualText memoFileMissing{"文件不存在。", "The file does not exist."};
inline constexpr BilingualText memoFileReadOnly{"文件是只读的。", "The file is read-only."};
inline constexpr BilingualText memoFileUnreadable{"文件无法读取。", "The file cannot be read."};
// The field names here (Operator, Remark) match StartPageTexts::descriptionTemplate, not
// Texts::descriptionTemplate (Author, Notes).
inline constexpr BilingualText exampleDescription{"项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：",
                                                  "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:"};
// The trailing space lets a number be appended, for example "Customer requirement " + "3" gives
// "Customer requirement 3". exampleTechnicalName ends the same way.
inline constexpr BilingualText exampleCustomerName{"客户需求 ", "Customer requirement "};
inline constexpr BilingualText exampleTechnicalName{"技术需求 ", "T. requirement "};
inline constexpr BilingualText exampleCompetitorA{"竞争对手 A", "Competitor A"};
inline constexpr BilingualText exampleCompetitorB{"竞争对手 B", "Competitor B"};
inline constexpr BilingualText exampleOwnCompany{"贵公司", "Your company"};
inline constexpr BilingualText opExample{"示例", "Example"};

// Comparison window.
inline constexpr BilingualText compareCaption{"对比", "Comparison"};
// The trailing " - " expects a file name to follow, as in "Comparison - " plus the name.
inline constexpr BilingualText compareCaptionWithFile{"对比 - ", "Comparison - "};
inline constexpr BilingualText compareOpenOther{"打开新数据", "Open new data"};
// Opens a square bracket that the caller must close after the file name.
inline constexpr BilingualText compareCurrentFile{"[当前文件：", "[Current file: "};
// The four display options of the comparison charts, in this order.
inline constexpr BilingualText compareOptions[4] = {
    {"3D效果", "3D effect"}, {"显示标注", "Show label"}, {"显示图例", "Show legend"}, {"Y轴刻度线", "Y-axis tick mark"}};
inline constexpr BilingualText compareCompetitorA{"竞争对手A（左）", "CompetitorA (L)"};
inline constexpr BilingualText compareCompetitorB{"竞争对手B（右）", "CompetitorB (R)"};
inline constexpr BilingualText compareCustomerTitle{"客户满意度对比", "Customer Satisfaction Comparison"};
inline constexpr BilingualText compareTechnicalTitle{"技术评估对比", "Technical Evaluation Comparison"};
inline constexpr BilingualText compareOldData{"旧数据", "Old data"};
inline constexpr BilingualText compareNewData{"新数据", "New data"};
// Ends with two line breaks, so the count lines below start after a blank line. Each count text
// ends in three spaces before the new/old values.
inline constexpr BilingualText compareMismatch{"文件不匹配，对比失败！\r\n\r\n", "Files mismatch, can not be compared!\r\n\r\n"};
inline constexpr BilingualText compareCustomerCount{"客户需求数量（新/旧）：   ", "No. of customer requirements (New/Old):   "};
inline constexpr BilingualText compareTechnicalCount{"技术需求数量（新/旧）：   ", "No. of technical requirements (New/Old):   "};
inline constexpr BilingualText compareCompetitorCount{"竞争对手数量（新/旧）：   ", "No. of competitors (New/Old):   "};
inline constexpr BilingualText compareUnreadable{"无法读取该文件：", "The file cannot be read: "};

// Header labels and corner captions.
inline constexpr BilingualText emptyNameHint{"双击输入...", "double click and type..."};
// A single space in a corner caption stands for a line break, and at most two lines are allowed,
// like the "\r\n" in the corner defaults.
inline constexpr BilingualText cornerCaptionPrompt{"提示：单个空格强制换行，最多支持两行",
                                                   "Tips: one single space for newline, two lines maximum"};
inline constexpr BilingualText cornerCaptionTitle{"请输入：", "Please input:"};
inline constexpr BilingualText cornerCaptionTip{"双击可修改...", "double click to modify..."};

// Input hints of the grid.
inline constexpr BilingualText hintCompetitor{"竞争对手", "Competitor"};
inline constexpr BilingualText hintOwnCompany{"贵公司", "Your company"};
inline constexpr BilingualText hintDoubleClick{"双击可修改", "double click to modify"};

// Validation messages of the recalculation; the mixed quotes are the texts users know.
inline constexpr BilingualText inputRelationship{"请输入数字： ‘1‘，’3‘或’9'", "Please input the number: ‘1', '3' or '9'"};
// The range is open at 0 and closed at 10, so 0 is refused and 10 is accepted. Step 2 of the guide
// states the same range.
inline constexpr BilingualText inputImportance{"请输入一个数字：‘(0-10]’\r\n[0-不包括, 10-包括]",
                                               "Please input a number: '(0-10]'\r\n[0-excluded, 10-inclued]"};
// Only these three values are named, matching Step 4 of the guide.
inline constexpr BilingualText inputSalesPoint{"请输入数字：‘1’, ‘1.2’或‘1.5’", "Please input the number: '1', '1.2' or '1.5'"};
// Whole numbers 1 to 5 only, matching the "1 - 5" scale of weightScale and Steps 3 and 7 of the
// guide.
inline constexpr BilingualText inputRating{"请输入一个整数：'1-5'", "Please input an integer: ‘1-5'"};
// Only the two symbols are named, matching Step 8 of the guide.
inline constexpr BilingualText inputDirection{"请输入字符：‘+‘或’-'", "Please input the symbol: ‘+' or '-'"};

// Window caption: prefix + version + separator + path.
inline constexpr BilingualText captionPrefix{"矩阵规划（ZMT  ", "Matrix Planner (ZMT  "};
// The prefix ends in two spaces before the version. The separator closes the bracket and adds " -
// " before the path, giving prefix + version + ") - " + path in English.
inline constexpr BilingualText captionSeparator{"）- ", ") - "};

// Timing text: prefix + operation + middle + seconds + unit.
inline constexpr BilingualText timingPrefix{"耗时（", "Time Consumption ("};
// The row and column commands and the snapshots write "Comsumption", a spelling users have seen.
inline constexpr BilingualText misspeltTimingPrefix{"耗时（", "Time Comsumption ("};
// For saving a file that took 0.42 seconds, the English timing text reads "Time Consumption (Save
// file): 0.42 Sec.". The Chinese unit has no leading space, so it reads "耗时（保存文件）：0.42秒".
inline constexpr BilingualText timingMiddle{"）：", "): "};
inline constexpr BilingualText timingUnit{"秒", " Sec."};

// File commands, the document file and autosave.
inline constexpr BilingualText saved{"保存成功！", "Saved successfully!"};
// Ends with a colon, so a reason or a path can follow it.
inline constexpr BilingualText saveFailed{"保存失败，文件没有写入：", "Saving failed, the file was not written:"};
// Ends with "\r\n" so the caller can append a further line, such as the path.
inline constexpr BilingualText fileVanished{"无法打开该文件：它已不存在。\r\n",
                                            "The file cannot be opened: it no longer exists.\r\n"};
inline constexpr BilingualText askQuit{"确认退出吗？", "Are you sure you want to quit?"};
// The trailing colon and space come before the time the caller appends.
inline constexpr BilingualText lastSaveManual{"最近保存（手动）：", "Last time (Manual): "};
inline constexpr BilingualText lastSaveAutosave{"最近保存（自动）：", "Last time (Autosave): "};
// The words by which the language switch recognises the two LastSave texts.
inline constexpr BilingualText lastSaveManualWord{"手动", "Manual"};
// Each word occurs only in its matching LastSave text of the same language. For example, "Manual"
// is in "Last time (Manual): " and not in "Last time (Autosave): ", so the label's current text
// tells which kind of save it shows.
inline constexpr BilingualText lastSaveAutosaveWord{"自动", "Autosave"};
// Ends with "\r\n" like fileVanished, so a further line can follow.
inline constexpr BilingualText documentRefused{"无法打开该文件：它不是ZMT文件，或者已经损坏。\r\n",
                                               "The file cannot be opened: it is not a ZMT document, or it is damaged.\r\n"};
// %1: the size limit of a document in MB.
inline constexpr BilingualText documentTooLarge{"无法打开该文件：它超过了文档的大小上限（%1 MB）。\r\n",
                                                "The file cannot be opened: it exceeds the size limit of a document (%1 MB).\r\n"};
// "%1" is the placeholder that QString::arg fills with the limit in MB, the same as in
// documentTooLarge.
inline constexpr BilingualText documentWouldBeTooLarge{"文档将超过大小上限（%1 MB）。",
                                                       "The document would exceed the size limit (%1 MB)."};
// These three are reasons why a save target cannot be written, each a full sentence.
inline constexpr BilingualText folderInTheWay{"同名的文件夹已存在。", "A folder has this name."};
inline constexpr BilingualText unreadableTarget{"现有文件无法读取。", "The existing file cannot be read."};
inline constexpr BilingualText notAFileTarget{"同名的对象不是普通文件。", "Something that is not a regular file has this name."};
// The accepted range is 1 to 15. autosaveIntervalTip states the same bounds, but as an integer.
inline constexpr BilingualText autosaveIntervalError{"请输入一个数字：‘[1-15]’", "Please input a number: '[1-15]'"};
inline constexpr BilingualText autosaveIntervalTip{"输入整数：1-15", "Please input an integer: 1-15"};

// A preference that config.ini cannot keep: this text, the file and the reason, a line each.
inline constexpr BilingualText preferenceNotKept{"设置无法保存，仅在本次运行中有效：",
                                                 "The setting cannot be kept, it holds for this session only:"};
// Given as the reason line below preferenceNotKept and the file name.
inline constexpr BilingualText settingsFileTooLarge{"文件太大，不是设置文件。", "The file is too large for a settings file."};
}  // namespace Texts

// Start page.
namespace StartPageTexts {
// The two ranges bound the counts of a new document. The default template's 15*20 is the customer
// count by the technical count, the same as RecalcInput's defaults nC = 15 and nT = 20.
inline constexpr BilingualText technicalCount{"技术需求数量（3-20）", "Technical Requirements (3-20)"};
inline constexpr BilingualText customerCount{"客户需求数量（3-15）", "Customer Requirements (3-15)"};
inline constexpr BilingualText competitors{"竞争对手数量", "Competitors"};
inline constexpr BilingualText title{"新建", "NEW"};
inline constexpr BilingualText roofHeight{"屋顶高度（100-250）", "Roof Height (100-250)"};
inline constexpr BilingualText currentRoof{"当前屋顶高度：", "Current Roof Height: "};
inline constexpr BilingualText currentRow{"\r\n当前行高：", "\r\nCurrent Row Height: "};
inline constexpr BilingualText generate{"生成ZMT模板", "Generate ZMT Template"};
inline constexpr BilingualText openExisting{"打开现有ZMT文件", "Open Existing ZMT"};
inline constexpr BilingualText defaultTemplate{"默认模板（15*20）", "Default Template (15*20)"};
inline constexpr BilingualText customGroup{"自定义区", "Custom Field"};
inline constexpr BilingualText documentsGroup{"ZMT文件", "ZMT Files"};
inline constexpr BilingualText startWithMain{"跟随主界面启动", "Start with main interface"};
inline constexpr BilingualText shrinkTip{"收缩窗口", "Shrink window"};
inline constexpr BilingualText expandTip{"展开窗口", "Expand window"};
// In Qt menu text, "&" marks the following letter as the keyboard mnemonic, so it must stay
// directly before "O", "D", "R" and "S".
inline constexpr BilingualText menuOpen{"&O. 打开", "&O. Open"};
inline constexpr BilingualText menuDelete{"&D. 删除", "&D. Delete"};
inline constexpr BilingualText menuRename{"&R. 重命名", "&R. Rename"};
inline constexpr BilingualText menuSetDirectory{"&S. 改变目录", "&S. Change Directory"};
inline constexpr BilingualText listTip{"双击打开文件...", "double click to open..."};
inline constexpr BilingualText descriptionTemplate{
    "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：",
    "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:"};
inline constexpr BilingualText opGenerate{"生成ZMT模板", "Generate ZMT Template"};
inline constexpr BilingualText opDefaultTemplate{"默认模板", "Default Template"};
inline constexpr BilingualText selectFile{"请选择一个文件！", "Please select one file!"};
// deleteAsk + file name + deleteAskEnd forms the question. The English deleteAsk ends in a space
// so the name follows it.
inline constexpr BilingualText deleteAsk{"确认删除", "Are you sure you want to delete "};
inline constexpr BilingualText deleteAskEnd{"吗？", "?"};
// The English starts with a space because it is appended after a name; the Chinese needs none.
inline constexpr BilingualText alreadyExists{"已存在！", " already exists!"};
inline constexpr BilingualText chooseDirectory{"选择目录", "Choose Directory"};
inline constexpr BilingualText deleteFailed{"删除失败：", "Deleting failed: "};
inline constexpr BilingualText renameFailed{"重命名失败：", "Renaming failed: "};
// The listed characters and names are the ones a new file name may not be.
inline constexpr BilingualText badName{"文件名不能包含“/”或“\\”，也不能是“.”或“..”：",
                                       "A file name cannot hold \"/\" or \"\\\", nor be \".\" or \"..\": "};
inline constexpr BilingualText badInput{"请输入有效的整数：", "Please input a valid whole number: "};
// The row-height caption is start + the largest row height + end. Its
// English form depends on what wrote it: the page being made, a generated
// template, the edited boxes, the language switch (in that order).
struct RowHeightCaption {
    // start comes before the largest row height and end after it.
    BilingualText start, end;
};
// Indexed by the writer, in the order given above: page being made, generated template, edited
// boxes, language switch. The Chinese forms are identical. With a largest height of 40, entry 0
// gives "Row height (15-40)", entry 1 "Row height（15-40)" and entry 2 "Row Height (15-40）".
inline constexpr RowHeightCaption rowHeightCaptions[4] = {
    {{"表格行高（15-", "Row height (15-"}, {"）", ")"}},
    {{"表格行高（15-", "Row height（15-"}, {"）", ")"}},
    {{"表格行高（15-", "Row Height (15-"}, {"）", "）"}},
    {{"表格行高（15-", "Row Height (15-"}, {"）", ")"}},
};
}  // namespace StartPageTexts
// The rename prompt is the same in both languages.
inline const QString kRenameTitle = QStringLiteral("请输入新文件名（Please input new name）：");

namespace Texts {
// Row and column commands (Edit menu): refusals, timing operations, Clear correlations.
inline constexpr BilingualText refuseInsertRow{"禁止插入一行！", "Forbid to insert one row!"};
// Refused when the row count is already at its maximum. refuseInsertRow is the refusal used when
// insertion is forbidden at that place.
inline constexpr BilingualText refuseMoreRows{"行数达到最大值，插入一行失败！",
                                              "The number of row reaches a maximum, failed to insert one row!"};
inline constexpr BilingualText refuseDeleteRow{"禁止删除该行！", "The row is forbidden to be deleted!"};
inline constexpr BilingualText refuseFewerRows{"不能删除更多行！", "Cannot delete more rows!"};
inline constexpr BilingualText refuseClearRow{"禁止清空该行！", "The row is forbidden to be cleared!"};
inline constexpr BilingualText refuseInsertColumn{"禁止插入一列！", "Forbidden to insert one conlumn!"};
inline constexpr BilingualText refuseMoreColumns{
    "列数达到最大值，插入一列失败！", "The number of column reaches a maximum, failed to insert one column!"};
inline constexpr BilingualText refuseDeleteColumn{"禁止删除该列！", "The column is forbidden to be deleted!"};
inline constexpr BilingualText refuseFewerColumns{"不能删除更多列！", "Cannot delete more columns!"};
inline constexpr BilingualText refuseClearColumn{"禁止清空该列！", "The column is forbidden to be cleared!"};
// Operation names for the row and column commands, which put them in the misspeltTimingPrefix form
// of the timing text.
inline constexpr BilingualText opInsertRow{"插入一行", "Insert 1 row"};
inline constexpr BilingualText opDeleteRow{"删除一行", "Delete 1 row"};
inline constexpr BilingualText opClearRow{"清空一行", "Clear 1 row"};
inline constexpr BilingualText opInsertColumn{"插入一列", "Insert 1 column"};
inline constexpr BilingualText opDeleteColumn{"删除一列", "Delete 1 column"};
inline constexpr BilingualText opClearColumn{"清空一列", "Clear 1 column"};
// Applies only to the roof, as the question itself says.
inline constexpr BilingualText askClearCorrelations{"确认清空全部相关性吗（屋顶部分）？",
                                                    "Do you want to clear all correlations (roof) ?"};

// Roof marking.
inline constexpr BilingualText selectModeFirst{"请首先选择左侧选择框！", "Please select the left checkbox first!"};
// These notices guard roof marking: a mark mode must be chosen and technical requirements defined
// before marking.
inline constexpr BilingualText defineTechnicalFirst{"请首先定义技术需求！", "Please define Technical Requirements first!"};
inline constexpr BilingualText correlationHint{"右键可查看相关性", "Right click to view the correlation"};
inline constexpr BilingualText correlationViewNotice{"右键查看相关性。", "Right click to display the correlation."};

// Weight marks and the correlation overview window.
inline constexpr BilingualText inputDataFirst{"请填入数据！", "Please input data!"};
inline constexpr BilingualText overviewCaption{"全部相关性", "All correlations"};
inline constexpr BilingualText overviewPositive{"正相关", "Positive correlation"};
inline constexpr BilingualText overviewNegative{"负相关", "Negative correlation"};
// The order in which the overview window reads correlations: across from left to right, then up
// from the bottom.
inline constexpr BilingualText overviewDirection{"统计方向：从左到右，从下往上",
                                                 "Statistics direction: from left to right, from the bottom to the top"};
}  // namespace Texts

// The items of the main window's menu bar, in its order. Their captions and
// handlers are in the command table.
enum class MenuId {
    // Top-level menus (File, Edit, View, Analyze, Output, Font, Language, Theme, Help) are each
    // followed by their own items. Count comes last and, because the enumerators run from 0
    // without gaps, it equals the number of ids and can size a table indexed by MenuId.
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

// Help menu: update check, feedback mail, About box and quick-start guide.
namespace HelpTexts {
inline constexpr BilingualText opCheckUpdate{"检查更新", "Check for update"};
inline constexpr BilingualText cannotConnect{"无法连接到服务器！", "Unable to connect to the server!"};
inline constexpr BilingualText serverError{"服务器返回错误，再试一次！", "The server returns errors, try again!"};
// newVersionStart and newVersionEnd wrap the found version number, which goes between the
// brackets.
inline constexpr BilingualText newVersionStart{"发现新版本（", "New version ("};
inline constexpr BilingualText newVersionEnd{"），立即升级?", ") is found, update?"};
inline constexpr BilingualText noNewVersion{"没有发现新版本。", "No new version is found."};

inline constexpr BilingualText feedbackTitle{"问题反馈", "Feedback"};
// Listed in the order subject, description, email.
inline constexpr BilingualText feedbackCaptions[3] = {{"主题", "Subject"}, {"描述", "Description"},
                                                      {"邮箱", "Your email"}};
inline constexpr BilingualText send{"发送", "Send"};
inline constexpr BilingualText connectingSmtp{"正在连接SMTP...", "Connecting the SMTP..."};
// Opens a bracket that the caller's progress text fills.
inline constexpr BilingualText sendingStart{"正在发送...(", "Sending...("};
inline constexpr BilingualText sendFailed{"发送失败! 请检查网络连接。", "Failed! Please check your network."};
inline constexpr BilingualText sendSucceeded{"发送成功! 谢谢反馈。", "Succeeded! Thanks for your feedback."};
// The body's last line has the Chinese label in both languages.
inline constexpr const char* userEmailLine = "\r\n用户邮箱：";

// The About box texts follow in display order. productName and developer use "\r\n" to break their
// lines.
inline constexpr BilingualText aboutTitle{"关于", "About"};
inline constexpr BilingualText scanReportCaption{"在线扫描安全认证", "Security Certificate"};
inline constexpr BilingualText scanReportHint{"点击查看（需要联网）", "Click to view (internet connection needed)"};
inline constexpr BilingualText productName{"矩阵\r\n      规划", "Matrix\r\n   Planner"};
inline constexpr BilingualText edition{"免费版", "Free"};
inline constexpr BilingualText developer{"需求规划矩阵编辑器\r\n质量屋式的矩阵规划工具\r\n单机版，文件保存在本机",
                                         "An editor for requirements\r\nplanning matrices of the\r\nHouse-of-Quality kind"};

inline constexpr BilingualText howToUseTitle{"快速入门", "How to use"};
// The intro refers to the numbered areas of the guide picture, which guideSteps lists one to one.
inline constexpr BilingualText guideIntro{"以下步骤与左侧数字所标记的区域一一对应：",
                                          "The following STEPs correspond to the areas marked by left numbers:"};
// Nine steps, numbered 1 to 9 inside their own text. The value ranges they state match the
// validation messages of the recalculation.
inline constexpr BilingualText guideSteps[9] = {
    {"步骤1. 输入客户需求", "Step 1. Input Customer Requirements"},
    {"步骤2. 根据客户反馈，确定客户需求的重要程度（数值：0-10 小数，不包括0）",
     "Step 2. Define the importance according to the customer feedback (value: 0-10 decimal, 0 is excluded)"},
    {"步骤3. 确定竞争对手，贵公司及贵公司目标对客户需求的满足程度（数值：1-5 取整）",
     "Step 3. Decide the customer satisfaction of competitor, your company and your target (value: 1-5 integer)"},
    {"步骤4. 分析客户需求，根据贵公司实际情况定义其重要程度（数值：1/1.2/1.5）",
     "Step 4. Analyze the customer requirements, define the sales point according to your company (value: "
     "1/1.2/1.5)"},
    {"步骤5. 输入技术需求（备注：由于开发平台的限制，输入时，需要双击单元格）",
     "Step 5. Input Technical Requirements (remark: double click is needed due to the limitation of the "
     "development platform)"},
    {"步骤6. 确定技术需求之间的相关性", "Step 6. Define the correlation between technical requirements"},
    {"步骤7. 确定竞争对手，贵公司及贵公司设计目标针对技术需求当前所处的位置（数值： 1-5 取整）",
     "Step 7. Define the technical position of competitor, your company and your design target (value: 1-5 "
     "integer)"},
    {"步骤8. 针对技术需求，确定未来改进方向（数值：+/-）",
     "Step 8. Decide the improvement direction of technical requirements (value: +/-)"},
    {"步骤9. 确定客户需求和技术需求之间的相关性（数值：1/3/9）",
     "Step 9. Define the relationships between customer requirements and technical requirements (value: 1/3/9)"},
};
// guideRemarkTitle heads the guideRemarks list that follows.
inline constexpr BilingualText guideRemarkTitle{"特别说明：", "Remark: "};
// Four remarks, each numbered inside its own text.
inline constexpr BilingualText guideRemarks[4] = {
    {"1. 以上步骤仅作参考，可根据个人习惯作适当调整",
     "1. The above steps are for reference only, they can be adjuested to your preferences"},
    {"2. 用户可以使用【帮助】中的【示例】来深入了解ZMT。【示例】的数据是随机产生的，可能不能反映实际情况，仅作参考",
     "2. The user can use [Example] in the [Help] for deeper understanding of ZMT. All data is generated by random, "
     "maybe it could not reflect fact exactly, for your reference only"},
    {"3. 该软件目前仅支持从客户需求到技术需求的过程分析",
     "3. The software supports the process from customer requrirements to technical requirements only"},
    {"4. ZMT是一个非常重要的决策支持工具，但它不能代替决策者",
     "4. ZMT is an important decision support tool, it cannot replace the decision maker"},
};
}  // namespace HelpTexts
