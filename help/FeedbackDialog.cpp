/*
 * Runs the feedback window, whose subject, text and user address go out as one mail through the
 * SMTP client. onSendClicked connects and sends in two waits on OnlineServices, each running a job
 * that shares one MailSession with the window. It then steps a progress bar ten times with
 * blocking pauses and reports the outcome in a message box. The send button is disabled while a
 * send is under way, and a click on a disabled button is dropped. The services reach the window
 * through onFeedbackCommand, each time the command runs.
 */
#include "help/FeedbackDialog.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/ProgramInfo.h"
#include "help/OnlineServices.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Net.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <memory>

namespace {
// The pause after each of the ten progress steps; setProgressPauseMs changes it for later sends.
int g_pauseMs = 1000;

// The mail session lives with its worker: a program that ends stops waiting
// for it. The workers close it; the password is zeroed on closing.
struct MailSession {
    SmtpClient client;
    SmtpAccount account;
    // Written by the connect job and read by the window after the wait; error stays empty when the
    // send works.
    bool connected = false;
    QString error;
};

// Multi-line boxes give bare LF; the mail body has CR LF.
QString crlf(QString text)
{
    // Takes the text by value and replaces in the copy: "a\nb" becomes "a\r\nb".
    return text.replace(u'\n', QLatin1String("\r\n"));
}
}  // namespace

FeedbackWindow::FeedbackWindow(QWidget* owner) : QWidget(owner, ownedWindowFlags())
{
    // Closing deletes the window; the QPointer in onSendClicked sees this after a wait.
    setAttribute(Qt::WA_DeleteOnClose);
    followTheme(this);
    setFixedSize(400, 250);
    const Language language = languageState().current();
    QFont face = font();
    face.setFamily(fontFace(language));
    setFont(face);
    // The caption tops match the three boxes: subject at 8, text at 46, address at 138.
    const int tops[3] = {8, 46, 138};
    for (int i = 0; i < 3; ++i) {
        captions[i] = new Label(this);
        captions[i]->setGeometry(8, tops[i], 80, 18);
        captions[i]->setCaption(HelpTexts::feedbackCaptions[i].text(language));
    }
    subjectBox = new QLineEdit(this);
    subjectBox->setGeometry(103, 8, 280, 18);
    textBox = new QPlainTextEdit(this);
    textBox->setGeometry(103, 46, 280, 72);
    userEmailBox = new QLineEdit(this);
    userEmailBox->setGeometry(103, 138, 280, 18);
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(15, 189, 270, 15);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    statusLabel = new Label(this);
    // Lies over the progress bar and is transparent, so the bar shows through it.
    statusLabel->setGeometry(50, 189, 200, 15);
    statusLabel->setTransparent(true);
    sendButton = new QPushButton(HelpTexts::send.text(language), this);
    sendButton->setGeometry(318, 187, 60, 20);
    setWindowTitle(HelpTexts::feedbackTitle.text(language));
    connect(sendButton, &QPushButton::clicked, this, [this] { onSendClicked(); });
    applyTheme();
}

void FeedbackWindow::applyTheme()
{
    setWidgetBackground(this, themeColors().background);
    for (Label* l : captions) {
        l->setBackColor(themeColors().background);
        l->setTextColor(themeColors().text);
    }
}

void FeedbackWindow::setStatus(const QString& text)
{
    statusLabel->setCaption(text);
    // The progress pauses block the UI thread; paint the steps as they come.
    statusLabel->repaint();
    progressBar->repaint();
}

void FeedbackWindow::fail()
{
    const Language language = languageState().current();
    dialogs().messageBox(HelpTexts::sendFailed.text(language), Texts::titleInfo.text(language), MessageStyle::Error,
                         dialogOwner());
    // Resets the bar and the status only; re-enabling the button is left to the caller.
    progressBar->setValue(0);
    setStatus(QString());
}

void FeedbackWindow::onSendClicked()
{
    // A click that arrives while a send is under way finds the button disabled and is dropped.
    if (!sendButton->isEnabled())
        return;
    sendButton->setEnabled(false);
    const Language language = languageState().current();
    progressBar->show();
    progressBar->setValue(0);
    setStatus(HelpTexts::connectingSmtp.text(language));
    // Shared with both jobs, so the session, its account and its result outlive the window if it
    // is deleted during a wait.
    auto mail = std::make_shared<MailSession>();
    mail->account = OnlineSettings::mailAccount();
    // Turns null if the window is deleted during a wait; each use of a member after a wait checks
    // it first.
    QPointer<FeedbackWindow> self(this);
    const bool connectEnded = m_services->waitForRequest([mail] {
        mail->connected = mail->client.connect(mail->account);
        // The session keeps the only copy, which disconnect zeroes in place.
        mail->account = SmtpAccount();
        // A failed connect is closed at once; a good one stays open for the send job, which
        // disconnects it.
        if (!mail->connected)
            mail->client.disconnect();
    });
    // Returns without touching any member when the wait reports false or the window is gone.
    if (!connectEnded || !self)
        return;
    if (!mail->connected) {
        fail();
        sendButton->setEnabled(true);
        return;
    }
    // The version goes after the subject in brackets: "Crash" becomes "Crash (", the version, then
    // ")".
    const QString subject = subjectBox->text() + " (" + programInfo().version() + ")";
    // The text with CR LF line ends, then the fixed line read as UTF-8, then the typed address as
    // it stands.
    const QString body = crlf(textBox->toPlainText()) + QString::fromUtf8(HelpTexts::userEmailLine)
                         + userEmailBox->text();
    const QString sender = OnlineSettings::mailUser();
    const QString recipient = OnlineSettings::recipient();
    // Subject, body and both addresses are captured by value, so the job never reads the window's
    // boxes.
    const bool sendEnded = m_services->waitForRequest([mail, subject, body, recipient, sender] {
        mail->error = mail->client.sendMail(subject, body, recipient, sender);
        // Disconnects whatever sendMail returned; a non-empty error string counts as failure.
        mail->client.disconnect();
    });
    if (!sendEnded || !self)
        return;
    if (!mail->error.isEmpty()) {
        fail();
        sendButton->setEnabled(true);
        return;
    }
    int position = 0;
    progressBar->setValue(position);
    setStatus(HelpTexts::sendingStart.text(language) + QString::number(position) + "%)");
    // Ten steps of 10 from 0 to 100, each shown and then followed by a g_pauseMs sleep on the UI
    // thread: with 1000 ms the window stops for ten seconds. The status reads the start text, the
    // number and "%)".
    for (int i = 0; i < 10; ++i) {
        position += 10;
        progressBar->setValue(position);
        setStatus(HelpTexts::sendingStart.text(language) + QString::number(position) + "%)");
        QThread::msleep(g_pauseMs);
    }
    dialogs().messageBox(HelpTexts::sendSucceeded.text(language), Texts::titleInfo.text(language), MessageStyle::Info,
                         dialogOwner());
    sendButton->setEnabled(true);
}

void FeedbackDialog::onFeedbackCommand(OnlineServices& services)
{
    // Each run of the command hands the services over again, also to a window that was already
    // open.
    showOrRaise()->useServices(services);
}

void FeedbackDialog::setProgressPauseMs(int ms)
{
    // Read at each sleep, so the change reaches every later send.
    g_pauseMs = ms;
}
