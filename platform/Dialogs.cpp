/*
 * Routes every dialog the program opens through one replaceable service. The real service maps the
 * program's Windows-style message styles, '|' filters and COLORREF colours onto Qt's message,
 * input, file and colour dialogs. The scripted service answers from queues and records each call
 * for tests. dialogs() returns whichever service is current, creating it on first use, and
 * setDialogService swaps it. makeInputBox builds the real input box on its own and widens it so
 * that the window manager need not shorten its title.
 */
#include "platform/Dialogs.h"
#include "platform/ColorConversion.h"
#include "platform/System.h"
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace {

// A title bar's icon and its minimise, maximise and close buttons.
constexpr int kTitleBarButtons = 4;

// The icon sits in the style's high nibble and the buttons in its low one. For example,
// WarningYesNo is 48 | 4 = 52: masking gives 48 (Warning) here and 4 (YesNo) in messageBox.
QMessageBox::Icon iconOf(int style)
{
    switch (style & 0xF0) {
    case MessageStyle::Error: return QMessageBox::Critical;
    case MessageStyle::Question: return QMessageBox::Question;
    case MessageStyle::Warning: return QMessageBox::Warning;
    case MessageStyle::Info: return QMessageBox::Information;
    // A style with no icon bits, or an unlisted value, gets no icon.
    default: return QMessageBox::NoIcon;
    }
}

QString qtFilter(const QString& filter)
{
    // "ZMT文件(*.zmt)|*.zmt" -> "ZMT文件(*.zmt)"
    const QStringList parts = filter.split('|');
    QStringList out;
    // Only even parts (the names) are kept, and the pattern after each is dropped. "A|*.a|B|*.b"
    // gives "A;;B", and an odd part left at the end is dropped with no pattern to pair.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    // A filter without '|' passes through whole as a Qt filter.
    return out.isEmpty() ? filter : out.join(";;");
}

class RealDialogs : public DialogService {
public:
    int messageBox(const QString& text, const QString& title, int style, QWidget* owner) override
    {
        // The buttons come from the low nibble below; OK and any unknown value give a lone OK
        // button.
        QMessageBox box(iconOf(style), title, text, QMessageBox::NoButton, owner);
        switch (style & 0x0F) {
        case MessageStyle::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageStyle::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MessageStyle::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        // exec() returns the button pressed; anything but OK, Yes or No, such as Cancel, maps to
        // Cancel.
        switch (box.exec()) {
        case QMessageBox::Ok: return MessageAnswer::OK;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: return MessageAnswer::Cancel;
        }
    }
    bool inputBox(const QString& prompt, const QString& title, const QString& initial, QWidget* owner,
                  QString* answer) override
    {
        std::unique_ptr<QInputDialog> box = makeInputBox(prompt, title, initial, owner);
        // The owner may go while the box is open, and the box with it.
        const QPointer<QInputDialog> shown = box.get();
        const bool ok = box->exec() == QDialog::Accepted;
        // A null QPointer means the owner's destruction already deleted the box. Releasing it
        // keeps unique_ptr from deleting it a second time, and answer is left untouched.
        if (!shown) {
            (void)box.release();
            return false;
        }
        // A confirmed empty text is still written; answer may be null when only the yes or no
        // matters.
        if (ok && answer)
            *answer = box->textValue();
        return ok;
    }
    QString openFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         QWidget* owner) override
    {
        QFileDialog d(owner, title, QDir::currentPath(), qtFilter(filter));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(defaultExt);
        // A dialog accepted with no selection counts as a cancel and returns an empty string.
        const bool ok = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
        // Runs even on cancel. The process's working directory follows the folder last shown, so
        // the next file dialog opens there, and every relative path in the process moves with it.
        QDir::setCurrent(d.directory().absolutePath());
        return ok ? d.selectedFiles().first() : QString();
    }
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                         QWidget* owner) override
    {
        QFileDialog d(owner, title, QDir::currentPath(), qtFilter(filter));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(defaultExt);
        const bool ok = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
        QDir::setCurrent(d.directory().absolutePath());
        return ok ? d.selectedFiles().first() : QString();
    }
    QString browseFolder(const QString& title, QWidget* owner) override
    {
        // Returns an empty string on cancel and, unlike the file dialogs, leaves the working
        // directory as it was.
        return QFileDialog::getExistingDirectory(owner, title, QDir::currentPath());
    }
    bool pickColor(unsigned initial, QWidget* owner, unsigned* picked) override
    {
        const QColor c = QColorDialog::getColor(toQColor(initial), owner);
        // An invalid colour is how QColorDialog reports a cancel; picked is then not written.
        if (!c.isValid())
            return false;
        if (picked)
            *picked = fromQColor(c);
        return true;
    }
};

std::unique_ptr<DialogService>& current()
{
    // Created on first use. A reference from dialogs() lasts only until setDialogService replaces
    // this pointer, which destroys the previous service.
    static std::unique_ptr<DialogService> s = std::make_unique<RealDialogs>();
    return s;
}

}  // namespace

std::unique_ptr<QInputDialog> makeInputBox(const QString& prompt, const QString& title, const QString& initial,
                                           QWidget* owner)
{
    auto box = std::make_unique<QInputDialog>(owner);
    box->setWindowTitle(title);
    QString text = prompt;
    // A bare LF is what the label breaks lines on, so each CR LF becomes one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setLabelText(text);
    box->setTextValue(initial);
    // The window manager shortens a title that does not fit its title bar.
    // Its font is not Qt's to know: the desktop's, in bold as title bars draw
    // it, stands in for it, beside the icon and three buttons of a caption's
    // height, the frame and a caption's height of room for the title's ends.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int caption = systemMetric(SM_CYCAPTION);
    // For example, a title 200 pixels wide, a 20-pixel caption and a 4-pixel frame give 200 + 5 *
    // 20 + 2 * 4 = 308 pixels.
    int width = QFontMetrics(titleFont).horizontalAdvance(title) + (kTitleBarButtons + 1) * caption
                + 2 * systemMetric(SM_CXFRAME);
    // The width is capped at the owner's screen, or the primary screen without an owner, so the
    // line edit alone never asks for more than the available width.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    // The box's layout sets its size from its controls, so the line edit
    // carries the width; the prompt's label widens the box on its own.
    (void)box->labelText();  // makes the layout
    const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
    // Without a line edit no minimum is set, and the box keeps its natural width.
    if (auto* edit = box->findChild<QLineEdit*>())
        edit->setMinimumWidth(width - margins.left() - margins.right());
    return box;
}

DialogService& dialogs()
{
    return *current();
}

void setDialogService(std::unique_ptr<DialogService> service)
{
    // nullptr installs a fresh real service.
    current() = service ? std::move(service) : std::make_unique<RealDialogs>();
}

int ScriptedDialogs::messageBox(const QString& text, const QString& title, int style, QWidget* owner)
{
    // The call is recorded before it is answered, so even an empty queue leaves a record.
    shown.push_back({"message", text, title, style, owner});
    if (!messageAnswers.empty()) {
        const int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // With no scripted answer, YesNo and YesNoCancel give Yes; every other style, OKCancel
    // included, gives OK.
    switch (style & 0x0F) {
    case MessageStyle::YesNoCancel:
    case MessageStyle::YesNo: return MessageAnswer::Yes;
    default: return MessageAnswer::OK;
    }
}

bool ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&, QWidget* owner,
                               QString* answer)
{
    shown.push_back({"input", prompt, title, 0, owner});
    // An empty queue cancels; a scripted false also cancels and leaves answer untouched.
    if (inputAnswers.empty())
        return false;
    auto [ok, text] = inputAnswers.front();
    inputAnswers.pop_front();
    if (ok && answer)
        *answer = text;
    return ok;
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& filter, const QString&,
                                      QWidget* owner)
{
    // Open, save and folder calls share one answer queue, taken in call order; the filter is
    // recorded in the text field.
    shown.push_back({"open", filter, title, 0, owner});
    if (fileAnswers.empty())
        return {};
    QString f = fileAnswers.front();
    fileAnswers.pop_front();
    return f;
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& filter, const QString&,
                                      QWidget* owner)
{
    shown.push_back({"save", filter, title, 0, owner});
    if (fileAnswers.empty())
        return {};
    QString f = fileAnswers.front();
    fileAnswers.pop_front();
    return f;
}

QString ScriptedDialogs::browseFolder(const QString& title, QWidget* owner)
{
    shown.push_back({"folder", QString(), title, 0, owner});
    if (fileAnswers.empty())
        return {};
    QString f = fileAnswers.front();
    fileAnswers.pop_front();
    return f;
}

bool ScriptedDialogs::pickColor(unsigned, QWidget* owner, unsigned* picked)
{
    shown.push_back({"color", QString(), QString(), 0, owner});
    // An empty queue cancels; otherwise the front colour is consumed even when picked is null.
    if (colorAnswers.empty())
        return false;
    if (picked)
        *picked = colorAnswers.front();
    colorAnswers.pop_front();
    return true;
}

QStringList ScriptedDialogs::messageTexts() const
{
    // Only message boxes are listed, in the order they were shown.
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == "message")
            out << s.text;
    return out;
}
