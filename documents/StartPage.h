#pragma once
#include "form/LanguageState.h"
#include "form/SheetState.h"
#include "form/ThemedWindow.h"
#include <QAbstractSpinBox>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class FileCommands;
class Label;
class ShapeBox;
class QAction;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct SheetServices;

// An edit box with an up-down spinner. The text is free: whoever reads it
// checks it. A bounded spinner steps the number within min..max; an unbounded
// one only reports the step.
class SpinEdit : public QAbstractSpinBox {
public:
    explicit SpinEdit(QWidget* parent);
    QString text() const;
    void setText(const QString& text);  // raises onTextChanged, as typing does
    void setBounds(int min, int max);
    int maximum() const { return m_max; }
    void setMaximum(int max) { m_max = max; }
    std::function<void(const QString&)> onTextChanged;
    std::function<void(int)> onSpin;  // +1 up, -1 down; for an unbounded spinner
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    bool m_bounded = false;
    int m_min = 0, m_max = 0;
};

// Where the start page stood when it last shrank, written by the page itself.
class StartPagePlace {
public:
    int left() const { return m_left; }
    int top() const { return m_top; }
    void setPlace(int left, int top)
    {
        m_left = left;
        m_top = top;
    }

private:
    int m_left = 0;
    int m_top = 0;
};
StartPagePlace& startPagePlace();

// The small page for beginning work: templates, the open dialog, the documents
// of one folder and whether it opens with the program. Made at most once per
// run; its close button only hides it. While it exists it owns the program's
// dialogs and stays on top.

class StartPage : public QWidget, public ThemedWindow {
public:
    // What the templates write into the main window besides the sheet.
    struct TemplateTargets {
        QPlainTextEdit& descriptionBox;
        Label& technicalCornerCaption;
        Label& customerCornerCaption;
        QToolButton& undoButton;
        QToolButton& redoButton;
        SheetServices& services;
    };

    // nullptr until the page is made.
    static StartPage* instance();

    // What other commands write into the page, each a no-op while it does not exist.
    // The row-height caption by the limit with 13 rows of the sheet's own
    // (start-up, File > New, the heights commands).
    static void rewriteRowHeightCaption();
    // The current-heights label from sheetState().roofHeight() and sheetState().rowHeight().
    static void showCurrentHeights();
    // Both of the above, for the heights commands.
    static void showHeightCaptions();
    // Sets the list's pattern, which lists the folder again (Save, Save as).
    static void relistDocuments(const QString& pattern = kDocumentPattern);

    // Re-sets every caption from the text table in languageState().current().
    void applyLanguage();
    void applyTheme() override;

    // The file dialogs take the page off the top while they are open.
    class OnTopPause {
    public:
        OnTopPause();
        ~OnTopPause();
        OnTopPause(const OnTopPause&) = delete;
        OnTopPause& operator=(const OnTopPause&) = delete;
    };

    // Documents only: a pattern without the dot would also list the program
    // itself, whose file is named "zmt" here.
    static inline const QString kDocumentPattern = QStringLiteral("*.zmt");
    // The list's folder and pattern; setting either lists the folder again.
    QString listFolder() const { return m_folder; }
    void setListFolder(const QString& folder);
    QString listPattern() const { return m_pattern; }
    void setListPattern(const QString& pattern);
    QString selectedName() const;
    bool isShrunk() const;

    // The largest row height for the given box values at which the sheet's
    // last row ends above the status bar; -1 when none can be computed (a
    // divisor below 1).
    static int rowHeightLimit(double roof, double customers, int extraRows);

    // Event handlers.
    void onCreated(bool duringStartup);
    void onStartWithMainClicked();
    void onCustomerCountChanged();
    void onRoofHeightChanged();
    void onRowHeightSpin(int direction);
    void onRoofHeightSpin(int direction);
    void onGenerateClicked();
    void onDefaultTemplateClicked();
    void onOpenExistingClicked();
    void onDocumentListDoubleClick();
    void onFileOpenCommand();
    void onFileDeleteCommand();
    void onFileRenameCommand();
    void onSetDirectoryCommand();
    void onDocumentListRightButtonDown(const QPoint& globalPos);
    void onDocumentListGotFocus();
    void onHideClicked();
    void onShrinkClicked();
    void onExpandClicked();

    std::array<Label*, 6> countCaptions{};  // labels 1..5; 0 unused
    Label* rowHeightCaption = nullptr;      // label 7
    Label* currentHeightsLabel = nullptr;   // label 6
    SpinEdit* customerCountBox = nullptr;
    SpinEdit* technicalCountBox = nullptr;
    QRadioButton* oneCompetitorRadio = nullptr;
    QRadioButton* twoCompetitorsRadio = nullptr;
    SpinEdit* roofHeightBox = nullptr;
    SpinEdit* rowHeightBox = nullptr;
    QPushButton* generateButton = nullptr;
    QPushButton* openExistingButton = nullptr;
    QPushButton* defaultTemplateButton = nullptr;
    QGroupBox* customGroup = nullptr;
    QGroupBox* documentsGroup = nullptr;
    QListWidget* documentList = nullptr;
    QCheckBox* startWithMainBox = nullptr;
    QToolButton* hideButton = nullptr;
    QToolButton* shrinkButton = nullptr;
    QToolButton* expandButton = nullptr;
    std::array<ShapeBox*, 2> frameLines{};
    QMenu* fileMenu = nullptr;
    QAction* fileMenuOpen = nullptr;
    QAction* fileMenuDelete = nullptr;
    QAction* fileMenuRename = nullptr;
    QAction* fileMenuSetDirectory = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class StartPageCommands;
    StartPage(QWidget* owner, const TemplateTargets& targets, FileCommands& files);
    // Indexes StartPageTexts::rowHeightCaptions.
    enum class RowCaptionForm { Created, Generated, Boxes, Switched };
    void createControls();
    void setRowHeightCaption(int limit, Language language, RowCaptionForm form);
    void setCurrentHeights(int roof, int row, Language language);
    void relabel(Language language);
    void listFolderAgain();
    void setOnTop(bool on);
    // The template commands' shared part; the heights and counts are checked.
    void buildTemplate(int nC, int nT, int K, int roof, int row, bool generated);
    bool requireSelection();
    void message(const QString& text, int style);
    TemplateTargets m_targets;
    FileCommands& m_files;
    QString m_folder;
    QString m_pattern = kDocumentPattern;
    int m_onTopPauses = 0;
};

// Makes the start page, at most once per run, and hands it what it works on.
// Owned by the main window; the page and the file commands call each other,
// so the file commands are handed over once both exist.
class StartPageCommands {
public:
    StartPageCommands(QWidget& owner, const StartPage::TemplateTargets& targets);
    StartPageCommands(const StartPageCommands&) = delete;
    StartPageCommands& operator=(const StartPageCommands&) = delete;
    void setFileCommands(FileCommands& files) { m_files = &files; }

    // Makes the page once (owned by the main window) and returns it. During
    // start-up it also sets the counts of the first layout.
    StartPage* create(bool duringStartup = false);
    // File > New: shows the page, making it first, and rewrites its row-height caption.
    void showFromNewCommand();

private:
    QWidget& m_owner;
    StartPage::TemplateTargets m_targets;
    FileCommands* m_files = nullptr;
};
