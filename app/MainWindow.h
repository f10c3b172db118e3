#pragma once
#include "form/MainForm.h"
#include <QMainWindow>
#include <array>
#include <memory>

class Features;

// The main window: it creates and places the controls of the form, and
// reacts to the program state that its caption and checks show.
class MainWindow : public QMainWindow, public MainForm {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    static MainWindow* instance();
    // What the commands run on; made once the controls exist.
    Features& features() { return *m_features; }

    // Start-up sequence; run once after construction.
    void onCreated();
    void onActivated();
    void onStateChanged();
    void onDescriptionTyped();
    // The close box: false keeps the window open.
    bool onCloseRequest();
    // The caption for the current document, language and modified state.
    void showCaption();
    // The form's status bar, not the one QMainWindow would make.
    using MainForm::statusBar;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<Features> m_features;
    void createControls();
    void installHandlers();
    void followProgramState();
    void showLanguageChecks();
};
