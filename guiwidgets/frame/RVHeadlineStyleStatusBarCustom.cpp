#include "guiwidgets/frame/RVHeadlineStyleStatusBarCustom.h"

RVHeadlineStyleStatusBarCustom::RVHeadlineStyleStatusBarCustom()
    : RVHeadlineStyle(HEADLINE_STYLE_STATUSBAR_CUSTOM)
{
}

QString RVHeadlineStyleStatusBarCustom::resourceName(const RVHeadlineItem &theItem) const
{
    return tableResourceName(value(), theItem);
}
