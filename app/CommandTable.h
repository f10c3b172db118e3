#pragma once
#include "core/UiTexts.h"
#include <array>
#include <optional>

class MainWindow;

// Every command of the menu bar in one entry: its item, both captions, where
// it sits in the menus, and the handler it runs (also from the toolbar).
// Search a caption to find the code it runs.
namespace CommandTable {

using Handler = void (*)(MainWindow*);

enum Flag : unsigned {
    Submenu = 1,          // a drop-down menu of the bar, or a submenu of one
    Checkable = 2,        // the item carries a check mark
    CheckedAtBuild = 4,   // ... and starts checked
    HandlerChecks = 8,    // the handler sets the check itself: Qt's toggle is taken back first
    SeparatorBefore = 16,
};

struct Command {
    MenuId id;
    BilingualText caption;
    MenuId parent;  // the menu holding the item; MenuId::Count for the bar itself
    unsigned flags;
    Handler handler;  // none for a menu
    std::optional<ToolbarButton> toolbarButton = {};  // the toolbar button that runs it too
    Handler toolbarHandler = nullptr;  // what that button runs, when not the handler
};

// In the order of the menu bar, which is the order of MenuId.
const std::array<Command, int(MenuId::Count)>& commands();
const Command& command(MenuId id);

// Builds the menu bar and its submenus, captioned in the current language.
void buildMenus(MainWindow* w);
// Connects every item and toolbar button to its handler, and re-captions the
// menus when the language changes.
void connectCommands(MainWindow* w);
// Every item's caption in the language.
void caption(MainWindow* w, Language language);

}  // namespace CommandTable
