#include "guiwidgets/frame/RVHeadlineStyleStatusBarRUMA.h"

RVHeadlineStyleStatusBarRUMA::RVHeadlineStyleStatusBarRUMA()
    : RVHeadlineStyle(HEADLINE_STYLE_STATUSBAR_RUMA)
{
}

QString RVHeadlineStyleStatusBarRUMA::resourceName(const RVHeadlineItem &theItem) const
{
    return tableResourceName(value(), theItem);
}
