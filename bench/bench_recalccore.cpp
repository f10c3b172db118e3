// Median time of one recalculation of a full 15 x 20 sheet with two
// competitors, every input cell filled.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "core/RecalcCore.h"
#include "support/SheetBuilder.h"

int main()
{
    // A 15 by 20 sheet with the third argument 0, filled so that every input cell is valid.
    Sheet sheet(15, 20, 0);
    sheet.in.language = Language::Chinese;
    sheet.fillValid();
    const RecalcInput& in = sheet.in;

    std::vector<double> micros;
    int effects = 0;
    // An odd count, 501, gives a single middle element as the median.
    for (int i = 0; i < 501; ++i) {
        QElapsedTimer timer;
        timer.start();
        const RecalcResult result = computeRecalculation(in);
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        effects = int(result.effects.size());
        // A recalculation that does not complete ends the benchmark with exit status 1.
        if (!result.completed)
            return 1;
    }
    // nth_element places only the middle value; a full sort is not needed for the median.
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    std::printf("recalculation 15 x 20: median %.1f us, %d effects\n", micros[micros.size() / 2], effects);
    return 0;
}
