#pragma once

#include "guiwidgets/controls/RVToolTip.h"

#include <QIcon>
#include <QPen>

/// The look of one RVPixmapButton.
class RVPixmapButtonImpl
{
public:
    QIcon myIcon;
    bool myHandCursor = false;
    QPen myBorderPen = QPen(Qt::NoPen);
    RVToolTip myToolTip;
};
