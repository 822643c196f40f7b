#pragma once

#include "guiwidgets/controls/RVPixmapButton.h"
#include "rvguiwidgets_export.h"

/// The checkable arrow of an RVExpandableBox: the icon's On picture while checked (expanded), its Off picture
/// otherwise.
class RVGUIWIDGETS_EXPORT RVExpanderButton : public RVPixmapButton
{
    Q_OBJECT

public:
    explicit RVExpanderButton(QWidget *theParent);
};
