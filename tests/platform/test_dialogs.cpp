/*
 * Checks that makeInputBox sizes its dialog so that neither its title nor any line of its prompt
 * is cut off. The data rows rebuild each prompt the program shows, in Chinese and in English with
 * sample numbers appended. They also include an empty prompt and a rename title that serves as its
 * own prompt. Each box opens over a shown owner window, and its width is measured against the bold
 * title and against each line of its label.
 */
#include "core/UiTexts.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QtTest>

// The input box is as wide as its title needs in the window manager's title
// bar, beside the window's icon and its three buttons, and as its prompt needs.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void inputBoxShowsItsTitleAndPromptWhole_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        for (const Language lan : {Language::Chinese, Language::English}) {
            const QString name = lan == Language::Chinese ? " CN" : " EN";
            QTest::newRow(qPrintable("custom font size" + name))
                << Texts::fontSizePrompt.text(lan) + "25" << kInputTitle;
            QTest::newRow(qPrintable("roof height" + name))
                << Texts::roofHeightRange.text(lan) + "\r\n" + Texts::currentRoofHeight.text(lan) + "250"
                << kInputTitle;
            QTest::newRow(qPrintable("row height" + name))
                << Texts::rowHeightRangeStart.text(lan) + "99" + Texts::rowHeightRangeEnd.text(lan) + "\r\n"
                       + Texts::currentRowHeight.text(lan) + "99"
                << kInputTitle;
            QTest::newRow(qPrintable("corner caption" + name))
                << Texts::cornerCaptionPrompt.text(lan) << Texts::cornerCaptionTitle.text(lan);
        }
        // An empty prompt must still leave the box wide enough for the title alone.
        QTest::newRow("header label") << QString() << kInputTitle;
        // Here one text is both title and prompt, so both width checks apply to it.
        QTest::newRow("file name on the start page") << kRenameTitle << kRenameTitle;
    }
    void inputBoxShowsItsTitleAndPromptWhole()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QWidget owner;
        owner.show();
        const std::unique_ptr<QInputDialog> box = makeInputBox(prompt, title, "initial", &owner);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->textValue(), QStringLiteral("initial"));

        // Window managers draw titles in bold.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        // Width of the bold title plus four caption-height squares. For example, a 150-pixel title
        // with an 18-pixel caption needs 150 + 72 = 222 pixels.
        const int titleBar = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * systemMetric(SM_CYCAPTION);
        QVERIFY2(box->width() >= titleBar,
                 qPrintable(QStringLiteral("%1 pixels wide, the title bar needs %2").arg(box->width()).arg(titleBar)));
        // Widening for a long title must stop at the screen's usable width.
        QVERIFY(box->width() <= box->screen()->availableGeometry().width());

        const QLabel* label = box->findChild<QLabel*>();
        QVERIFY(label);
        // Each line must fit the label's inner width in the label's own font, so a line that was
        // wrapped early or clipped fails here.
        for (const QString& line : label->text().split('\n')) {
            const int needed = label->fontMetrics().horizontalAdvance(line);
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                    .arg(line).arg(needed).arg(label->contentsRect().width())));
        }
        // Prompts are joined with \r\n; the box must hand the label plain \n breaks.
        QVERIFY(!label->text().contains('\r'));
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
