#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QWidget>
#include <array>

class Label;
class OnlineServices;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// Sends the user's subject, description and address as a mail. Non-modal;
// stays open after sending.
class FeedbackWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    explicit FeedbackWindow(QWidget* owner);
    void applyTheme() override;
    void onSendClicked();
    // The main window's side of the mail requests; its command hands it over.
    void useServices(OnlineServices& services) { m_services = &services; }

    std::array<Label*, 3> captions{};
    QLineEdit* subjectBox = nullptr;
    QPlainTextEdit* textBox = nullptr;
    QLineEdit* userEmailBox = nullptr;
    QProgressBar* progressBar = nullptr;
    Label* statusLabel = nullptr;
    QPushButton* sendButton = nullptr;

private:
    void setStatus(const QString& text);
    void fail();
    OnlineServices* m_services = nullptr;
};

struct FeedbackDialog : SecondaryWindow<FeedbackWindow> {
    static void onFeedbackCommand(OnlineServices& services);
    // The pause between the ten progress steps; tests shorten it.
    static void setProgressPauseMs(int ms);
};
