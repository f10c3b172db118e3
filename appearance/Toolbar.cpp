#include "appearance/Toolbar.h"
#include "app/MainWindow.h"
#include "documents/FileCommands.h"
#include "matrix/EditHistory.h"
#include <QToolButton>

namespace Toolbar {
void install(MainWindow* w)
{
    for (int i = 1; i <= 5; ++i)
        QObject::connect(w->toolbarButtons[i], &QToolButton::clicked, w, [w, i] { onButtonClicked(w, i); });
}

void onButtonClicked(MainWindow* w, int button)
{
    switch (button) {
    case 1: FileCommands::onNewCommand(); break;
    case 2: FileCommands::onOpenCommand(); break;
    case 3: FileCommands::onSaveCommand(); break;
    // Redo and Undo copy the menu items' enabled states to the two buttons.
    case 4: EditHistory::onToolbarRedo(w); break;
    case 5: EditHistory::onToolbarUndo(w); break;
    default: break;
    }
}
}  // namespace Toolbar
