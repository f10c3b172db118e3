#include "documents/QuickInputDialog.h"
#include "core/Ini.h"
#include "core/UiTexts.h"
#include "form/AppearanceState.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "form/SheetState.h"
#include "matrix/SheetEvents.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/System.h"
#include "platform/WidgetColors.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kBoxLeft = 4, kBoxTop = 18, kBoxWidth = 229, kBoxHeight = 20, kBoxGap = 5;

// count boxes stacked from the template's place; returns the group's height.
int fillGroup(QGroupBox* group, QVector<QLineEdit*>& boxes, int count, int firstTag)
{
    for (int i = 0; i < count; ++i) {
        auto* box = new QLineEdit(group);
        box->setGeometry(kBoxLeft, kBoxTop + i * (kBoxHeight + kBoxGap), kBoxWidth, kBoxHeight);
        box->setProperty("tag", firstTag + i);
        boxes.append(box);
    }
    return kBoxTop + (kBoxHeight + kBoxGap) * count;
}

}  // namespace

QuickInputWindow::QuickInputWindow(QWidget* owner) : QWidget(owner, ownedWindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    followTheme(this);
    // An edit on the sheet, or another document, makes its names stale.
    connect(&sheetEvents(), &SheetEvents::cellEditEnded, this, [] { QuickInputDialog::destroyLaterIfOpen(); });
    connect(&sheetEvents(), &SheetEvents::documentForgotten, this, [] { QuickInputDialog::destroyIfOpen(); });
    const Language language = languageState().current();
    const MatrixLayout m = currentLayout();
    QFont face = font();
    face.setFamily(fontFace(language));
    setFont(face);
    setWindowTitle(Texts::quickInputCaption.text(language));
    customerGroup = new QGroupBox(Texts::quickInputCustomerGroup.text(language), this);
    technicalGroup = new QGroupBox(Texts::quickInputTechnicalGroup.text(language), this);
    customerGroup->setGeometry(3, 6, 238, fillGroup(customerGroup, customerNameBoxes, m.nC, 10));
    technicalGroup->setGeometry(252, 6, 238, fillGroup(technicalGroup, technicalNameBoxes, m.nT, 200));
    enterButton = new QPushButton(Texts::quickInputEnter.text(language), this);
    const QGroupBox* taller = m.nC < m.nT ? technicalGroup : customerGroup;
    enterButton->setGeometry(182, taller->y() + taller->height() + 2, 130, 20);
    resize(500, 3 * enterButton->height() + taller->height());
    centreOnScreen(this);
    connect(enterButton, &QPushButton::clicked, this, [this] { onEnterClicked(); });
    applyTheme();
}

void QuickInputWindow::applyTheme()
{
    setWidgetColors(this, themeColors().background, themeColors().text);
    setWidgetColors(customerGroup, themeColors().background, themeColors().text);
    setWidgetColors(technicalGroup, themeColors().background, themeColors().text);
}

void QuickInputWindow::onEnterClicked()
{
    if (!m_grid || !m_headerLabels)
        return;
    int filled = 0;
    for (const QVector<QLineEdit*>* boxes : {&customerNameBoxes, &technicalNameBoxes})
        for (const QLineEdit* box : *boxes)
            filled += box->text().isEmpty() ? 0 : 1;
    if (filled != customerNameBoxes.size() + technicalNameBoxes.size()) {
        const Language language = languageState().current();
        dialogs().messageBox(Texts::quickInputIncomplete.text(language), Texts::titleInfo.text(language), MessageStyle::Error,
                             this);
        return;
    }
    const MatrixLayout m = currentLayout();
    Grid* g = m_grid;
    // A pasted name may hold line breaks, which the file keeps as blanks: the
    // sheet shows the name as it will be saved.
    auto entered = [](const QLineEdit* box) { return ini::lineBreaksToBlanks(box->text()); };
    for (int j = 1; j <= customerNameBoxes.size(); ++j)
        g->setCellText(m.customerRow(j), kRequirementTextColumn, entered(customerNameBoxes[j - 1]));
    // The label and the caption cell keep the same name, as every other way of naming does.
    for (int k = 1; k <= technicalNameBoxes.size(); ++k) {
        const QString name = entered(technicalNameBoxes[k - 1]);
        (*m_headerLabels)[size_t(technicalLabel(k))]->setCaption(name);
        g->setCellText(kHeaderCaptionRow, m.technicalColumn(k), name);
    }
    // Names typed here are part of the document: Exit must ask before they go.
    DocumentState::markModified();
    close();
}

void QuickInputDialog::onQuickInputCommand()
{
    // The shared show-or-raise makes the window; it is handed the sheet as it opens.
    showOrRaise()->setSheet(m_grid, m_headerLabels);
}
