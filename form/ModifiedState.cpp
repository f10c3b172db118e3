/*
 * set emits changed only on a real change; mark and markSaved always emit their own signal after
 * it.
 */
#include "form/ModifiedState.h"

void ModifiedState::mark()
{
    set(true);
    emit marked();
}

void ModifiedState::markSaved()
{
    set(false);
    emit saved();
}

void ModifiedState::set(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit changed(modified);
}
