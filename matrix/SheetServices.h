#pragma once

class AnalysisMarkLook;
class BusyIndicator;
class MatrixSheet;
class OperationTimer;
class Recalculation;
class StatusText;
class WindowCaption;

// What a command on the whole document calls as it runs and ends: the busy
// bar, the sheet's build, the recalculation, the marks, the status texts and
// the window's caption.
struct SheetServices {
    StatusText& status;
    OperationTimer& timer;
    BusyIndicator& busy;
    WindowCaption& caption;
    MatrixSheet& sheet;
    Recalculation& recalculation;
    AnalysisMarkLook& marks;
};
