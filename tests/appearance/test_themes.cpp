#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/ThemedWindow.h"
#include "appearance/ThemeDialog.h"
#include "appearance/ThemeManager.h"
#include "matrix/MatrixLayout.h"
#include "matrix/RoofCell.h"
#include "platform/ColorPicker.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/ShapeBox.h"
#include "platform/StyledMenuBar.h"
#include "platform/System.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// A secondary window as the other windows of the program are: it takes the theme when told.
class ProbeWindow : public QWidget, public ThemedWindow {
public:
    explicit ProbeWindow(QWidget* owner) : QWidget(owner, Qt::Window) {}
    void applyTheme() override { background = g_theme.background; ++calls; }
    Colorref background = 0;
    int calls = 0;
};

ThemeDialog* openDialog(MainWindow* w)
{
    w->menu(MenuId::ThemeCustom)->trigger();
    return ThemeDialog::instance();
}

// Types into one of the dialog's boxes as the user does: select all, type.
void typeInBox(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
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
    box->insert(text);
}

QStringList boxTexts(ThemeDialog* d, int group)
{
    QStringList out;
    for (QLineEdit* b : d->rgbBoxes[group])
        out << b->text();
    return out;
}

int checkedThemeItem(MainWindow* w)
{
    const MenuId items[] = {MenuId::ThemeBlue, MenuId::ThemeGreen, MenuId::ThemeGrey,
                            MenuId::ThemeYellow, MenuId::ThemeRed, MenuId::ThemeCustom};
    int found = 0;
    for (int i = 0; i < 6; ++i)
        if (w->menu(items[i])->isChecked()) {
            if (found)
                return -1;  // more than one
            found = i + 1;
        }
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
        g_roofCells[1]->setState(CorrelationState::Positive);
        g_roofCells[2]->setState(CorrelationState::Negative);
        w->markLines[1]->setLineStyle(2);
        g_theme.markLineStyle = 2;
        auto* probe = new ProbeWindow(w);
        ThemeDialog* dialog = openDialog(w);
        QVERIFY(dialog);

        w->menu(item)->trigger();
        QCOMPARE(g_theme.background, background);
        QCOMPARE(g_theme.line, line);
        QCOMPARE(g_theme.text, Colorref(0));
        QCOMPARE(g_theme.markLine, markLine);
        QCOMPARE(g_theme.markLineStyle, 2);  // a preset keeps the line style
        QCOMPARE(visualStyle, ::visualStyle());
        QCOMPARE(ThemeManager::menuBarStyle(), menuBarStyle);
        QCOMPARE(f.setting("Theme"), QString::number(id));
        QCOMPARE(checkedThemeItem(w), id == 6 ? 6 : id);
        QVERIFY(w->menu(item)->isChecked());
        QVERIFY(!ThemeDialog::isOpen());  // picks not applied are dropped

        QCOMPARE(g_roofCells[1]->backColor(), Colorref(kPositiveCorrelationColor));
        QCOMPARE(g_roofCells[2]->backColor(), Colorref(kNegativeCorrelationColor));
        QCOMPARE(g_roofCells[3]->backColor(), background);
        QCOMPARE(w->matrixGrid->cellBackground(0, 0), background);
        QCOMPARE(w->headerLabels[1]->backColor(), background);
        QCOMPARE(w->markLines[1]->lineColor(), markLine);
        QCOMPARE(w->markLines[1]->lineStyle(), 2);
        QCOMPARE(w->gridFrameLines[0]->lineColor(), line);
        StyledMenuBar* bar = w->styledMenuBar;
        QCOMPARE(bar->barBackground(), background);
        for (int i : {1, 6, 8})
            QCOMPARE(bar->color(i), background);
        QCOMPARE(bar->color(2), Colorref(0));
        for (int i : {4, 5, 7})
            QCOMPARE(bar->color(i), line);
        QCOMPARE(probe->background, background);
    }

    void customThemeFromTheDialog()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        g_roofCells[1]->setState(CorrelationState::Positive);
        auto* probe = new ProbeWindow(w);
        ThemeDialog* d = openDialog(w);
        QVERIFY(d);
        QCOMPARE(checkedThemeItem(w), 6);
        // Nothing stored: black pickers, boxes "0", no line type selected.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(d->picker(g)->color(), Colorref(0));
        for (int g = 0; g < 3; ++g)
            QCOMPARE(boxTexts(d, g), QStringList({"0", "0", "0"}));
        QCOMPARE(d->markLineStyleCombo->currentIndex(), -1);
        QCOMPARE(d->markLineStyleCombo->count(), 3);
        QCOMPARE(d->markLineStyleCombo->itemText(1), QStringLiteral("—————"));

        typeInBox(d->rgbBoxes[ThemeDialog::Background][0], "200");
        typeInBox(d->rgbBoxes[ThemeDialog::Background][1], "210");
        typeInBox(d->rgbBoxes[ThemeDialog::Background][2], "220");
        QCOMPARE(d->backgroundPicker->color(), rgbColor(200, 210, 220));
        QCOMPARE(d->preview->fillColor(), rgbColor(200, 210, 220));
        f.dialogs->colorAnswers.push_back(0x123456);
        d->linePicker->pick();
        QCOMPARE(boxTexts(d, ThemeDialog::Line), QStringList({"86", "52", "18"}));
        QCOMPARE(d->preview->lineColor(), Colorref(0x123456));
        f.dialogs->colorAnswers.push_back(0x00FF00);
        d->markLinePicker->pick();
        d->markLineStyleCombo->setCurrentIndex(0);
        QTest::mouseClick(d->applyButton, Qt::LeftButton);

        QCOMPARE(g_theme.background, rgbColor(200, 210, 220));
        QCOMPARE(g_theme.line, Colorref(0x123456));
        QCOMPARE(g_theme.markLine, Colorref(0x00FF00));
        QCOMPARE(g_theme.markLineStyle, 1);
        QCOMPARE(f.setting("Theme"), QStringLiteral("6"));
        QCOMPARE(f.setting("ThemeB"), QString::number(rgbColor(200, 210, 220)));
        QCOMPARE(f.setting("ThemeL"), QString::number(0x123456));
        QCOMPARE(f.setting("ThemeT"), QStringLiteral("1"));
        QVERIFY(ThemeDialog::isOpen());
        QVERIFY(d->staysOnTop());
        QCOMPARE(g_roofCells[1]->backColor(), Colorref(kPositiveCorrelationColor));
        QCOMPARE(g_roofCells[2]->backColor(), rgbColor(200, 210, 220));
        QCOMPARE(w->markLines[1]->lineStyle(), 1);
        QCOMPARE(probe->background, rgbColor(200, 210, 220));
        QCOMPARE(d->rgbLabels[0][0]->backColor(), rgbColor(200, 210, 220));  // the dialog recolours itself
        QCOMPARE(ThemeManager::menuBarStyle(), 2);  // Apply leaves the menu-bar style

        // Restarting restores the custom theme.
        ThemeDialog::destroyIfOpen();
        delete w;
        f.window = nullptr;
        w = f.start();
        QCOMPARE(g_theme.background, rgbColor(200, 210, 220));
        QCOMPARE(g_theme.markLineStyle, 1);
        QCOMPARE(checkedThemeItem(w), 6);
        QCOMPARE(::visualStyle(), 3);
        QCOMPARE(ThemeManager::menuBarStyle(), 0);
        // Opening again shows what is stored.
        d = openDialog(w);
        QCOMPARE(boxTexts(d, ThemeDialog::Background), QStringList({"200", "210", "220"}));
        QCOMPARE(d->markLinePicker->color(), Colorref(0x00FF00));
        QCOMPARE(d->markLineStyleCombo->currentIndex(), 0);
    }

    void applyAtOnceWritesBlackAndDotted()
    {
        MainWindowFixture f;
        MainWindow* w = f.start();
        ThemeDialog* d = openDialog(w);
        d->onApplyClicked();
        QCOMPARE(g_theme.background, Colorref(0));
        QCOMPARE(g_theme.markLineStyle, 3);
        for (const char* key : {"ThemeB", "ThemeL", "ThemeF", "ThemeM"})
            QCOMPARE(f.setting(key), QStringLiteral("0"));
        QCOMPARE(f.setting("ThemeT"), QStringLiteral("3"));
    }

    void boxesClampAndFormTheColour_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("red");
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
            typeInBox(d->rgbBoxes[g][1], "7");
            pasteInBox(d->rgbBoxes[g][0], typed);
            QCOMPARE(d->rgbBoxes[g][0]->text(), shown);
            QCOMPARE(d->picker(g)->color(), rgbColor(red, 7, 0));
        }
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
        QCOMPARE(d->backgroundPicker->color(), Colorref(0));
        QCOMPARE(boxTexts(d, ThemeDialog::Background), QStringList({"0", "0", "0"}));
        // The same colours formed in the boxes: 0, 0, 128 is the positive colour.
        typeInBox(d->rgbBoxes[0][2], "128");
        QCOMPARE(f.dialogs->messageTexts().size(), 2);
        QCOMPARE(d->backgroundPicker->color(), Colorref(0));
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
        const Colorref before = g_theme.background;
        ThemeDialog* d = openDialog(w);
        typeInBox(d->rgbBoxes[0][0], "9");
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        QVERIFY(!ThemeDialog::isOpen());
        QCOMPARE(checkedThemeItem(w), checked);
        QCOMPARE(g_theme.background, before);
        QCOMPARE(f.setting("Theme"), stored);
        // The close box does the same.
        d = openDialog(w);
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
        QTest::newRow("complete") << QStringList{"15527148", "1", "2", "3", "2"} << true << 2;
        QTest::newRow("style 0 gives dotted") << QStringList{"255", "1", "2", "3", "0"} << true << 3;
        QTest::newRow("style 7 gives dotted") << QStringList{"255", "1", "2", "3", "7"} << true << 3;
        QTest::newRow("style missing gives dotted") << QStringList{"255", "1", "2", "3", ""} << true << 3;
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
        QCOMPARE(g_theme.background, custom ? Colorref(values[0].toUInt()) : Colorref(0xECECEC));
        QCOMPARE(g_theme.markLineStyle, style);
        QCOMPARE(w->matrixGrid->cellBackground(0, 0), g_theme.background);
        QCOMPARE(f.setting("Theme"), QStringLiteral("6"));  // start-up does not write it
    }
};

QTEST_MAIN(TestThemes)
#include "test_themes.moc"
