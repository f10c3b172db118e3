#pragma once
#include <QFont>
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
