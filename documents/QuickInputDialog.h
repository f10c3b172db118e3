#pragma once
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QVector>
#include <QWidget>
#include <array>

class Grid;
class Label;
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
    // Where Enter writes the names: the grid and its header labels.
    void setSheet(Grid& grid, const std::array<Label*, 32>& headerLabels)
    {
        m_grid = &grid;
        m_headerLabels = &headerLabels;
    }

    QGroupBox* customerGroup = nullptr;
    QGroupBox* technicalGroup = nullptr;
    QVector<QLineEdit*> customerNameBoxes;   // requirement j at j - 1, tag 9 + j
    QVector<QLineEdit*> technicalNameBoxes;  // requirement k at k - 1, tag 199 + k
    QPushButton* enterButton = nullptr;

private:
    Grid* m_grid = nullptr;
    const std::array<Label*, 32>* m_headerLabels = nullptr;
};

class QuickInputDialog : public SecondaryWindow<QuickInputWindow> {
public:
    QuickInputDialog(Grid& grid, const std::array<Label*, 32>& headerLabels)
        : m_grid(grid), m_headerLabels(headerLabels)
    {
    }
    QuickInputDialog(const QuickInputDialog&) = delete;
    QuickInputDialog& operator=(const QuickInputDialog&) = delete;

    // Edit > Quick input: builds the window for the current counts, or raises the open one.
    void onQuickInputCommand();

private:
    Grid& m_grid;
    const std::array<Label*, 32>& m_headerLabels;
};
