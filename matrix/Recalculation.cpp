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

namespace MatrixSheet {
namespace {

bool g_running = false;

RecalcInput takeSnapshot()
{
    MainForm* w = mainForm();
    Grid* g = w->matrixGrid;
    RecalcInput in;
    in.nC = sheetState().customerCount();
    in.nT = sheetState().technicalCount();
    in.K = sheetState().singleCompetitor();
    in.rowCount = g->rowCount();
    in.columnCount = g->columnCount();
    in.cells.resize(in.rowCount * in.columnCount);
    for (int r = 0; r < in.rowCount; ++r)
        for (int c = 0; c < in.columnCount; ++c)
            in.cells[r * in.columnCount + c] = g->cellText(r, c);
    for (int n = 1; n <= kHeaderLabelCount; ++n)
        in.labelCaptions[n] = w->headerLabels[n]->caption();
    in.companyNamesFromHeaders = selection().companyNamesFromHeaders();
    in.language = languageState().current();
    in.showCharts = w->menu(MenuId::ShowCharts)->isChecked();
    in.cellTextBeforeEdit = selection().textBeforeEdit();
    return in;
}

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

// Window work of one run, in the order the run did it.
void applyEffects(const RecalcResult& result)
{
    MainForm* w = mainForm();
    Grid* g = w->matrixGrid;
    for (const RecalcEffect& e : result.effects) {
        switch (e.kind) {
        case RecalcEffect::CloseCompareWindow: emit sheetEvents().comparisonOutdated(); break;
        case RecalcEffect::SetCellText:
            if (g->cellText(e.row, e.column) != e.text)
                g->setCellText(e.row, e.column, e.text);
            break;
        case RecalcEffect::SetCellColors:
            g->setRangeBackground(e.row, e.column, e.row, e.column, e.background);
            g->setRangeTextColor(e.row, e.column, e.row, e.column, e.textColor);
            break;
        case RecalcEffect::SetLabelCaption:
            if (e.label >= 1 && e.label <= 31)
                w->headerLabels[e.label]->setCaption(e.text);
            break;
        case RecalcEffect::ShowMessage: dialogs().messageBox(e.text, e.title, e.style, dialogOwner()); break;
        case RecalcEffect::SetRelationSums: sheetResults().setRelationColumnSums(e.sums); break;
        case RecalcEffect::SetFigures: {
            ComparisonFigures figures = e.figures;
            if (!e.twoCompetitors) {
                figures.customerB = sheetResults().figures().customerB;
                figures.technicalB = sheetResults().figures().technicalB;
            }
            sheetResults().setFigures(figures);
            break;
        }
        case RecalcEffect::SetChart: fillChart(e.chart == 0 ? w->customerChart : w->technicalChart, e); break;
        }
    }
}

}  // namespace

bool isRecalculating()
{
    return g_running;
}

void recalculate()
{
    if (!mainForm() || g_running)
        return;
    g_running = true;
    applyEffects(computeRecalculation(takeSnapshot()));
    g_running = false;
}

void recalculateThreadProc()
{
    if (!mainForm() || g_running)
        return;
    g_running = true;
    // The worker computes from a snapshot; the UI thread waits for it, then does the window work.
    const RecalcInput in = takeSnapshot();
    RecalcResult result;
    runOnWorker([&] { result = computeRecalculation(in); });
    applyEffects(result);
    g_running = false;
}
}  // namespace MatrixSheet
