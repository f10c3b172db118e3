// Median time of one recalculation of a full 15 x 20 sheet with two
// competitors, every input cell filled.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "matrix/RecalcCore.h"

int main()
{
    RecalcInput in;
    const int nC = 15, nT = 20, K = 0;
    in.nC = nC;
    in.nT = nT;
    in.K = K;
    in.rowCount = nC + 13 - K;
    in.columnCount = nT + 15 - K;
    in.cells.resize(in.rowCount * in.columnCount);
    const auto set = [&](int r, int c, const QString& t) { in.cells[r * in.columnCount + c] = t; };
    const char* relations[] = {"9", "3", "1", ""};
    for (int j = 1; j <= nC; ++j) {
        set(j + 6, 6, QString::number(1 + j % 10));
        for (int k = 1; k <= nT; ++k)
            set(j + 6, k + 6, relations[(j * 7 + k * 3) % 4]);
        for (int e = 1; e <= 4; ++e)
            set(j + 6, nT + 6 + e, QString::number(1 + (j + e) % 5));
        set(j + 6, nT + 12, j % 3 ? "1.0" : "1.5");
    }
    for (int k = 1; k <= nT; ++k) {
        set(0, k + 6, k % 2 ? "+" : "-");
        for (int e = 1; e <= 4; ++e)
            set(nC + 8 + e, k + 6, QString::number(1 + (k + e) % 5));
    }

    std::vector<double> micros;
    int effects = 0;
    for (int i = 0; i < 501; ++i) {
        QElapsedTimer timer;
        timer.start();
        const RecalcResult result = computeRecalculation(in);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        effects = int(result.effects.size());
        if (!result.completed)
            return 1;
    }
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    std::printf("recalculation 15 x 20: median %.1f us, %d effects\n", micros[micros.size() / 2], effects);
    return 0;
}
