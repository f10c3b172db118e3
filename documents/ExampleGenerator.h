#pragma once

class FileCommands;
class MainForm;
struct SheetServices;

// Help > Example (random): fills every input cell, every name and the roof of
// the open matrix with random demonstration data, keeping its counts.
namespace ExampleGenerator {
// Asks the save question when the document is modified, then generates.
void onExampleCommand(MainForm* w, FileCommands& files, SheetServices& services);
void generate(MainForm* w, SheetServices& services);
}
