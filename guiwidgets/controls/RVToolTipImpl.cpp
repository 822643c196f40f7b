/*
 * Looks up an exact pair by linear search; the result points into myEntries and must not be kept
 * across changes to it.
 */
#include "guiwidgets/controls/RVToolTipImpl.h"

const RVToolTipEntry *RVToolTipImpl::find(QIcon::Mode theMode, QIcon::State theState) const
{
    for (const RVToolTipEntry &entry : myEntries) {
        if (entry.mode() == theMode && entry.state() == theState)
            return &entry;
    }
    return nullptr;
}
