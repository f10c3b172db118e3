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
    setFixedSize(1000, 405);
    const bool en = languageState().isEnglish();
    guidePicture = new QLabel(this);
    guidePicture->setGeometry(0, 0, 713, 375);
    guidePicture->setAlignment(Qt::AlignCenter);
    pictureResource = QuickStartDialog::pictureResource(en);
    // The picture is larger than its box: shrunk to fit, its proportions kept.
    guidePicture->setPixmap(
        QPixmap(pictureResource).scaled(713, 375, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    guideText = new QPlainTextEdit(this);
    guideText->setGeometry(715, 0, 275, 375);
    guideText->setReadOnly(true);
    QFont f = guideText->font();
    f.setFamily(en ? kEnglishFontFace : kChineseFontFace);
    guideText->setFont(f);
    guideText->setPlainText(QuickStartDialog::stepsText(en).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    setWindowTitle(HelpTexts::howToUseTitle.text(en));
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

QString QuickStartDialog::stepsText(bool english)
{
    QStringList lines;
    lines << HelpTexts::guideIntro.text(english) << QString();
    for (int i = 0; i < 9; ++i) {
        lines << HelpTexts::guideSteps[i].text(english) << QString();
        if (i == 8)
            lines << QString();
    }
    lines << HelpTexts::guideRemarkTitle.text(english);
    for (const BilingualText& r : HelpTexts::guideRemarks)
        lines << r.text(english);
    return lines.join(QLatin1String("\r\n"));
}

QString QuickStartDialog::pictureResource(bool english)
{
    return english ? QStringLiteral(":/guide-en.png") : QStringLiteral(":/guide-zh.png");
}
