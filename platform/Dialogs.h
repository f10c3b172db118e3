#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <memory>

class QInputDialog;
class QWidget;

// Message box styles and answers as the program uses them (Windows values).
namespace MessageStyle {
constexpr int OK = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4;
constexpr int Error = 16, Question = 32, Warning = 48, Info = 64;
constexpr int WarningYesNoCancel = Warning | YesNoCancel;
constexpr int WarningYesNo = Warning | YesNo;
constexpr int WarningOKCancel = Warning | OKCancel;
}
namespace MessageAnswer {
constexpr int OK = 1, Cancel = 2, Yes = 6, No = 7;
}

// Every dialog of the program goes through this service so that tests can
// script the answers and see what was shown.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int messageBox(const QString& text, const QString& title, int style, QWidget* owner) = 0;
    // false when cancelled; a confirmed empty answer is not a cancel.
    virtual bool inputBox(const QString& prompt, const QString& title, const QString& initial,
                          QWidget* owner, QString* answer) = 0;
    // "" when cancelled. filter is in the "Name(*.ext)|*.ext" form.
    virtual QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                 QWidget* owner) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                                 QWidget* owner) = 0;
    virtual QString browseFolder(const QString& title, QWidget* owner) = 0;
    // false when cancelled; colours are COLORREF values (0x00BBGGRR).
    virtual bool pickColor(unsigned initial, QWidget* owner, unsigned* picked) = 0;
};

// The input box the real service shows (prompt lines end with CR LF), not
// yet shown.
std::unique_ptr<QInputDialog> makeInputBox(const QString& prompt, const QString& title, const QString& initial,
                                           QWidget* owner);

DialogService& dialogs();
void setDialogService(std::unique_ptr<DialogService> service);  // nullptr restores the real dialogs

// Answers from queues and records everything shown; an empty queue gives the default answer
// (the first button: OK or Yes; cancel for text and file dialogs).
class ScriptedDialogs : public DialogService {
public:
    struct Shown {
        QString kind;  // "message", "input", "open", "save", "folder"
        QString text, title;
        int style = 0;
        QWidget* owner = nullptr;
    };
    std::deque<int> messageAnswers;
    std::deque<std::pair<bool, QString>> inputAnswers;
    std::deque<QString> fileAnswers;
    std::deque<unsigned> colorAnswers;  // an empty queue cancels
    QVector<Shown> shown;

    int messageBox(const QString& text, const QString& title, int style, QWidget* owner) override;
    bool inputBox(const QString& prompt, const QString& title, const QString& initial, QWidget* owner,
                  QString* answer) override;
    QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         QWidget* owner) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         QWidget* owner) override;
    QString browseFolder(const QString& title, QWidget* owner) override;
    bool pickColor(unsigned initial, QWidget* owner, unsigned* picked) override;
    QStringList messageTexts() const;
};
