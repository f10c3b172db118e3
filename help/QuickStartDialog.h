#pragma once
#include "core/Language.h"
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// A numbered picture of the main window beside the usage steps.
class QuickStartWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    explicit QuickStartWindow(QWidget* owner);
    void applyTheme() override;

    QLabel* guidePicture = nullptr;
    QPlainTextEdit* guideText = nullptr;
    QString pictureResource;  // the picture shown, for tests
};

struct QuickStartDialog : SecondaryWindow<QuickStartWindow> {
    static void onHowToUseCommand();
    static void onCreated();
    // The steps text of a language, lines joined by CR LF.
    static QString stepsText(Language language);
    static QString pictureResource(Language language);
};
