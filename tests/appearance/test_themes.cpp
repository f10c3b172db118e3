/*
 * Tests that a colour theme, whether taken from a preset menu item or built and applied in the
 * custom-theme dialog, reaches the coloured parts of the main window, is written to the settings,
 * is restored at start-up, and is taken once per command by open secondary windows. ProbeWindow
 * follows the theme through ThemedWindow and records the background it was given and how often
 * applyTheme ran. openDialog, typeInBox and pasteInBox drive ThemeDialog the way a user does, and
 * checkedThemeItem reports which theme menu item is checked. Before each picker's pick, a colour
 * is queued in the fixture's scripted dialogs to supply the colour that pick returns. The settings
 * Theme, ThemeB, ThemeL, ThemeF, ThemeM and ThemeT are read back through the fixture.
 */
#include "app/Features.h"
#include "app/MainWindow.h"
#include "appearance/ThemeDialog.h"
#include "appearance/ThemeManager.h"
#include "core/MatrixLayout.h"
#include "form/AppearanceState.h"
#include "form/ThemedWindow.h"
#include "help/AboutDialog.h"
#include "matrix/RoofCell.h"
#include "matrix/RoofCells.h"
#include "platform/Canvas.h"
#include "platform/ColorConversion.h"
#include "platform/ColorPicker.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/LineChart.h"
#include "platform/ShapeBox.h"
#include "platform/StatusBar.h"
#include "platform/StyledMenuBar.h"
#include "platform/System.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// A secondary window as the other windows of the program are: it takes the theme when told.
class ProbeWindow : public QWidget, public ThemedWindow {
public:
    // followTheme registers the window so that a theme command calls its applyTheme.
    explicit ProbeWindow(QWidget* owner) : QWidget(owner, Qt::Window) { followTheme(this); }
    // The call count lets windowsTakeEachThemeOnce prove that each command applies a theme at most
    // once to each window.
    void applyTheme() override { background = themeColors().background; ++calls; }
    // Stays 0 until the first applyTheme, so a window the theme never reached shows up as black.
    Colorref background = 0;
    int calls = 0;
};

ThemeDialog* openDialog(MainWindow* w)
{
    // Triggering the Custom item opens the dialog; callers check the instance for null, since it
    // is null when no dialog opened.
    w->menu(MenuId::ThemeCustom)->trigger();
    return ThemeDialog::instance();
}

// Types into one of the dialog's boxes as the user does: select all, type.
void typeInBox(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // Selecting everything first makes the typed text replace the old value.
    box->selectAll();
    // keyClicks with an empty string types nothing, so emptying the box needs a Delete over the
    // selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Pastes over the whole text: one change for the whole value.
void pasteInBox(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // insert replaces the selection in one edit, so the box only sees the final value and never
    // intermediate ones such as "1e" or "-".
    box->insert(text);
}

QStringList boxTexts(ThemeDialog* d, int group)
{
    QStringList out;
    // The boxes give one component each; as the later tests show, 0x123456 reads back as "86",
    // "52", "18", that is red 0x56, green 0x34 and blue 0x12.
    for (QLineEdit* b : d->rgbBoxes[group])
        out << b->text();
    return out;
}

int checkedThemeItem(MainWindow* w)
{
    // The order gives the numbers returned: Blue 1, Green 2, Grey 3, Yellow 4, Red 5, Custom 6,
    // which are also the preset ids stored under "Theme".
    const MenuId items[] = {MenuId::ThemeBlue, MenuId::ThemeGreen, MenuId::ThemeGrey,
                            MenuId::ThemeYellow, MenuId::ThemeRed, MenuId::ThemeCustom};
    int found = 0;
    for (int i = 0; i < 6; ++i)
        if (w->menu(items[i])->isChecked()) {
            if (found)
                return -1;  // more than one
            found = i + 1;
        }
    // 0 means no item is checked; for example, with only Grey checked the result is 3.
    return found;
}
}  // namespace

class TestThemes : public QObject {
    Q_OBJECT
private slots:
    void presetsColourTheWindow_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<MenuId>("item");
        QTest::addColumn<Colorref>("background");
        QTest::addColumn<Colorref>("line");
        QTest::addColumn<Colorref>("markLine");
        QTest::addColumn<int>("visualStyle");
        QTest::addColumn<int>("menuBarStyle");
        // Each row holds the stored theme id, the menu item, the three colours the theme must set,
        // and the visual and menu-bar styles it must select.
        QTest::newRow("grey") << 3 << MenuId::ThemeGrey << Colorref(0xECECEC) << Colorref(0x808080) << Colorref(0) << 3 << 2;
        QTest::newRow("blue") << 1 << MenuId::ThemeBlue << Colorref(0xFFE1E1) << Colorref(0xFF8800) << Colorref(0x0080FF) << 1 << 1;
        QTest::newRow("green") << 2 << MenuId::ThemeGreen << Colorref(0xE1FFE1) << Colorref(0x00E080) << Colorref(0x0000FF) << 2 << 3;
        QTest::newRow("yellow") << 4 << MenuId::ThemeYellow << Colorref(0xE6FFFF) << Colorref(0x00B4FF) << Colorref(0xFF0000) << 3 << 0;
        QTest::newRow("red") << 5 << MenuId::ThemeRed << Colorref(0xDCDCFF) << Colorref(0x0000FF) << Colorref(0x00FF00) << 3 << 0;
    }
    void presetsColourTheWindow()
    {
        QFETCH(int, id);
        QFETCH(MenuId, item);
        QFETCH(Colorref, background);
        QFETCH(Colorref, line);
        QFETCH(Colorref, markLine);
        QFETCH(int, visualStyle);
        QFETCH(int, menuBarStyle);
        MainWindowFixture f;
        MainWindow* w = f.start();
        // Start from another theme so that every value has to change.
        w->menu(id == 5 ? MenuId::ThemeBlue : MenuId::ThemeRed)->trigger();
        // One roof cell marked of each kind.
        RoofCells::cell(1)->setState(CorrelationState::Positive);
        // Marking one cell positive and one negative lets the test check that the preset recolours
        // only the unmarked cells.
        RoofCells::cell(2)->setState(CorrelationState::Negative);
        w->markLines[1]->setLineStyle(2);
        ThemeColors colors = themeColors();
        colors.markLineStyle = 2;
        appearanceState().setColors(colors);
        // The probe exists before the preset is triggered, so it must receive that theme.
        auto* probe = new ProbeWindow(w);
        // The dialog is open while the preset is chosen, so the test can check that choosing a
        // preset closes it.
        ThemeDialog* dialog = openDialog(w);
        QVERIFY(dialog);

        w->menu(item)->trigger();
        QCOMPARE(themeColors().background, background);
        QCOMPARE(themeColors().line, line);
        QCOMPARE(themeColors().text, Colorref(0));
        QCOMPARE(themeColors().markLine, markLine);
        QCOMPARE(themeColors().markLineStyle, 2);  // a preset keeps the line style
        QCOMPARE(visualStyle, ::visualStyle());
        QCOMPARE(w->features().themeManager.menuBarStyle(), menuBarStyle);
        QCOMPARE(f.setting("Theme"), QString::number(id));
        QCOMPARE(checkedThemeItem(w), id == 6 ? 6 : id);
        QVERIFY(w->menu(item)->isChecked());
        QVERIFY(!ThemeDialog::isOpen());  // picks not applied are dropped

        // Marked roof cells keep their correlation colours while the unmarked cell 3 takes the
        // background.
        QCOMPARE(RoofCells::cell(1)->backColor(), Colorref(kPositiveCorrelationColor));
        QCOMPARE(RoofCells::cell(2)->backColor(), Colorref(kNegativeCorrelationColor));
        QCOMPARE(RoofCells::cell(3)->backColor(), background);
        QCOMPARE(w->matrixGrid->cellBackground(0, 0), background);
        QCOMPARE(w->headerLabels[1]->backColor(), background);
        QCOMPARE(w->markLines[1]->lineColor(), markLine);
        QCOMPARE(w->markLines[1]->lineStyle(), 2);
        QCOMPARE(w->gridFrameLines[0]->lineColor(), line);
        StyledMenuBar* bar = w->styledMenuBar;
        QCOMPARE(bar->barBackground(), background);
        // The menu bar's colour slots split between the background (1, 6, 8), zero (slot 2) and
        // the line colour (4, 5, 7).
        for (int i : {1, 6, 8})
            QCOMPARE(bar->color(i), background);
        QCOMPARE(bar->color(2), Colorref(0));
        for (int i : {4, 5, 7})
            QCOMPARE(bar->color(i), line);
        QCOMPARE(probe->background, background);
    }

    // Every part of the main window that a theme colours, against the theme's
    // four colours, on sheets with one and two competitors. Each comes from
    // another theme, and the custom one has a text colour of its own, so that
    // a part the theme misses shows the old colour.
    void themeReachesEveryPart_data()
    {
        QTest::addColumn<int>("nC");
        QTest::addColumn<int>("nT");
        QTest::addColumn<int>("K");
        QTest::addColumn<MenuId>("item");  // ThemeCustom: picked and applied in the dialog
        QTest::addColumn<Colorref>("background");
        QTest::addColumn<Colorref>("line");
        QTest::addColumn<Colorref>("text");
        QTest::addColumn<Colorref>("markLine");
        QTest::addColumn<int>("style");
        QTest::newRow("blue 15 x 20") << 15 << 20 << 0 << MenuId::ThemeBlue << Colorref(0xFFE1E1) << Colorref(0xFF8800)
                                      << Colorref(0) << Colorref(0x0080FF) << 3;
        QTest::newRow("green 3 x 3 one competitor") << 3 << 3 << 1 << MenuId::ThemeGreen << Colorref(0xE1FFE1)
                                                    << Colorref(0x00E080) << Colorref(0) << Colorref(0x0000FF) << 3;
        QTest::newRow("custom 15 x 20") << 15 << 20 << 0 << MenuId::ThemeCustom << Colorref(0xC0D0E0)
                                        << Colorref(0x405060) << Colorref(0x123456) << Colorref(0x00AA00) << 2;
        QTest::newRow("custom 5 x 4 one competitor") << 5 << 4 << 1 << MenuId::ThemeCustom << Colorref(0xC0D0E0)
                                                     << Colorref(0x405060) << Colorref(0x123456) << Colorref(0x00AA00)
                                                     << 2;
    }
    void themeReachesEveryPart()
    {
        QFETCH(int, nC);
        QFETCH(int, nT);
        QFETCH(int, K);
        QFETCH(MenuId, item);
        QFETCH(Colorref, background);
        QFETCH(Colorref, line);
        QFETCH(Colorref, text);
        QFETCH(Colorref, markLine);
        QFETCH(int, style);
        MainWindowFixture f;
        MainWindow* w = f.start();
        f.rebuild(nC, nT, K);
        w->menu(MenuId::ThemeRed)->trigger();
        // For the custom rows the four colours are queued in the same order as the pickers that
        // consume them, and then applied with a real mouse click.
        if (item == MenuId::ThemeCustom) {
            ThemeDialog* d = openDialog(w);
            QVERIFY(d);
            for (Colorref c : {background, line, text, markLine})
                f.dialogs->colorAnswers.push_back(c);
            for (ColorPicker* p : {d->backgroundPicker, d->linePicker, d->textPicker, d->markLinePicker})
                p->pick();
            // The combo's index is one below the style number, since index 0 stands for style 1.
            d->markLineStyleCombo->setCurrentIndex(style - 1);
            QTest::mouseClick(d->applyButton, Qt::LeftButton);
        } else {
            w->menu(item)->trigger();
        }

        QStringList wrong;
        // Mismatches are collected instead of failing at the first one, so one run lists every
        // part the theme missed, each colour written as six hex digits.
        auto expect = [&wrong](const QString& what, Colorref actual, Colorref expected) {
            if (actual != expected)
                wrong << QStringLiteral("%1: %2, expected %3").arg(what).arg(actual, 6, 16, QChar('0')).arg(expected, 6, 16, QChar('0'));
        };
        Grid* g = w->matrixGrid;
        // Rows grow with the customer count and lose one per missing competitor: 15 customers with
        // two competitors give 28 rows, and 3 with one give 15.
        QCOMPARE(g->rowCount(), nC + 13 - K);
        // Coordinates are derived from nC, nT and K so that one list covers every sheet size; for
        // example, {0, nT + 14 - K} is column 34 for nT = 20, K = 0, and column 16 for nT = 3, K =
        // 1.
        const struct {
            int r, c;
        } backgroundCells[] = {
            {0, 0}, {1, 0}, {1, 6}, {0, nT + 7}, {0, nT + 14 - K}, {1, nT + 10 - K}, {1, nT + 14 - K},
            {7, nT + 11 - K}, {nC + 6, nT + 11 - K}, {7, nT + 13 - K}, {nC + 6, nT + 14 - K},
            {nC + 7, nT + 11 - K}, {nC + 12 - K, nT + 11 - K}, {nC + 9, nT + 9 - K}, {nC + 7, 0}, {nC + 8, nT + 6},
            {nC + 12 - K, 0}, {nC + 12 - K, nT + 9 - K}, {nC + 12 - K, nT + 14 - K},
        }, textCells[] = {
            {0, 0}, {1, 0}, {1, 6}, {0, nT + 8}, {0, nT + 12 - K}, {7, nT + 11 - K}, {nC + 6, nT + 11 - K},
            {7, nT + 13 - K}, {nC + 6, nT + 14 - K}, {nC + 7, nT + 11 - K}, {nC + 9, 6}, {nC + 12 - K, 6},
            {nC + 9, nT + 7}, {nC + 12 - K, nT + 7}, {nC + 9, nT + 11 - K}, {nC + 11 - K, nT + 11}, {nC + 7, 0},
            {nC + 8, nT + 14 - K}, {nC + 12 - K, 0}, {nC + 12 - K, nT + 11 - K},
        }, ownTextCells[] = {{7, 7}, {7, nT + 7}, {nC + 9, 0}};
        auto at = [](int r, int c) { return QStringLiteral("(%1, %2)").arg(r).arg(c); };
        for (const auto& c : backgroundCells)
            expect("background " + at(c.r, c.c), g->cellBackground(c.r, c.c), background);
        for (const auto& c : textCells)
            expect("text " + at(c.r, c.c), g->cellTextColor(c.r, c.c), text);
        // These cells keep text colour 0 under every theme; the custom rows use text 0x123456, so
        // a theme reaching them wrongly is caught.
        for (const auto& c : ownTextCells)
            expect("own text " + at(c.r, c.c), g->cellTextColor(c.r, c.c), 0);
        // Company names stay white, the swatches keep the relationship colours.
        for (int r : {nC + 9, nC + 10, nC + 11 - K})
            expect("name " + at(r, 0), g->cellBackground(r, 0), 0xFFFFFF);
        // The swatch column moves with K, but the swatch rows do not.
        expect("strong swatch", g->cellBackground(nC + 9, nT + 10 - K), kStrongRelationColor);
        expect("moderate swatch", g->cellBackground(nC + 10, nT + 10 - K), kModerateRelationColor);
        expect("weak swatch", g->cellBackground(nC + 11, nT + 10 - K), kWeakRelationColor);

        for (Canvas* c : {w->cornerCanvas, w->roofCanvas}) {
            expect(c->objectName() + " canvas", c->backColor(), background);
            expect(c->objectName() + " canvas pen", c->penColor(), line);
        }
        // These labels are transparent, so only their text colour is checked.
        for (Label* l : {w->markModeCaptions[0], w->markModeCaptions[1], w->markModeCaptions[2],
                         w->technicalCornerCaption, w->customerCornerCaption, w->correlationCornerCaption})
            expect("transparent label " + l->caption(), l->textColor(), text);
        for (int n : {1, 25, 26, 27, 28, 29}) {
            expect(QStringLiteral("label %1").arg(n), w->headerLabels[n]->backColor(), background);
            expect(QStringLiteral("label %1 text").arg(n), w->headerLabels[n]->textColor(), text);
        }
        // Labels 30 and 31 are checked only for text colour, unlike the six labels above.
        for (int n : {30, 31})
            expect(QStringLiteral("label %1 text").arg(n), w->headerLabels[n]->textColor(), text);
        // The name label stays white whatever the theme.
        expect("name label", w->headerLabels[2]->backColor(), 0xFFFFFF);
        expect("third mode icon", w->markModeIcons[2]->backColor(), background);
        for (Label* l : {w->autosaveCaption, w->statusMirrorLabels[0], w->statusMirrorLabels[3]}) {
            expect("label " + QString::number(l->tag()), l->backColor(), background);
            expect("label text " + QString::number(l->tag()), l->textColor(), text);
        }
        // The preset rows expect style 3 because a preset keeps the style the window already had,
        // while the custom rows expect the style chosen in the combo.
        for (int i = 1; i <= 8; ++i) {
            expect(QStringLiteral("mark line %1").arg(i), w->markLines[i]->lineColor(), markLine);
            if (w->markLines[i]->lineStyle() != style)
                wrong << QStringLiteral("mark line %1 style %2").arg(i).arg(w->markLines[i]->lineStyle());
        }
        for (ShapeBox* b : w->gridFrameLines)
            expect("grid frame", b->lineColor(), line);
        for (ShapeBox* b : w->roofFrameLines)
            expect("roof frame", b->lineColor(), line);
        for (LineChart* c : {w->customerChart, w->technicalChart}) {
            expect("chart", c->backColor(), background);
            expect("chart border", c->borderColor(), line);
        }
        const QPalette box = w->descriptionBox->palette();
        expect("description box", fromQColor(box.color(QPalette::Base)), background);
        expect("description text", fromQColor(box.color(QPalette::Text)), text);
        // The Window palette role is checked for the main window, the status bar, the toolbar and
        // the first mode box.
        for (QWidget* x : {static_cast<QWidget*>(w), static_cast<QWidget*>(w->statusBar), w->toolbar,
                           static_cast<QWidget*>(w->markModeBoxes[0])})
            expect(QString::fromLatin1(x->metaObject()->className()), fromQColor(x->palette().color(QPalette::Window)),
                   background);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void customThemeFromTheDialog()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        RoofCells::cell(1)->setState(CorrelationState::Positive);
        auto* probe = new ProbeWindow(w);
        ThemeDialog* d = openDialog(w);
        QVERIFY(d);
        // While the dialog is open, the Custom item is the one that is checked.
        QCOMPARE(checkedThemeItem(w), 6);
        // Nothing stored: black pickers, boxes "0", no line type selected.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(d->picker(g)->color(), Colorref(0));
        for (int g = 0; g < 3; ++g)
            QCOMPARE(boxTexts(d, g), QStringList({"0", "0", "0"}));
        QCOMPARE(d->markLineStyleCombo->currentIndex(), -1);
        QCOMPARE(d->markLineStyleCombo->count(), 3);
        QCOMPARE(d->markLineStyleCombo->itemText(1), QStringLiteral("—————"));

        // Each typed component updates the picker and the preview at once, without any Apply.
        typeInBox(d->rgbBoxes[ThemeDialog::Background][0], "200");
        typeInBox(d->rgbBoxes[ThemeDialog::Background][1], "210");
        typeInBox(d->rgbBoxes[ThemeDialog::Background][2], "220");
        QCOMPARE(d->backgroundPicker->color(), rgbColor(200, 210, 220));
        QCOMPARE(d->preview->fillColor(), rgbColor(200, 210, 220));
        f.dialogs->colorAnswers.push_back(0x123456);
        d->linePicker->pick();
        // The picked 0x123456 fills the line group's boxes as red 86, green 52, blue 18.
        QCOMPARE(boxTexts(d, ThemeDialog::Line), QStringList({"86", "52", "18"}));
        QCOMPARE(d->preview->lineColor(), Colorref(0x123456));
        f.dialogs->colorAnswers.push_back(0x00FF00);
        d->markLinePicker->pick();
        // Index 0 selects style 1, which Apply stores as ThemeT "1".
        d->markLineStyleCombo->setCurrentIndex(0);
        QTest::mouseClick(d->applyButton, Qt::LeftButton);

        QCOMPARE(themeColors().background, rgbColor(200, 210, 220));
        QCOMPARE(themeColors().line, Colorref(0x123456));
        QCOMPARE(themeColors().markLine, Colorref(0x00FF00));
        QCOMPARE(themeColors().markLineStyle, 1);
        QCOMPARE(f.setting("Theme"), QStringLiteral("6"));
        QCOMPARE(f.setting("ThemeB"), QString::number(rgbColor(200, 210, 220)));
        QCOMPARE(f.setting("ThemeL"), QString::number(0x123456));
        QCOMPARE(f.setting("ThemeT"), QStringLiteral("1"));
        // Apply leaves the dialog open and keeps it on top of the main window.
        QVERIFY(ThemeDialog::isOpen());
        QVERIFY(d->staysOnTop());
        QCOMPARE(RoofCells::cell(1)->backColor(), Colorref(kPositiveCorrelationColor));
        // Cell 2 was never marked, so it takes the new background, while the positive cell 1 keeps
        // its colour.
        QCOMPARE(RoofCells::cell(2)->backColor(), rgbColor(200, 210, 220));
        QCOMPARE(w->markLines[1]->lineStyle(), 1);
        QCOMPARE(probe->background, rgbColor(200, 210, 220));
        QCOMPARE(d->rgbLabels[0][0]->backColor(), rgbColor(200, 210, 220));  // the dialog recolours itself
        QCOMPARE(w->features().themeManager.menuBarStyle(), 2);  // Apply leaves the menu-bar style

        // Restarting restores the custom theme.
        ThemeDialog::destroyIfOpen();
        delete w;
        f.window = nullptr;
        w = f.start();
        QCOMPARE(themeColors().background, rgbColor(200, 210, 220));
        QCOMPARE(themeColors().markLineStyle, 1);
        QCOMPARE(checkedThemeItem(w), 6);
        // A restart with the custom theme selects visual style 3 and menu-bar style 0, unlike
        // Apply, which left the menu-bar style at 2.
        QCOMPARE(::visualStyle(), 3);
        QCOMPARE(w->features().themeManager.menuBarStyle(), 0);
        // Opening again shows what is stored.
        d = openDialog(w);
        QCOMPARE(boxTexts(d, ThemeDialog::Background), QStringList({"200", "210", "220"}));
        QCOMPARE(d->markLinePicker->color(), Colorref(0x00FF00));
        QCOMPARE(d->markLineStyleCombo->currentIndex(), 0);
    }

    // The description box paints its inside in each theme's background,
    // whether a preset or the dialog's Apply brings it.
    void descriptionBoxFollowsTheTheme()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        // The window is shown so that grab paints the box as it appears on screen.
        w->show();
        w->menu(MenuId::ShowDescription)->trigger();
        QVERIFY(w->descriptionBox->isVisible());
        auto painted = [w] {
            const QImage image = w->descriptionBox->grab().toImage();
            // The sample is taken mid-width, six pixels above the bottom, so it reads the box's
            // fill and not the glyphs of the text.
            return fromQColor(image.pixelColor(image.width() / 2, image.height() - 6));  // below the text
        };
        for (MenuId preset : {MenuId::ThemeBlue, MenuId::ThemeGreen}) {
            w->menu(preset)->trigger();
            QCOMPARE(painted(), themeColors().background);
        }
        ThemeDialog* d = openDialog(w);
        // Only the background is picked; the other groups stay at what the dialog loaded.
        f.dialogs->colorAnswers.push_back(0xC0D0E0);
        d->backgroundPicker->pick();
        QTest::mouseClick(d->applyButton, Qt::LeftButton);
        QCOMPARE(painted(), Colorref(0xC0D0E0));
    }

    // The mark-line group's two labels stand inside its frame: the frame's
    // top line runs unbroken above them, and they keep clear of the picker
    // and the list under them.
    void markLineLabelsClearTheFrame_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::newRow("Chinese") << "CN";
        QTest::newRow("English") << "EN";
    }
    void markLineLabelsClearTheFrame()
    {
        QFETCH(QString, lan);
        MainWindowFixture f;
        f.setSetting("Lan", lan);
        ThemeDialog* d = openDialog(f.start());
        // groups[3] is the mark-line group, whose labels this test checks.
        QGroupBox* group = d->groups[3];
        const QImage image = group->grab().toImage();
        // The frame's top line, found at its right end where nothing covers it.
        const int x0 = image.width() - 6;
        int line = 0;
        // Scanning down at x0 until the colour differs from the top row finds the first row of the
        // frame's top line.
        while (line < image.height() / 2 && image.pixel(x0, line) == image.pixel(x0, 0))
            ++line;
        // A line at row 0, or one not found in the top half, means the frame was not where the
        // scan expects it.
        QVERIFY(line > 0 && line < image.height() / 2);
        for (Label* l : {d->markLineColorLabel, d->lineTypeLabel}) {
            QVERIFY2(l->captionFits(), qPrintable(l->caption()));
            QVERIFY(l->geometry().top() > line);
            for (QWidget* below : {static_cast<QWidget*>(d->markLinePicker), static_cast<QWidget*>(d->markLineStyleCombo)})
                QVERIFY(!l->geometry().intersects(below->geometry()));
            // Every pixel of that row across a label's width must match the line colour at x0, so
            // a label covering the line breaks the comparison.
            for (int x = l->x(); x < l->x() + l->width(); ++x)
                QVERIFY2(image.pixel(x, line) == image.pixel(x0, line), qPrintable(l->caption() + QString::number(x)));
        }
    }

    // An open window takes a theme once per command, however many of its
    // values change, and a command that changes none leaves the windows as
    // they are: the About box's button keeps its theme style under the visual
    // style that the same preset sets again.
    void windowsTakeEachThemeOnce()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        auto* probe = new ProbeWindow(w);
        w->menu(MenuId::About)->trigger();
        // The About box's button carries the theme in its style sheet, which should contain the
        // preset's background colour name.
        QPushButton* button = AboutDialog::window()->scanReportButton;
        w->menu(MenuId::ThemeBlue)->trigger();
        QCOMPARE(probe->calls, 1);
        QCOMPARE(probe->background, Colorref(0xFFE1E1));
        const QString buttonStyle = button->styleSheet();
        QVERIFY(buttonStyle.contains(toQColor(0xFFE1E1).name()));
        // The same preset again changes no value, so the probe is not called and the button's
        // style sheet stays as it was.
        w->menu(MenuId::ThemeBlue)->trigger();
        QCOMPARE(probe->calls, 1);
        QCOMPARE(button->styleSheet(), buttonStyle);

        ThemeDialog* d = openDialog(w);
        d->onApplyClicked();  // black and dotted
        QCOMPARE(probe->calls, 2);
        QCOMPARE(probe->background, Colorref(0));
        // A second Apply with the same black, dotted values changes nothing, so the call count
        // stays at 2.
        d->onApplyClicked();
        QCOMPARE(probe->calls, 2);
    }

    void applyAtOnceWritesBlackAndDotted()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        ThemeDialog* d = openDialog(w);
        d->onApplyClicked();
        QCOMPARE(themeColors().background, Colorref(0));
        QCOMPARE(themeColors().markLineStyle, 3);
        // With nothing stored, an immediate Apply writes "0" for all four colours and style 3,
        // dotted.
        for (const char* key : {"ThemeB", "ThemeL", "ThemeF", "ThemeM"})
            QCOMPARE(f.setting(key), QStringLiteral("0"));
        QCOMPARE(f.setting("ThemeT"), QStringLiteral("3"));
    }

    void boxesClampAndFormTheColour_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("red");
        // Values above 255 clamp to 255 and the box shows "255"; negative, non-numeric or empty
        // input shows "0"; a fractional value stays as typed but is truncated, so "12.7" gives red
        // 12.
        QTest::newRow("300") << "300" << "255" << 255;
        QTest::newRow("1e3") << "1e3" << "255" << 255;
        QTest::newRow("-4") << "-4" << "0" << 0;
        QTest::newRow("abc") << "abc" << "0" << 0;
        QTest::newRow("emptied") << "" << "0" << 0;
        QTest::newRow("12.7") << "12.7" << "12.7" << 12;
        QTest::newRow("255.0000001") << "255.00000001" << "255.00000001" << 255;
    }
    void boxesClampAndFormTheColour()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, red);
        MainWindowFixture f;
        ThemeDialog* d = openDialog(f.start());
        for (int g = 0; g < 3; ++g) {
            // The green box is set to 7 first, so the formed colour is rgbColor(red, 7, 0) and
            // shows that only red changed.
            typeInBox(d->rgbBoxes[g][1], "7");
            // Pasting gives the box one change for the whole value, so "1e3" is never seen as "1"
            // or "1e" on the way.
            pasteInBox(d->rgbBoxes[g][0], typed);
            QCOMPARE(d->rgbBoxes[g][0]->text(), shown);
            QCOMPARE(d->picker(g)->color(), rgbColor(red, 7, 0));
        }
        // Clamping and rejecting input happen silently: no message is shown.
        QVERIFY(f.dialogs->messageTexts().isEmpty());
    }

    void backgroundMayNotBeACorrelationColour()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        ThemeDialog* d = openDialog(w);
        d->onApplyClicked();  // on top from now on
        QVERIFY(d->staysOnTop());
        f.dialogs->colorAnswers.push_back(kPositiveCorrelationColor);
        d->backgroundPicker->pick();
        QCOMPARE(f.dialogs->messageTexts(), QStringList{QStringLiteral("此色与现有颜色冲突，请重新选择！")});
        QCOMPARE(f.dialogs->shown.last().title, QStringLiteral("信息："));
        QCOMPARE(f.dialogs->shown.last().style, MessageStyle::Error);
        QVERIFY(!d->staysOnTop());
        // A rejected pick leaves the picker and the boxes at their previous black.
        QCOMPARE(d->backgroundPicker->color(), Colorref(0));
        QCOMPARE(boxTexts(d, ThemeDialog::Background), QStringList({"0", "0", "0"}));
        // The same colours formed in the boxes: 0, 0, 128 is the positive colour.
        typeInBox(d->rgbBoxes[0][2], "128");
        QCOMPARE(f.dialogs->messageTexts().size(), 2);
        QCOMPARE(d->backgroundPicker->color(), Colorref(0));
        // When the formed colour collides, the whole group returns to 0, 0, 0, not only the box
        // that was typed into.
        QCOMPARE(boxTexts(d, ThemeDialog::Background), QStringList({"0", "0", "0"}));
        // 192, 96, 0 the negative one.
        typeInBox(d->rgbBoxes[0][1], "96");
        typeInBox(d->rgbBoxes[0][0], "192");
        QCOMPARE(f.dialogs->messageTexts().size(), 3);
        QCOMPARE(d->backgroundPicker->color(), Colorref(0));
        QCOMPARE(boxTexts(d, ThemeDialog::Background), QStringList({"0", "0", "0"}));
        // The same colour in the line group is allowed.
        typeInBox(d->rgbBoxes[1][2], "128");
        QCOMPARE(d->linePicker->color(), Colorref(kPositiveCorrelationColor));
        QCOMPARE(f.dialogs->messageTexts().size(), 3);
        // English texts.
        ThemeDialog::destroyIfOpen();
        w->menu(MenuId::LanguageEnglish)->trigger();
        d = openDialog(w);
        QCOMPARE(d->windowTitle(), QStringLiteral("Theme customization"));
        QCOMPARE(d->rgbLabels[2][1]->caption(), QStringLiteral("Green"));
        f.dialogs->colorAnswers.push_back(kNegativeCorrelationColor);
        d->backgroundPicker->pick();
        QCOMPARE(f.dialogs->shown.last().text,
                 QStringLiteral("This color conflicts with an existing color. Please reselect!"));
        QCOMPARE(f.dialogs->shown.last().title, QStringLiteral("Message:"));
    }

    void cancelAndCloseRestoreTheStoredCheck_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("checked");  // index as in checkedThemeItem
        // A fresh install has Grey (3) checked, and its "Theme" setting stays empty after a
        // cancel.
        QTest::newRow("fresh install") << QString() << 3;
        QTest::newRow("blue") << "1" << 1;
        QTest::newRow("custom") << "6" << 6;
    }
    void cancelAndCloseRestoreTheStoredCheck()
    {
        QFETCH(QString, stored);
        QFETCH(int, checked);
        MainWindowFixture f;
        if (!stored.isEmpty())
            f.setSetting("Theme", stored);
        MainWindow* w = f.start();
        const Colorref before = themeColors().background;
        ThemeDialog* d = openDialog(w);
        // The typed change is never applied, so cancelling must leave the colours and the stored
        // setting as they were.
        typeInBox(d->rgbBoxes[0][0], "9");
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        QVERIFY(!ThemeDialog::isOpen());
        QCOMPARE(checkedThemeItem(w), checked);
        QCOMPARE(themeColors().background, before);
        QCOMPARE(f.setting("Theme"), stored);
        // The close box does the same.
        d = openDialog(w);
        // Opening the dialog checks Custom again; closing it through the close box must restore
        // the stored item as Cancel does.
        QCOMPARE(checkedThemeItem(w), 6);
        d->close();
        QVERIFY(!ThemeDialog::isOpen());
        QCOMPARE(checkedThemeItem(w), checked);
    }

    void storedCustomThemeIsCheckedAtStartup_data()
    {
        QTest::addColumn<QStringList>("values");  // ThemeB, ThemeL, ThemeF, ThemeM, ThemeT
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("style");
        // A complete set keeps the custom theme with style 2, while a style that is missing or
        // outside 1 to 3 falls back to 3, dotted, but stays custom.
        QTest::newRow("complete") << QStringList{"15527148", "1", "2", "3", "2"} << true << 2;
        QTest::newRow("style 0 gives dotted") << QStringList{"255", "1", "2", "3", "0"} << true << 3;
        QTest::newRow("style 7 gives dotted") << QStringList{"255", "1", "2", "3", "7"} << true << 3;
        QTest::newRow("style missing gives dotted") << QStringList{"255", "1", "2", "3", ""} << true << 3;
        // 8388608 is 0x800000 and 24768 is 0x60C0, the positive and negative correlation colours
        // that the dialog rejects; a value of 2^24 or more, a negative value or a non-numeric one
        // also drops the theme to Grey.
        QTest::newRow("positive background") << QStringList{"8388608", "1", "2", "3", "1"} << false << 3;
        QTest::newRow("negative background") << QStringList{"24768", "1", "2", "3", "1"} << false << 3;
        QTest::newRow("too large") << QStringList{"16777216", "1", "2", "3", "1"} << false << 3;
        QTest::newRow("negative") << QStringList{"255", "-1", "2", "3", "1"} << false << 3;
        QTest::newRow("not a number") << QStringList{"255", "1", "blue", "3", "1"} << false << 3;
        QTest::newRow("trailing junk") << QStringList{"255", "1", "2", "3x", "1"} << false << 3;
    }
    void storedCustomThemeIsCheckedAtStartup()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, custom);
        QFETCH(int, style);
        MainWindowFixture f;
        f.setSetting("Theme", "6");
        const char* keys[] = {"ThemeB", "ThemeL", "ThemeF", "ThemeM", "ThemeT"};
        for (int i = 0; i < 5; ++i)
            f.setSetting(keys[i], values[i]);
        MainWindow* w = f.start();
        QCOMPARE(checkedThemeItem(w), custom ? 6 : 3);
        // A rejected set falls back to the Grey preset's background.
        QCOMPARE(themeColors().background, custom ? Colorref(values[0].toUInt()) : Colorref(0xECECEC));
        QCOMPARE(themeColors().markLineStyle, style);
        QCOMPARE(w->matrixGrid->cellBackground(0, 0), themeColors().background);
        // Even when falling back, start-up leaves the stored "Theme" at 6.
        QCOMPARE(f.setting("Theme"), QStringLiteral("6"));  // start-up does not write it
    }
};

QTEST_MAIN(TestThemes)
#include "test_themes.moc"
