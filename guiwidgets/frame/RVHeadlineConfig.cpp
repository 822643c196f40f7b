/*
 * Implements a value class whose data sit in a shared block. Copies share the block until a setter
 * writes through d, which detaches it first. The style object stays common to all copies even
 * then.
 */
#include "guiwidgets/frame/RVHeadlineConfig.h"

#include "guiwidgets/frame/RVHeadlineConfigImpl.h"
#include "guiwidgets/frame/RVHeadlineStyleDialogCustom.h"

RVHeadlineConfig::RVHeadlineConfig(const QList<RVHeadlineItem> &theItems, RVHeadlineStyle *theStyle,
                                   RVMenu *theRecentFilesMenu, int theMargin, int theSpacing, int theTileWidth)
    : d(new RVHeadlineConfigImpl)
{
    d->myItems = theItems;
    // The shared pointer takes sole charge of the raw pointer, so the same style must not be
    // passed to a second configuration, which would delete it again; copy the configuration
    // instead.
    d->myStyle.reset(theStyle ? theStyle : new RVHeadlineStyleDialogCustom);
    d->myRecentFilesMenu = theRecentFilesMenu;
    d->myMargin = theMargin;
    d->mySpacing = theSpacing;
    d->myTileWidth = theTileWidth;
}

// Defaulted here, where RVHeadlineConfigImpl is a complete type, as QSharedDataPointer needs for
// copying and deleting it.
RVHeadlineConfig::RVHeadlineConfig(const RVHeadlineConfig &theOther) = default;
RVHeadlineConfig &RVHeadlineConfig::operator=(const RVHeadlineConfig &theOther) = default;
RVHeadlineConfig::~RVHeadlineConfig() = default;

QList<RVHeadlineItem> RVHeadlineConfig::items() const
{
    return d->myItems;
}

RVHeadlineStyle *RVHeadlineConfig::style() const
{
    // Valid only while some configuration sharing this style exists.
    return d->myStyle.get();
}

RVMenu *RVHeadlineConfig::recentFilesMenu() const
{
    return d->myRecentFilesMenu;
}

RVMenu *RVHeadlineConfig::priceListMenu() const
{
    return d->myPriceListMenu;
}

int RVHeadlineConfig::margin() const
{
    return d->myMargin;
}

int RVHeadlineConfig::spacing() const
{
    return d->mySpacing;
}

int RVHeadlineConfig::tileWidth() const
{
    return d->myTileWidth;
}

void RVHeadlineConfig::setItems(const QList<RVHeadlineItem> &theItems)
{
    // A header bar already built holds its own copy and does not change.
    d->myItems = theItems;
}

void RVHeadlineConfig::setRecentFilesMenu(RVMenu *theMenu)
{
    d->myRecentFilesMenu = theMenu;
}

void RVHeadlineConfig::setPriceListMenu(RVMenu *theMenu)
{
    d->myPriceListMenu = theMenu;
}

void RVHeadlineConfig::setMargin(int theMargin)
{
    d->myMargin = theMargin;
}

void RVHeadlineConfig::setSpacing(int theSpacing)
{
    d->mySpacing = theSpacing;
}

void RVHeadlineConfig::setTileWidth(int theTileWidth)
{
    d->myTileWidth = theTileWidth;
}
