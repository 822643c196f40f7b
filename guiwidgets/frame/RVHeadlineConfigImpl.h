#pragma once

#include "guiwidgets/frame/RVHeadlineItem.h"

#include <QList>
#include <QSharedData>

#include <memory>

class RVHeadlineStyle;
class RVMenu;

/// The shared data of RVHeadlineConfig; a detached copy shares the style object.
class RVHeadlineConfigImpl : public QSharedData
{
public:
    QList<RVHeadlineItem> myItems;
    std::shared_ptr<RVHeadlineStyle> myStyle;
    RVMenu *myRecentFilesMenu = nullptr;
    RVMenu *myPriceListMenu = nullptr;
    int myMargin = 0;
    int mySpacing = 0;
    int myTileWidth = -1;
};
