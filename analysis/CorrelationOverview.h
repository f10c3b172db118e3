#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QString>
#include <QWidget>
#include <array>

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
    // Fills both lists from the roof as it stands, naming each requirement
    // as its header label does.
    void fill(const std::array<Label*, 32>& headerLabels);
    // A list's text as the program hands it on, with CR LF line ends.
    static QString listText(const QPlainTextEdit* list);

    Label* positiveCaption = nullptr;
    QPlainTextEdit* positiveList = nullptr;
    Label* negativeCaption = nullptr;
    QPlainTextEdit* negativeList = nullptr;
    Label* directionNote = nullptr;
};

class CorrelationOverview : public SecondaryWindow<CorrelationOverviewWindow> {
public:
    // The header labels, which name the technical requirements.
    explicit CorrelationOverview(const std::array<Label*, 32>& headerLabels);

    // Tests stand a bare widget in for the window.
    static void registerOpenWindow(QWidget* window);
    void onPreviewCorrelationsCommand();

private:
    const std::array<Label*, 32>& m_headerLabels;
};
