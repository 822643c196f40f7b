#pragma once

#include "guiwidgets/frame/RVHeadlineStyle.h"

/// The header-bar look of the wizard status bar of the photo book assistant (frame pieces only).
class RVGUIWIDGETS_EXPORT RVHeadlineStyleStatusBarRUMA : public RVHeadlineStyle
{
public:
    RVHeadlineStyleStatusBarRUMA();
    QString resourceName(const RVHeadlineItem &theItem) const override;
};
