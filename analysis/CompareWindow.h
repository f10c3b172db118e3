#pragma once
#include "core/MatrixLayout.h"
#include "core/RecalcCore.h"
#include "form/SecondaryWindow.h"
#include "form/ThemedWindow.h"
#include <QVector>
#include <QWidget>
#include <array>

class BarChart;
class Grid;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// Work arrays of the compared file, requirement j at j - 1 and k at k - 1.
struct OtherDocumentData {
    QVector<float> importance;
    QVector<int> competitorARating, competitorBRating, ownRating, customerTarget;
    QVector<QVector<int>> relationships;  // [nC][nT]
    QVector<int> relationColumnSums, competitorAEvaluation, competitorBEvaluation, ownEvaluation, designTarget;
    // Re-dimensions every array and fills it with zeros.
    void reset(int nC, int nT)
    {
        importance = QVector<float>(nC, 0.0f);
        competitorARating = competitorBRating = ownRating = customerTarget = QVector<int>(nC, 0);
        relationships = QVector<QVector<int>>(nC, QVector<int>(nT, 0));
        relationColumnSums = competitorAEvaluation = competitorBEvaluation = ownEvaluation = designTarget =
            QVector<int>(nT, 0);
    }
};

// What the comparison window read and shows, written by it: the other
// document's figures and work arrays, and the names on its category axes.
class ComparisonState {
public:
    ComparisonState() { m_otherDocument.reset(kMaxCustomerCount, kMaxTechnicalCount); }
    const ComparisonFigures& otherFigures() const { return m_otherFigures; }
    void setOtherFigures(const ComparisonFigures& figures) { m_otherFigures = figures; }
    // The arrays CompareWindow::readFigures fills in place.
    OtherDocumentData& otherDocument() { return m_otherDocument; }
    const std::array<QString, 3>& companyNames() const { return m_companyNames; }
    void setCompanyNames(const std::array<QString, 3>& names) { m_companyNames = names; }
    const std::array<QString, 2>& targetLabels() const { return m_targetLabels; }
    void setTargetLabels(const std::array<QString, 2>& labels) { m_targetLabels = labels; }

private:
    ComparisonFigures m_otherFigures;
    OtherDocumentData m_otherDocument;
    std::array<QString, 3> m_companyNames;
    std::array<QString, 2> m_targetLabels;
};
ComparisonState& comparisonState();
namespace DocumentCodec {
struct Counts;
struct Document;
}  // namespace DocumentCodec

// Sets the indices of the open document (Old data) beside those of another
// document file of the same size (New data), in two bar charts. Never
// refreshed: every recalculation and the language switch close it.
class ComparisonWindow : public QWidget, public ThemedWindow {
    Q_OBJECT
public:
    // The Old data's company names are read from the grid as the window is made.
    ComparisonWindow(QWidget* owner, const Grid& matrixGrid);
    ~ComparisonWindow() override;
    void applyTheme() override;

    void onOpenOtherClicked();
    void onOptionBoxClicked(int box);  // 0 3D effect, 1 Show label, 2 Show legend, 3 Y-axis tick mark
    void onCompetitorBoxClicked();
    // Reads the chosen file: the mismatch message, or the New data shown.
    void compareWith(const QString& path);

    QPushButton* openOtherButton = nullptr;
    QLabel* otherFileLabel = nullptr;
    std::array<QCheckBox*, 4> optionBoxes{};
    QCheckBox* competitorABox = nullptr;
    QCheckBox* competitorBBox = nullptr;
    QFrame* dividerBar = nullptr;
    BarChart* customerCompareChart = nullptr;
    BarChart* technicalCompareChart = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void onSizeChanged();
    void rebuildCharts();
    void fillChart(BarChart* chart, bool customerSide, bool oldData);
};

class CompareWindow : public SecondaryWindow<ComparisonWindow> {
public:
    // The grid, whose company names the window shows.
    explicit CompareWindow(const Grid& matrixGrid);

    // Analyze > Compare: builds the window from the figures of this moment, or shows the open one.
    void onCompareCommand();

    // The message for a file whose stated counts differ from the open document's.
    static QString mismatchText(const DocumentCodec::Counts& other, const MatrixLayout& open, Language language);
    // The figures of a document, by the weighting of the recalculation; fills
    // data with the values read. Outside values are taken safely: integers
    // saturate, non-finite results count as 0.
    static ComparisonFigures readFigures(const DocumentCodec::Document& document, OtherDocumentData& data);

private:
    const Grid& m_matrixGrid;
};
