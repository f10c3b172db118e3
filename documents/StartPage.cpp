/*
 * Builds and runs the start page: a frameless, always-on-top tool window over the main window
 * where a new sheet is sized and generated, a default template is built, and the documents of a
 * folder are listed, opened, deleted or renamed. Only one page exists at a time.
 * StartPageCommands::create fills a guarded pointer to it, and the static helpers read that
 * pointer, so each helper does nothing once the page is gone. The count and height boxes are
 * SpinEdits whose text-change and spin callbacks recompute the row-height limit from the roof
 * height and customer count and store it in the sheet state. Both template building and opening
 * pass through FileCommands::askSaveChanges before the current document is replaced. The page can
 * shrink to a small square at the desktop's right edge and expand back to its remembered place,
 * and OnTopPause objects nest to drop the stay-on-top flag while they last.
 */
#include "appearance/Preferences.h"
#include "appearance/UiLanguage.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/EditHistory.h"
#include "matrix/MatrixSheet.h"
#include "matrix/SheetEvents.h"
#include "matrix/SheetServices.h"
#include "platform/DesktopWindows.h"
#include "platform/BalloonTip.h"
#include "platform/ColorConversion.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Settings.h"
#include "platform/ShapeBox.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// QPointer clears itself when the page is deleted, so instance() then yields null instead of a
// dangling page.
QPointer<StartPage> g_page;

constexpr int kPageWidth = 400, kPageHeight = 250;
constexpr int kShrunkSize = 29;
constexpr int kGlyphButtonSize = 13;
constexpr int kFontPoints = 9;
// Slack for comparing numbers read from the boxes with whole-number bounds, so rounding noise just
// past an end still counts as inside.
constexpr double kTolerance = 1e-7;

namespace T = StartPageTexts;

QString quoted(const QString& name)
{
    return '"' + name + '"';
}

// The shrink and expand buttons: a small square with a chevron toward where
// the page goes.
class GlyphButton : public QToolButton {
public:
    GlyphButton(QWidget* parent, bool pointsRight) : QToolButton(parent), m_right(pointsRight)
    {
        // With WA_Hover the button repaints when the mouse enters or leaves, so the border colour
        // taken from underMouse() follows the pointer.
        setAttribute(Qt::WA_Hover);
    }
    void setBackColor(Colorref c)
    {
        m_back = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(m_back));
        p.setPen(underMouse() ? QColor(Qt::black) : QColor(Qt::darkGray));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1.5));
        p.setRenderHint(QPainter::Antialiasing);
        // For a 13-pixel button, cx and cy are 6.5 and d is 2.5. Pointing right, the tip lies at x
        // 9 and the back at x 4, and the two strokes run from y 2.5 and y 10.5 to the tip at y
        // 6.5.
        const double cx = width() / 2.0, cy = height() / 2.0, d = 2.5;
        const double tip = m_right ? cx + d : cx - d, back = m_right ? cx - d : cx + d;
        p.drawLine(QPointF(back, cy - 2 * d + 1), QPointF(tip, cy));
        p.drawLine(QPointF(tip, cy), QPointF(back, cy + 2 * d - 1));
    }

private:
    bool m_right;
    Colorref m_back = 0xFFFFFF;
};

// A typed template value: a finite number whose whole part lies in lo..hi.
bool wholeNumberIn(const QString& text, int lo, int hi, int* out)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    // The range check applies to the whole part, so with lo at 15, both "15" and "15.9" pass as
    // 15.
    const int n = truncToInt(v);
    if (n < lo || n > hi)
        return false;
    *out = n;
    return true;
}

bool isSafeFileName(const QString& name)
{
    // Refuses a name holding a slash, a backslash or a NUL, and the names of the folder itself or
    // its parent, so a rename stays inside the listed folder.
    return !name.contains('/') && !name.contains('\\') && !name.contains(QChar(0)) && name != "."
           && name != "..";
}

}  // namespace

// --- SpinEdit ---------------------------------------------------------------

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    // Every change of the text, whether typed or set from code, reaches onTextChanged when one is
    // assigned.
    QObject::connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (onTextChanged)
            onTextChanged(t);
    });
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString& text)
{
    if (lineEdit()->text() == text) {
        // Qt raises no change for the same text; the program's boxes do.
        if (onTextChanged)
            onTextChanged(text);
        return;
    }
    lineEdit()->setText(text);
}

void SpinEdit::setBounds(int min, int max)
{
    // Once bounds are set, the arrows step the number inside min..max; a box without bounds leaves
    // stepping to onSpin.
    m_bounded = true;
    m_min = min;
    m_max = max;
}

void SpinEdit::stepBy(int steps)
{
    if (steps == 0)
        return;
    if (m_bounded) {
        // The step starts from the whole part of the current text and clamps at the ends: with
        // bounds 3 and 20, a text of 19 stepped up by 2 shows 20.
        const int v = truncToInt(toNumber(text()));
        setText(QString::number(std::clamp(v + steps, m_min, m_max)));
    } else if (onSpin) {
        // An unbounded box reports only the direction, however many steps were asked; the owner
        // chooses the step, as the roof box's 10 shows.
        onSpin(steps > 0 ? 1 : -1);
    }
}

// --- the page ---------------------------------------------------------------

StartPage* StartPage::instance()
{
    return g_page.data();
}

StartPageCommands::StartPageCommands(QWidget& owner, const StartPage::TemplateTargets& targets)
    : m_owner(owner), m_targets(targets)
{
}

StartPage* StartPageCommands::create(bool duringStartup)
{
    // A second call returns the existing page unchanged, so duringStartup only matters on the
    // first call.
    if (g_page)
        return g_page;
    g_page = new StartPage(&m_owner, m_targets, *m_files);
    setStartPageWindow(g_page);
    g_page->onCreated(duringStartup);
    return g_page;
}

void StartPageCommands::showFromNewCommand()
{
    StartPage* p = create();
    desktop::showInFront(p);
    // Showing the page again refreshes the row-height caption from the boxes as they read now.
    StartPage::rewriteRowHeightCaption();
}

void StartPage::rewriteRowHeightCaption()
{
    // The page is made only with the main window, its owner, so the sheet it
    // measures exists.
    StartPage* p = instance();
    if (!p)
        return;
    // A count box holding no count of the page's range counts as its nearest end.
    const double customers = std::clamp(toNumber(p->customerCountBox->text()), double(kMinCustomerCount),
                                        double(kMaxCustomerCount));
    // The count of 13 extra rows is the two-competitor count that onCustomerCountChanged uses,
    // whatever the radios show. A negative limit leaves the caption as it was.
    const int limit = rowHeightLimit(toNumber(p->roofHeightBox->text()), customers, 13);
    if (limit >= 0)
        p->setRowHeightCaption(limit, languageState().current(), RowCaptionForm::Boxes);
}

void StartPage::showCurrentHeights()
{
    if (StartPage* p = instance())
        p->setCurrentHeights(sheetState().roofHeight(), sheetState().rowHeight(), languageState().current());
}

void StartPage::showHeightCaptions()
{
    rewriteRowHeightCaption();
    showCurrentHeights();
}

void StartPage::relistDocuments(const QString& pattern)
{
    if (StartPage* p = instance())
        p->setListPattern(pattern);
}

// The customers plus extraRows rows share the height left by the roof: 6 customers with two
// competitors make 19 rows.
int StartPage::rowHeightLimit(double roof, double customers, int extraRows)
{
    // The sheet's own rule, so that the sheet built at the limit shows its last row.
    return MatrixSheet::maxRowHeightFor(roof, customers + extraRows);
}

StartPage::StartPage(QWidget* owner, const TemplateTargets& targets, FileCommands& files)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_targets(targets), m_files(files)
{
    // Closing only hides the page, so the object and its guarded pointer survive and create()
    // hands back the same page.
    setAttribute(Qt::WA_DeleteOnClose, false);
    followTheme(this);
    connect(&languageState(), &LanguageState::changed, this, [this] { applyLanguage(); });
    // The language and height connections keep the captions current for as long as the page lives.
    connect(&sheetEvents(), &SheetEvents::heightsLaidOut, this, [] { showHeightCaptions(); });
    createControls();
}

void StartPage::createControls()
{
    // Frames first, so that everything else lies on top of them.
    for (int i = 0; i < 2; ++i) {
        frameLines[i] = new ShapeBox(this, ShapeBox::Frame);
        frameLines[i]->setFilled(true);
    }
    // The outer frame is 398 by 248, and the inner one, 5 pixels further in, is 388 by 238;
    // onExpandClicked restores both sizes.
    frameLines[0]->setGeometry(1, 1, 398, 248);
    frameLines[1]->setGeometry(6, 6, 388, 238);

    shrinkButton = new GlyphButton(this, true);
    shrinkButton->setGeometry(11, 11, kGlyphButtonSize, kGlyphButtonSize);
    expandButton = new GlyphButton(this, false);
    // Both chevron buttons share one place and only one shows at a time; isShrunk reads which one
    // is visible.
    expandButton->setGeometry(11, 11, kGlyphButtonSize, kGlyphButtonSize);
    expandButton->hide();
    hideButton = new QToolButton(this);
    hideButton->setText(QStringLiteral("X"));
    hideButton->setAutoRaise(true);
    hideButton->setGeometry(370, 9, 20, 18);

    // Index 0 stays unused, so the captions are numbered 1 to 5 just as relabel's table is.
    for (int n = 1; n <= 5; ++n)
        countCaptions[n] = new Label(this, n);
    // Caption 4 is the page title at the top; row() moves the other captions into the group.
    countCaptions[4]->setGeometry(30, 10, 200, 16);

    customGroup = new QGroupBox(this);
    customGroup->setGeometry(12, 28, 236, 166);
    // Puts a caption and its box on one line of the group, with the caption 3 pixels lower so it
    // lines up with the box's text.
    auto row = [&](Label* caption, QWidget* box, int top) {
        caption->setParent(customGroup);
        caption->setGeometry(8, top + 3, 170, 16);
        if (box)
            box->setGeometry(180, top, 48, 20);
    };
    technicalCountBox = new SpinEdit(customGroup);
    technicalCountBox->setBounds(kMinTechnicalCount, kMaxTechnicalCount);
    customerCountBox = new SpinEdit(customGroup);
    customerCountBox->setBounds(kMinCustomerCount, kMaxCustomerCount);
    roofHeightBox = new SpinEdit(customGroup);
    rowHeightBox = new SpinEdit(customGroup);
    rowHeightCaption = new Label(customGroup, 7);
    row(countCaptions[1], technicalCountBox, 19);
    row(countCaptions[2], customerCountBox, 43);
    // The competitors line has no box: the two radio buttons stand in its place.
    row(countCaptions[3], nullptr, 67);
    row(countCaptions[5], roofHeightBox, 91);
    row(rowHeightCaption, rowHeightBox, 115);
    oneCompetitorRadio = new QRadioButton(QStringLiteral("1"), customGroup);
    oneCompetitorRadio->setGeometry(172, 67, 30, 20);
    twoCompetitorsRadio = new QRadioButton(QStringLiteral("2"), customGroup);
    twoCompetitorsRadio->setGeometry(204, 67, 30, 20);
    // Two competitors is the default, which matches the 13 extra rows used wherever the radios are
    // not read.
    twoCompetitorsRadio->setChecked(true);
    generateButton = new QPushButton(customGroup);
    generateButton->setGeometry(8, 138, 220, 24);

    currentHeightsLabel = new Label(this, 6);
    currentHeightsLabel->setGeometry(14, 196, 232, 29);
    startWithMainBox = new QCheckBox(this);
    startWithMainBox->setGeometry(12, 225, 236, 17);

    documentsGroup = new QGroupBox(this);
    documentsGroup->setGeometry(254, 28, 134, 134);
    documentList = new QListWidget(documentsGroup);
    documentList->setGeometry(6, 18, 122, 110);
    documentList->setSelectionMode(QAbstractItemView::SingleSelection);
    documentList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page watches the list's own events so that eventFilter can catch its focus-in.
    documentList->installEventFilter(this);
    defaultTemplateButton = new QPushButton(this);
    defaultTemplateButton->setGeometry(254, 168, 134, 26);
    openExistingButton = new QPushButton(this);
    openExistingButton->setGeometry(254, 198, 134, 26);

    fileMenu = new QMenu(this);
    fileMenuOpen = fileMenu->addAction(QString());
    fileMenuDelete = fileMenu->addAction(QString());
    fileMenuRename = fileMenu->addAction(QString());
    fileMenu->addSeparator();
    fileMenuSetDirectory = fileMenu->addAction(QString());

    // The technical count has no handler: only the customer count and the roof height change the
    // row limit. The row and roof boxes have no bounds, so they step through onSpin instead.
    customerCountBox->onTextChanged = [this](const QString&) { onCustomerCountChanged(); };
    roofHeightBox->onTextChanged = [this](const QString&) { onRoofHeightChanged(); };
    rowHeightBox->onSpin = [this](int d) { onRowHeightSpin(d); };
    roofHeightBox->onSpin = [this](int d) { onRoofHeightSpin(d); };
    connect(startWithMainBox, &QCheckBox::clicked, this, [this] { onStartWithMainClicked(); });
    connect(generateButton, &QPushButton::clicked, this, [this] { onGenerateClicked(); });
    connect(defaultTemplateButton, &QPushButton::clicked, this, [this] { onDefaultTemplateClicked(); });
    connect(openExistingButton, &QPushButton::clicked, this, [this] { onOpenExistingClicked(); });
    connect(documentList, &QListWidget::itemDoubleClicked, this, [this] { onDocumentListDoubleClick(); });
    connect(documentList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { onDocumentListRightButtonDown(documentList->viewport()->mapToGlobal(pos)); });
    connect(fileMenuOpen, &QAction::triggered, this, [this] { onFileOpenCommand(); });
    connect(fileMenuDelete, &QAction::triggered, this, [this] { onFileDeleteCommand(); });
    connect(fileMenuRename, &QAction::triggered, this, [this] { onFileRenameCommand(); });
    connect(fileMenuSetDirectory, &QAction::triggered, this, [this] { onSetDirectoryCommand(); });
    connect(hideButton, &QToolButton::clicked, this, [this] { onHideClicked(); });
    connect(shrinkButton, &QToolButton::clicked, this, [this] { onShrinkClicked(); });
    connect(expandButton, &QToolButton::clicked, this, [this] { onExpandClicked(); });
}

void StartPage::onCreated(bool duringStartup)
{
    // 1: at start-up the first layout follows and builds the full sheet.
    if (duringStartup) {
        sheetState().setTechnicalCount(kMaxTechnicalCount);
        sheetState().setCustomerCount(kMaxCustomerCount);
        sheetState().setSingleCompetitor(0);
    }
    // 2: a Dir that is no readable folder falls back to the current directory.
    const QString dir = readSetting(Setting::DocumentFolder);
    const QFileInfo info(dir);
    // The folder must be a directory that can be read and entered; otherwise the list shows the
    // process's current directory.
    setListFolder(!dir.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable()
                      ? info.absoluteFilePath()
                      : QDir::currentPath());
    // 3
    customerCountBox->setText(QStringLiteral("6"));
    technicalCountBox->setText(QStringLiteral("6"));
    roofHeightBox->setText(QStringLiteral("160"));
    rowHeightBox->setText(QStringLiteral("17"));
    // 4-6
    applyTheme();
    // Only the exact stored true text checks the box; anything else, including no setting at all,
    // leaves it clear.
    startWithMainBox->setChecked(readSetting(Setting::StartWithMain) == kTrueText);
    // The page made takes the language config.ini holds, English unless it says "CN".
    const Language language = readSetting(Setting::Language) == UiLanguage::storedText(Language::Chinese)
                                  ? Language::Chinese
                                  : Language::English;
    relabel(language);
    // The limit shown here is the one the box handlers above stored in the sheet state.
    setRowHeightCaption(sheetState().maxRowHeight(), language, RowCaptionForm::Created);
    setCurrentHeights(sheetState().roofHeight(), sheetState().rowHeight(), language);
    // 7
    shrinkButton->show();
    expandButton->hide();
    resize(kPageWidth, kPageHeight);
    const QRect desktop = desktopArea();
    // The page is centred on the desktop area, but never starts left of or above it when the area
    // is smaller than the page.
    move(desktop.x() + std::max(0, (desktop.width() - kPageWidth) / 2),
         desktop.y() + std::max(0, (desktop.height() - kPageHeight) / 2));
}

void StartPage::relabel(Language language)
{
    const QString face = fontFace(language);
    QFont f = font();
    f.setFamily(face);
    f.setPointSize(kFontPoints);
    setFont(f);
    // Controls that carry the visual style's sheet keep their own font, so
    // each is given the face of the language.
    for (QWidget* child : findChildren<QWidget*>())
        if (!qobject_cast<Label*>(child))
            child->setFont(f);
    // "Default Template (15*20)" would fill its button edge to edge: the
    // pair of buttons beside the list takes a point less in English.
    if (language == Language::English) {
        QFont smaller = f;
        smaller.setPointSize(kFontPoints - 1);
        defaultTemplateButton->setFont(smaller);
        openExistingButton->setFont(smaller);
    }
    // Entry 0 is empty so that the table lines up with countCaptions 1 to 5.
    const BilingualText* captions[6] = {nullptr, &T::technicalCount, &T::customerCount, &T::competitors,
                                        &T::title, &T::roofHeight};
    for (int n = 1; n <= 5; ++n)
        countCaptions[n]->setCaption(captions[n]->text(language));
    // Labels take their face and size through their own setters, because the loop above skips
    // them.
    for (Label* l : {countCaptions[1], countCaptions[2], countCaptions[3], countCaptions[4], countCaptions[5],
                     rowHeightCaption, currentHeightsLabel}) {
        l->setFontFace(face);
        l->setFontSize(kFontPoints);
    }
    generateButton->setText(T::generate.text(language));
    openExistingButton->setText(T::openExisting.text(language));
    defaultTemplateButton->setText(T::defaultTemplate.text(language));
    customGroup->setTitle(T::customGroup.text(language));
    documentsGroup->setTitle(T::documentsGroup.text(language));
    startWithMainBox->setText(T::startWithMain.text(language));
    shrinkButton->setToolTip(T::shrinkTip.text(language));
    expandButton->setToolTip(T::expandTip.text(language));
    fileMenuOpen->setText(T::menuOpen.text(language));
    fileMenuDelete->setText(T::menuDelete.text(language));
    fileMenuRename->setText(T::menuRename.text(language));
    fileMenuSetDirectory->setText(T::menuSetDirectory.text(language));
}

void StartPage::applyLanguage()
{
    const Language language = languageState().current();
    relabel(language);
    setRowHeightCaption(sheetState().maxRowHeight(), language, RowCaptionForm::Switched);
    setCurrentHeights(sheetState().roofHeight(), sheetState().rowHeight(), language);
}

void StartPage::applyTheme()
{
    setWidgetBackground(this, themeColors().background);
    frameLines[0]->setFillColor(themeColors().background);
    // The inner frame is white whatever the theme, and the captions, groups and boxes below are
    // white to match it; the outer frame shows the theme background as a border.
    frameLines[1]->setFillColor(0xFFFFFF);
    for (ShapeBox* f : frameLines)
        f->setLineColor(themeColors().line);
    for (int n = 1; n <= 5; ++n)
        countCaptions[n]->setBackColor(0xFFFFFF);
    rowHeightCaption->setBackColor(0xFFFFFF);
    currentHeightsLabel->setBackColor(0xFFFFFF);
    for (QWidget* w : std::initializer_list<QWidget*>{customGroup, documentsGroup, oneCompetitorRadio,
                                                      twoCompetitorsRadio, startWithMainBox})
        setControlBackground(w, 0xFFFFFF);
    // The cast holds because createControls made this button a GlyphButton. Only the expand button
    // follows the theme; the shrink button keeps its white default.
    static_cast<GlyphButton*>(expandButton)->setBackColor(themeColors().background);
}

void StartPage::setRowHeightCaption(int limit, Language language, RowCaptionForm form)
{
    // The form picks the wording in rowHeightCaptions by the enum's value.
    const auto& caption = T::rowHeightCaptions[static_cast<int>(form)];
    rowHeightCaption->setCaption(caption.start.text(language) + QString::number(limit) + caption.end.text(language));
}

void StartPage::setCurrentHeights(int roof, int row, Language language)
{
    currentHeightsLabel->setCaption(T::currentRoof.text(language) + QString::number(roof) + T::currentRow.text(language)
                                    + QString::number(row));
}

// --- the template inputs ----------------------------------------------------

void StartPage::onStartWithMainClicked()
{
    Preferences::keep(Setting::StartWithMain, startWithMainBox->isChecked() ? kTrueText : kFalseText);
}

void StartPage::onCustomerCountChanged()
{
    // With neither radio checked no limit is computed, but the row box is still reset below from
    // the stored maximum.
    const bool one = oneCompetitorRadio->isChecked(), two = twoCompetitorsRadio->isChecked();
    const double customers = toNumber(customerCountBox->text());
    // A count the sheet cannot hold (typed half-way, or not at all) gives no limit.
    const bool countFits = customers >= kMinCustomerCount - kTolerance && customers <= kMaxCustomerCount + kTolerance;
    if ((one || two) && countFits) {
        // One competitor takes 12 extra rows and two take 13. The resulting limit becomes the
        // sheet state's maximum row height, which onRowHeightSpin and buildTemplate's caption
        // read.
        const int limit = rowHeightLimit(toNumber(roofHeightBox->text()), customers, one ? 12 : 13);
        if (limit >= 0) {
            setRowHeightCaption(limit, languageState().current(), RowCaptionForm::Boxes);
            sheetState().setMaxRowHeight(limit);
        }
    }
    // The row box restarts halfway between 15 and the maximum, rounded down: a maximum of 40 gives
    // (40 + 15) / 2 = 27.5, so 27.
    rowHeightBox->setText(QString::number(floorToInt((sheetState().maxRowHeight() + 15) / 2.0)));
    rowHeightBox->setMaximum(sheetState().maxRowHeight());
}

void StartPage::onRoofHeightChanged()
{
    const double roof = toNumber(roofHeightBox->text());
    // Wrap-around; writing the box raises this handler again for the new text.
    if (roof > kMaxRoofHeight + kTolerance) {
        roofHeightBox->setText(QString::number(kMinRoofHeight));
        return;
    }
    if (roof < kMinRoofHeight - kTolerance) {
        roofHeightBox->setText(QString::number(kMaxRoofHeight));
        return;
    }
    onCustomerCountChanged();
}

void StartPage::onRowHeightSpin(int direction)
{
    // The stored maximum is the upper end and kMinRowHeight the lower one. Stepping past either
    // end wraps to the other, so one step up from the maximum shows the minimum.
    const int v = truncToInt(toNumber(rowHeightBox->text())) + direction;
    rowHeightBox->setText(QString::number(v));
    if (v > sheetState().maxRowHeight())
        rowHeightBox->setText(QString::number(kMinRowHeight));
    else if (v < kMinRowHeight)
        rowHeightBox->setText(QString::number(sheetState().maxRowHeight()));
}

void StartPage::onRoofHeightSpin(int direction)
{
    // Each arrow step moves the roof by 10. The text change then runs onRoofHeightChanged, which
    // wraps any value that leaves the range.
    roofHeightBox->setText(toText(toNumber(roofHeightBox->text()) + 10.0 * direction));
}

// --- the templates ----------------------------------------------------------

void StartPage::message(const QString& text, int style)
{
    // The page owns its messages, so they show above it and not behind it.
    dialogs().messageBox(text, Texts::titleInfo.text(languageState().current()), style, this);
}

void StartPage::onGenerateClicked()
{
    const Language language = languageState().current();
    const bool single = oneCompetitorRadio->isChecked();
    // Every input is checked before anything is asked or built.
    int nT = 0, nC = 0, roof = 0, row = 0;
    auto refuse = [&](const QString& field) {
        message(T::badInput.text(language) + field, MessageStyle::Error);
    };
    if (!wholeNumberIn(technicalCountBox->text(), kMinTechnicalCount, kMaxTechnicalCount, &nT))
        return refuse(T::technicalCount.text(language));
    if (!wholeNumberIn(customerCountBox->text(), kMinCustomerCount, kMaxCustomerCount, &nC))
        return refuse(T::customerCount.text(language));
    if (!wholeNumberIn(roofHeightBox->text(), kMinRoofHeight, kMaxRoofHeight, &roof))
        return refuse(T::roofHeight.text(language));
    // The limit comes from the checked values and not from the sheet state: 6 customers with one
    // competitor measure 18 rows.
    const int limit = rowHeightLimit(roof, nC, single ? 12 : 13);
    if (!wholeNumberIn(rowHeightBox->text(), kMinRowHeight, limit, &row)) {
        const QString n = QString::number(limit);
        // The refusal names the allowed range, with its lower end written as 15 in both the
        // English and the Chinese form.
        return refuse(language == Language::English ? "Row Height (15-" + n + ")"
                                                    : QStringLiteral("表格行高（15-") + n + QStringLiteral("）"));
    }
    processEvents();
    // The build runs only if askSaveChanges calls the body; the corner captions are shown
    // afterwards in either case.
    m_files.askSaveChanges([&] { buildTemplate(nC, nT, single ? 1 : 0, roof, row, true); });
    m_targets.technicalCornerCaption.show();
    m_targets.customerCornerCaption.show();
}

void StartPage::onDefaultTemplateClicked()
{
    m_files.askSaveChanges([this] {
        // The default template ignores the boxes: it uses the largest counts, K 0 (the
        // two-competitor form, as onGenerateClicked maps it) and the default heights.
        buildTemplate(kMaxCustomerCount, kMaxTechnicalCount, 0, kDefaultRoofHeight, kDefaultRowHeight, false);
    });
}

void StartPage::buildTemplate(int nC, int nT, int K, int roof, int row, bool generated)
{
    const Language language = languageState().current();
    // The timer and the busy flag bracket the whole build, and busy.end() comes before the timer
    // reports.
    OperationTimer::start();
    m_targets.services.busy.begin();
    sheetState().setCustomerCount(nC);
    sheetState().setTechnicalCount(nT);
    sheetState().setSingleCompetitor(K);
    sheetState().setRowHeight(row);
    sheetState().setRoofHeight(roof);
    // The height caption and the description box, whose height is set to the roof height, take the
    // new values before buildLayout runs from the sheet state.
    setCurrentHeights(roof, row, language);
    m_targets.descriptionBox.resize(m_targets.descriptionBox.width(), roof);
    m_targets.services.sheet.buildLayout();
    // The caption reads the maximum row height after the layout has been built.
    setRowHeightCaption(sheetState().maxRowHeight(), language, RowCaptionForm::Generated);
    processEvents();
    // A new untitled document without changes.
    documentPaths().setCurrent({});
    DocumentState::markSaved();
    m_targets.descriptionBox.setPlainText(T::descriptionTemplate.text(language));
    // The corner captions are hidden while their text is reset and are shown again at the end of
    // the build.
    m_targets.technicalCornerCaption.hide();
    m_targets.customerCornerCaption.hide();
    m_targets.technicalCornerCaption.setCaption(Texts::technicalCornerDefault.text(language));
    m_targets.customerCornerCaption.setCaption(Texts::customerCornerDefault.text(language));
    // Undo records name cells of the document that was replaced.
    editHistoryState().history().clear();
    // Once the history is cleared, the undo and redo buttons both start disabled.
    m_targets.redoButton.setEnabled(false);
    m_targets.undoButton.setEnabled(false);
    m_targets.services.busy.end();
    m_targets.services.timer.report(generated ? T::opGenerate : T::opDefaultTemplate);
    // The LastSave status is emptied because the new document has never been saved.
    m_targets.services.status.set(StatusPart::LastSave, QString());
    m_targets.technicalCornerCaption.show();
    m_targets.customerCornerCaption.show();
}

void StartPage::onOpenExistingClicked()
{
    m_files.onOpenCommand();
}

// --- the document list ------------------------------------------------------

void StartPage::setListFolder(const QString& folder)
{
    m_folder = folder;
    listFolderAgain();
}

void StartPage::setListPattern(const QString& pattern)
{
    m_pattern = pattern;
    listFolderAgain();
}

void StartPage::listFolderAgain()
{
    // Names only, no file details: a folder of thousands lists in a moment.
    QDir dir(m_folder);
    dir.setNameFilters({m_pattern});
    // Hidden and system files match the pattern too, while folders never appear in the list.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = dir.entryList();
    // Updates are paused while the list is refilled, so it repaints only once.
    documentList->setUpdatesEnabled(false);
    documentList->clear();
    documentList->addItems(names);
    documentList->setUpdatesEnabled(true);
}

QString StartPage::selectedName() const
{
    const QList<QListWidgetItem*> items = documentList->selectedItems();
    // Single selection allows at most one item; an empty string means nothing is selected.
    return items.isEmpty() ? QString() : items.first()->text();
}

bool StartPage::requireSelection()
{
    if (!selectedName().isEmpty())
        return true;
    message(T::selectFile.text(languageState().current()), MessageStyle::Warning);
    return false;
}

void StartPage::onDocumentListDoubleClick()
{
    // The name is taken before the save question: a save lists the folder again.
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QString path = QDir(m_folder).filePath(name);
    bool opened = true;
    // opened stays true when the save question is cancelled, so the list is refreshed only after
    // an open that failed.
    m_files.askSaveChanges([&] { opened = m_files.openDocument(path); });
    if (!opened)
        listFolderAgain();
}

void StartPage::onFileOpenCommand()
{
    // This goes through the double-click path, which reads the selection again.
    if (requireSelection())
        onDocumentListDoubleClick();
}

void StartPage::onFileDeleteCommand()
{
    if (!requireSelection())
        return;
    const Language language = languageState().current();
    const QString name = selectedName();
    const QString ask = T::deleteAsk.text(language) + quoted(name) + T::deleteAskEnd.text(language);
    // Only an OK answer deletes; the name is taken relative to the listed folder.
    if (dialogs().messageBox(ask, QStringLiteral("Message:"), MessageStyle::Error | MessageStyle::OKCancel, this)
        != MessageAnswer::OK)
        return;
    QFile file(QDir(m_folder).filePath(name));
    // A failed removal shows the system's reason, and the list is refreshed in either case.
    if (!file.remove())
        message(T::deleteFailed.text(language) + name + "\r\n" + file.errorString(), MessageStyle::Error);
    // Relisting resets the filter to kDocumentPattern, which drops any pattern that
    // relistDocuments set.
    setListPattern(kDocumentPattern);
}

void StartPage::onFileRenameCommand()
{
    if (!requireSelection())
        return;
    const Language language = languageState().current();
    const QString name = selectedName();
    QString answer;
    if (!dialogs().inputBox(kRenameTitle, kRenameTitle, name, this, &answer))
        return;
    answer = answer.trimmed();
    // Cancelled or blank input leaves the file untouched.
    if (answer.isEmpty())
        return;
    if (!isSafeFileName(answer)) {
        message(T::badName.text(language) + answer, MessageStyle::Error);
        return;
    }
    // The extension is added when it is missing: "report" becomes "report.zmt", while "report.zmt"
    // stays as it is.
    if (!answer.endsWith(QLatin1String(".zmt")))
        answer += QLatin1String(".zmt");
    const QDir dir(m_folder);
    // Names that differ only in letter case clash too, as they would on Windows;
    // the file's own name in other letter case does not.
    const QStringList all = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    const bool clash = std::any_of(all.begin(), all.end(), [&](const QString& other) {
        // Renaming a.zmt to A.zmt finds only a.zmt itself, which is skipped, so there is no clash;
        // if b.zmt exists, B.ZMT clashes with it.
        return other != name && other.compare(answer, Qt::CaseInsensitive) == 0;
    });
    if (clash) {
        message(quoted(answer) + T::alreadyExists.text(language), MessageStyle::Error);
        return;
    }
    // An unchanged name skips the rename, but a change in letter case alone does rename the file.
    if (answer != name) {
        QFile file(dir.filePath(name));
        if (!file.rename(dir.filePath(answer)))
            message(T::renameFailed.text(language) + name + "\r\n" + file.errorString(), MessageStyle::Error);
    }
    setListPattern(kDocumentPattern);
}

void StartPage::onSetDirectoryCommand()
{
    const QString folder = dialogs().browseFolder(T::chooseDirectory.text(languageState().current()), this);
    // An empty answer means the folder choice was cancelled.
    if (folder.isEmpty())
        return;
    setListFolder(folder);
    // The folder is stored so that onCreated lists it the next time the page is made.
    Preferences::keep(Setting::DocumentFolder, folder);
}

void StartPage::onDocumentListRightButtonDown(const QPoint& globalPos)
{
    fileMenu->popup(globalPos);
}

void StartPage::onDocumentListGotFocus()
{
    BalloonTip::of(documentList)->setText(T::listTip.text(languageState().current()));
}

bool StartPage::eventFilter(QObject* watched, QEvent* e)
{
    // Each focus-in sets the list's balloon text in the current language, and the event still goes
    // on to the default handling.
    if (watched == documentList && e->type() == QEvent::FocusIn)
        onDocumentListGotFocus();
    return QWidget::eventFilter(watched, e);
}

// --- hide, shrink and expand ------------------------------------------------

void StartPage::onHideClicked()
{
    hide();
}

bool StartPage::isShrunk() const
{
    // The expand button is visible only while the page is shrunk.
    return !expandButton->isHidden();
}

void StartPage::onShrinkClicked()
{
    // The full-size place is saved before the page moves, so onExpandClicked can return to it.
    startPagePlace().setPlace(x(), y());
    shrinkButton->hide();
    expandButton->show();
    static_cast<GlyphButton*>(expandButton)->setBackColor(themeColors().background);
    // The page becomes a 29-pixel square, with frames of 28 and 18 pixels inside it.
    resize(kShrunkSize, kShrunkSize);
    frameLines[0]->resize(28, 28);
    frameLines[1]->resize(18, 18);
    // The frames cover the controls that the small page cuts through.
    frameLines[0]->raise();
    frameLines[1]->raise();
    expandButton->raise();
    // This centres the 13-pixel button: (29 - 13) / 2 = 8 on each axis.
    expandButton->move(truncToInt((width() - expandButton->width()) / 2.0),
                       truncToInt((height() - expandButton->height()) / 2.0));
    // The small page is pinned to the right edge of the desktop area and keeps its current height.
    move(desktopArea().right() - width(), y());
}

void StartPage::onExpandClicked()
{
    shrinkButton->move(11, 11);
    shrinkButton->show();
    expandButton->hide();
    resize(kPageWidth, kPageHeight);
    frameLines[0]->resize(398, 248);
    frameLines[1]->resize(388, 238);
    // Lowering the frames again puts them beneath the controls they covered while shrunk; the
    // inner frame goes first, so the outer one ends bottom-most.
    frameLines[1]->lower();
    frameLines[0]->lower();
    int left = startPagePlace().left(), top = startPagePlace().top();
    const QRect desktop = desktopArea();
    // A remembered place that would push the page past the right or bottom edge is pulled back
    // inside. With a desktop from x 0 to 1919, a left of 1700 exceeds 1920 - 400 = 1520 and
    // becomes 1919 - 400 = 1519. A place left of or above the desktop is kept.
    if (left > desktop.right() + 1 - width())
        left = desktop.right() - width();
    if (top > desktop.bottom() + 1 - height())
        top = desktop.bottom() - height();
    move(left, top);
}

// --- on top -----------------------------------------------------------------

void StartPage::setOnTop(bool on)
{
    setStaysOnTop(this, on);
}

StartPage::OnTopPause::OnTopPause()
{
    // Pauses nest: only the first pause drops stay-on-top, and only the end of the last one
    // restores it.
    if (StartPage* p = instance())
        if (p->m_onTopPauses++ == 0)
            p->setOnTop(false);
}

StartPage::OnTopPause::~OnTopPause()
{
    if (StartPage* p = instance())
        if (p->m_onTopPauses > 0 && --p->m_onTopPauses == 0)
            p->setOnTop(true);
}
