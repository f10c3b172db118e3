/*
 * Starts the main window through MainWindowFixture under chosen settings, screen sizes and config
 * files, then checks what start-up produces. The checks cover the title, status bar, menus, stored
 * preferences, theme, font, sheet geometry, roof cells and the template's cells. Each test builds
 * its own fixture and writes its settings before calling start. It then reads the window's members
 * and the shared state accessors such as sheetState, themeColors and languageState. Later tests
 * drive the sheet through the fixture's rebuild with customer, technical and competitor counts,
 * and the last ones drive the busy indicator and the modified marker.
 */
#include "app/Features.h"
#include "app/MainWindow.h"
#include "core/MatrixLayout.h"
#include "documents/FileCommands.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/SheetState.h"
#include "form/Status.h"
#include "matrix/MatrixSheet.h"
#include "matrix/RoofCell.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/CellLayer.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/Settings.h"
#include "platform/StatusBar.h"
#include "platform/StyledMenuBar.h"
#include "platform/System.h"
#include "platform/WindowInput.h"
#include "support/FullFileSystem.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <sys/stat.h>

namespace {
// The cells the roof draws.
QVector<RoofCell*> roofCellsOf(MainWindow* w)
{
    // Walks the roof layer by index, so the vector's order and size follow the layer's count.
    // Comparing two such vectors shows whether the same cell objects came back.
    QVector<RoofCell*> cells;
    for (int i = 0; i < w->roofCellLayer->count(); ++i)
        cells << RoofCells::cellOf(w->roofCellLayer, i);
    return cells;
}

// Counts the events of one type that any object receives.
class EventCounter : public QObject {
public:
    // count is not owned; the caller's int must outlive the filter for as long as it is installed.
    EventCounter(QEvent::Type type, int* count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_type)
            ++*m_count;
        // Returns false so every event still reaches its target; the filter only counts.
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void freshStartShowsTheChineseUntitledWindow()
    {
        // No setting is written, so start-up sees an empty configuration and applies its defaults.
        MainWindowFixture f;
        MainWindow* w = f.start();
        QCOMPARE(w->windowTitle(), QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt"));
        QCOMPARE(w->statusBar->text(0), QStringLiteral("欢迎使用\"ZMT\"！"));
        QCOMPARE(w->statusBar->text(1), QStringLiteral("耗时（启动）：0秒"));
        QVERIFY(w->clockTimer->isActive());
        QCOMPARE(w->clockTimer->interval(), 1000);
        // Calls the clock's tick directly instead of waiting for the one-second timer; the
        // expected text comes from the fixture's fixed time.
        w->features().statusClock.onTick();
        QCOMPARE(w->statusBar->text(3), QStringLiteral("2021/3/5  09:07:45"));
        // Parts 0, 1 and 3 are copied to mirror labels; part 2 is not compared here.
        for (int part : {0, 1, 3})
            QCOMPARE(w->statusMirrorLabels[part]->caption(), w->statusBar->text(part));
        // Part 2 takes the screen width less the other three parts: 225 + 280 + 120 = 625.
        QCOMPARE(w->statusBar->partWidth(2), 1920 - 625);
        QVERIFY(w->menu(MenuId::LanguageChinese)->isChecked());
        QVERIFY(!w->menu(MenuId::LanguageChinese)->isEnabled());
        QCOMPARE(w->menu(MenuId::File)->text(), QStringLiteral("&F. 文件"));
        // Start-up writes back what it applied: the language, font index 2 and the update day,
        // which for the fixture's date 2021/3/5 is "202135".
        QCOMPARE(f.setting("Lan"), QStringLiteral("CN"));
        QCOMPARE(f.setting("Fonts"), QStringLiteral("2"));
        QCOMPARE(f.setting("Update"), QStringLiteral("202135"));
        // No update day was stored before this start, so the update notice timer is armed.
        QVERIFY(w->updateNoticeTimer->isActive());
        // Font index 2 gives size 8.
        QCOMPARE(appearanceState().fontSize(), 8);
        QCOMPARE(themeColors().background, Colorref(0xECECEC));
        QCOMPARE(themeColors().markLineStyle, 3);
        QVERIFY(w->menu(MenuId::ThemeGrey)->isChecked());
        QVERIFY(w->menu(MenuId::ShowCharts)->isChecked());
        QVERIFY(!w->toolbarButton(ToolbarButton::Save)->isEnabled());
        QVERIFY(!w->menu(MenuId::Undo)->isEnabled());
        QVERIFY(!w->menu(MenuId::Redo)->isEnabled());
        QVERIFY(w->matrixGrid->isEditable());
        QCOMPARE(w->headerLabels[1]->caption(), QStringLiteral("重要度"));
        QCOMPARE(w->headerLabels[29]->caption(), QStringLiteral("相对权重"));
        QCOMPARE(w->matrixGrid->cellText(22, 0), QStringLiteral("绝对权重"));
        QCOMPARE(w->technicalCornerCaption->caption(), QStringLiteral("技术\r\n需求"));
        QCOMPARE(w->technicalChart->title(), QStringLiteral("技术评估"));
        QCOMPARE(w->matrixGrid->cellFontFace(7, 7), QStringLiteral("宋体"));
    }

    // Each status-bar part has its own width, and the parts stand side by side
    // in their order: welcome, timing, last save (the rest of the screen), clock.
    void statusBarPartsKeepTheirOwnWidths_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::newRow("1920 x 1080") << 1920 << 1080;
        QTest::newRow("1366 x 768") << 1366 << 768;
    }
    void statusBarPartsKeepTheirOwnWidths()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        MainWindowFixture f(screenWidth, screenHeight);
        MainWindow* w = f.start();
        // Widths in part order. The third takes what the others leave: 1920 - 625 = 1295 and 1366
        // - 625 = 741, so the four widths add up to the screen width.
        const int widths[] = {225, 280, screenWidth - 625, 120};
        // Only direct children are taken, and exactly one label per part is expected, in part
        // order.
        const QList<QLabel*> shown = w->statusBar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(shown.size(), 4);
        int left = 0;
        // left accumulates the widths, so each label must start where the previous one ends: 0,
        // 225, then 505, then 505 plus the third width.
        for (const StatusPart part : {StatusPart::Welcome, StatusPart::Timing, StatusPart::LastSave, StatusPart::Clock}) {
            const int i = int(part);
            QCOMPARE(w->statusBar->partWidth(i), widths[i]);
            QCOMPARE(shown[i]->x(), left);
            QCOMPARE(shown[i]->width(), widths[i]);
            left += widths[i];
        }
        QCOMPARE(shown[int(StatusPart::Welcome)]->text(), w->statusBar->text(int(StatusPart::Welcome)));
        QCOMPARE(shown[int(StatusPart::Timing)]->text(), w->statusBar->text(int(StatusPart::Timing)));
    }

    void languageSetting_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<bool>("english");
        QTest::newRow("EN") << "EN" << true;
        QTest::newRow("CN") << "CN" << false;
        // Only the exact text EN selects English; lower case and an empty value both give Chinese.
        QTest::newRow("lower-case en") << "en" << false;
        QTest::newRow("empty") << "" << false;
    }
    void languageSetting()
    {
        QFETCH(QString, lan);
        QFETCH(bool, english);
        MainWindowFixture f;
        f.setSetting("Lan", lan);
        MainWindow* w = f.start();
        QCOMPARE(languageState().current(), english ? Language::English : Language::Chinese);
        QCOMPARE(w->windowTitle(), english ? QStringLiteral("Matrix Planner (ZMT  v5.7) - Untitled.zmt")
                                           : QStringLiteral("矩阵规划（ZMT  v5.7）- 未命名.zmt"));
        // English texts are checked only in the English row; the fresh-start test covers the
        // Chinese texts.
        if (english) {
            QCOMPARE(w->menu(MenuId::FontLarger)->text(), QStringLiteral("&B. Lager"));
            QCOMPARE(w->statusBar->text(1), QStringLiteral("Time Consumption (Booting): 0 Sec."));
            QCOMPARE(w->headerLabels[29]->caption(), QStringLiteral("Realtive weights"));
            QCOMPARE(w->matrixGrid->cellText(23, 0), QStringLiteral("Relative weights"));
            QCOMPARE(w->technicalChart->title(), QStringLiteral("Technical evaluation"));
            QCOMPARE(w->matrixGrid->cellFontFace(7, 7), QStringLiteral("Arial"));
        }
    }

    // The window is made in the stored language's face, so nothing lays out
    // its texts in the desktop's font first; the boxes that have always shown
    // the desktop's font keep it, and a theme's style sheet leaves the bar's face.
    void controlsAreMadeInTheStoredFace_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("face");
        QTest::newRow("EN") << "EN" << "Arial";
        QTest::newRow("CN") << "CN" << "宋体";
        QTest::newRow("lower-case en") << "en" << "宋体";
    }
    void controlsAreMadeInTheStoredFace()
    {
        QFETCH(QString, lan);
        QFETCH(QString, face);
        MainWindowFixture f;
        f.setSetting("Lan", lan);
        MainWindow* w = f.start();
        QCOMPARE(w->font().family(), face);
        for (QWidget* own : std::initializer_list<QWidget*>{w->autosaveIntervalBox, w->cellPositionBox, w->loadingLabel})
            QCOMPARE(own->font(), QApplication::font());
        // Switching to another theme and back applies style sheets again; the menu bar must still
        // ask for the language's face afterwards.
        w->menu(MenuId::ThemeBlue)->trigger();
        w->menu(MenuId::ThemeGrey)->trigger();
        QCOMPARE(w->styledMenuBar->font().family(), face);
    }

    void themeAndFontSettings_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<Colorref>("background");
        QTest::addColumn<Colorref>("markLine");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("customFont");
        QTest::newRow("defaults") << QStringList{} << Colorref(0xECECEC) << Colorref(0) << 8 << false;
        QTest::newRow("blue") << QStringList{"Theme", "1"} << Colorref(0xFFE1E1) << Colorref(0x0080FF) << 8 << false;
        // A custom theme with some keys missing falls back to the default background and mark
        // line.
        QTest::newRow("custom incomplete is grey")
            << QStringList{"Theme", "6", "ThemeB", "255", "ThemeL", "1", "ThemeF", "2"} << Colorref(0xECECEC)
            << Colorref(0) << 8 << false;
        // With every custom key present, ThemeB and ThemeM give the background and mark line
        // directly: 255 and 3.
        QTest::newRow("custom complete")
            << QStringList{"Theme", "6", "ThemeB", "255", "ThemeL", "1", "ThemeF", "2", "ThemeM", "3", "ThemeT", "2"}
            << Colorref(255) << Colorref(3) << 8 << false;
        // Font index 5 gives size 13.
        QTest::newRow("largest font") << QStringList{"Fonts", "5"} << Colorref(0xECECEC) << Colorref(0) << 13 << false;
        // A value of 14 is taken as the point size itself and checks the custom-font menu item.
        QTest::newRow("custom font 14") << QStringList{"Fonts", "14"} << Colorref(0xECECEC) << Colorref(0) << 14
                                        << true;
    }
    void themeAndFontSettings()
    {
        QFETCH(QStringList, settings);
        QFETCH(Colorref, background);
        QFETCH(Colorref, markLine);
        QFETCH(int, fontSize);
        QFETCH(bool, customFont);
        MainWindowFixture f;
        // settings holds key and value pairs; the i + 1 bound stops before a trailing key that has
        // no value.
        for (int i = 0; i + 1 < settings.size(); i += 2)
            f.setSetting(settings[i], settings[i + 1]);
        MainWindow* w = f.start();
        QCOMPARE(themeColors().background, background);
        QCOMPARE(themeColors().markLine, markLine);
        QCOMPARE(appearanceState().fontSize(), fontSize);
        QCOMPARE(w->menu(MenuId::FontCustom)->isChecked(), customFont);
        // The theme's background must reach the grid's first cell, and the font size must reach
        // the header labels.
        QCOMPARE(w->matrixGrid->cellBackground(0, 0), background);
        QCOMPARE(w->headerLabels[1]->fontSize(), fontSize);
    }

    void damagedConfigGivesTheDefaults()
    {
        MainWindowFixture f;
        QFile file(f.dir() + "/config.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray junk;
        // Replaces config.ini with 5000 bytes from a fixed sequence, so every run sees the same
        // content.
        for (int i = 0; i < 5000; ++i)
            junk.append(char((i * 7919) % 256));
        file.write(junk);
        file.close();
        MainWindow* w = f.start();
        // Every checked preference is the default, and the sheet is still built with its 28 rows.
        QCOMPARE(appearanceState().fontSize(), 8);
        QCOMPARE(themeColors().background, Colorref(0xECECEC));
        QCOMPARE(languageState().current(), Language::Chinese);
        QCOMPARE(w->matrixGrid->rowCount(), 28);
    }

    // Start-up writes the day of its update check; on a file system with no
    // room left that write fails and config.ini keeps every preference.
    void fullDiskKeepsConfig()
    {
        MainWindowFixture f;
        FullFileSystem fs(f.dir());
        // Skipped when a full file system cannot be set up under the fixture directory.
        if (!fs.ok())
            QSKIP(qPrintable(fs.skipReason()));
        f.setSetting("Lan", "EN");
        f.setSetting("Fonts", "4");
        f.setSetting("Theme", "1");
        // A stored day that differs from today makes start-up try to write the new day.
        f.setSetting("Update", "an earlier day");
        const QString config = f.dir() + "/config.ini";
        QFile file(config);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file's bytes before the disk is filled, kept for the comparison after start-up.
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(fs.fill());
        MainWindow* w = f.start();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // No temporary or backup file may be left beside config.ini and the filler file.
        QCOMPARE(QDir(f.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"config.ini", "filler"}));
        // The values read from the file are still applied: EN, font index 4 as size 11, and theme
        // 1's background.
        QCOMPARE(languageState().current(), Language::English);
        QCOMPARE(appearanceState().fontSize(), 11);
        QCOMPARE(themeColors().background, Colorref(0xFFE1E1));
        // The update notice still arms, because the stored day differs from today.
        QVERIFY(w->updateNoticeTimer->isActive());
    }

    // Start-up and an open write the preferences they apply; when config.ini
    // already holds those values, it is not written at all.
    void unchangedSettingsAreNotRewritten()
    {
        MainWindowFixture f;
        f.setSetting("Lan", "CN");
        f.setSetting("Fonts", "2");
        // Today's day is stored, so start-up has no new update day to write.
        f.setSetting("Update", StatusClock::updateDateText(f.now.date()));
        const QString config = f.dir() + "/config.ini";
        // Returns the inode and the modification time in nanoseconds. A write that replaces the
        // file changes the inode, and a write in place changes the time. A missing file gives (-1,
        // -1).
        auto version = [&] {
            struct stat st;
            return ::stat(QFile::encodeName(config).constData(), &st) == 0
                       ? QPair<qint64, qint64>(st.st_ino, st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec)
                       : QPair<qint64, qint64>(-1, -1);
        };
        const auto before = version();
        MainWindow* w = f.start();
        QCOMPARE(version(), before);
        const QString doc = f.dir() + "/sample.zmt";
        QVERIFY(QFile::copy(QStringLiteral(ZMT_TEST_DATA "/sample-gb18030.zmt"), doc));
        // Queues the path that the fixture's file dialog will return to the open command.
        f.dialogs->fileAnswers.push_back(doc);
        features().fileCommands.openWithDialog();
        // Waits for the disk work queued by the open before the file is examined.
        f.finishDiskWork();
        QCOMPARE(documentPaths().current(), doc);
        QCOMPARE(version(), before);
        // A change is still written.
        w->menu(MenuId::FontLarger)->trigger();
        // Waits for the write that the font change queues; that change alters a stored value, so
        // the file must differ now.
        f.finishDiskWork();
        QVERIFY(version() != before);
    }

    void updateCheckArmsOncePerDay()
    {
        MainWindowFixture f;
        f.setSetting("Update", "202135");
        MainWindow* w = f.start();
        // The stored day equals the fixture's date, so the update check does not arm again.
        QVERIFY(!w->updateNoticeTimer->isActive());
        // 12 January and 2 November share one unpadded text.
        QCOMPARE(StatusClock::updateDateText(QDate(2021, 1, 12)), StatusClock::updateDateText(QDate(2021, 11, 2)));
        // The date is unpadded, as in 2021/3/5, while each time field has two digits, and two
        // spaces separate date and time.
        QCOMPARE(StatusClock::clockText(QDateTime(QDate(2021, 12, 31), QTime(23, 5, 0))),
                 QStringLiteral("2021/12/31  23:05:00"));
    }

    void sheetGeometryFollowsTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("row");
        QTest::newRow("1920x1080") << 1920 << 1080 << 54 << 30;
        QTest::newRow("1366x768") << 1366 << 768 << 38 << 19;
    }
    void sheetGeometryFollowsTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, unit);
        QFETCH(int, row);
        MainWindowFixture f(width, height);
        MainWindow* w = f.start();
        QCOMPARE(sheetState().columnUnit(), unit);
        QCOMPARE(sheetState().rowHeight(), row);
        // The grid fills the height below the 160-pixel band less the fixed strips: 1080 - 225 =
        // 855 and 768 - 225 = 543.
        const int gridHeight = height - 160 - 24 - 4 - 22 - 15;
        QCOMPARE(w->matrixGrid->geometry(), QRect(1, 160, width - 5, gridHeight));
        // Integer division: 855 / 28 = 30 and 543 / 28 = 19, the same as each row's expected row
        // height.
        QCOMPARE(sheetState().maxRowHeight(), gridHeight / 28);
        // Header labels over the header band, one unit wide.
        QCOMPARE(w->headerLabels[2]->geometry(), QRect(1 + 7 * unit, 160 + row + 1, unit - 1, 6 * row - 1));
        // At unit 54 and row 30, label 2 lies at (379, 191) and is 53 x 179. Label 25 starts 23
        // units further right, and label 1 starts one unit to its left.
        QCOMPARE(w->headerLabels[25]->x(), 1 + 30 * unit);
        QCOMPARE(w->headerLabels[1]->x(), 1 + 6 * unit);
        // Roof over the technical columns, charts beside it.
        QCOMPARE(w->roofCanvas->geometry(), QRect(1 + 7 * unit, 0, 20 * unit, 160));
        // The customer chart spans from column 27 to column 35, less one pixel: 8 * 54 - 1 = 431
        // wide at unit 54.
        QCOMPARE(w->customerChart->geometry(), QRect(1 + 27 * unit, 0, 35 * unit - 1 - 27 * unit, 80));
        QCOMPARE(w->technicalChart->geometry().top(), 80);
        QCOMPARE(sheetState().dockedChartHeight(), 80);
        // Corner canvas and its captions.
        const int W = 6 * unit - 2, Hc = 6 * row - 2;
        // At 1920 x 1080, W = 322 and Hc = 178. The first stroke therefore ends at (322, 106), and
        // the customer caption's top is 178 - 43 - 1 = 134.
        QCOMPARE(w->cornerCanvas->geometry(), QRect(2, 160 + row + 1, W, Hc));
        QCOMPARE(w->cornerCanvas->strokes().size(), 2);
        QCOMPARE(w->cornerCanvas->strokes()[0].line, QLine(0, 0, W, int(0.6 * Hc)));
        QCOMPARE(w->customerCornerCaption->y(), Hc - int(Hc / 4.0 - 1) - 1);
        // Evaluation caption labels, two competitors.
        QCOMPARE(w->headerLabels[30]->geometry(),
                 QRect(1 + 28 * unit, 160 + row * 24 + 2, int(unit / 2.0 - 1), 4 * row - 5));
        // At unit 54, label 30 starts at 1513 and is 26 wide, so label 31, at int(1 + 1539 - 1) =
        // 1539, starts where it ends.
        QCOMPARE(w->headerLabels[31]->x(), int(1 + 28.5 * unit - 1));
    }

    // Each button shows the program's own copy of the picture the common
    // style has for it, at both sizes, to the pixel.
    void toolbarButtonsShowTheStylesPictures()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Resource picture names in toolbar-button order; the array is sized by
        // kToolbarButtonCount.
        const char* const pictures[kToolbarButtonCount] = {"file", "standardbutton-open", "standardbutton-save",
                                                           "right", "left"};
        for (int i = 0; i < kToolbarButtonCount; ++i) {
            const QIcon icon = w->toolbarButton(ToolbarButton(i))->icon();
            for (int size : {16, 32}) {
                const QImage style(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                       .arg(QLatin1String(pictures[i]))
                                       .arg(size));
                // A Qt build without these resources gives a null image, and the whole test is
                // skipped.
                if (style.isNull())
                    QSKIP("this Qt has no common-style pictures to compare with");
                const QImage shown = icon.pixmap(QSize(size, size)).toImage();
                // Both images are converted to one format, so only their pixels are compared and
                // not how they are stored.
                QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         style.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        }
    }

    void largestSheetHas190RoofCells()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        QCOMPARE(w->matrixGrid->rowCount(), 28);
        QCOMPARE(w->matrixGrid->columnCount(), 35);
        const QVector<RoofCell*> cells = roofCellsOf(w);
        // One cell for each pair of the 20 technical columns: 20 * 19 / 2 = 190.
        QCOMPARE(cells.size(), 190);
        QCOMPARE(RoofCells::cell(1)->tag(), 100);
        // Tags are consecutive from 100, so cell n has tag 99 + n.
        QCOMPARE(RoofCells::cell(190)->tag(), 289);
        // Pair (1, 2) sits at the bottom left of the roof, pair (1, 20) at its top.
        const double W = w->roofCanvas->width(), H = 160;
        // For a roof 1080 wide, cell 1 lies at (50, 148) and cell 190 at (536, 4).
        QCOMPARE(RoofCells::cell(1)->pos(), QPoint(int(1 * W / 20 - 4), int(19 * H / 20 - 4)));
        QCOMPARE(RoofCells::cell(190)->pos(), QPoint(int(10 * W / 20 - 4), int(H / 20 - 4)));
        QCOMPARE(w->roofCanvas->strokes().size(), 40);
        QCOMPARE(roofCellSet().builtForCount(), 20);
    }

    void rebuildsNeverAccumulateRoofCells()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Three technical columns make 3 pairs, so there are 3 cells, tagged 100 to 102.
        f.rebuild(15, 3, 0);
        QCOMPARE(roofCellsOf(w).size(), 3);
        QCOMPARE(RoofCells::cell(3)->tag(), 102);
        f.rebuild(15, 20, 0);
        // Going back to 20 columns gives 190 cells, not 193: the old cells are replaced, not added
        // to.
        QCOMPARE(roofCellsOf(w).size(), 190);
        // Zero counts keep the current 15 and 20, and with them the 190 cells.
        f.rebuild(0, 0, 0);
        QCOMPARE(sheetState().customerCount(), 15);
        QCOMPARE(sheetState().technicalCount(), 20);
        QCOMPARE(roofCellsOf(w).size(), 190);
    }

    void oneCompetitorLayout()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // A caption set before the rebuild, which the rebuild must clear.
        w->headerLabels[22]->setCaption("A");
        f.rebuild(10, 12, 1);
        const MatrixLayout m{10, 12, 1};
        Grid* g = w->matrixGrid;
        // 10 customers, 12 technical columns and one competitor give a 22 x 26 grid, against 28 x
        // 35 for the default 15, 20, 0.
        QCOMPARE(g->rowCount(), 22);
        QCOMPARE(g->columnCount(), 26);
        QVERIFY(w->headerLabels[24]->isHidden());
        QVERIFY(!w->headerLabels[23]->isHidden());
        QVERIFY(!w->headerLabels[13]->isHidden());
        QVERIFY(w->headerLabels[14]->isHidden());
        QCOMPARE(w->headerLabels[22]->caption(), QString());
        // With 12 technical columns, label 23 sits 20 units and label 25 sits 21 units from the
        // left edge.
        QCOMPARE(w->headerLabels[23]->x(), 1 + 20 * sheetState().columnUnit());
        QCOMPARE(w->headerLabels[25]->x(), 1 + 21 * sheetState().columnUnit());
        // With one competitor the evaluation label is 3 rows minus 2 high, against 4 rows minus 5
        // in the default layout.
        QCOMPARE(w->headerLabels[30]->height(), 3 * sheetState().rowHeight() - 2);
        QCOMPARE(w->customerChart->categoryCount(), 3);
        QCOMPARE(w->technicalChart->categoryCount(), 3);
        // The weak-relationship legend lies in the design-target row.
        QCOMPARE(g->cellBackground(m.designTargetRow(), 12 + 9), Colorref(kWeakRelationColor));
        QCOMPARE(g->cellText(m.designTargetRow(), 12 + 10), QStringLiteral("弱相关（1）"));
        QCOMPARE(g->cellText(m.designTargetRow(), 0), QStringLiteral("改进目标"));
    }

    void freshSheetTemplateValuesAndFormats()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        Grid* g = w->matrixGrid;
        const MatrixLayout m{15, 20, 0};
        // The expected template texts, colours and read-only flags at fixed cells of the default
        // 15, 20, 0 layout.
        QCOMPARE(g->cellText(7, m.improvementRatioColumn()), QStringLiteral("1"));
        QCOMPARE(g->cellText(21, m.salesPointColumn()), QStringLiteral("1.0"));
        QCOMPARE(g->cellText(22, 7), QStringLiteral("0"));
        QCOMPARE(g->cellText(22, 27), QStringLiteral("0"));
        QCOMPARE(g->cellText(24, 27), QStringLiteral("0"));
        QCOMPARE(g->cellText(0, 27), QStringLiteral("+"));
        QCOMPARE(g->cellText(0, 31), QStringLiteral("-"));
        QCOMPARE(g->cellText(23, 27), QStringLiteral("客户满意度"));
        QCOMPARE(g->cellText(22, 31), QStringLiteral("1 - 最差\r\n5 - 最好"));
        QCOMPARE(g->cellBackground(22, 27), Colorref(kSatisfactionIndexColor));
        QCOMPARE(g->cellBackground(24, 27), Colorref(kEvaluationIndexColor));
        QCOMPARE(g->cellBackground(24, 0), Colorref(0xFFFFFF));
        QCOMPARE(g->cellBackground(22, 0), Colorref(0xECECEC));
        QCOMPARE(g->cellTextColor(0, 7), Colorref(kDirectionColor));
        QVERIFY(g->cellBold(0, 7));
        // Cells at row 22 and the improvement-ratio column are read-only; input cells on row 7
        // stay editable.
        QVERIFY(g->isCellReadOnly(22, 10));
        QVERIFY(g->isCellReadOnly(7, m.improvementRatioColumn()));
        QVERIFY(!g->isCellReadOnly(7, 7));
        QVERIFY(!g->isCellReadOnly(7, m.salesPointColumn()));
        // mergedRange gives x as the column and y as the row. Cell (3, 10) lies in a one-column
        // block over rows 1 to 6, and cell (0, 3) lies in row 0 across columns 0 to 6.
        QCOMPARE(g->mergedRange(3, 10), QRect(10, 1, 1, 6));
        QCOMPARE(g->mergedRange(0, 3), QRect(0, 0, 7, 1));
        // Column 3 has zero width, so it takes no room on screen.
        QCOMPARE(g->columnWidth(3), 0);
        QCOMPARE(g->columnWidth(0), 6 * sheetState().columnUnit());
        // Font heights of the Default size in Chinese.
        QCOMPARE(g->cellFontHeight(7, 7), 11);
        QCOMPARE(g->cellFontHeight(0, 7), 16);
        QCOMPARE(w->customerChart->titleFontSize(), 7);
        QCOMPARE(w->customerChart->axisTitleFontSize(), 6);
    }

    void programWritesNeverMarkTheDocument()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // A rebuild with an editor still open drops the editor: no record, no marker.
        w->matrixGrid->setCurrentCell(7, 0);
        // Opens an editor holding typed text, which the rebuild must drop without recording an
        // edit.
        QVERIFY(w->matrixGrid->beginEdit(7, 0, "typed", true));
        f.rebuild(15, 20, 0);
        QVERIFY(!w->matrixGrid->isEditing());
        QCOMPARE(f.cell(7, 0), QString());
        // With no modified marker and nothing to undo, the rebuild's writes count as the program's
        // and not the user's.
        QVERIFY(!w->windowTitle().endsWith(kModifiedMarker));
        QVERIFY(!w->menu(MenuId::Undo)->isEnabled());
        // The language switch rewrites the description box without marking.
        w->descriptionBox->show();
        w->descriptionBox->setFocus();
        // The box has focus while the switch rewrites its text, and the title must still stay
        // unmarked.
        w->menu(MenuId::LanguageEnglish)->trigger();
        QVERIFY(!w->windowTitle().endsWith(kModifiedMarker));
        QVERIFY(w->descriptionBox->toPlainText().startsWith("Project name:"));
    }

    void damagedCountsDoNotBreakTheBuild()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Counts outside the sheet's ranges: 99 customers, -4 technical columns and 7 competitors.
        // A grid is still built, with no roof cells.
        f.rebuild(99, -4, 7);
        QCOMPARE(w->matrixGrid->rowCount(), 28);
        QCOMPARE(w->matrixGrid->columnCount(), 16);
        QCOMPARE(roofCellsOf(w).size(), 0);
        // A normal rebuild afterwards brings all 190 cells back.
        f.rebuild(15, 20, 0);
        QCOMPARE(roofCellsOf(w).size(), 190);
    }

    // Every fixed caption of the main window is drawn whole at the start-up
    // font size, in both languages (the Chinese autosave caption was cut).
    void fixedCaptionsAreDrawnWhole_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::newRow("Chinese") << "CN";
        QTest::newRow("English") << "EN";
    }
    void fixedCaptionsAreDrawnWhole()
    {
        QFETCH(QString, lan);
        MainWindowFixture f;
        f.setSetting("Lan", lan);
        MainWindow* w = f.start();
        // Captions with fixed texts, each checked with Label::captionFits at the start-up font
        // size.
        QVector<Label*> fixed{w->autosaveCaption, w->loadingLabel, w->technicalCornerCaption,
                              w->customerCornerCaption, w->correlationCornerCaption};
        for (Label* l : w->markModeCaptions)
            fixed << l;
        for (int n : {1, 25, 26, 27, 28, 29, 30, 31})
            fixed << w->headerLabels[n];
        for (Label* l : w->statusMirrorLabels)
            fixed << l;
        for (Label* l : fixed)
            QVERIFY2(l->captionFits(), qPrintable(l->caption() + QString(" in %1x%2").arg(l->width()).arg(l->height())));
        // The interval box and the strip follow the caption's width.
        QCOMPARE(w->autosaveIntervalBox->x(), w->autosaveCaption->x() + w->autosaveCaption->width() + 1);
    }

    // A rebuild for the same count keeps its cells and resets them as new ones.
    void aRebuildOfTheSameCountReusesTheRoofCells()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The cell pointers before the rebuild; an equal list afterwards means no cell was
        // replaced.
        const QVector<RoofCell*> before = roofCellsOf(w);
        // Gives cell 5 a state, a cursor and a tip that the rebuild must reset.
        RoofCells::cell(5)->setState(CorrelationState::Positive);
        RoofCells::cell(5)->setCursor(Qt::CrossCursor);
        RoofCells::cell(5)->setTip("Right click to view the correlation");
        f.rebuild(15, 20, 0);
        QCOMPARE(roofCellsOf(w), before);
        QCOMPARE(RoofCells::cell(5)->state(), CorrelationState::None);
        QCOMPARE(RoofCells::cell(5)->backColor(), themeColors().background);
        QCOMPARE(RoofCells::cell(5)->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(RoofCells::cell(5)->tip().isEmpty());
        QCOMPARE(RoofCells::cell(190)->tag(), 289);
        // A different count does rebuild: 19 columns give 19 * 18 / 2 = 171 cells.
        f.rebuild(15, 19, 0);
        QCOMPARE(roofCellsOf(w).size(), 171);
    }

    void modifiedMarkerAndBusyIndicator()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        w->descriptionBox->show();
        w->descriptionBox->setFocus();
        // The first keystroke marks the document as modified.
        QTest::keyClick(w->descriptionBox, Qt::Key_A);
        // Already modified: the next mark still enables the Save button again.
        w->toolbarButton(ToolbarButton::Save)->setEnabled(false);
        // A second keystroke while modified must enable Save again but must not add a second star.
        QTest::keyClick(w->descriptionBox, Qt::Key_B);
        QVERIFY(w->windowTitle().endsWith(QStringLiteral("未命名.zmt*")));
        QVERIFY(!w->windowTitle().endsWith("**"));
        QVERIFY(w->toolbarButton(ToolbarButton::Save)->isEnabled());

        // begin blocks input to the window and shows the bar; the first mirror label's text takes
        // the background colour.
        w->features().busyIndicator.begin();
        QVERIFY(WindowInput::isBlocked(w));
        QVERIFY(w->busyBar->isVisible());
        QCOMPARE(w->statusMirrorLabels[0]->textColor(), themeColors().background);
        QVector<int> widths{w->busyBar->width()};
        // Ten ticks drive the bar directly instead of through busyTimer.
        for (int i = 0; i < 10; ++i) {
            w->features().busyIndicator.onTick();
            widths << w->busyBar->width();
        }
        // The bar starts at 20 and grows by 20 with each tick up to 200; the tenth tick brings it
        // back to 20.
        QCOMPARE(widths, (QVector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 20}));
        w->features().busyIndicator.end();
        QVERIFY(!WindowInput::isBlocked(w));
        QVERIFY(!w->busyBar->isVisible());
        QVERIFY(!w->busyTimer->isActive());
    }

    // Busy refuses the user's input to the main window and changes no
    // widget's enabled state; its dialogs keep their input.
    void busyRefusesInputWithoutGreying()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        Grid* g = w->matrixGrid;
        g->setCurrentCell(7, 0);
        int enabledChanges = 0, undoClicks = 0, dialogClicks = 0;
        // Installed on qApp, the filter counts EnabledChange events for every object in the
        // application.
        EventCounter counter(QEvent::EnabledChange, &enabledChanges);
        qApp->installEventFilter(&counter);
        connect(w->toolbarButton(ToolbarButton::Undo), &QToolButton::clicked, this, [&] { ++undoClicks; });
        // A dialog owned by the main window, used to show that its controls keep working while the
        // window is busy.
        QDialog dialog(w);
        auto* ok = new QPushButton("OK", &dialog);
        connect(ok, &QPushButton::clicked, this, [&] { ++dialogClicks; });
        dialog.show();

        w->features().busyIndicator.begin();
        // Making the window busy disables nothing.
        QVERIFY(w->isEnabled() && g->isEnabled() && w->toolbarButton(ToolbarButton::Undo)->isEnabled());
        f.clickCell(9, 0);
        QTest::keyClick(g, Qt::Key_A);
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Undo), Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The click on row 9, the key and the Undo click are all refused: the row stays 7, no
        // editor opens and Undo gets no click.
        QCOMPARE(g->currentRow(), 7);
        QVERIFY(!g->isEditing());
        QCOMPARE(undoClicks, 0);
        // The dialog's button still receives its click.
        QCOMPARE(dialogClicks, 1);
        w->features().busyIndicator.end();
        // No widget changed its enabled state between begin and end.
        QCOMPARE(enabledChanges, 0);

        f.clickCell(9, 0);
        // After end, input reaches the window again.
        QCOMPARE(g->currentRow(), 9);
        QTest::mouseClick(w->toolbarButton(ToolbarButton::Undo), Qt::LeftButton);
        QCOMPARE(undoClicks, 1);
        // Removed here, while counter still exists.
        qApp->removeEventFilter(&counter);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
