/*
 * Recalculates the sheet in three steps. takeSnapshot copies the grid cells, header label
 * captions, counts, language and chart toggle into a RecalcInput. computeRecalculation turns that
 * input into an ordered list of effects, and applyEffects carries them out on the window.
 * recalculate does all of this on the calling thread, while recalculateThreadProc computes on a
 * worker and applies the effects afterwards. A call made while another run is in progress returns
 * at once.
 */
#include "matrix/Recalculation.h"
#include "core/RecalcCore.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/GridInteraction.h"
#include "matrix/SheetEvents.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/System.h"
#include <QAction>

namespace {
// Category i gets label i and value i, and missing values become 0; for example, three labels and
// two values give v0, v1, 0.0. setCurrentCategory comes first because setCategoryLabel takes no
// index.
void fillChart(LineChart* chart, const RecalcEffect& e)
{
    const int n = int(e.categoryLabels.size());
    chart->setCategoryCount(n);
    for (int i = 0; i < n; ++i) {
        chart->setCurrentCategory(i);
        chart->setCategoryLabel(e.categoryLabels[i]);
        chart->setCategoryValue(i < e.categoryValues.size() ? e.categoryValues[i] : 0.0);
    }
    chart->setTitle(e.text);
    chart->setVisible(e.visible);
}
}  // namespace

Recalculation::Recalculation(Grid& grid, const std::array<Label*, 32>& headerLabels, QAction& showChartsItem,
                             LineChart& customerChart, LineChart& technicalChart)
    : m_grid(grid),
      m_headerLabels(headerLabels),
      m_showChartsItem(showChartsItem),
      m_customerChart(customerChart),
      m_technicalChart(technicalChart)
{
}

RecalcInput Recalculation::takeSnapshot() const
{
    Grid* g = &m_grid;
    RecalcInput in;
    in.nC = sheetState().customerCount();
    in.nT = sheetState().technicalCount();
    in.K = sheetState().singleCompetitor();
    in.rowCount = g->rowCount();
    in.columnCount = g->columnCount();
    // Cells are stored row by row: cell (r, c) is at r * columnCount + c, so with 10 columns, cell
    // (2, 3) is at index 23.
    in.cells.resize(in.rowCount * in.columnCount);
    for (int r = 0; r < in.rowCount; ++r)
        for (int c = 0; c < in.columnCount; ++c)
            in.cells[r * in.columnCount + c] = g->cellText(r, c);
    // Labels are indexed from 1 up to kHeaderLabelCount; slot 0 is not read.
    for (int n = 1; n <= kHeaderLabelCount; ++n)
        in.labelCaptions[n] = m_headerLabels[n]->caption();
    in.companyNamesFromHeaders = selection().companyNamesFromHeaders();
    in.language = languageState().current();
    in.showCharts = m_showChartsItem.isChecked();
    in.cellTextBeforeEdit = selection().textBeforeEdit();
    return in;
}

// Window work of one run, in the order the run did it.
void Recalculation::applyEffects(const RecalcResult& result)
{
    Grid* g = &m_grid;
    for (const RecalcEffect& e : result.effects) {
        switch (e.kind) {
        case RecalcEffect::CloseCompareWindow: emit sheetEvents().comparisonOutdated(); break;
        // A cell is written only when its text differs, so unchanged cells are left untouched.
        case RecalcEffect::SetCellText:
            if (g->cellText(e.row, e.column) != e.text)
                g->setCellText(e.row, e.column, e.text);
            break;
        case RecalcEffect::SetCellColors:
            // The range starts and ends at the same cell, so only (row, column) is coloured.
            g->setRangeBackground(e.row, e.column, e.row, e.column, e.background);
            g->setRangeTextColor(e.row, e.column, e.row, e.column, e.textColor);
            break;
        case RecalcEffect::SetLabelCaption:
            // Caption effects for labels outside 1..31 are dropped, so slot 0 and indexes past the
            // array are never touched.
            if (e.label >= 1 && e.label <= 31)
                m_headerLabels[e.label]->setCaption(e.text);
            break;
        case RecalcEffect::ShowMessage: dialogs().messageBox(e.text, e.title, e.style, dialogOwner()); break;
        case RecalcEffect::SetRelationSums: sheetResults().setRelationColumnSums(e.sums); break;
        case RecalcEffect::SetFigures: {
            ComparisonFigures figures = e.figures;
            // With a single competitor, the B figures keep the values from the previous result
            // rather than those in the effect.
            if (!e.twoCompetitors) {
                figures.customerB = sheetResults().figures().customerB;
                figures.technicalB = sheetResults().figures().technicalB;
            }
            sheetResults().setFigures(figures);
            break;
        }
        // Chart 0 is the customer chart; any other value selects the technical chart.
        case RecalcEffect::SetChart: fillChart(e.chart == 0 ? &m_customerChart : &m_technicalChart, e); break;
        }
    }
}

void Recalculation::recalculate()
{
    if (m_running)
        return;
    m_running = true;
    applyEffects(computeRecalculation(takeSnapshot()));
    m_running = false;
}

void Recalculation::recalculateThreadProc()
{
    if (m_running)
        return;
    m_running = true;
    // The worker computes from a snapshot; the UI thread waits for it, then does the window work.
    const RecalcInput in = takeSnapshot();
    RecalcResult result;
    // result is captured by reference and read right after the call, so this relies on runOnWorker
    // returning only once the computation has finished.
    runOnWorker([&] { result = computeRecalculation(in); });
    applyEffects(result);
    m_running = false;
}
