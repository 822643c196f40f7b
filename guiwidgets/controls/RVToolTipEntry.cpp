/*
 * Binds a text to the icon mode and state it serves.
 */
#include "guiwidgets/controls/RVToolTipEntry.h"

RVToolTipEntry::RVToolTipEntry(const QString &theText, QIcon::Mode theMode, QIcon::State theState)
    : myText(theText)
    , myMode(theMode)
    , myState(theState)
{
}
