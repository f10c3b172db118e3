/*
 * Lets the user edit the two corner captions. A double-click asks for the text with blanks in
 * place of line breaks, splits the answer at ASCII blanks into at most two lines, stores those
 * lines for the caption's side in cornerCaptionParts, and marks the document modified when the
 * caption changed. Moving the mouse over a caption sets its balloon tip in the current language.
 */
#include "matrix/CornerCaptions.h"
#include "core/UiTexts.h"
#include "form/DocumentState.h"
#include "form/LanguageState.h"
#include "form/MainForm.h"
#include "platform/BalloonTip.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include <QToolButton>

namespace CornerCaptions {
namespace {
constexpr const BilingualText& kPrompt = Texts::cornerCaptionPrompt;
constexpr const BilingualText& kTitle = Texts::cornerCaptionTitle;
constexpr const BilingualText& kTip = Texts::cornerCaptionTip;
const QString kLineBreak = QStringLiteral("\r\n");

CornerSide sideOf(MainForm* w, const Label* caption)
{
    // Any label other than the technical caption counts as the customer side.
    return caption == w->technicalCornerCaption ? CornerSide::Technical : CornerSide::Customer;
}

// Only the ASCII blank splits; a full-width blank is ordinary text. The text
// from the second blank on is dropped, so there are at most two lines.
QString captionFromAnswer(const QString& answer, QVector<QString>& parts)
{
    const int first = answer.indexOf(u' ');
    // Without a blank, the answer is the caption and parts keeps the lines it was given.
    if (first < 0)
        return answer;
    const int second = answer.indexOf(u' ', first + 1);
    // Example: "a b c" gives parts "a" and "b" and the caption "a", CR LF, "b"; "a b" gives the
    // same, since the second search fails and mid takes the rest.
    parts = {answer.left(first), answer.mid(first + 1, second < 0 ? -1 : second - first - 1)};
    return parts[0] + kLineBreak + parts[1];
}
}  // namespace

void install(MainForm* w)
{
    for (Label* caption : {w->technicalCornerCaption, w->customerCornerCaption}) {
        QObject::connect(caption, &Label::doubleClicked, caption, [w, caption] { onDoubleClick(w, caption); });
        QObject::connect(caption, &Label::mouseMoved, caption, [caption] { onMouseMove(caption); });
    }
}

void onMouseMove(Label* caption)
{
    BalloonTip::of(caption)->setText(kTip.text(languageState().current()));
}

void onDoubleClick(MainForm* w, Label* caption)
{
    const QString old = caption->caption();
    QString initial = old;
    initial.replace(kLineBreak, QStringLiteral(" "));
    QString answer;
    const Language language = languageState().current();
    if (dialogs().inputBox(kPrompt.text(language), kTitle.text(language), initial, dialogOwner(), &answer)) {
        caption->hide();
        const CornerSide side = sideOf(w, caption);
        // Seeded with the stored lines, so a one-line answer leaves them as they were.
        QVector<QString> parts = cornerCaptionParts().parts(side);
        caption->setCaption(captionFromAnswer(answer, parts));
        cornerCaptionParts().setParts(side, parts);
        if (caption->caption() != old)
            DocumentState::markModified();
        w->toolbarButton(ToolbarButton::Save)->setEnabled(true);
    }
    // Hiding and showing repaints the canvas under the transparent text.
    caption->show();
}
}  // namespace CornerCaptions
