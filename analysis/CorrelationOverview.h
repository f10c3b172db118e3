#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QString>
#include <QWidget>

class Label;
class QPlainTextEdit;

// The window that lists the roof's marked correlations by the names of their
// two technical requirements. It is never refreshed: the commands that change
// what it shows close it.
class CorrelationOverviewWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    explicit CorrelationOverviewWindow(QWidget* owner);
    void applyTheme() override;
    // Fills both lists from the roof as it stands.
    void fill();
    // A list's text as the program hands it on, with CR LF line ends.
    static QString listText(const QPlainTextEdit* list);

    Label* positiveCaption = nullptr;
    QPlainTextEdit* positiveList = nullptr;
    Label* negativeCaption = nullptr;
    QPlainTextEdit* negativeList = nullptr;
    Label* directionNote = nullptr;
};

struct CorrelationOverview : SecondaryWindow<CorrelationOverviewWindow> {
    // Tests stand a bare widget in for the window.
    static void registerOpenWindow(QWidget* window);
    static void onPreviewCorrelationsCommand();
};
