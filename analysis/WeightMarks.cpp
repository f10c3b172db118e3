/*
 * Marks the requirements with the three highest or lowest absolute weights on each side of the
 * matrix. markCommand reads each side's weight texts from the grid, along with whether each
 * requirement is named, and hands them to markedByWeight. It then colours grid cells and technical
 * header labels from the result, keeping at most one of the two menu items checked. markedByWeight
 * sorts the named weights, keeps three and marks every weight equal to one of them.
 */
#include "analysis/WeightMarks.h"
#include "core/MatrixLayout.h"
#include "core/NumberText.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/AnalysisMarks.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include <QAction>
#include <algorithm>
#include <functional>

WeightMarks::WeightMarks(Grid& matrixGrid, const std::array<Label*, 32>& headerLabels, QAction& markTopThreeItem,
                         QAction& markLastThreeItem, AnalysisMarkLook& marks)
    : m_matrixGrid(matrixGrid),
      m_headerLabels(headerLabels),
      m_markTopThreeItem(markTopThreeItem),
      m_markLastThreeItem(markLastThreeItem),
      m_marks(marks)
{
}

void WeightMarks::markCommand(bool highest)
{
    QAction* own = highest ? &m_markTopThreeItem : &m_markLastThreeItem;
    QAction* other = highest ? &m_markLastThreeItem : &m_markTopThreeItem;
    const MatrixLayout m = currentLayout();
    Grid* g = &m_matrixGrid;

    QVector<QString> customerWeights, technicalWeights;
    QVector<bool> customerNamed, technicalNamed;
    for (int j = 1; j <= m.nC; ++j) {
        customerWeights << g->cellText(m.customerRow(j), m.absoluteWeightColumn());
        customerNamed << !g->cellText(m.customerRow(j), kRequirementTextColumn).isEmpty();
    }
    for (int k = 1; k <= m.nT; ++k) {
        technicalWeights << g->cellText(m.technicalAbsoluteWeightRow(), m.technicalColumn(k));
        technicalNamed << !g->cellText(kHeaderCaptionRow, m.technicalColumn(k)).isEmpty();
    }
    const auto customers = AnalysisMarks::markedByWeight(customerWeights, customerNamed, highest);
    const auto technicals = AnalysisMarks::markedByWeight(technicalWeights, technicalNamed, highest);

    // A second choice of the checked command takes the marks away.
    if (own->isChecked()) {
        own->setChecked(false);
        m_marks.clearMarks();
        return;
    }
    // Each side is coloured only when it gave a result; either side checks own and unchecks the
    // other item.
    if (customers) {
        own->setChecked(true);
        other->setChecked(false);
        for (int j = 1; j <= m.nC; ++j) {
            const int r = m.customerRow(j);
            const bool marked = (*customers)[j - 1];
            g->setRangeTextColor(r, kRequirementTextColumn, r, kRequirementTextColumn, marked ? kMarkTopLastColor : 0);
            for (int c : {m.absoluteWeightColumn(), m.relativeWeightColumn()})
                g->setRangeTextColor(r, c, r, c, marked ? kMarkTopLastColor : themeColors().text);
        }
    }
    if (technicals) {
        own->setChecked(true);
        other->setChecked(false);
        for (int k = 1; k <= m.nT; ++k) {
            const int c = m.technicalColumn(k);
            const bool marked = (*technicals)[k - 1];
            for (int r : {m.technicalAbsoluteWeightRow(), m.technicalRelativeWeightRow()})
                g->setRangeTextColor(r, c, r, c, marked ? kMarkTopLastColor : themeColors().text);
            m_headerLabels[technicalLabel(k)]->setTextColor(marked ? kMarkTopLastColor : 0);
        }
    }
    // The message appears only when neither side has a positive sum.
    if (!customers && !technicals) {
        const Language language = languageState().current();
        dialogs().messageBox(Texts::inputDataFirst.text(language), Texts::titleInfo.text(language), MessageStyle::Error,
                             dialogOwner());
    }
}

void WeightMarks::onMarkTopThreeCommand()
{
    markCommand(true);
}

void WeightMarks::onMarkLastThreeCommand()
{
    markCommand(false);
}

namespace AnalysisMarks {
std::optional<QVector<bool>> markedByWeight(const QVector<QString>& weights, const QVector<bool>& named,
                                            bool highest)
{
    QVector<float> collected;
    int sum = 0;
    for (int i = 0; i < weights.size(); ++i) {
        // Indexes with no named flag, or with an unnamed requirement, are left out of the
        // comparison but still get a mark entry below.
        if (i >= named.size() || !named[i])
            continue;
        const float v = float(toNumber(weights[i]));
        collected << v;
        // The sum is truncated at each step: named weights 0.4 and 0.4 keep it at 0, so the side
        // gives no result.
        sum = truncToInt(double(sum) + double(v));
    }
    if (sum <= 0)
        return std::nullopt;
    if (highest)
        std::sort(collected.begin(), collected.end(), std::greater<float>());
    else
        std::sort(collected.begin(), collected.end());
    // Ties can mark more than three. Weights 5, 4, 4, 4, 3 with highest keep 5, 4, 4, and all four
    // requirements weighing 5 or 4 are marked.
    collected.resize(std::min<qsizetype>(3, collected.size()));
    QVector<bool> marked;
    for (const QString& text : weights)
        marked << collected.contains(float(toNumber(text)));
    return marked;
}
}  // namespace AnalysisMarks
