#pragma once

#include "guiwidgets/frame/RVHeadlineItemTypeEnum.h"
#include "rvguiwidgets_export.h"

#include <QString>
#include <Qt>

/// One item of a header bar: its kind and the alignment of its widget in the bar's layout.
class RVGUIWIDGETS_EXPORT RVHeadlineItem
{
public:
    RVHeadlineItem() = default;
    RVHeadlineItem(RVHeadlineItemTypeEnum theType, Qt::Alignment theAlignment);

    RVHeadlineItemTypeEnum value() const { return myValue; }
    Qt::Alignment alignment() const { return myAlignment; }

    bool isPriceItem() const { return myValue == HEADLINE_ITEM_PRICELIST; }
    bool isOpenItem() const { return myValue == HEADLINE_ITEM_OPEN; }
    bool isStretch() const { return myValue == HEADLINE_ITEM_STRETCH; }
    /// Shown as a picture; the background pieces and the map title are not.
    bool isPixmap() const;
    /// The object name of the item's button, by which style sheets and tests find it.
    QString objectName() const;

private:
    RVHeadlineItemTypeEnum myValue = HEADLINE_ITEM_NONE;
    Qt::Alignment myAlignment = Qt::AlignCenter;
};
