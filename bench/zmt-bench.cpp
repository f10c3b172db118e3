// Benchmarks of the real main window, offscreen on a temporary program
// directory; every dialog gets its default answer and is recorded. Prints
// "time<TAB>NAME<TAB>MEDIAN_MS" lines, and "ratio<TAB>NAME<TAB>X" where a
// reference is measured in the same run. A command is timed up to the end of
// the last frame it makes the window paint; "frames<TAB>NAME<TAB>N" is the
// median count of the frames one run of it paints, which should be 1.
// "startup --new-process" starts the program and the one-line reference as a
// user would, on the user's platform, and also prints their peak memory as
// "memory<TAB>NAME<TAB>MIB". "soak" runs a long session of mixed commands and
// prints its resident memory the same way, at its start, half and end, and
// "growth<TAB>soak-second-half<TAB>MIB".
#include "analysis/CompareWindow.h"
#include "analysis/Snapshots.h"
#include "app/Features.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "appearance/ThemeManager.h"
#include "appearance/UiFont.h"
#include "appearance/UiLanguage.h"
#include "core/DocumentCodec.h"
#include "core/Ini.h"
#include "core/MatrixLayout.h"
#include "core/RecalcCore.h"
#include "documents/FileCommands.h"
#include "documents/StartPage.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/SheetState.h"
#include "matrix/MatrixSheet.h"
#include "matrix/Recalculation.h"
#include "matrix/RoofCells.h"
#include "platform/CellLayer.h"
#include "platform/Dialogs.h"
#include "platform/DiskWork.h"
#include "platform/FirstFrameReport.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "support/SheetBuilder.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QProcessEnvironment>
#include <QMenuBar>
#include <QRegion>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The feature objects of the open main window.
Features& features()
{
    return MainWindow::instance()->features();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// Notes when the widgets last finished painting a frame.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool frame = event->type() == QEvent::UpdateRequest && receiver->isWidgetType();
        // Paint events are sent one widget at a time, never nested, so their
        // times add up by class.
        const bool paint = paintTimes && event->type() == QEvent::Paint;
        const qint64 paintStart = paint ? clock.nsecsElapsed() : 0;
        const bool result = QApplication::notify(receiver, event);
        if (paint)
            (*paintTimes)[receiver->metaObject()->className()] += clock.nsecsElapsed() - paintStart;
        if (frame) {
            ++frames;
            lastFrameEnd = clock.nsecsElapsed();
        }
        return result;
    }
    QElapsedTimer clock;
    qint64 lastFrameEnd = 0;
    int frames = 0;
    // With --paints: the time spent painting each widget class, in ns.
    std::map<std::string, qint64>* paintTimes = nullptr;
};

BenchApplication* benchApp()
{
    return static_cast<BenchApplication*>(QCoreApplication::instance());
}

bool g_withPaints = false;
std::map<std::string, qint64> g_paints;

// Collects paint times while a timed command runs, with --paints.
void collectPaints(bool on)
{
    benchApp()->paintTimes = on && g_withPaints ? &g_paints : nullptr;
}

// Prints the paint time of each widget class per timed run, each name after prefix.
void printPaints(int runs, const char* prefix = "")
{
    qint64 total = 0;
    for (const auto& [name, ns] : g_paints) {
        std::printf("paint\t%s%s\t%.3f\n", prefix, name.c_str(), ns / 1e6 / runs);
        total += ns;
    }
    if (g_withPaints)
        std::printf("paint\t%sall\t%.3f\n", prefix, total / 1e6 / runs);
}

// Where a command starts: the clock, and the frames painted so far.
struct Mark {
    qint64 ns;
    int frames;
};

Mark now()
{
    return {benchApp()->clock.nsecsElapsed(), benchApp()->frames};
}

// One run of a command: the time to the end of its last painted frame, and
// the frames it painted, those of its own event loop turns included.
struct Settled {
    double ms;
    int frames;
};

// Runs the event loop until two turns in a row paint nothing; the time runs
// from start to the end of the last frame painted, or to now when nothing was.
Settled settle(Mark start)
{
    BenchApplication* app = benchApp();
    const qint64 commandEnd = app->clock.nsecsElapsed();
    for (int quiet = 0; quiet < 2;) {
        const int n = app->frames;
        QApplication::processEvents();
        quiet = app->frames == n ? quiet + 1 : 0;
    }
    const qint64 end = app->frames > start.frames ? app->lastFrameEnd : commandEnd;
    return {(end - start.ns) / 1e6, app->frames - start.frames};
}

// Lets what the set-up left paint, outside any time.
void settleUntimed()
{
    settle(now());
}

// The runs of one command.
struct Runs {
    std::vector<double> times, frames;
    void add(const Settled& s)
    {
        times.push_back(s.ms);
        frames.push_back(s.frames);
    }
    void add(const Runs& more)
    {
        times.insert(times.end(), more.times.begin(), more.times.end());
        frames.insert(frames.end(), more.frames.begin(), more.frames.end());
    }
};

void printFrames(const char* name, const Runs& runs)
{
    std::printf("frames\t%s\t%g\n", name, median(runs.frames));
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
            collectPaints(true);
            Program::initGlobals();
            MainWindow* w = Program::loadStartupWindow(false);
            waitForFrame(w);
            app.push_back(t.nsecsElapsed() / 1e6);
            collectPaints(false);
            // Its config.ini is written before the folder goes, outside the time.
            DiskWork::finish();
            delete w;
            Program::releaseGlobals();
            Program::resetState();
        }
    }
    const double s = median(app), b = median(base);
    std::printf("time\tstartup\t%.3f\n", s);
    std::printf("time\tbaseline\t%.3f\n", b);
    std::printf("ratio\tstartup\t%.2f\n", b > 0 ? s / b : 0.0);
    printPaints(runs);
    return 0;
}

// The platform a user's own start of the program gets: the one the caller
// names, else the X server of DISPLAY, else offscreen. Read before the
// benchmark puts itself offscreen.
QByteArray g_userPlatform;

QByteArray userPlatform()
{
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (!named.isEmpty())
        return named;
    return qEnvironmentVariableIsEmpty("DISPLAY") ? QByteArray("offscreen") : QByteArray("xcb");
}

struct NewProcessRun {
    double firstFrameMs = -1;
    long peakKb = -1;  // the child's largest resident set, from wait4
};

// One start of a program in a new process up to its first painted frame, which
// the program reports through its first-frame hook. posix_spawn and wait4 in
// place of QProcess: only wait4 tells the child's own peak memory.
NewProcessRun runNewProcess(const QString& program, const QString& workingDirectory)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(FirstFrameReport::kVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLocal8Bit(g_userPlatform));
    std::vector<QByteArray> envText;
    for (const QString& entry : env.toStringList())
        envText.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    QByteArray path = QFile::encodeName(program);
    char* argv[] = {path.data(), nullptr};

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(workingDirectory).constData());
    NewProcessRun run;
    const long long start = FirstFrameReport::monotonicNs();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    // Read up to the frame's line, not to the end: a helper the program
    // started (a session bus launcher) may keep the pipe open after it ends.
    QByteArray output;
    const long long deadline = start + 30'000'000'000LL;
    auto reported = [&output] {
        const qsizetype at = output.indexOf("frame\t");
        return at >= 0 && output.indexOf('\n', at) >= 0;
    };
    bool failed = false;
    while (!reported()) {
        const long long left = (deadline - FirstFrameReport::monotonicNs()) / 1'000'000;
        pollfd fd{out[0], POLLIN, 0};
        char buffer[4096];
        const ssize_t n = left > 0 && ::poll(&fd, 1, int(left)) > 0 ? ::read(out[0], buffer, sizeof buffer) : -1;
        if (n <= 0) {
            failed = true;
            break;
        }
        output.append(buffer, n);
    }
    int status = 0;
    rusage usage{};
    pid_t done = 0;
    while ((done = ::wait4(pid, &status, WNOHANG, &usage)) == 0 && FirstFrameReport::monotonicNs() < deadline)
        ::usleep(1000);
    // Closed once the program is gone, so that nothing it writes after the
    // frame meets a closed pipe.
    ::close(out[0]);
    if (done != pid) {
        ::kill(pid, SIGKILL);
        ::wait4(pid, &status, 0, &usage);
        return {};
    }
    if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("frame\t"))
            run.firstFrameMs = (line.mid(6).toLongLong() - start) / 1e6;
    run.peakKb = usage.ru_maxrss;
    return run;
}

int runStartupNewProcess(int runs)
{
    // The program on a program directory of its own, as a new user starts it.
    QTemporaryDir dir;
    const QString zmt = dir.filePath(QStringLiteral("zmt"));
    if (!QFile::copy(QStringLiteral(ZMT_EXECUTABLE), zmt)) {
        std::fprintf(stderr, "zmt-bench: cannot copy %s\n", ZMT_EXECUTABLE);
        return 1;
    }
    std::vector<double> app, base, appKb, baseKb;
    for (int i = 0; i < runs; ++i) {
        const NewProcessRun a = runNewProcess(zmt, dir.path());
        const NewProcessRun b = runNewProcess(QStringLiteral(CHINESE_LINE_EXECUTABLE), dir.path());
        if (a.firstFrameMs < 0 || b.firstFrameMs < 0) {
            std::fprintf(stderr, "zmt-bench: a program did not report its first frame\n");
            return 1;
        }
        app.push_back(a.firstFrameMs);
        base.push_back(b.firstFrameMs);
        appKb.push_back(double(a.peakKb));
        baseKb.push_back(double(b.peakKb));
    }
    const double s = median(app), b = median(base);
    const double sKb = median(appKb), bKb = median(baseKb);
    std::printf("platform\tstartup\t%s\n", g_userPlatform.constData());
    std::printf("time\tstartup\t%.3f\n", s);
    std::printf("time\tchinese-line\t%.3f\n", b);
    std::printf("ratio\tstartup\t%.2f\n", b > 0 ? s / b : 0.0);
    std::printf("memory\tstartup\t%.1f\n", sKb / 1024);
    std::printf("memory\tchinese-line\t%.1f\n", bKb / 1024);
    std::printf("ratio\tmemory\t%.2f\n", bKb > 0 ? sKb / bKb : 0.0);
    return 0;
}

ScriptedDialogs* g_dialogs = nullptr;

// The main window on a program directory of its own, as a user starts it.
class Session {
public:
    Session()
    {
        setProgramDirectory(m_dir.path());
        Program::initPlatform();
        Program::initGlobals();
        window = Program::loadStartupWindow(true);
        QApplication::processEvents();
    }
    ~Session()
    {
        // Nothing queued for the disk outlives the folder.
        DiskWork::finish();
        delete window;
        Program::releaseGlobals();
        Program::resetState();
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    MainWindow* window = nullptr;

private:
    QTemporaryDir m_dir;
};

// The line charts beside the roof show, as they do when a user starts the
// program: the commands measured fill or restyle them.
bool chartsShown(const MainWindow* w)
{
    if (w->customerChart->isVisible() && w->technicalChart->isVisible())
        return true;
    std::fprintf(stderr, "zmt-bench: the charts beside the roof are hidden\n");
    return false;
}

// An open up to its painted frame, from a settled window.
Settled timeOpen(const QString& file)
{
    g_dialogs->fileAnswers.push_back(file);
    const Mark start = now();
    collectPaints(true);
    features().fileCommands.openWithDialog();
    const Settled t = settle(start);
    collectPaints(false);
    return t;
}

// One full repaint of the main window as it stands. (Qt paints nothing for a
// repaint() of the top-level window itself; its two children cover it whole.)
double timeFullRepaint(MainWindow* w)
{
    QElapsedTimer t;
    t.start();
    w->menuBar()->repaint();
    w->client->repaint();
    return t.nsecsElapsed() / 1e6;
}

// A command's median and frames beside the full repaint measured in the same run.
int printBesideRepaint(const char* name, const Runs& command, double repaint)
{
    const double c = median(command.times);
    std::printf("time\t%s\t%.3f\n", name, c);
    std::printf("time\trepaint\t%.3f\n", repaint);
    std::printf("ratio\t%s/repaint\t%.2f\n", name, repaint > 0 ? c / repaint : 0.0);
    printFrames(name, command);
    return 0;
}

void runRepaintReference(MainWindow* w, int runs, std::vector<double>* out)
{
    settleUntimed();
    for (int i = 0; i < runs; ++i)
        out->push_back(timeFullRepaint(w));
}

// A text on one dump line: no TAB or line break of its own.
QByteArray escaped(const QString& text)
{
    QString s = text;
    s.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
    return s.toUtf8();
}

void dump(MainWindow* w, std::size_t firstMessage, std::size_t endMessage)
{
    std::printf("caption\t%s\n", escaped(w->windowTitle()).constData());
    const Grid* g = w->matrixGrid;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->cellText(r, c).isEmpty())
                std::printf("cell\t%d\t%d\t%s\n", r, c, escaped(g->cellText(r, c)).constData());
    for (int n = 1; n <= 31; ++n)
        if (!w->headerLabels[n]->caption().isEmpty())
            std::printf("label\t%d\t%s\n", n, escaped(w->headerLabels[n]->caption()).constData());
    const ComparisonFigures& f = sheetResults().figures();
    std::printf("figures");
    for (float v : {f.customerA, f.customerB, f.customerOwn, f.customerTarget, f.technicalA, f.technicalB,
                    f.technicalOwn, f.technicalTarget})
        std::printf("\t%s", QString::number(double(v), 'g', 6).toUtf8().constData());
    std::printf("\n");
    for (std::size_t i = firstMessage; i < endMessage && i < std::size_t(g_dialogs->shown.size()); ++i)
        if (const auto& m = g_dialogs->shown[i]; m.kind == "message")
            std::printf("message\t%s\t%s\n", escaped(m.title).constData(), escaped(m.text).constData());
}

// Opens the file `runs` times, each over the empty sheet of the same counts.
Runs timeOpens(const QString& file, int runs, std::size_t* firstMessage = nullptr, std::size_t* endMessage = nullptr)
{
    Runs opens;
    for (int i = 0; i < runs; ++i) {
        features().sheet.buildLayout();
        settleUntimed();
        if (i == 0 && firstMessage)
            *firstMessage = g_dialogs->shown.size();
        opens.add(timeOpen(file));
        if (i == 0 && endMessage)
            *endMessage = g_dialogs->shown.size();
    }
    return opens;
}

int runOpen(const QString& file, bool withDump, int runs)
{
    Session session;
    std::vector<double> repaints, parses;
    std::size_t firstMessage = 0, endMessage = 0;
    const Runs opens = timeOpens(file, runs, &firstMessage, &endMessage);
    if (withDump) {
        dump(session.window, firstMessage, endMessage);
        return 0;
    }
    if (!chartsShown(session.window))
        return 1;
    // The references: a full repaint of the opened document and the parse of its file.
    runRepaintReference(session.window, runs, &repaints);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        ini::IniFile ini;
        ini.load(file);
        parses.push_back(t.nsecsElapsed() / 1e6);
    }
    const double o = median(opens.times), r = median(repaints), p = median(parses);
    std::printf("time\topen\t%.3f\n", o);
    std::printf("time\trepaint\t%.3f\n", r);
    std::printf("time\tparse\t%.3f\n", p);
    std::printf("ratio\topen\t%.2f\n", r + p > 0 ? o / (r + p) : 0.0);
    printFrames("open", opens);
    printPaints(runs);
    return 0;
}

// The largest document the reader accepts: the full 15 x 20 sheet with every
// name, caption and the description as long as the size bound leaves room for.
bool writeLargestDocument(const QString& path)
{
    using namespace DocumentCodec;
    const MatrixLayout m{15, 20, 0};
    Document d = Document::ofSize(m.nC, m.nT, m.K);
    const char* relations[] = {"9", "3", "1", ""};
    for (int j = 1; j <= m.nC; ++j) {
        CustomerRequirement& c = d.customers[j - 1];
        c.importance = QString::number(1 + j % 10);
        c.ratingA = QString::number(1 + (j + 1) % 5);
        c.ratingB = QString::number(1 + (j + 2) % 5);
        c.ownRating = QString::number(1 + (j + 3) % 5);
        c.target = QString::number(1 + (j + 4) % 5);
        c.salesPoint = j % 3 ? QStringLiteral("1.0") : QStringLiteral("1.5");
        for (int k = 1; k <= m.nT; ++k)
            c.relationships[k - 1] = QString::fromLatin1(relations[(j * 7 + k * 3) % 4]);
    }
    for (int k = 1; k <= m.nT; ++k) {
        TechnicalRequirement& t = d.technicals[k - 1];
        t.direction = k % 2 ? QStringLiteral("+") : QStringLiteral("-");
        t.evaluationA = QString::number(1 + (k + 1) % 5);
        t.evaluationB = QString::number(1 + (k + 2) % 5);
        t.ownEvaluation = QString::number(1 + (k + 3) % 5);
        t.designTarget = QString::number(1 + (k + 4) % 5);
    }
    for (int i = 0; i < d.roof.size(); ++i)
        d.roof[i] = i % 5 == 0 ? CorrelationState::Positive : i % 5 == 1 ? CorrelationState::Negative
                                                                         : CorrelationState::None;
    // Every text that a user may make long, each length characters, and the
    // description longer by as many more as it takes to reach the bound.
    auto fill = [&](int length, int more) {
        const QString phrase = QStringLiteral("质量与成本的需求说明 quality 和交付 ");
        auto text = [&](const QString& name) {
            QString t = name + u' ';
            while (t.size() < length)
                t += phrase;
            return t.left(length);
        };
        for (int j = 1; j <= m.nC; ++j)
            d.customers[j - 1].text = text(QStringLiteral("客户需求%1").arg(j));
        for (int k = 1; k <= m.nT; ++k)
            d.technicalNames[size_t(k - 1)] = text(QStringLiteral("技术要求%1").arg(k));
        d.companyA = text(QStringLiteral("竞争者甲"));
        d.companyB = text(QStringLiteral("竞争者乙"));
        d.ownCompany = text(QStringLiteral("本公司"));
        d.evaluationNameA = text(QStringLiteral("竞争者甲"));
        d.evaluationNameB = text(QStringLiteral("竞争者乙"));
        d.ownEvaluationName = text(QStringLiteral("本公司"));
        d.technicalCorner = text(QStringLiteral("技术要求"));
        d.customerCorner = text(QStringLiteral("客户需求"));
        d.description = text(QStringLiteral("说明")) + QString(more, u'x');
        return encode(d, Content::Sheet).size();
    };
    // The bytes grow by about the same amount per character: an estimate, the
    // longest texts that stay within the bound, then one byte per "x".
    const qint64 empty = fill(0, 0), sample = fill(10000, 0);
    const double perCharacter = double(sample - empty) / 10000;
    int length = int((kMaxDocumentBytes - empty) / perCharacter);
    qint64 bytes = fill(length, 0);
    while (bytes > kMaxDocumentBytes) {
        length -= 1 + int(double(bytes - kMaxDocumentBytes) / perCharacter);
        bytes = fill(length, 0);
    }
    while (fill(length + 1, 0) <= kMaxDocumentBytes)
        ++length;
    if (fill(length, int(kMaxDocumentBytes - fill(length, 0))) != kMaxDocumentBytes) {
        std::fprintf(stderr, "zmt-bench: the largest document misses the bound\n");
        return false;
    }
    QString why;
    if (write(path, d, Content::Sheet, &why) == WriteStatus::Written)
        return true;
    std::fprintf(stderr, "zmt-bench: %s was not written: %s\n", qPrintable(path), qPrintable(why));
    return false;
}

// Opens of the largest accepted document, the first one apart: it meets the
// texts before any layout of them is kept.
int runOpenLargest(int runs)
{
    Session session;
    const QString file = session.path(QStringLiteral("largest.zmt"));
    if (!writeLargestDocument(file))
        return 1;
    std::printf("size\tlargest-document\t%lld\n", QFileInfo(file).size());
    const Runs first = timeOpens(file, 1);
    std::printf("time\topen-largest-first\t%.3f\n", first.times.front());
    printPaints(1, "first-");
    g_paints.clear();
    const Runs opens = timeOpens(file, runs);
    // The reference: the codec's read of the same file, which every open does first.
    std::vector<double> reads;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const DocumentCodec::Reading reading = DocumentCodec::read(file);
        reads.push_back(t.nsecsElapsed() / 1e6);
        if (reading.status != DocumentCodec::Status::Read) {
            std::fprintf(stderr, "zmt-bench: the largest document was not read\n");
            return 1;
        }
    }
    const double o = median(opens.times), r = median(reads);
    std::printf("time\topen-largest\t%.3f\n", o);
    std::printf("time\tread-largest\t%.3f\n", r);
    std::printf("ratio\topen-largest/read\t%.2f\n", r > 0 ? o / r : 0.0);
    printFrames("open-largest", opens);
    printPaints(runs);
    return 0;
}

int runSave(const QString& file, int runs)
{
    Session session;
    timeOpen(file);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const QString target = session.path(QStringLiteral("saved-%1.zmt").arg(i));
        g_dialogs->fileAnswers.push_back(target);
        QElapsedTimer t;
        t.start();
        const bool saved = features().fileCommands.onSaveAsCommand();
        times.push_back(t.nsecsElapsed() / 1e6);
        if (!saved) {
            std::fprintf(stderr, "zmt-bench: %s was not written\n", qPrintable(target));
            return 1;
        }
    }
    std::printf("time\tsave\t%.3f\n", median(times));
    return 0;
}

// A full 15 x 20 matrix with two competitors, every input cell valid.
void fillFullMatrix(Grid* g)
{
    fillValidMatrix(MatrixLayout{15, 20, 0}, [g](int r, int c, const QString& text) { g->setCellText(r, c, text); });
}

// What a cell shows: its text and its format.
struct CellLook {
    QString text;
    Colorref background, textColor;
    QString face;
    int height, alignment;
    bool bold;
    bool operator==(const CellLook&) const = default;
};

std::vector<CellLook> cellLooks(const Grid* g)
{
    std::vector<CellLook> looks;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            looks.push_back({g->cellText(r, c), g->cellBackground(r, c), g->cellTextColor(r, c), g->cellFontFace(r, c),
                             g->cellFontHeight(r, c), g->cellAlignment(r, c), g->cellBold(r, c)});
    return looks;
}

// The area of the cells whose look differs between two snapshots.
QRegion changedCells(const Grid* g, const std::vector<CellLook>& before, const std::vector<CellLook>& after)
{
    QRegion region;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (before[std::size_t(r * g->columnCount() + c)] != after[std::size_t(r * g->columnCount() + c)])
                region += g->cellRect(r, c);
    return region;
}

int runRepaint(int runs)
{
    Session session;
    fillFullMatrix(session.window->matrixGrid);
    features().recalculation.recalculate();
    std::vector<double> times;
    runRepaintReference(session.window, runs, &times);
    std::printf("time\trepaint\t%.3f\n", median(times));
    return 0;
}

int runEdit(int runs)
{
    Session session;
    Grid* g = session.window->matrixGrid;
    fillFullMatrix(g);
    features().recalculation.recalculate();
    settleUntimed();
    if (!chartsShown(session.window))
        return 1;
    const MatrixLayout m{15, 20, 0};
    const int row = m.customerRow(1), watched = m.absoluteWeightColumn();
    Runs edits;
    QRegion changed;
    for (int i = 0; i < runs; ++i) {
        const std::vector<CellLook> lookBefore = i == 0 ? cellLooks(g) : std::vector<CellLook>();
        // The importance of the first requirement goes 2 -> 4 -> 2 ..., which
        // changes its absolute weight every time.
        const QString typed = i % 2 ? "2" : "4";
        const QString before = g->cellText(row, watched);
        const Mark start = now();
        collectPaints(true);
        QElapsedTimer t;
        t.start();
        if (!g->beginEdit(row, kImportanceColumn, QString(), true) || !g->activeEditor()) {
            std::fprintf(stderr, "zmt-bench: the importance cell cannot be edited\n");
            return 1;
        }
        for (QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(g->activeEditor(), &press);
        }
        g->commitEdit();
        while (g->cellText(row, watched) == before) {
            if (t.elapsed() > 2000) {
                std::fprintf(stderr, "zmt-bench: the edit was not recalculated\n");
                return 1;
            }
            QApplication::processEvents();
        }
        edits.add(settle(start));
        collectPaints(false);
        if (i == 0)
            changed = changedCells(g, lookBefore, cellLooks(g));
    }
    // The reference: a repaint of just the cells the edit changed.
    std::vector<double> references;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        g->repaint(changed);
        references.push_back(t.nsecsElapsed() / 1e6);
    }
    const double e = median(edits.times), r = median(references);
    std::printf("time\tedit\t%.3f\n", e);
    std::printf("time\tchanged-cells\t%.3f\n", r);
    std::printf("ratio\tedit\t%.2f\n", r > 0 ? e / r : 0.0);
    printFrames("edit", edits);
    printPaints(runs);
    return 0;
}

// A full 15 x 20 recalculation on the UI thread, applied to the grid and the charts.
int runRecalculate(int runs)
{
    Session session;
    fillFullMatrix(session.window->matrixGrid);
    features().recalculation.recalculate();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        features().recalculation.recalculate();
        times.push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    std::printf("time\trecalculate\t%.3f\n", median(times));
    return 0;
}

// INI parse of a full 15 x 20 document as the writer saves it, next to
// reading the same bytes from the file (the reference).
int runIniParse(int runs)
{
    QString path;
    {
        Session session;
        Grid* g = session.window->matrixGrid;
        fillFullMatrix(g);
        for (int j = 1; j <= 15; ++j)
            g->setCellText(MatrixLayout{15, 20, 0}.customerRow(j), 0, QStringLiteral("顾客需求第%1项").arg(j));
        path = session.path(QStringLiteral("full.zmt"));
        g_dialogs->fileAnswers.push_back(path);
        if (!features().fileCommands.onSaveAsCommand())
            return 1;
        // The session's folder goes with it.
        const QString kept = QDir::temp().filePath(QStringLiteral("zmt-bench-full.zmt"));
        QFile::remove(kept);
        QFile::copy(path, kept);
        path = kept;
    }
    constexpr int kRepeats = 50;  // a sample is the mean of this many, each well under a millisecond
    std::vector<double> read, parse, lookup;
    // Every key of every section, as a reader of the whole document looks them up.
    QList<std::pair<QString, QString>> keys;
    {
        ini::IniFile file;
        file.load(path);
        for (const QString& section : file.sections())
            for (const QString& key : file.keys(section))
                keys.append({section, key});
    }
    qsizetype sink = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < kRepeats; ++k) {
            QByteArray bytes;
            ini::readRegularFile(path, -1, &bytes);
            sink += bytes.size();
        }
        read.push_back(t.nsecsElapsed() / 1e6 / kRepeats);
        t.start();
        for (int k = 0; k < kRepeats; ++k) {
            ini::IniFile file;
            file.load(path);
            sink += file.sections().size();
        }
        parse.push_back(t.nsecsElapsed() / 1e6 / kRepeats);
        t.start();
        for (int k = 0; k < kRepeats; ++k) {
            ini::IniFile file;
            file.load(path);
            for (const auto& [section, key] : keys)
                sink += file.value(section, key).size();
        }
        lookup.push_back(t.nsecsElapsed() / 1e6 / kRepeats);
    }
    QFile::remove(path);
    const double r = median(read), p = median(parse), l = median(lookup);
    std::printf("time\tini-read\t%.4f\n", r);
    std::printf("time\tini-parse\t%.4f\n", p);
    std::printf("time\tini-parse-and-values\t%.4f\n", l);
    std::printf("ratio\tini-parse\t%.2f\n", r > 0 ? p / r : 0.0);
    return sink > 0 ? 0 : 1;
}

// The default template over a full 15 x 20 document, through the page's
// button, beside the open of that document in the same run.
int runTemplate(int runs)
{
    Session session;
    fillFullMatrix(session.window->matrixGrid);
    features().recalculation.recalculate();
    const QString file = session.path(QStringLiteral("full.zmt"));
    g_dialogs->fileAnswers.push_back(file);
    if (!features().fileCommands.onSaveAsCommand()) {
        std::fprintf(stderr, "zmt-bench: %s was not written\n", qPrintable(file));
        return 1;
    }
    StartPage* page = features().startPage.create();
    page->show();
    QApplication::processEvents();
    std::vector<double> templates, opens;
    for (int i = 0; i < runs; ++i) {
        opens.push_back(timeOpen(file).ms);
        fillFullMatrix(session.window->matrixGrid);
        QElapsedTimer t;
        t.start();
        page->defaultTemplateButton->click();
        QApplication::processEvents();
        templates.push_back(t.nsecsElapsed() / 1e6);
        if (sheetState().customerCount() != 15 || !session.window->matrixGrid->cellText(7, 7).isEmpty()) {
            std::fprintf(stderr, "zmt-bench: the template did not replace the document\n");
            return 1;
        }
    }
    const double tm = median(templates), om = median(opens);
    std::printf("time\ttemplate\t%.3f\n", tm);
    std::printf("time\topen\t%.3f\n", om);
    std::printf("ratio\ttemplate/open\t%.2f\n", om > 0 ? tm / om : 0.0);
    return 0;
}

// One command on a full 15 x 20 document up to its painted frame (the
// command itself runs `runs` times, undo runs untimed between), next to one
// full repaint of the window in the same run.
int runWindowCommand(const char* name, int runs, const std::function<void(int)>& command,
                     const std::function<void(int)>& undo)
{
    Session session;
    fillFullMatrix(session.window->matrixGrid);
    features().recalculation.recalculate();
    settleUntimed();
    if (!chartsShown(session.window))
        return 1;
    Runs commands;
    std::vector<double> repaints;
    for (int i = 0; i < runs; ++i) {
        const Mark start = now();
        command(i);
        commands.add(settle(start));
        if (undo) {
            undo(i);
            settleUntimed();
        }
    }
    runRepaintReference(session.window, runs, &repaints);
    return printBesideRepaint(name, commands, median(repaints));
}

int runFontSize(int runs)
{
    // Default and Larger in turn, so that every run changes the size.
    return runWindowCommand(
        "font-size", runs,
        [](int i) { MainWindow::instance()->menu(i % 2 ? MenuId::FontDefault : MenuId::FontLarger)->trigger(); },
        {});
}

int runRowHeight(int runs)
{
    return runWindowCommand(
        "row-height", runs, [](int) { MainWindow::instance()->menu(MenuId::RowHeightUp)->trigger(); },
        [](int) { MainWindow::instance()->menu(MenuId::RowHeightDown)->trigger(); });
}

// A window snapshot on the full document: to its painted frame (the window
// put back), and to its message, which comes once the file is on disk.
int runSnapshot(int runs)
{
    Session session;
    fillFullMatrix(session.window->matrixGrid);
    features().recalculation.recalculate();
    settleUntimed();
    Runs snapshots;
    std::vector<double> written, repaints;
    for (int i = 0; i < runs; ++i) {
        const qsizetype messages = g_dialogs->shown.size();
        const Mark start = now();
        session.window->features().snapshots.take(false);
        snapshots.add(settle(start));
        while (g_dialogs->shown.size() == messages)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        written.push_back((benchApp()->clock.nsecsElapsed() - start.ns) / 1e6);
        if (!g_dialogs->shown.last().text.startsWith(QStringLiteral("截图成功"))) {
            std::fprintf(stderr, "zmt-bench: the snapshot was not written\n");
            return 1;
        }
    }
    runRepaintReference(session.window, runs, &repaints);
    std::printf("time\tsnapshot-on-disk\t%.3f\n", median(written));
    return printBesideRepaint("snapshot", snapshots, median(repaints));
}

// A full 15 x 20 document whose technical requirements are named and a
// third of whose roof cells are marked.
void fillNamedRoof(MainWindow* w)
{
    fillFullMatrix(w->matrixGrid);
    for (int k = 1; k <= sheetState().technicalCount(); ++k) {
        w->headerLabels[technicalLabel(k)]->setCaption(QStringLiteral("TR %1").arg(k));
        w->matrixGrid->setCellText(kHeaderCaptionRow, k + 6, QStringLiteral("TR %1").arg(k));
    }
    forEachRoofPair(sheetState().technicalCount(), [](int m, RoofPair) {
        if (m % 3 != 0)
            RoofCells::cell(m)->setState(m % 3 == 1 ? CorrelationState::Positive : CorrelationState::Negative);
    });
    features().recalculation.recalculate();
}

// One Edit menu command on the grid cell, up to its painted frame.
Settled timeEditCommand(MainWindow* w, MenuId id, int row, int column)
{
    w->matrixGrid->setCurrentCell(row, column);
    const Mark start = now();
    w->menu(id)->trigger();
    return settle(start);
}

// Insert 1 column (on 15 x 19, back to 20) or Delete 1 column (on 15 x 20,
// back to 19) through the menu, each undone by the other command outside the
// time, beside one full repaint of the window in the same run.
int runColumnCommand(bool insert, int runs)
{
    Session session;
    MainWindow* w = session.window;
    fillNamedRoof(w);
    if (!chartsShown(w))
        return 1;
    const int row = currentLayout().customerRow(3), column = currentLayout().technicalColumn(10);
    if (insert)
        timeEditCommand(w, MenuId::DeleteColumn, row, column);
    Runs commands;
    std::vector<double> repaints;
    for (int i = 0; i < runs; ++i) {
        commands.add(timeEditCommand(w, insert ? MenuId::InsertColumn : MenuId::DeleteColumn, row, column));
        timeEditCommand(w, insert ? MenuId::DeleteColumn : MenuId::InsertColumn, row, column);
        repaints.push_back(timeFullRepaint(w));
    }
    if (sheetState().technicalCount() != (insert ? 19 : 20) || !g_dialogs->messageTexts().isEmpty()) {
        std::fprintf(stderr, "zmt-bench: the column commands did not run as expected\n");
        return 1;
    }
    return printBesideRepaint(insert ? "insert-column" : "delete-column", commands, median(repaints));
}

// One left click on a roof cell, alternately in Positive and Negative mode so
// that every click changes the cell, beside one full repaint.
int runMarkRoof(int runs)
{
    Session session;
    MainWindow* w = session.window;
    fillNamedRoof(w);
    RoofCell* cell = RoofCells::cell(roofCellIndex(sheetState().technicalCount(), 10, 5));
    Runs clicks;
    std::vector<double> repaints;
    for (int i = 0; i < runs; ++i) {
        QCheckBox* box = w->markModeBoxes[i % 2];
        box->setChecked(true);
        w->features().correlationRoof.onMarkModeBoxClicked(i % 2 + 1);
        settleUntimed();
        QWidget* control = cell->control();
        const QPointF at = cell->pos() + QPointF(4, 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        const Mark start = now();
        QApplication::sendEvent(control, &press);
        clicks.add(settle(start));
        QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(control, &release);
        repaints.push_back(timeFullRepaint(w));
        const CorrelationState wanted = i % 2 ? CorrelationState::Negative : CorrelationState::Positive;
        if (cell->state() != wanted) {
            std::fprintf(stderr, "zmt-bench: the click did not mark the cell\n");
            return 1;
        }
    }
    return printBesideRepaint("mark-roof", clicks, median(repaints));
}

// The full document saved to a file, so that the switch reads its texts back
// as it does for a titled document.
bool saveFullDocument(Session& session)
{
    fillFullMatrix(session.window->matrixGrid);
    features().recalculation.recalculate();
    const QString file = session.path(QStringLiteral("full.zmt"));
    g_dialogs->fileAnswers.push_back(file);
    if (features().fileCommands.onSaveAsCommand())
        return true;
    std::fprintf(stderr, "zmt-bench: %s was not written\n", qPrintable(file));
    return false;
}

// Chinese -> English -> Chinese on a full document, each switch to its painted frame.
int runLanguage(int runs)
{
    Session session;
    if (!saveFullDocument(session) || !chartsShown(session.window))
        return 1;
    settleUntimed();
    Runs toEnglish, toChinese, all;
    for (int i = 0; i < runs; ++i) {
        Mark start = now();
        session.window->features().uiLanguage.onLanguageEnglishCommand();
        toEnglish.add(settle(start));
        start = now();
        session.window->features().uiLanguage.onLanguageChineseCommand();
        toChinese.add(settle(start));
    }
    if (languageState().current() != Language::Chinese) {
        std::fprintf(stderr, "zmt-bench: the language did not switch\n");
        return 1;
    }
    all.add(toEnglish);
    all.add(toChinese);
    std::vector<double> repaints;
    runRepaintReference(session.window, runs, &repaints);
    std::printf("time\tlanguage-en\t%.3f\n", median(toEnglish.times));
    std::printf("time\tlanguage-zh\t%.3f\n", median(toChinese.times));
    return printBesideRepaint("language", all, median(repaints));
}

// One preset theme applied to a full document (Blue and Grey in turn), to its painted frame.
int runTheme(int runs)
{
    Session session;
    if (!saveFullDocument(session) || !chartsShown(session.window))
        return 1;
    settleUntimed();
    Runs themes;
    for (int i = 0; i < runs; ++i) {
        const Mark start = now();
        session.window->features().themeManager.onThemePresetCommand(i % 2 ? ThemeId::Grey : ThemeId::Blue);
        themes.add(settle(start));
    }
    std::vector<double> repaints;
    runRepaintReference(session.window, runs, &repaints);
    return printBesideRepaint("theme", themes, median(repaints));
}

// Analyze > Compare on the full document, to the first painted frame of its
// window; then that document read as the other file through the window's
// button, and a click on Show label, each to its painted frame.
int runCompare(int runs)
{
    Session session;
    if (!saveFullDocument(session))
        return 1;
    const QString file = session.path(QStringLiteral("full.zmt"));
    const qsizetype messages = g_dialogs->messageTexts().size();
    settleUntimed();
    Runs opened, compared, options;
    for (int i = 0; i < runs; ++i) {
        Mark start = now();
        session.window->menu(MenuId::Compare)->trigger();
        opened.add(settle(start));
        ComparisonWindow* c = CompareWindow::window();
        if (!c) {
            std::fprintf(stderr, "zmt-bench: the comparison window did not open\n");
            return 1;
        }
        g_dialogs->fileAnswers.push_back(file);
        start = now();
        c->openOtherButton->click();
        compared.add(settle(start));
        start = now();
        c->optionBoxes[1]->click();
        options.add(settle(start));
        if (comparisonState().otherFigures().customerOwn != sheetResults().figures().customerOwn
            || g_dialogs->messageTexts().size() != messages) {
            std::fprintf(stderr, "zmt-bench: the comparison window did not read %s\n", qPrintable(file));
            return 1;
        }
        c->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settleUntimed();
    }
    std::printf("time\tcompare\t%.3f\n", median(opened.times));
    std::printf("time\tcompare-file\t%.3f\n", median(compared.times));
    std::printf("time\tcompare-option\t%.3f\n", median(options.times));
    printFrames("compare", opened);
    printFrames("compare-file", compared);
    printFrames("compare-option", options);
    return 0;
}

// The resident set of this process, in MiB.
double residentMib()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the allocator has handed out and not had back, in MiB: beside the
// resident set it tells live memory from the allocator's free lists.
double heapInUseMib()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The memory at one point of the soak, once what the commands left to the
// disk is written, as at any quiet moment; returns the resident set.
double soakPoint(const char* point)
{
    DiskWork::finish();
    const double resident = residentMib();
    std::printf("memory\tsoak-%s\t%.1f\n", point, resident);
    std::printf("heap\tsoak-%s\t%.1f\n", point, heapInUseMib());
    std::fflush(stdout);
    return resident;
}

void leftClick(QWidget* target, const QPointF& at)
{
    for (auto [kind, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                 std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent e(kind, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}

// A user's long session through the real window: menu commands, cell edits
// through the grid's editor, saves and opens of a project's documents (most
// with long names), secondary windows opened and closed, one fixed round of
// steps repeated. Each command settles (its frames painted, what it deleted
// later deleted) before the next. Prints the memory at the start, after half
// the commands and at the end, and the growth over the second half.
int runSoak(int commands)
{
    Session session;
    MainWindow* w = session.window;
    Grid* g = w->matrixGrid;
    randomSource().setFixedSeed(20240601);
    const QString base = session.path(QStringLiteral("base.zmt")), work = session.path(QStringLiteral("work.zmt"));
    // A requirement's name as long as a paragraph pasted from a requirements document.
    auto longName = [](int n) {
        return QStringLiteral("客户需求 %1：").arg(n) + QStringLiteral("在规定的交付周期内保证质量与成本的要求。").repeated(60);
    };
    auto saveAs = [](const QString& file) {
        g_dialogs->fileAnswers.push_back(file);
        return features().fileCommands.onSaveAsCommand();
    };
    fillNamedRoof(w);
    bool saved = saveAs(base);
    // The other documents of the user's project, each with names of its own.
    QStringList detailed;
    for (int d = 0; d < 6; ++d) {
        detailed.append(session.path(QStringLiteral("detailed-%1.zmt").arg(d)));
        for (int j = 1; j <= currentLayout().nC; ++j)
            g->setCellText(currentLayout().customerRow(j), 0, longName(100 * d + j));
        saved = saved && saveAs(detailed.last());
    }
    g_dialogs->fileAnswers.push_back(base);
    features().fileCommands.openWithDialog();
    if (!saved || documentPaths().current() != base) {
        std::fprintf(stderr, "zmt-bench: the soak's documents were not written\n");
        return 1;
    }
    settleUntimed();

    auto trigger = [w](MenuId id) { return [w, id](int) { w->menu(id)->trigger(); }; };
    // A click on the cell, the text typed (its first key opens the cell's
    // editor, the rest is pasted) and Enter.
    auto type = [g](int row, int column, const QString& text) {
        leftClick(g, g->cellRect(row, column).center());
        QKeyEvent first(QEvent::KeyPress, 0, Qt::NoModifier, text.left(1));
        QApplication::sendEvent(g, &first);
        if (QLineEdit* editor = g->activeEditor()) {
            editor->insert(text.mid(1));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(editor, &enter);
        }
    };
    auto editImportance = [type](int i) {
        type(currentLayout().customerRow(1 + i % currentLayout().nC), kImportanceColumn, QString::number(1 + i % 5));
    };
    // A new name each time, now and then a long one.
    auto editName = [type, longName](int i) {
        type(currentLayout().customerRow(1 + i % currentLayout().nC), 0,
             i % 3 ? QStringLiteral("客户需求 %1").arg(i) : longName(i));
    };
    auto editRelationship = [type](int i) {
        const MatrixLayout m = currentLayout();
        type(m.customerRow(1 + i % m.nC), m.technicalColumn(1 + i % m.nT), QString::number(i % 3 ? 9 : 3));
    };
    // An Edit menu command on a cell inside the sheet.
    auto onCell = [w, g](MenuId id) {
        return [w, g, id](int i) {
            const MatrixLayout m = currentLayout();
            g->setCurrentCell(m.customerRow(1 + i % m.nC), m.technicalColumn(1 + i % m.nT));
            w->menu(id)->trigger();
        };
    };
    // A size typed into the command's input box.
    auto custom = [w](MenuId id, int low, int high) {
        return [w, id, low, high](int i) {
            g_dialogs->inputAnswers.push_back({true, QString::number(low + i * 7 % (high - low + 1))});
            w->menu(id)->trigger();
        };
    };
    auto markRoof = [w](int i) {
        const int nT = sheetState().technicalCount();
        const int box = i % 2;
        w->markModeBoxes[size_t(box)]->setChecked(true);
        features().correlationRoof.onMarkModeBoxClicked(box + 1);
        RoofCell* cell = nT > 1 ? RoofCells::cell(1 + i * 7 % roofCellCount(nT)) : nullptr;
        if (!cell || !cell->control())
            return;
        leftClick(cell->control(), cell->pos() + QPointF(4, 4));
    };
    auto open = [](const QString& file) {
        return [file](int) {
            g_dialogs->fileAnswers.push_back(file);
            features().fileCommands.openWithDialog();
        };
    };
    // The other documents in turn.
    qsizetype opened = 0;
    auto openDetailed = [&detailed, &opened, open](int i) { open(detailed[opened++ % detailed.size()])(i); };
    // Every window but the main one closed, as with its close box.
    auto closeWindows = [w](int) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isVisible() && !qobject_cast<QMenu*>(t))
                t->close();
    };
    // Beside the copy saved last, which has the same counts.
    auto compare = [w, work](int) {
        w->menu(MenuId::Compare)->trigger();
        if (ComparisonWindow* c = CompareWindow::window()) {
            g_dialogs->fileAnswers.push_back(work);
            c->openOtherButton->click();
            c->optionBoxes[1]->click();
        }
    };
    const std::vector<std::function<void(int)>> steps = {
        trigger(MenuId::LanguageEnglish),
        editImportance,
        trigger(MenuId::ThemeBlue),
        trigger(MenuId::Memo),
        closeWindows,
        trigger(MenuId::FontLarger),
        onCell(MenuId::DeleteRow),
        editName,
        onCell(MenuId::InsertRow),
        trigger(MenuId::QuickInput),
        closeWindows,
        trigger(MenuId::RoofHeightUp),
        trigger(MenuId::RowHeightUp),
        editRelationship,
        trigger(MenuId::PreviewCorrelations),
        closeWindows,
        markRoof,
        onCell(MenuId::DeleteColumn),
        editName,
        onCell(MenuId::InsertColumn),
        trigger(MenuId::MarkTopThree),
        trigger(MenuId::Undo),
        trigger(MenuId::Redo),
        [saveAs, work](int) { saveAs(work); },
        trigger(MenuId::ThemeCustom),
        closeWindows,
        trigger(MenuId::HowToUse),
        closeWindows,
        trigger(MenuId::LanguageChinese),
        trigger(MenuId::About),
        closeWindows,
        compare,
        closeWindows,
        trigger(MenuId::Feedback),
        closeWindows,
        trigger(MenuId::MarkLastThree),
        openDetailed,
        editName,
        trigger(MenuId::FontDefault),
        trigger(MenuId::ThemeGrey),
        trigger(MenuId::RoofHeightDown),
        trigger(MenuId::RowHeightDown),
        onCell(MenuId::ClearRow),
        onCell(MenuId::ClearColumn),
        trigger(MenuId::Undo),
        editImportance,
        trigger(MenuId::Save),
        trigger(MenuId::Example),
        trigger(MenuId::FontMuchLarger),
        trigger(MenuId::ThemeGreen),
        open(base),
        custom(MenuId::FontCustom, UiFont::kMinCustomFontSize, UiFont::kMaxCustomFontSize),
        custom(MenuId::RowHeightCustom, kMinRowHeight, 30),
        custom(MenuId::RoofHeightCustom, kMinRoofHeight, kMaxRoofHeight),
        trigger(MenuId::ShowCharts),
        trigger(MenuId::ShowDescription),
        trigger(MenuId::ThemeYellow),
        trigger(MenuId::FontSmaller),
        trigger(MenuId::ThemeRed),
        trigger(MenuId::FontLargest),
        trigger(MenuId::ClearCorrelations),
        trigger(MenuId::SnapshotWindow),
        trigger(MenuId::ShowCharts),
        trigger(MenuId::ShowDescription),
        trigger(MenuId::SnapshotMatrix),
        trigger(MenuId::FontDefault),
        open(base),
    };
    soakPoint("start");
    double half = 0;
    for (int i = 0; i < commands; ++i) {
        steps[size_t(i) % steps.size()](i);
        settleUntimed();
        // An answer a command did not ask for is left to no other.
        g_dialogs->fileAnswers.clear();
        g_dialogs->inputAnswers.clear();
        g_dialogs->shown.clear();
        if (i + 1 == commands / 2)
            half = soakPoint("half");
    }
    const double end = soakPoint("end");
    std::printf("growth\tsoak-second-half\t%.1f\n", end - half);
    return 0;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: zmt-bench startup [--new-process | --paints] [--runs N]\n"
                 "       zmt-bench open FILE [--dump] [--paints] [--runs N]\n"
                 "       zmt-bench open-largest [--paints] [--runs N]\n"
                 "       zmt-bench save FILE [--runs N]\n"
                 "       zmt-bench edit [--paints] [--runs N]\n"
                 "       zmt-bench repaint [--runs N]\n"
                 "       zmt-bench language [--runs N]\n"
                 "       zmt-bench theme [--runs N]\n"
                 "       zmt-bench compare [--runs N]\n"
                 "       zmt-bench font-size|row-height|snapshot [--runs N]\n"
                 "       zmt-bench recalculate [--runs N]\n"
                 "       zmt-bench template [--runs N]\n"
                 "       zmt-bench ini [--runs N]\n"
                 "       zmt-bench insert-column | delete-column | mark-roof [--runs N]\n"
                 "       zmt-bench soak [--commands N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    g_userPlatform = userPlatform();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    app.clock.start();
    // FILE is named from where the tool was started; the program moves to its own folder.
    const QDir caller = QDir::current();
    Program::initPlatform();
    setFixedScreenSize(1920, 1080);
    auto scripted = std::make_unique<ScriptedDialogs>();
    g_dialogs = scripted.get();
    setDialogService(std::move(scripted));
    if (argc < 2)
        return usage();
    const char* command = argv[1];
    int runs = 20, soakCommands = 3000;
    bool withDump = false, newProcess = false;
    QString file;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--commands") == 0 && i + 1 < argc && std::strcmp(command, "soak") == 0)
            soakCommands = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--dump") == 0)
            withDump = true;
        else if (std::strcmp(argv[i], "--new-process") == 0)
            newProcess = true;
        else if (std::strcmp(argv[i], "--paints") == 0)
            g_withPaints = true;
        else if (file.isEmpty() && argv[i][0] != '-')
            file = QDir::cleanPath(caller.absoluteFilePath(QString::fromLocal8Bit(argv[i])));
        else
            return usage();
    }
    const bool needsFile = std::strcmp(command, "open") == 0 || std::strcmp(command, "save") == 0;
    if (needsFile != !file.isEmpty() || (withDump && std::strcmp(command, "open") != 0)
        || (newProcess && std::strcmp(command, "startup") != 0)
        || (g_withPaints && std::strcmp(command, "open") != 0 && std::strcmp(command, "edit") != 0
            && std::strcmp(command, "open-largest") != 0
            && !(std::strcmp(command, "startup") == 0 && !newProcess)))
        return usage();
    if (std::strcmp(command, "startup") == 0)
        return newProcess ? runStartupNewProcess(runs) : runStartup(runs);
    if (std::strcmp(command, "open") == 0)
        return runOpen(file, withDump, runs);
    if (std::strcmp(command, "open-largest") == 0)
        return runOpenLargest(runs);
    if (std::strcmp(command, "save") == 0)
        return runSave(file, runs);
    if (std::strcmp(command, "edit") == 0)
        return runEdit(runs);
    if (std::strcmp(command, "recalculate") == 0)
        return runRecalculate(runs);
    if (std::strcmp(command, "ini") == 0)
        return runIniParse(runs);
    if (std::strcmp(command, "repaint") == 0)
        return runRepaint(runs);
    if (std::strcmp(command, "language") == 0)
        return runLanguage(runs);
    if (std::strcmp(command, "theme") == 0)
        return runTheme(runs);
    if (std::strcmp(command, "compare") == 0)
        return runCompare(runs);
    if (std::strcmp(command, "font-size") == 0)
        return runFontSize(runs);
    if (std::strcmp(command, "row-height") == 0)
        return runRowHeight(runs);
    if (std::strcmp(command, "snapshot") == 0)
        return runSnapshot(runs);
    if (std::strcmp(command, "template") == 0)
        return runTemplate(runs);
    if (std::strcmp(command, "insert-column") == 0 || std::strcmp(command, "delete-column") == 0)
        return runColumnCommand(std::strcmp(command, "insert-column") == 0, runs);
    if (std::strcmp(command, "mark-roof") == 0)
        return runMarkRoof(runs);
    if (std::strcmp(command, "soak") == 0)
        return runSoak(soakCommands);
    return usage();
}
