#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

// The font of a chart's title, axis titles or labels: the face asked for
// (the default face when empty) at a size of at least one point.
inline QFont chartFont(const QString& face, int points)
{
    QFont f;
    if (!face.isEmpty())
        f.setFamily(face);
    f.setPointSize(std::max(1, points));
    return f;
}

// What a category label can hold: no more than this many characters, which
// keeps the axis's measuring of a long name cheap, and no wider than its
// category less a gap to the next one.
constexpr int kMaxLabelCharacters = 200;
constexpr int kCategoryLabelGap = 4;

// label as a category of the given width shows it: whole where it fits,
// otherwise cut where the room ends, with an ellipsis.
inline QString fittedLabel(const QString& label, const QFontMetrics& metrics, double categoryWidth)
{
    const int room = std::max(1, int(categoryWidth) - kCategoryLabelGap);
    return metrics.elidedText(label.left(kMaxLabelCharacters), Qt::ElideRight, room);
}

// Qt Charts draws titles and labels as rich text; the program's are plain,
// so that a name such as "A<B" is drawn as it was typed.
inline QStringList chartTexts(QStringList texts)
{
    for (QString& t : texts)
        t = t.toHtmlEscaped();
    return texts;
}
