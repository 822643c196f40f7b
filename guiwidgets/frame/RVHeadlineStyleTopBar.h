#pragma once

#include "guiwidgets/frame/RVHeadlineStyle.h"

/// The header-bar look of the main window's top bar.
class RVGUIWIDGETS_EXPORT RVHeadlineStyleTopBar : public RVHeadlineStyle
{
public:
    RVHeadlineStyleTopBar();
    QString resourceName(const RVHeadlineItem &theItem) const override;
};
