#pragma once
#include "form/Status.h"

class MainForm;

// The main window's feature objects, made once its controls exist. Each is
// handed, when it is made, the controls it uses and the features it calls,
// so the members stand bottom layer first: a feature comes after everything
// it is handed.
class Features {
public:
    explicit Features(MainForm& form);
    ~Features();
    Features(const Features&) = delete;
    Features& operator=(const Features&) = delete;

    // form
    StatusText status;
    OperationTimer operationTimer;
    StatusClock statusClock;
    BusyIndicator busyIndicator;

    // matrix

    // appearance

    // help

    // analysis

    // documents
};
