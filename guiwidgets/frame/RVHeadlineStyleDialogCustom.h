#pragma once

#include "guiwidgets/frame/RVHeadlineStyle.h"

/// The header-bar look of dialogs of the edition's own look.
class RVGUIWIDGETS_EXPORT RVHeadlineStyleDialogCustom : public RVHeadlineStyle
{
public:
    RVHeadlineStyleDialogCustom();
    QString resourceName(const RVHeadlineItem &theItem) const override;
};
