#pragma once
#include <QDateTime>
#include <QString>

class MainForm;
class OperationTimer;

// Output > Snapshot for window and Snapshot for ZMT: a JPEG picture of the
// main window in the program's directory, named by the date and time.
class Snapshots {
public:
    // The whole form: the picture is of its window, and the matrix snapshot
    // hides the toolbar strip, the menus, the status labels and the mark-mode
    // controls and moves the header labels meanwhile. The timing part tells
    // how long the window stood changed.
    Snapshots(MainForm& form, OperationTimer& timer);

    void onSnapshotWindowCommand();
    void onSnapshotMatrixCommand();
    // The program directory and yyyyMMddhhmmss.jpg.
    static QString snapshotFileName(const QDateTime& when);
    // One snapshot; the matrix snapshot hides the toolbar strip, the menus, the
    // status labels and the mark-mode controls meanwhile. The window is put back
    // at once; the file is written on the disk thread (DiskWork), and the message
    // follows once it is there.
    void take(bool matrixOnly);

private:
    MainForm& m_form;
    OperationTimer& m_timer;
};
