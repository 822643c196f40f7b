#pragma once

#include "guiwidgets/frame/RVHeadlineStyle.h"

/// The header-bar look of the wizard status bar in the edition's own look (frame pieces only).
class RVGUIWIDGETS_EXPORT RVHeadlineStyleStatusBarCustom : public RVHeadlineStyle
{
public:
    RVHeadlineStyleStatusBarCustom();
    QString resourceName(const RVHeadlineItem &theItem) const override;
};
