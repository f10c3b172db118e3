/*
 * Opens the main window and its other windows through their menu commands under each stored
 * language, then checks their widgets in two ways. The first test walks every shown widget of each
 * window with cutsIn, which asks cutOf to measure a caption against the room its control gives it.
 * Each caption that does not fit becomes a line naming the window, the text and both sizes. All
 * lines are gathered before a single check, so one failure lists every cut caption. The second
 * test compares the face each control asks for with the language's face, and reads a Label's own
 * face first.
 */
#include "analysis/CompareWindow.h"
#include "analysis/CorrelationOverview.h"
#include "app/MainWindow.h"
#include "appearance/ThemeDialog.h"
#include "documents/MemoDialog.h"
#include "documents/QuickInputDialog.h"
#include "documents/StartPage.h"
#include "help/AboutDialog.h"
#include "help/FeedbackDialog.h"
#include "help/QuickStartDialog.h"
#include "platform/Label.h"
#include "platform/StatusBar.h"
#include "support/MainWindowFixture.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

namespace {

// Formats a size as width x height, such as 96x16, for the failure lines.
QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// How a caption's text is cut, or "" when all of it shows. A caption that
// fills its control edge to edge counts as cut: a button keeps the margin
// its style asks for around the text.
QString cutOf(QWidget* w)
{
    // Builds one failure line from the text, the size the text needs and the size it was given.
    auto cut = [](const QString& text, const QSize& needed, const QSize& shown) {
        return "\"" + text + "\" needs " + sizeText(needed) + " in " + sizeText(shown);
    };
    // Vertical text measures its length against the label's height.
    if (auto* l = qobject_cast<Label*>(w))
        return l->captionFits() ? QString() : cut(l->caption(), l->captionSize(), l->size());
    // Tried after Label, so a Label is judged by its own captionFits and not by this measure.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty())
            return {};
        // indent is negative when the style chooses it, so only a positive indent counts. For
        // example, a 100x20 contents rect with margin 2 and indent -1 gives an inset of 2 and
        // leaves 96x16.
        const int inset = l->margin() + std::max(0, l->indent());
        const QRect room = l->contentsRect().adjusted(inset, inset, -inset, -inset);
        // The bounding rect follows the label's alignment and word wrap, so wrapped text is judged
        // by the height its lines need.
        const QRect needed = l->fontMetrics().boundingRect(
            room, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        return needed.width() <= room.width() && needed.height() <= room.height()
                   ? QString()
                   : cut(l->text(), needed.size(), room.size());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        // The option carries the button's state, font and text, so the style measures the control
        // as it would draw it.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle* style = b->style();
        // TextShowMnemonic keeps a shortcut ampersand from being measured as a character.
        QSize needed = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
        QSize room;
        if (qobject_cast<QPushButton*>(b)) {
            room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b).size();
            // The style's button margin is added to the need, so text that fills the contents rect
            // edge to edge is reported as cut.
            needed.rwidth() += style->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
        } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            // For check boxes and radio buttons the room is the part the style gives the text
            // beside the indicator.
            room = style->subElementRect(qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                       : QStyle::SE_RadioButtonContents,
                                         &opt, b)
                       .size();
        } else {
            // A tool button draws its text inside its frame.
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
            // A frame is taken off each side: a 24x24 tool button with frame width 1 leaves 22x22.
            room = b->size() - QSize(2 * frame, 2 * frame);
        }
        return needed.width() <= room.width() && needed.height() <= room.height() ? QString()
                                                                                   : cut(b->text(), needed, room);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // right() is the last pixel column, so a title ending at width() - 1 fits, and one
        // reaching width() is cut. Only the width is judged here.
        return label.right() < g->width() ? QString() : cut(g->title(), label.size(), g->size());
    }
    // No other kind of widget has a caption measured.
    return {};
}

// Every caption of the window that shows and is cut.
QStringList cutsIn(const QString& name, QWidget* window)
{
    QStringList cuts;
    const auto children = window->findChildren<QWidget*>();
    // findChildren is recursive, so it also reaches widgets of child dialogs. Those, along with
    // hidden widgets, are skipped next.
    for (QWidget* w : children) {
        // The status bar lies under its mirror labels, which are what shows.
        if (w->window() != window || !w->isVisibleTo(window) || qobject_cast<StatusBar*>(w->parentWidget()))
            continue;
        const QString c = cutOf(w);
        if (!c.isEmpty())
            cuts << name + ": " + c;
    }
    return cuts;
}

}  // namespace

class TestFixedCaptions : public QObject {
    Q_OBJECT
private slots:
    // Every fixed caption of every window is drawn whole at the default font
    // size, in both languages.
    void everyWindowShowsItsCaptionsWhole_data()
    {
        // Each row starts the program with this value stored as its language setting.
        QTest::addColumn<QString>("lan");
        QTest::newRow("Chinese") << "CN";
        QTest::newRow("English") << "EN";
    }
    void everyWindowShowsItsCaptionsWhole()
    {
        QFETCH(QString, lan);
        // The setting is stored before start, because the window reads its language while it is
        // being made.
        MainWindowFixture f;
        f.setSetting("Lan", lan);
        MainWindow* w = f.start();
        // Each command is expected to leave one of the windows listed below shown.
        for (MenuId id : {MenuId::ThemeCustom, MenuId::Memo, MenuId::QuickInput, MenuId::Compare,
                          MenuId::PreviewCorrelations, MenuId::About, MenuId::HowToUse, MenuId::Feedback, MenuId::New})
            w->menu(id)->trigger();
        // Lets the opened windows finish showing and laying out before they are measured.
        QApplication::processEvents();
        const QVector<QPair<QString, QWidget*>> windows{
            {"main window", w},
            {"start page", StartPage::instance()},
            {"theme dialog", ThemeDialog::instance()},
            {"memo", MemoDialog::window()},
            {"quick input", QuickInputDialog::window()},
            {"comparison", CompareWindow::window()},
            {"correlation overview", CorrelationOverview::window()},
            {"about", AboutDialog::window()},
            {"quick-start guide", QuickStartDialog::window()},
            {"feedback", FeedbackDialog::window()},
        };
        QStringList cuts;
        for (const auto& [name, window] : windows) {
            // A window that is missing or hidden fails the test by its name before its captions
            // are walked.
            QVERIFY2(window && window->isVisible(), qPrintable(name));
            cuts << cutsIn(name, window);
        }
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
        // Measured at the place its window's design gives it.
        QCOMPARE(ThemeDialog::instance()->previewLabel->geometry(), QRect(283, 163, 20, 16));
    }

    // The memo, quick input and feedback windows draw every control in the
    // language's face, as the other windows do.
    void everyControlAsksForTheLanguagesFace_data()
    {
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("face");
        // Each row pairs the stored language with the exact family name that every control must
        // ask for.
        QTest::newRow("Chinese") << "CN" << QStringLiteral("宋体");
        QTest::newRow("English") << "EN" << QStringLiteral("Arial");
    }
    void everyControlAsksForTheLanguagesFace()
    {
        QFETCH(QString, lan);
        QFETCH(QString, face);
        MainWindowFixture f;
        f.setSetting("Lan", lan);
        MainWindow* w = f.start();
        for (MenuId id : {MenuId::Memo, MenuId::QuickInput, MenuId::Feedback})
            w->menu(id)->trigger();
        QApplication::processEvents();
        const QVector<QPair<QString, QWidget*>> windows{
            {"memo", MemoDialog::window()},
            {"quick input", QuickInputDialog::window()},
            {"feedback", FeedbackDialog::window()},
        };
        QStringList wrong;
        for (const auto& [name, window] : windows) {
            QVERIFY2(window && window->isVisible(), qPrintable(name));
            const auto controls = window->findChildren<QWidget*>();
            // An empty list would let the check below pass without looking at anything.
            QVERIFY(!controls.isEmpty());
            for (QWidget* c : controls) {
                const auto* l = qobject_cast<Label*>(c);
                // A Label can name a face apart from its QFont. A non-empty face takes precedence;
                // otherwise the family of the widget's font is used.
                const QString asked = l && !l->fontFace().isEmpty() ? l->fontFace() : c->font().family();
                if (asked != face)
                    wrong << name + ": " + c->metaObject()->className() + " asks for " + asked;
            }
        }
        // Every mismatch names its window, class and face, and all of them are reported together.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(TestFixedCaptions)
#include "test_fixedcaptions.moc"
