/*
 * Lists the roof's positive and negative correlations, each as a numbered line naming its two
 * technical requirements through the header labels. CorrelationOverview creates the window or
 * reuses the open one, registers it so that a technical name change closes it, shows it in front
 * and then refills it. fill applies theme, texts and fonts before walking the roof's pairs in
 * order, so each command shows the roof as it now stands.
 */
#include "analysis/CorrelationOverview.h"
#include "core/MatrixLayout.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "matrix/RoofCells.h"
#include "matrix/SheetEvents.h"
#include "platform/DesktopWindows.h"
#include "platform/Label.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QPlainTextEdit>

namespace {

// Appends the count in a language-specific form: full-width parentheses with no space for one
// language, or " (n)" for the other. A count of 3 gives "（3）" or " (3)" after the caption.
QString countCaption(const BilingualText& kind, int count)
{
    const Language language = languageState().current();
    const QString n = QString::number(count);
    return kind.text(language)
           + byLanguage<QString>(language, QStringLiteral("（") + n + QStringLiteral("）"), " (" + n + ")");
}

void setFace(QWidget* w, const QString& face)
{
    QFont f = w->font();
    f.setFamily(face);
    w->setFont(f);
}

// Read-only and unwrapped, 70 pixels high at the given top, so long pairs scroll sideways instead
// of breaking.
QPlainTextEdit* makeList(QWidget* parent, int top)
{
    auto* list = new QPlainTextEdit(parent);
    list->setGeometry(3, top, 386, 70);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    return list;
}
}  // namespace

CorrelationOverviewWindow::CorrelationOverviewWindow(QWidget* owner) : QWidget(owner, ownedWindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    followTheme(this);
    // Theme colours and texts are set by fill, which runs on every command, not here.
    setGeometry(50, 50, 400, 250);
    setAutoFillBackground(true);
    positiveCaption = new Label(this);
    positiveCaption->setGeometry(3, 3, 386, 20);
    positiveCaption->setTransparent(true);
    positiveList = makeList(this, 25);
    negativeCaption = new Label(this);
    negativeCaption->setGeometry(3, 102, 386, 20);
    negativeCaption->setTransparent(true);
    negativeList = makeList(this, 124);
    directionNote = new Label(this);
    directionNote->setGeometry(5, 198, 386, 20);
}

void CorrelationOverviewWindow::applyTheme()
{
    setWidgetBackground(this, themeColors().background);
    positiveCaption->setTextColor(themeColors().text);
    negativeCaption->setTextColor(themeColors().text);
    directionNote->setBackColor(themeColors().background);
}

QString CorrelationOverviewWindow::listText(const QPlainTextEdit* list)
{
    // Plain text keeps LF line ends, and each one becomes CR LF: a, LF, b gives a, CR LF, b.
    return list->toPlainText().replace(u'\n', QLatin1String("\r\n"));
}

void CorrelationOverviewWindow::fill(const std::array<Label*, 32>& headerLabels)
{
    const Language language = languageState().current();
    positiveList->clear();
    negativeList->clear();
    applyTheme();
    setWindowTitle(Texts::overviewCaption.text(language));
    positiveCaption->setCaption(Texts::overviewPositive.text(language));
    negativeCaption->setCaption(Texts::overviewNegative.text(language));
    directionNote->setCaption(Texts::overviewDirection.text(language));
    const QString face = fontFace(language);
    for (Label* l : {positiveCaption, negativeCaption, directionNote})
        l->setFontFace(face);
    setFace(positiveList, face);
    setFace(negativeList, face);

    // Each list's text is put in at once; the lines keep the roof's order.
    QString positive, negative;
    // i and n number the positive and negative lines separately and end as their counts. A pair a,
    // a + d yields a line such as " 2) name of a * name of a + d" with a trailing LF.
    int i = 0, n = 0;
    auto name = [&headerLabels](int k) { return headerLabels[technicalLabel(k)]->caption(); };
    forEachRoofPair(roofCellSet().builtForCount(), [&](int m, RoofPair p) {
        const CorrelationState s = RoofCells::state(m);
        if (s == CorrelationState::None)
            return;
        QString& list = s == CorrelationState::Positive ? positive : negative;
        const int count = s == CorrelationState::Positive ? ++i : ++n;
        list += " " + QString::number(count) + ") " + name(p.a) + " * " + name(p.a + p.d) + "\n";
    });
    positiveList->setPlainText(positive);
    negativeList->setPlainText(negative);
    // Lets the lists and plain captions paint before the captions take their counts.
    processEvents();
    positiveCaption->setCaption(countCaption(Texts::overviewPositive, i));
    negativeCaption->setCaption(countCaption(Texts::overviewNegative, n));
}

CorrelationOverview::CorrelationOverview(const std::array<Label*, 32>& headerLabels) : m_headerLabels(headerLabels) {}

void CorrelationOverview::registerOpenWindow(QWidget* window)
{
    // The window is the connection's context, so the link ends when the window is deleted; a
    // technical name change closes any open overview.
    adopt(window);
    // It lists the correlations by the requirements' names.
    QObject::connect(&sheetEvents(), &SheetEvents::technicalNameChanged, window, [] { destroyIfOpen(); });
}

void CorrelationOverview::onPreviewCorrelationsCommand()
{
    CorrelationOverviewWindow* w = window();
    if (!w) {
        destroyIfOpen();
        w = new CorrelationOverviewWindow(dialogOwner());
        registerOpenWindow(w);
    }
    desktop::showInFront(w);
    // fill runs even for a window that is already open, so each command relists the roof as it now
    // stands.
    w->fill(m_headerLabels);
}
