// Benchmarks of the real main window, offscreen on a temporary program
// directory; every dialog gets its default answer and is recorded. Prints
// "time<TAB>NAME<TAB>MEDIAN_MS" lines.
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "documents/FileCommands.h"
#include "matrix/MatrixLayout.h"
#include "matrix/Recalculation.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Ini.h"
#include "platform/Label.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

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
        delete window;
        Program::releaseGlobals();
        resetProgramState();
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    MainWindow* window = nullptr;

private:
    QTemporaryDir m_dir;
};

double timeOpen(const QString& file)
{
    g_dialogs->fileAnswers.push_back(file);
    QElapsedTimer t;
    t.start();
    FileCommands::openWithDialog();
    // Whatever the recalculation handed back to the UI thread is done too.
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// A text on one dump line: no TAB or line break of its own.
QByteArray escaped(const QString& text)
{
    QString s = text;
    s.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
    return s.toUtf8();
}

void dump(MainWindow* w)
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
    const ComparisonFigures& f = g_currentFigures;
    std::printf("figures");
    for (float v : {f.customerA, f.customerB, f.customerOwn, f.customerTarget, f.technicalA, f.technicalB,
                    f.technicalOwn, f.technicalTarget})
        std::printf("\t%s", QString::number(double(v), 'g', 6).toUtf8().constData());
    std::printf("\n");
    for (const auto& m : g_dialogs->shown)
        if (m.kind == "message")
            std::printf("message\t%s\t%s\n", escaped(m.title).constData(), escaped(m.text).constData());
}

int runOpen(const QString& file, bool withDump, int runs)
{
    Session session;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeOpen(file));
    std::printf("time\topen\t%.3f\n", median(times));
    if (withDump)
        dump(session.window);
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
        const bool saved = FileCommands::onSaveAsCommand();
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
    const MatrixLayout m{15, 20, 0};
    const char* relations[] = {"9", "3", "1", ""};
    for (int j = 1; j <= m.nC; ++j) {
        const int r = m.customerRow(j);
        g->setCellText(r, kImportanceColumn, QString::number(1 + j % 10));
        for (int k = 1; k <= m.nT; ++k)
            g->setCellText(r, m.technicalColumn(k), relations[(j * 7 + k * 3) % 4]);
        for (int e = 1; e <= 4; ++e)
            g->setCellText(r, m.nT + 6 + e, QString::number(1 + (j + e) % 5));
        g->setCellText(r, m.salesPointColumn(), j % 3 ? "1.0" : "1.5");
    }
    for (int k = 1; k <= m.nT; ++k) {
        g->setCellText(kDirectionRow, m.technicalColumn(k), k % 2 ? "+" : "-");
        for (int e = 1; e <= 4; ++e)
            g->setCellText(m.nC + 8 + e, m.technicalColumn(k), QString::number(1 + (k + e) % 5));
    }
}

int runEdit(int runs)
{
    Session session;
    Grid* g = session.window->matrixGrid;
    fillFullMatrix(g);
    MatrixSheet::recalculate();
    QApplication::processEvents();
    const MatrixLayout m{15, 20, 0};
    const int row = m.customerRow(1), watched = m.absoluteWeightColumn();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // The importance of the first requirement goes 2 -> 4 -> 2 ..., which
        // changes its absolute weight every time.
        const QString typed = i % 2 ? "2" : "4";
        const QString before = g->cellText(row, watched);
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
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("time\tedit\t%.3f\n", median(times));
    return 0;
}

// A full 15 x 20 recalculation on the UI thread, applied to the grid and the charts.
int runRecalculate(int runs)
{
    Session session;
    fillFullMatrix(session.window->matrixGrid);
    MatrixSheet::recalculate();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        MatrixSheet::recalculate();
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
        if (!FileCommands::onSaveAsCommand())
            return 1;
        // The session's folder goes with it.
        const QString kept = QDir::temp().filePath(QStringLiteral("zmt-bench-full.zmt"));
        QFile::remove(kept);
        QFile::copy(path, kept);
        path = kept;
    }
    constexpr int kRepeats = 50;  // a sample is the mean of this many, each well under a millisecond
    std::vector<double> read, parse, lookup;
    const QString section = QStringLiteral("矩阵规划(ZMT)");
    QStringList keys;
    {
        ini::IniFile file;
        file.load(path);
        keys = file.keys(section);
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
            for (const QString& key : keys)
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

int usage()
{
    std::fprintf(stderr,
                 "usage: zmt-bench startup [--runs N]\n"
                 "       zmt-bench open FILE [--dump] [--runs N]\n"
                 "       zmt-bench save FILE [--runs N]\n"
                 "       zmt-bench edit [--runs N]\n"
                 "       zmt-bench recalculate [--runs N]\n"
                 "       zmt-bench ini [--runs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    int runs = 20;
    bool withDump = false;
    QString file;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--dump") == 0)
            withDump = true;
        else if (file.isEmpty() && argv[i][0] != '-')
            file = QDir::cleanPath(caller.absoluteFilePath(QString::fromLocal8Bit(argv[i])));
        else
            return usage();
    }
    const bool needsFile = std::strcmp(command, "open") == 0 || std::strcmp(command, "save") == 0;
    if (needsFile != !file.isEmpty() || (withDump && std::strcmp(command, "open") != 0))
        return usage();
    if (std::strcmp(command, "startup") == 0)
        return runStartup(runs);
    if (std::strcmp(command, "open") == 0)
        return runOpen(file, withDump, runs);
    if (std::strcmp(command, "save") == 0)
        return runSave(file, runs);
    if (std::strcmp(command, "edit") == 0)
        return runEdit(runs);
    if (std::strcmp(command, "recalculate") == 0)
        return runRecalculate(runs);
    if (std::strcmp(command, "ini") == 0)
        return runIniParse(runs);
    return usage();
}
