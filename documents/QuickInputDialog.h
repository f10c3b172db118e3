#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QVector>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

// One box per customer and technical requirement; Enter writes every name
// into the sheet at once.
class QuickInputWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    explicit QuickInputWindow(QWidget* owner);
    void applyTheme() override;
    void onEnterClicked();

    QGroupBox* customerGroup = nullptr;
    QGroupBox* technicalGroup = nullptr;
    QVector<QLineEdit*> customerNameBoxes;   // requirement j at j - 1, tag 9 + j
    QVector<QLineEdit*> technicalNameBoxes;  // requirement k at k - 1, tag 199 + k
    QPushButton* enterButton = nullptr;
};

struct QuickInputDialog : SecondaryWindow<QuickInputWindow> {
    // Edit > Quick input: builds the window for the current counts, or raises the open one.
    static void onQuickInputCommand();
};
