#pragma once

#include "guiwidgets/frame/RVHeadlineStyle.h"

/// The header-bar look of dialogs and wizards of the photo book assistant.
class RVGUIWIDGETS_EXPORT RVHeadlineStyleDialogRUMA : public RVHeadlineStyle
{
public:
    RVHeadlineStyleDialogRUMA();
    QString resourceName(const RVHeadlineItem &theItem) const override;
};
