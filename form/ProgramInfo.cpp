/*
 * Hands out the program's one ProgramInfo, made on first call.
 */
#include "form/ProgramInfo.h"

ProgramInfo& programInfo()
{
    static ProgramInfo info;
    return info;
}
