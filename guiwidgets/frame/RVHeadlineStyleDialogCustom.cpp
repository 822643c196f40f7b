#include "guiwidgets/frame/RVHeadlineStyleDialogCustom.h"

RVHeadlineStyleDialogCustom::RVHeadlineStyleDialogCustom()
    : RVHeadlineStyle(HEADLINE_STYLE_DIALOG_CUSTOM)
{
}

QString RVHeadlineStyleDialogCustom::resourceName(const RVHeadlineItem &theItem) const
{
    return tableResourceName(value(), theItem);
}
