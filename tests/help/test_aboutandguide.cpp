/*
 * Tests that drive the main window's How to use and About menu commands through MainWindowFixture
 * and check the windows that QuickStartDialog and AboutDialog hand back. They check titles,
 * pictures, fonts and text for each language, and that a repeated menu command brings back the
 * same window object. Switching the language closes an open guide, and the next How to use builds
 * it again in the new language. A theme change made while both windows are open must recolour them
 * in place.
 */
#include "app/MainWindow.h"
#include "form/AppearanceState.h"
#include "help/AboutDialog.h"
#include "help/QuickStartDialog.h"
#include "platform/Browser.h"
#include "platform/ColorConversion.h"
#include "platform/Label.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Sets the language ("EN" or "CN") and the Update value before the window starts. The online tests
// use the same Update value to leave the daily update check unarmed, so no network request or
// message interferes here.
MainWindow* startIn(MainWindowFixture& f, bool english)
{
    f.setSetting("Lan", english ? "EN" : "CN");
    f.setSetting("Update", "202135");
    return f.start();
}
}  // namespace

class TestAboutAndGuide : public QObject {
    Q_OBJECT
private slots:
    void guideFollowsTheLanguage()
    {
        MainWindowFixture f;
        MainWindow* w = startIn(f, true);
        w->menu(MenuId::HowToUse)->trigger();
        QuickStartWindow* g = QuickStartDialog::window();
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), QStringLiteral("How to use"));
        // The English and Chinese guides load different picture resources, and the loaded pixmap
        // must fit within 713 by 375.
        QCOMPARE(g->pictureResource, QStringLiteral(":/guide-en.png"));
        QVERIFY(!g->guidePicture->pixmap().isNull());
        QVERIFY(g->guidePicture->pixmap().width() <= 713 && g->guidePicture->pixmap().height() <= 375);
        // The guide text font follows the language: Arial for English, 宋体 for Chinese.
        QCOMPARE(g->guideText->font().family(), QStringLiteral("Arial"));
        QVERIFY(g->guideText->isReadOnly());
        QVERIFY(g->guideText->toPlainText().startsWith("The following STEPs correspond"));
        // A second How to use brings the same window forward.
        w->menu(MenuId::HowToUse)->trigger();
        QCOMPARE(QuickStartDialog::window(), g);

        // Changing the language closes the guide instead of translating it in place. The window is
        // fetched again after the next How to use.
        w->menu(MenuId::LanguageChinese)->trigger();
        QVERIFY(!QuickStartDialog::isOpen());
        w->menu(MenuId::HowToUse)->trigger();
        g = QuickStartDialog::window();
        QCOMPARE(g->windowTitle(), QStringLiteral("快速入门"));
        QCOMPARE(g->pictureResource, QStringLiteral(":/guide-zh.png"));
        QVERIFY(!g->guidePicture->pixmap().isNull());
        QCOMPARE(g->guideText->font().family(), QStringLiteral("宋体"));
        QVERIFY(g->guideText->toPlainText().startsWith(QStringLiteral("以下步骤与左侧数字所标记的区域一一对应：")));
    }

    void stepsTextLines()
    {
        // The steps text uses CR LF line breaks, so splitting on "\r\n" gives one entry per line.
        const QStringList en = QuickStartDialog::stepsText(Language::English).split("\r\n");
        // 26 lines: an intro line and a blank, then nine steps of two lines each (indices 2 to 19,
        // with Step 9 at 18). After that come one more blank at 20, the Remark heading at 21, and
        // four remark lines at 22 to 25.
        QCOMPARE(en.size(), 1 + 1 + 9 * 2 + 1 + 1 + 4);
        QCOMPARE(en[1], QString());
        QCOMPARE(en[2], QStringLiteral("Step 1. Input Customer Requirements"));
        QCOMPARE(en[18], QStringLiteral("Step 9. Define the relationships between customer requirements and "
                                        "technical requirements (value: 1/3/9)"));
        QCOMPARE(en[19], QString());
        QCOMPARE(en[20], QString());
        QCOMPARE(en[21], QStringLiteral("Remark: "));
        QCOMPARE(en[22], QStringLiteral("1. The above steps are for reference only, they can be adjuested to "
                                        "your preferences"));
        QCOMPARE(en.last(), QStringLiteral("4. ZMT is an important decision support tool, it cannot replace the "
                                           "decision maker"));
        // The Chinese text keeps the same line layout, so the same indices pick out matching step
        // and remark lines.
        const QStringList zh = QuickStartDialog::stepsText(Language::Chinese).split("\r\n");
        QCOMPARE(zh.size(), en.size());
        QCOMPARE(zh[16], QStringLiteral("步骤8. 针对技术需求，确定未来改进方向（数值：+/-）"));
        QCOMPARE(zh[21], QStringLiteral("特别说明："));
    }

    void aboutBox_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        // The product name breaks onto a second, indented line, with a deeper indent in the
        // Chinese caption.
        QTest::newRow("English") << true << "About" << "v5.7 Free" << "Matrix\r\n   Planner" << "Arial";
        QTest::newRow("Chinese") << false << QStringLiteral("关于") << QStringLiteral("v5.7 免费版")
                                 << QStringLiteral("矩阵\r\n      规划") << QStringLiteral("宋体");
    }
    void aboutBox()
    {
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(QString, face);
        QStringList opened;
        // Opened URLs are recorded instead of reaching a browser. The handler is cleared at the
        // end so later tests open nothing through this lambda.
        setOpenUrlHandler([&](const QString& u) { opened << u; });
        MainWindowFixture f;
        f.setSetting("ScanReportUrl", "https://scan.example.test/report");
        MainWindow* w = startIn(f, english);
        w->menu(MenuId::About)->trigger();
        AboutWindow* a = AboutDialog::window();
        QVERIFY(a);
        QCOMPARE(a->windowTitle(), title);
        QCOMPARE(a->versionLabel->caption(), version);
        QCOMPARE(a->productNameLabel->caption(), name);
        QVERIFY(!a->logoPicture->pixmap().isNull());
        // All three labels share the language's font face and the current theme's background and
        // text colours.
        for (Label* l : {a->productNameLabel, a->versionLabel, a->developerLabel}) {
            QCOMPARE(l->fontFace(), face);
            QCOMPARE(l->backColor(), themeColors().background);
            QCOMPARE(l->textColor(), themeColors().text);
        }
        QCOMPARE(a->scanReportButton->font().family(), face);
        // The developer caption is kept to five lines or fewer.
        QVERIFY(a->developerLabel->caption().split("\r\n").size() <= 5);
        w->menu(MenuId::About)->trigger();
        QCOMPARE(AboutDialog::window(), a);
        // A click on the scan report button opens exactly the configured report address, once, and
        // shows no message box.
        QTest::mouseClick(a->scanReportButton, Qt::LeftButton);
        QCOMPARE(opened, QStringList{"https://scan.example.test/report"});
        QVERIFY(f.dialogs->messageTexts().isEmpty());
        setOpenUrlHandler({});
    }

    void themePushReachesOpenWindows()
    {
        MainWindowFixture f;
        MainWindow* w = startIn(f, true);
        w->menu(MenuId::About)->trigger();
        w->menu(MenuId::HowToUse)->trigger();
        // The background is taken before switching to blue, so the equality checks below cannot
        // pass merely because the colours never changed.
        const Colorref before = themeColors().background;
        w->menu(MenuId::ThemeBlue)->trigger();
        QVERIFY(themeColors().background != before);
        QCOMPARE(AboutDialog::window()->developerLabel->backColor(), themeColors().background);
        QCOMPARE(AboutDialog::window()->developerLabel->textColor(), themeColors().text);
        QuickStartWindow* g = QuickStartDialog::window();
        // The guide's text box takes the theme through its palette, so the theme's Colorref values
        // are compared after toQColor.
        QCOMPARE(g->guideText->palette().color(QPalette::Base), toQColor(themeColors().background));
        QCOMPARE(g->guideText->palette().color(QPalette::Text), toQColor(themeColors().text));
    }
};

QTEST_MAIN(TestAboutAndGuide)
#include "test_aboutandguide.moc"
