/*
 * Declares the About window and its command scope: AboutDialog uses SecondaryWindow so the About
 * command shows the one open AboutWindow or makes it, and ThemedWindow keeps its colours following
 * the theme.
 */
#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QWidget>

class Label;
class QFrame;
class QLabel;
class QPushButton;

// The program's logo, name and version, and a link to the security-scan report.
class AboutWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner);
    void applyTheme() override;
    void onScanReportClicked();

    QLabel* logoPicture = nullptr;
    Label* productNameLabel = nullptr;
    Label* versionLabel = nullptr;
    Label* developerLabel = nullptr;
    QPushButton* scanReportButton = nullptr;
    QFrame* dividerBars[2] = {};

private:
    void styleButton(bool focusColourSet);
    // Starts false, so the button has no focus rule until it is first clicked.
    bool m_focusColourSet = false;
};

struct AboutDialog : SecondaryWindow<AboutWindow> {
    static void onAboutCommand();
};
