/*
 * Builds the About window at a fixed 400 by 250, fills its texts in the language current when it
 * is made, and colours it from the theme. applyTheme recolours the labels and the button, which
 * styleButton styles through a style sheet built from the theme's colours. Once the scan-report
 * button is clicked its sheet also carries a focus rule, and later theme changes keep it.
 * AboutDialog's command shows the one open window or makes it.
 */
#include "help/AboutDialog.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/LanguageState.h"
#include "form/ProgramInfo.h"
#include "platform/Browser.h"
#include "platform/ColorConversion.h"
#include "platform/Label.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

QString cssColor(Colorref c)
{
    // QColor::name gives the #rrggbb form a style sheet takes.
    return toQColor(c).name();
}
}  // namespace

AboutWindow::AboutWindow(QWidget* owner) : QWidget(owner, ownedWindowFlags())
{
    // Closing deletes the window, so the open-window pointer clears and the next command builds a
    // new one in the language of that moment.
    setAttribute(Qt::WA_DeleteOnClose);
    // Connected before the child controls exist; the first colours come from the applyTheme call
    // at the end of the constructor.
    followTheme(this);
    setFixedSize(400, 250);
    const Language language = languageState().current();
    logoPicture = new QLabel(this);
    logoPicture->setGeometry(8, 18, 110, 110);
    logoPicture->setPixmap(QPixmap(QStringLiteral(":/logo.png"))
                               .scaled(110, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    productNameLabel = new Label(this);
    productNameLabel->setGeometry(136, 24, 252, 96);
    productNameLabel->setFontSize(22);
    versionLabel = new Label(this);
    versionLabel->setGeometry(156, 126, 80, 24);
    developerLabel = new Label(this);
    developerLabel->setGeometry(8, 152, 280, 60);
    scanReportButton = new QPushButton(this);
    scanReportButton->setGeometry(253, 1, 135, 24);
    // styleButton gives it the theme's colours and frame.
    keepOwnStyleSheet(scanReportButton);
    for (int i = 0; i < 2; ++i) {
        dividerBars[i] = new QFrame(this);
        dividerBars[i]->setFrameShape(QFrame::HLine);
        dividerBars[i]->setFrameShadow(QFrame::Sunken);
        // Two 145 px lines at y 136, one from x 7 and one from x 244, on either side of the
        // version label, which spans x 156 to 236.
        dividerBars[i]->setGeometry(i == 0 ? 7 : 244, 136, 145, 3);
    }
    setWindowTitle(HelpTexts::aboutTitle.text(language));
    scanReportButton->setText(HelpTexts::scanReportCaption.text(language));
    scanReportButton->setToolTip(HelpTexts::scanReportHint.text(language));
    productNameLabel->setCaption(HelpTexts::productName.text(language));
    // The version is read once from programInfo; the label does not follow later changes.
    versionLabel->setCaption(programInfo().version() + " " + HelpTexts::edition.text(language));
    developerLabel->setCaption(HelpTexts::developer.text(language));
    const QString face = fontFace(language);
    for (Label* l : {productNameLabel, versionLabel, developerLabel})
        l->setFontFace(face);
    // The button's font keeps its size and takes only the language's face.
    QFont f = scanReportButton->font();
    f.setFamily(face);
    scanReportButton->setFont(f);
    connect(scanReportButton, &QPushButton::clicked, this, [this] { onScanReportClicked(); });
    applyTheme();
}

void AboutWindow::styleButton(bool focusColourSet)
{
    // Stored so that applyTheme, which rebuilds the sheet on each theme change, keeps the focus
    // rule once it is on.
    m_focusColourSet = focusColourSet;
    QString css = QString("QPushButton { background: %1; color: %2; border: 1px solid %3; }")
                      .arg(cssColor(themeColors().background), cssColor(themeColors().text), cssColor(themeColors().line));
    if (m_focusColourSet)
        css += QString(" QPushButton:focus { background: %1; }").arg(cssColor(themeColors().background));
    scanReportButton->setStyleSheet(css);
}

void AboutWindow::applyTheme()
{
    setWidgetBackground(this, themeColors().background);
    for (Label* l : {productNameLabel, versionLabel, developerLabel}) {
        l->setBackColor(themeColors().background);
        l->setTextColor(themeColors().text);
    }
    styleButton(m_focusColourSet);
}

void AboutWindow::onScanReportClicked()
{
    openUrl(programInfo().scanReportUrl());
    // From this click on, the button's sheet carries the focus rule.
    styleButton(true);
}

void AboutDialog::onAboutCommand()
{
    // The returned window is not needed: a second About command only brings the open one forward.
    showOrRaise();
}
