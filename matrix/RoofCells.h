#pragma once

// The roof's correlation cells, one label per pair of technical requirements.
namespace RoofCells {
// Destroys the cells of the count they were built for and makes nT(nT-1)/2 new ones.
void rebuild();
}
