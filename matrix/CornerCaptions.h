#pragma once
#include <QString>
#include <QVector>

class Label;
class MainForm;

enum class CornerSide { Technical, Customer };

// The two lines of each corner caption as its last edit left them, written by
// the captions' double-click handler.
class CornerCaptionParts {
public:
    const QVector<QString>& parts(CornerSide side) const
    {
        return side == CornerSide::Technical ? m_technical : m_customer;
    }
    void setParts(CornerSide side, const QVector<QString>& parts)
    {
        (side == CornerSide::Technical ? m_technical : m_customer) = parts;
    }

private:
    QVector<QString> m_technical = QVector<QString>(2), m_customer = QVector<QString>(2);
};
CornerCaptionParts& cornerCaptionParts();

// The two editable captions on the corner canvas that name the technical and
// the customer side of the matrix, in one line or two joined by CR LF.
namespace CornerCaptions {
// Wires the mouse signals of both captions to the handlers below.
void install(MainForm* w);

// caption is the form's technicalCornerCaption or customerCornerCaption.
void onDoubleClick(MainForm* w, Label* caption);
void onMouseMove(Label* caption);
}
