// Renders one fixed session of the program into numbered PNG files, so that a
// change's pixels can be compared with an earlier build's:
//   zmt-screens OUTPUT_FOLDER
//   zmt-screens --compare FOLDER_A FOLDER_B   (exit 1 when any picture differs)
// The main window runs offscreen on a temporary program directory with a fixed
// clock, a fixed screen and a fixed example seed; every dialog gets its
// default answer. Both languages go through the same steps: example, edit,
// undo, column insert and delete, roof marks, themes, font sizes, snapshots,
// the comparison window and each secondary window.
#include "core/MatrixLayout.h"
#include "form/SheetState.h"
#include "matrix/RoofCells.h"
#include "platform/DiskWork.h"
#include "platform/Grid.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/RoofCellInput.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The output folder. It is set in main before any picture is saved, and every file name below is
// joined onto it.
QString g_out;
// The program directory lives at a fixed path under the system temp folder. main deletes and
// recreates it before the window starts and deletes it again at the end, so each run begins with
// an empty folder.
const QString g_programDir = QDir::temp().filePath(QStringLiteral("zmt-screens-session"));
// Counts the PNG pictures saved and the snapshot JPEGs copied, and main prints the total. It is
// increased even when writing a picture fails.
int g_shot = 0;

// Five rounds of event processing let work queued by the previous step, such as repaints and
// posted events, finish before a widget is grabbed.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The name has no extension; ".png" is added here. A repeated name overwrites the earlier picture,
// so each step needs its own name.
void save(QWidget* w, const QString& name)
{
    settle();
    ++g_shot;
    const QString file = QStringLiteral("%1/%2.png").arg(g_out, name);
    if (!w->grab().save(file))
        std::fprintf(stderr, "zmt-screens: cannot write %s\n", qPrintable(file));
}

// Every secondary window that is open now, then closes it.
void saveAndCloseSecondary(MainWindow* w, const QString& name)
{
    settle();
    QList<QWidget*> open;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && t->isWindow())
            open.push_back(t);
    // Sorting by class name makes the pictures come out in the same order on every run, whatever
    // order Qt lists its top-level widgets in.
    std::sort(open.begin(), open.end(), [](QWidget* a, QWidget* b) {
        return QString::fromLatin1(a->metaObject()->className()) < QString::fromLatin1(b->metaObject()->className());
    });
    for (QWidget* t : open) {
        save(t, name + QLatin1Char('-') + QString::fromLatin1(t->metaObject()->className()));
        t->close();
    }
    settle();
}

// Triggers the menu action directly, without opening its menu, and then lets the result settle.
void trigger(MainWindow* w, MenuId id)
{
    w->menu(id)->trigger();
    settle();
}

void clickRoofCell(int a, int b)
{
    // The pair (a, b) becomes a cell index made from the technical column count, a, and the
    // distance b - a. For example, (3, 7) looks up roofCellIndex(count, 3, 4). When no cell exists
    // for that index, the click is skipped without any message.
    if (const RoofCell* cell = RoofCells::cell(roofCellIndex(sheetState().technicalCount(), a, b - a))) {
        ::clickRoofCell(cell);
        settle();
    }
}

void copySnapshots(const QString& dir, const QString& name)
{
    // The snapshots are written off the UI thread.
    DiskWork::finish();
    settle();
    // Only JPEG files are taken, sorted by name. Each one is copied under the step's prefix and
    // then removed from the program folder. Without the removal, the window snapshot step would
    // copy the matrix snapshot a second time.
    const QStringList jpegs = QDir(dir).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files, QDir::Name);
    for (const QString& j : jpegs) {
        ++g_shot;
        const QString to = QStringLiteral("%1/%2-%3").arg(g_out, name, j);
        QFile::copy(QDir(dir).filePath(j), to);
        QFile::remove(QDir(dir).filePath(j));
    }
}

void session(MainWindowFixture& f, const QString& lang)
{
    MainWindow* w = f.window;
    save(w, lang + QStringLiteral("-start"));
    // The seed is fixed right before the example is loaded, so the example content is the same on
    // every run and in both languages.
    randomSource().setFixedSeed(20210305u);
    trigger(w, MenuId::Example);
    save(w, lang + QStringLiteral("-example"));

    const MatrixLayout L = currentLayout();
    // Typing a value and then undoing it shows the edited sheet and the restored sheet as two
    // separate pictures.
    f.typeInto(L.customerRow(2), L.technicalColumn(3), QStringLiteral("9"));
    save(w, lang + QStringLiteral("-edit"));
    trigger(w, MenuId::Undo);
    save(w, lang + QStringLiteral("-undo"));

    f.clickCell(L.customerRow(1), L.technicalColumn(2));
    trigger(w, MenuId::InsertColumn);
    save(w, lang + QStringLiteral("-insert-column"));
    f.clickCell(L.customerRow(1), L.technicalColumn(4));
    trigger(w, MenuId::DeleteColumn);
    save(w, lang + QStringLiteral("-delete-column"));

    w->markModeBoxes[0]->click();
    clickRoofCell(1, 2);
    clickRoofCell(3, 7);
    w->markModeBoxes[1]->click();
    clickRoofCell(2, 5);
    clickRoofCell(4, 9);
    w->markModeBoxes[1]->click();
    save(w, lang + QStringLiteral("-roof-marks"));

    // Each appearance step is followed, after its picture, by triggers that set it back: the theme
    // to grey, the font to default, and the heights by the opposite steps. Later pictures then
    // start from the same look.
    trigger(w, MenuId::MarkTopThree);
    save(w, lang + QStringLiteral("-top-three"));
    trigger(w, MenuId::MarkTopThree);

    trigger(w, MenuId::ThemeBlue);
    save(w, lang + QStringLiteral("-theme-blue"));
    trigger(w, MenuId::ThemeRed);
    save(w, lang + QStringLiteral("-theme-red"));
    trigger(w, MenuId::ThemeGrey);

    trigger(w, MenuId::FontLargest);
    save(w, lang + QStringLiteral("-font-largest"));
    trigger(w, MenuId::FontSmaller);
    save(w, lang + QStringLiteral("-font-smaller"));
    trigger(w, MenuId::FontDefault);

    trigger(w, MenuId::RoofHeightUp);
    trigger(w, MenuId::RowHeightDown);
    save(w, lang + QStringLiteral("-heights"));
    trigger(w, MenuId::RoofHeightDown);
    trigger(w, MenuId::RowHeightUp);

    trigger(w, MenuId::ShowDescription);
    save(w, lang + QStringLiteral("-description"));
    trigger(w, MenuId::ShowDescription);

    // Both kinds take the same file name within one second.
    trigger(w, MenuId::SnapshotMatrix);
    copySnapshots(g_programDir, lang + QStringLiteral("-snapshot-matrix"));
    trigger(w, MenuId::SnapshotWindow);
    copySnapshots(g_programDir, lang + QStringLiteral("-snapshot-window"));

    // The comparison window against the document as saved now.
    const QString other = QDir(g_programDir).filePath(QStringLiteral("other-%1.zmt").arg(lang));
    // The fixture answers the Save As file dialog with this path, so the document is saved there
    // before the importance cell is changed. The comparison then has a difference to show.
    f.dialogs->fileAnswers.push_back(other);
    trigger(w, MenuId::SaveAs);
    f.typeInto(L.customerRow(3), kImportanceColumn, QStringLiteral("7"));
    trigger(w, MenuId::Compare);
    // A second answer is queued for the file dialog that the first push button in each open
    // secondary window may open.
    f.dialogs->fileAnswers.push_back(other);
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible())
            if (auto* open = t->findChild<QPushButton*>())
                open->click();
    saveAndCloseSecondary(w, lang + QStringLiteral("-compare"));

    // Each secondary window is opened from its menu entry, saved and closed in turn. Its file name
    // uses the numeric MenuId value, so changing the enum's numbering changes the names that a
    // comparison matches.
    for (MenuId id : {MenuId::Memo, MenuId::QuickInput, MenuId::PreviewCorrelations, MenuId::ThemeCustom,
                      MenuId::About, MenuId::HowToUse, MenuId::Feedback}) {
        trigger(w, id);
        saveAndCloseSecondary(w, lang + QStringLiteral("-window-%1").arg(int(id)));
    }
    // Empties the fixture's record of shown dialogs before the next session or the end of the run.
    f.dialogs->shown.clear();
}

// Decoded pixels, picture by picture; a JPEG compares as bytes.
int compareFolders(const QString& a, const QString& b)
{
    int differing = 0;
    const QStringList names = QDir(a).entryList(QDir::Files, QDir::Name);
    // First it reports the files that exist only in the second folder; the loop below covers those
    // that exist only in the first.
    for (const QString& n : QDir(b).entryList(QDir::Files, QDir::Name))
        if (!names.contains(n)) {
            std::printf("only in %s: %s\n", qPrintable(b), qPrintable(n));
            ++differing;
        }
    for (const QString& n : names) {
        const QString pa = QDir(a).filePath(n), pb = QDir(b).filePath(n);
        if (!QFile::exists(pb)) {
            std::printf("only in %s: %s\n", qPrintable(a), qPrintable(n));
            ++differing;
            continue;
        }
        if (!n.endsWith(QLatin1String(".png"))) {
            QFile fa(pa), fb(pb);
            if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.readAll() != fb.readAll()) {
                std::printf("differs: %s (bytes)\n", qPrintable(n));
                ++differing;
            }
            continue;
        }
        // Both pictures are converted to one pixel format, so only their colours are compared. A
        // file that fails to load gives a null image of size 0x0.
        const QImage ia = QImage(pa).convertToFormat(QImage::Format_RGB32);
        const QImage ib = QImage(pb).convertToFormat(QImage::Format_RGB32);
        if (ia.size() != ib.size()) {
            std::printf("differs: %s (size %dx%d against %dx%d)\n", qPrintable(n), ia.width(), ia.height(),
                        ib.width(), ib.height());
            ++differing;
            continue;
        }
        // The box grows to hold every differing pixel. For example, differences at (2,3) and (5,1)
        // give a box at 2,1 of size 4x3.
        QRect box;
        for (int y = 0; y < ia.height(); ++y)
            for (int x = 0; x < ia.width(); ++x)
                if (ia.pixel(x, y) != ib.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        if (!box.isNull()) {
            std::printf("differs: %s (in %d,%d %dx%d)\n", qPrintable(n), box.x(), box.y(), box.width(), box.height());
            ++differing;
        }
    }
    // The total counts the files in the first folder only.
    std::printf("%d of %lld pictures differ\n", differing, static_cast<long long>(names.size()));
    return differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QApplication is created, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comparison mode returns before any window or folder is made.
    if (argc == 4 && QByteArray(argv[1]) == "--compare")
        return compareFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: zmt-screens OUTPUT_FOLDER | --compare FOLDER_A FOLDER_B\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    MainWindowFixture f;
    // A fixed program folder: its path shows in the memo's caption.
    QDir(g_programDir).removeRecursively();
    QDir().mkpath(g_programDir);
    // The program directory is set before start, so the window uses the temporary folder from the
    // beginning.
    setProgramDirectory(g_programDir);
    f.start();
    // The clock shows after its first tick; the fixed time keeps it the same after.
    QTest::qWait(1200);
    session(f, QStringLiteral("zh"));
    // The Chinese session runs first, then the language is switched to English and the same steps
    // are repeated with the "en" prefix.
    trigger(f.window, MenuId::LanguageEnglish);
    save(f.window, QStringLiteral("en-switched"));
    session(f, QStringLiteral("en"));
    std::printf("%d pictures in %s\n", g_shot, qPrintable(g_out));
    // The window is deleted before its program folder is removed.
    delete f.window;
    f.window = nullptr;
    QDir(g_programDir).removeRecursively();
    return 0;
}
