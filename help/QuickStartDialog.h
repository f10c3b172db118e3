#pragma once
#include "app/ThemedWindow.h"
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

namespace QuickStartDialog {
void onHowToUseCommand();
void onCreated();
bool isOpen();
QuickStartWindow* window();
void destroyIfOpen();
// The steps text of a language, lines joined by CR LF.
QString stepsText(bool english);
QString pictureResource(bool english);
}
