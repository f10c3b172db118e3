// A full 15 x 20 recalculation applied to the grid and charts, and the whole
// road of one cell edit through the grid's editor. Prints medians in ms.
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "matrix/MatrixLayout.h"
#include "matrix/Recalculation.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// Unlike the grid benchmark's median, this one returns 0 when there are no samples.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The strength index (j*7 + k*3) % 4 cycles through 9, 3, 1 and empty. For example, j=1 and k=1
// give 10 % 4 = 2, which is "1", so one cell in four stays empty.
void fillFullMatrix(Grid* g)
{
    const MatrixLayout m{15, 20, 0};
    const char* strengths[] = {"9", "3", "1", ""};
    for (int j = 1; j <= 15; ++j) {
        g->setCellText(m.customerRow(j), kImportanceColumn, QString::number(1 + j % 10));
        for (int k = 1; k <= 20; ++k)
            g->setCellText(m.customerRow(j), m.technicalColumn(k), strengths[(j * 7 + k * 3) % 4]);
        for (int e = 1; e <= 4; ++e)
            g->setCellText(m.customerRow(j), m.competitorRatingColumn(e), QString::number(1 + (j + e) % 5));
        // Every third requirement (j divisible by 3) gets sales point 1.5; the rest get 1.0.
        g->setCellText(m.customerRow(j), m.salesPointColumn(), j % 3 ? "1.0" : "1.5");
    }
    for (int k = 1; k <= 20; ++k) {
        // Row 0 holds the direction of improvement, alternating "+" for odd k and "-" for even k.
        g->setCellText(0, m.technicalColumn(k), k % 2 ? "+" : "-");
        for (int e = 1; e <= 4; ++e)
            g->setCellText(m.evaluationRow(e), m.technicalColumn(k), QString::number(1 + (k + e) % 5));
    }
}
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The run count comes from the first argument and is at least 1; a non-numeric argument makes
    // atoi return 0, which becomes 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir dir;
    // Files the program writes go into the temporary folder, which is removed when dir goes out of
    // scope.
    setProgramDirectory(dir.path());
    setFixedScreenSize(1920, 1080);
    setDialogService(std::make_unique<ScriptedDialogs>());
    Program::initPlatform();
    Program::initGlobals();
    MainWindow* w = Program::loadStartupWindow(true);
    QApplication::processEvents();
    Grid* g = w->matrixGrid;
    fillFullMatrix(g);
    // One recalculation before the timed runs, so the first sample is not the first one ever made.
    MatrixSheet::recalculate();

    std::vector<double> recalc, edit;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        MatrixSheet::recalculate();
        recalc.push_back(t.nsecsElapsed() / 1e6);
        // Queued events are handled outside the timer, so they do not add to the next sample.
        QApplication::processEvents();
    }
    for (int i = 0; i < runs; ++i) {
        g->setCurrentCell(8, 9);
        // The text alternates between 9 and 3, so each commit changes the cell's value. The timer
        // starts after beginEdit, so only the commit is timed.
        g->beginEdit(8, 9, i % 2 ? "9" : "3", true);
        QElapsedTimer t;
        t.start();
        g->commitEdit();
        edit.push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    std::printf("time\trecalculate\t%.3f\n", median(recalc));
    std::printf("time\tedit\t%.3f\n", median(edit));
    delete w;
    return 0;
}
