/*
 * Builds the quick-start window: a picture of the main window, chosen by language, beside a
 * read-only text of the usage steps, both coloured from the theme. QuickStartDialog supplies the
 * picture and the text for a language and shows or raises the window.
 */
#include "help/QuickStartDialog.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {
}

QuickStartWindow::QuickStartWindow(QWidget* owner) : QWidget(owner, ownedWindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    followTheme(this);
    // The picture box sits at x 0 and is 713 wide, and the text sits at x 715 and is 275 wide, so
    // both fit in the 1000-wide window with a gap between them.
    setFixedSize(1000, 405);
    const Language language = languageState().current();
    guidePicture = new QLabel(this);
    guidePicture->setGeometry(0, 0, 713, 375);
    guidePicture->setAlignment(Qt::AlignCenter);
    pictureResource = QuickStartDialog::pictureResource(language);
    // The picture is larger than its box: shrunk to fit, its proportions kept.
    guidePicture->setPixmap(
        QPixmap(pictureResource).scaled(713, 375, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    guideText = new QPlainTextEdit(this);
    guideText->setGeometry(715, 0, 275, 375);
    guideText->setReadOnly(true);
    QFont f = guideText->font();
    f.setFamily(fontFace(language));
    guideText->setFont(f);
    // stepsText joins its lines with CR LF; they become LF here, so each line break is one newline
    // in the box.
    guideText->setPlainText(QuickStartDialog::stepsText(language).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    setWindowTitle(HelpTexts::howToUseTitle.text(language));
    applyTheme();
    QuickStartDialog::onCreated();
}

void QuickStartWindow::applyTheme()
{
    setWidgetBackground(this, themeColors().background);
    setEditBoxColors(guideText, themeColors().background, themeColors().text);
}

void QuickStartDialog::onHowToUseCommand()
{
    showOrRaise();
}

void QuickStartDialog::onCreated() {}

QString QuickStartDialog::stepsText(Language language)
{
    QStringList lines;
    lines << HelpTexts::guideIntro.text(language) << QString();
    // A blank line follows each of the nine steps and a second one follows the last, so two blank
    // lines separate the steps from the remarks title.
    for (int i = 0; i < 9; ++i) {
        lines << HelpTexts::guideSteps[i].text(language) << QString();
        if (i == 8)
            lines << QString();
    }
    lines << HelpTexts::guideRemarkTitle.text(language);
    // The remarks follow one per line, with no blank lines between them.
    for (const BilingualText& r : HelpTexts::guideRemarks)
        lines << r.text(language);
    return lines.join(QLatin1String("\r\n"));
}

QString QuickStartDialog::pictureResource(Language language)
{
    return byLanguage(language, QStringLiteral(":/guide-zh.png"), QStringLiteral(":/guide-en.png"));
}
