#include "guiwidgets/frame/RVHeadlineItem.h"

RVHeadlineItem::RVHeadlineItem(RVHeadlineItemTypeEnum theType, Qt::Alignment theAlignment)
    : myValue(theType)
    , myAlignment(theAlignment)
{
}

bool RVHeadlineItem::isPixmap() const
{
    switch (myValue) {
    case HEADLINE_ITEM_PROGRAMLOGO:
    case HEADLINE_ITEM_KEYACCOUNTLOGO:
    case HEADLINE_ITEM_TOPBARSTART:
    case HEADLINE_ITEM_TOPBAREND:
    case HEADLINE_ITEM_VARIABLEASSISTENTLOGO:
    case HEADLINE_ITEM_ASSISTENTLOGO:
    case HEADLINE_ITEM_AUTOLAYOUTLOGO:
        return true;
    default:
        return false;
    }
}

QString RVHeadlineItem::objectName() const
{
    switch (myValue) {
    case HEADLINE_ITEM_HOME:
        return QStringLiteral("RVHeadlineStartScreenButton");
    case HEADLINE_ITEM_OPEN:
        return QStringLiteral("RVHeadlineOpenProjectButton");
    case HEADLINE_ITEM_CART:
        return QStringLiteral("RVHeadlineCartButton");
    case HEADLINE_ITEM_PRICELIST:
        return QStringLiteral("RVHeadlineOpenPriceListButton");
    case HEADLINE_ITEM_OPTIONS:
        return QStringLiteral("RVHeadlineOptionsButton");
    case HEADLINE_ITEM_HELP:
        return QStringLiteral("RVHeadlineHelpButton");
    default:
        return QString();
    }
}
