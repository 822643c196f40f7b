#include "guiwidgets/frame/RVHeadlineStyleDialogRUMA.h"

RVHeadlineStyleDialogRUMA::RVHeadlineStyleDialogRUMA()
    : RVHeadlineStyle(HEADLINE_STYLE_DIALOG_RUMA)
{
}

QString RVHeadlineStyleDialogRUMA::resourceName(const RVHeadlineItem &theItem) const
{
    return tableResourceName(value(), theItem);
}
