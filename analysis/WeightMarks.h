#pragma once
#include <QString>
#include <QVector>
#include <array>
#include <optional>

class AnalysisMarkLook;
class Grid;
class Label;
class QAction;

// Mark top 3 and Mark last 3: the requirements whose absolute weight equals
// one of the three highest (or lowest) weights of their side turn red.
class WeightMarks {
public:
    // The grid's weights and names are read and coloured, the technical
    // header labels coloured; each command's item is checked while its marks show,
    // and a second choice of it clears them through the marks' look.
    WeightMarks(Grid& matrixGrid, const std::array<Label*, 32>& headerLabels, QAction& markTopThreeItem,
                QAction& markLastThreeItem, AnalysisMarkLook& marks);

    void onMarkTopThreeCommand();
    void onMarkLastThreeCommand();

private:
    void markCommand(bool highest);

    Grid& m_matrixGrid;
    const std::array<Label*, 32>& m_headerLabels;
    QAction& m_markTopThreeItem;
    QAction& m_markLastThreeItem;
    AnalysisMarkLook& m_marks;
};

namespace AnalysisMarks {
// One side: the weight text of every requirement and whether it is named.
// Only named weights are compared against, but every requirement whose
// weight equals one of the first three of them (as 4-byte floats) is marked.
// No result when the truncated running sum of the named weights is 0.
std::optional<QVector<bool>> markedByWeight(const QVector<QString>& weights, const QVector<bool>& named,
                                            bool highest);
}
