#pragma once
#include <QString>
#include <QVector>
#include <optional>

class MainForm;

// Mark top 3 and Mark last 3: the requirements whose absolute weight equals
// one of the three highest (or lowest) weights of their side turn red.
namespace AnalysisMarks {
void onMarkTopThreeCommand(MainForm* w);
void onMarkLastThreeCommand(MainForm* w);

// One side: the weight text of every requirement and whether it is named.
// Only named weights are compared against, but every requirement whose
// weight equals one of the first three of them (as 4-byte floats) is marked.
// No result when the truncated running sum of the named weights is 0.
std::optional<QVector<bool>> markedByWeight(const QVector<QString>& weights, const QVector<bool>& named,
                                            bool highest);
}
