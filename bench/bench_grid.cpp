// Times filling the largest sheet (about 1000 cell writes and 200 range calls)
// and one full repaint of it; prints the medians of 50 runs in microseconds.
#include "platform/Grid.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Takes the vector by value, so sorting does not change the caller's samples. It needs at least
// one sample. With an even count it returns the upper middle value; for example, 50 samples give
// index 25.
long long median(std::vector<long long> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}

int main(int argc, char** argv)
{
    // Keeps any platform the caller named, else runs offscreen, so no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Grid grid;
    grid.setRowCount(28);
    grid.setColumnCount(35);
    grid.setRowHeight(-1, 24);
    grid.setColumnWidth(-1, 40);
    grid.resize(35 * 40, 28 * 24);
    std::vector<long long> fill, paint;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer t;
        t.start();
        // Each run starts from an emptied grid, so every run does the same work.
        grid.reset();
        for (int c = 6; c < 35; ++c)
            grid.mergeRange(1, c, 6, c);
        // Because of i % 28, rows 0 to 29 wrap around and several rows are painted more than once.
        // The colour differs for each i.
        for (int i = 0; i < 170; ++i)
            grid.setRangeBackground(i % 28, 0, i % 28, 34, 0xE0E0E0 + i);
        for (int r = 0; r < 28; ++r)
            for (int c = 0; c < 35; ++c)
                grid.setCellText(r, c, QString::number(r * c % 9));
        // nsecsElapsed is divided by 1000, so the samples are in microseconds.
        fill.push_back(t.nsecsElapsed() / 1000);
        t.restart();
        // grab paints the whole widget into a pixmap, which times one full repaint.
        const QPixmap shot = grid.grab();
        paint.push_back(t.nsecsElapsed() / 1000);
    }
    std::printf("grid fill: %lld us, full repaint: %lld us (medians of 50)\n", median(fill), median(paint));
    return 0;
}
