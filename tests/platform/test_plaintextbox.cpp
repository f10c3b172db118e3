/*
 * Checks that a QPlainTextEdit given layOutWhenShown ends up identical to an untouched one after
 * the same steps, even when those steps happen while it is hidden. Each data row is a list of
 * steps, such as hiding, setting text, changing font size, typing, scrolling and resizing. The
 * test applies each step to both boxes side by side and flushes events after it. It then compares
 * text, scroll range, scroll position and a pixel grab, types into both and compares again. A
 * second test checks that a hidden box takes edits, modified state and undo at once while leaving
 * its blocks without line layouts.
 */
#include <QtTest>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>
#include "platform/PlainTextBox.h"

// A box that lays its text out only while shown looks, once shown, just like
// a box that laid out every change at once, whatever it went through hidden.
class TestPlainTextBox : public QObject {
    Q_OBJECT

    using Step = std::function<void(QPlainTextEdit*)>;

    static QString longParagraph()
    {
        QString text;
        // The loop appends numbered copies until the text passes 40000 characters, so each line of
        // the wrapped paragraph differs and a wrong scroll position shows up in the pixels.
        for (int i = 1; text.size() < 40000; ++i)
            text += QStringLiteral("需求说明 %1 quality and cost 质量与成本 ").arg(i);
        return text;
    }

private slots:
    void showsWhatAPlainBoxShows_data()
    {
        QTest::addColumn<std::vector<Step>>("steps");
        const QString paragraph = longParagraph();
        // Several short blocks come before two long ones, so these rows exercise text split into
        // many blocks rather than one paragraph.
        const QString paragraphs = QStringLiteral("first line\nsecond line\n") + paragraph.left(3000) + "\nlast "
            + paragraph.left(2000);
        const Step hide = [](QPlainTextEdit* b) { b->hide(); };
        const Step show = [](QPlainTextEdit* b) { b->show(); };
        auto set = [](const QString& text) { return Step([text](QPlainTextEdit* b) { b->setPlainText(text); }); };
        auto sized = [](int points) {
            return Step([points](QPlainTextEdit* b) {
                QFont f = b->font();
                f.setPointSize(points);
                b->setFont(f);
            });
        };
        const Step type = [](QPlainTextEdit* b) {
            b->moveCursor(QTextCursor::End);
            b->insertPlainText(QStringLiteral("\ntyped at the end"));
        };
        const Step resize = [](QPlainTextEdit* b) { b->setFixedSize(260, 140); };
        QTest::newRow("a long paragraph set while hidden") << std::vector<Step>{hide, set(paragraph), show};
        QTest::newRow("paragraphs set while hidden") << std::vector<Step>{hide, set(paragraphs), show};
        QTest::newRow("set, then a larger font, while hidden")
            << std::vector<Step>{hide, set(paragraph), sized(13), show};
        QTest::newRow("typed while shown, a smaller font while hidden")
            << std::vector<Step>{set(paragraphs), type, hide, sized(7), show};
        const Step top = [](QPlainTextEdit* b) { b->verticalScrollBar()->setValue(0); };
        QTest::newRow("typed, back at the top, a smaller font while hidden")
            << std::vector<Step>{set(paragraphs), type, top, hide, sized(7), show};
        QTest::newRow("set while hidden, then resized") << std::vector<Step>{hide, set(paragraphs), resize, show};
        QTest::newRow("set twice while hidden") << std::vector<Step>{hide, set(paragraph), set(paragraphs), show};
    }
    void showsWhatAPlainBoxShows()
    {
        QFETCH(std::vector<Step>, steps);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* plain = new QPlainTextEdit;
        auto* deferred = new QPlainTextEdit;
        // Only the second box is deferred; the first stays a plain QPlainTextEdit and is the
        // reference for every comparison below.
        layOutWhenShown(deferred);
        for (QPlainTextEdit* box : {plain, deferred}) {
            box->setFocusPolicy(Qt::NoFocus);  // no cursor in one box alone
            box->setFixedSize(300, 160);
            box->setPlainText(QStringLiteral("before"));
            layout->addWidget(box);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each step runs on both boxes before events are processed, so any layout or scrolling
        // queued by either box finishes before the next step.
        for (const Step& step : steps) {
            step(plain);
            step(deferred);
            QApplication::processEvents();
        }
        QCOMPARE(deferred->toPlainText(), plain->toPlainText());
        // A box that laid out too little of its text would report a smaller scroll maximum here
        // even if its visible pixels matched.
        QCOMPARE(deferred->verticalScrollBar()->maximum(), plain->verticalScrollBar()->maximum());
        QCOMPARE(deferred->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        QCOMPARE(deferred->grab().toImage(), plain->grab().toImage());
        // And it goes on as a plain box does.
        for (QPlainTextEdit* box : {plain, deferred}) {
            // The cursor moves to the end and is scrolled into view before the insertion, so both
            // boxes must scroll by the same amount from the state already compared.
            box->moveCursor(QTextCursor::End);
            box->ensureCursorVisible();
            box->insertPlainText(QStringLiteral(" more\nand a line"));
        }
        QApplication::processEvents();
        QCOMPARE(deferred->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        QCOMPARE(deferred->grab().toImage(), plain->grab().toImage());
    }

    // Hidden, the box holds its text, modified state and undo at once, and
    // lays nothing out.
    void holdsEveryChangeWhileHidden()
    {
        QWidget window;
        auto* box = new QPlainTextEdit(&window);
        layOutWhenShown(box);
        box->hide();
        window.show();
        const QString text = longParagraph();
        box->setPlainText(text);
        QCOMPARE(box->toPlainText(), text);
        QVERIFY(!box->document()->isModified());
        // A line count of 0 on the first block shows that setting the text while hidden did not
        // lay it out.
        QCOMPARE(box->document()->firstBlock().layout()->lineCount(), 0);
        box->insertPlainText(QStringLiteral("x"));
        QVERIFY(box->document()->isModified());
        QVERIFY(box->document()->isUndoAvailable());
        // The undo must restore exactly the text set before the insertion, so the hidden box kept
        // its undo history.
        box->undo();
        QCOMPARE(box->toPlainText(), text);
        box->show();
        // Showing the box lays out the long first block into many wrapped lines.
        QVERIFY(box->document()->firstBlock().layout()->lineCount() > 1);
    }
};

QTEST_MAIN(TestPlainTextBox)
#include "test_plaintextbox.moc"
