/*
 * Process-wide, made on the first call; every feature connects to this one instance.
 */
#include "matrix/SheetEvents.h"

SheetEvents& sheetEvents()
{
    static SheetEvents events;
    return events;
}
