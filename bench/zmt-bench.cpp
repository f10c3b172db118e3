// Benchmarks of the real main window, offscreen on a temporary program
// directory. Prints "time<TAB>NAME<TAB>MEDIAN_MS" lines.
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

void waitForFrame(QWidget* w)
{
    // Offscreen windows paint on the first event loop turn after show().
    w->show();
    QApplication::processEvents();
    w->repaint();
}

int runStartup(int runs)
{
    std::vector<double> app, base;
    for (int i = 0; i < runs; ++i) {
        {
            QElapsedTimer t;
            t.start();
            auto* empty = new QMainWindow();
            empty->resize(screenWidth(), screenHeight());
            waitForFrame(empty);
            base.push_back(t.nsecsElapsed() / 1e6);
            delete empty;
        }
        {
            QTemporaryDir dir;
            setProgramDirectory(dir.path());
            QElapsedTimer t;
            t.start();
            Program::initGlobals();
            MainWindow* w = Program::loadStartupWindow(false);
            waitForFrame(w);
            app.push_back(t.nsecsElapsed() / 1e6);
            delete w;
            Program::releaseGlobals();
            resetProgramState();
        }
    }
    const double s = median(app), b = median(base);
    std::printf("time\tstartup\t%.3f\n", s);
    std::printf("time\tbaseline\t%.3f\n", b);
    std::printf("ratio\tstartup\t%.2f\n", b > 0 ? s / b : 0.0);
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: zmt-bench startup [--runs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program::initPlatform();
    setFixedScreenSize(1920, 1080);
    setDialogService(std::make_unique<ScriptedDialogs>());
    if (argc < 2)
        return usage();
    int runs = 20;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[1], "startup") == 0)
        return runStartup(runs);
    return usage();
}
