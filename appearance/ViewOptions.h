#pragma once
#include "core/UiTexts.h"
#include <initializer_list>

class MainForm;

// The View menu's five toggles: charts or description in the area right of
// the roof, the toolbar strip, and the row and column mark lines.
class ViewOptions {
public:
    explicit ViewOptions(MainForm& form) : m_form(form) {}

    // Each runs on the item's state before the click.
    void onShowChartsCommand();
    void onShowDescriptionCommand();
    void onShowToolbarCommand();
    void onMarkRowCommand();
    void onMarkColumnCommand();

private:
    void toggleMarkLines(MenuId id, std::initializer_list<int> lines);
    MainForm& m_form;
};
