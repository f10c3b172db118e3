#pragma once

// The roof's correlation cells, one label per pair of technical requirements.
namespace RoofCells {
// Makes the nT(nT-1)/2 cells of the current count, each as a new clone of the
// template: the cells of an equal count are reused, any others destroyed first.
void rebuild();
}
