#include "app/Features.h"
#include "form/MainForm.h"

Features::Features(MainForm& form)
    : status(*form.statusBar, form.statusMirrorLabels),
      operationTimer(status),
      statusClock(status),
      busyIndicator(*form.busyBar, *form.loadingLabel, *form.statusMirrorLabels[int(StatusPart::Welcome)],
                    *form.busyTimer, *form.mainWindow, form)
{
    forward::setTarget(&status);
    forward::setTarget(&operationTimer);
    forward::setTarget(&busyIndicator);
}

Features::~Features()
{
    forward::setTarget(static_cast<BusyIndicator*>(nullptr));
    forward::setTarget(static_cast<OperationTimer*>(nullptr));
    forward::setTarget(static_cast<StatusText*>(nullptr));
}
