#include "guiwidgets/frame/RVHeadlineStyleTopBar.h"

RVHeadlineStyleTopBar::RVHeadlineStyleTopBar()
    : RVHeadlineStyle(HEADLINE_STYLE_TOPBAR)
{
}

QString RVHeadlineStyleTopBar::resourceName(const RVHeadlineItem &theItem) const
{
    return tableResourceName(value(), theItem);
}
