#pragma once

#include "guiwidgets/frame/RVHeadlineItem.h"
#include "rvguiwidgets_export.h"

#include <QList>
#include <QSharedDataPointer>

class RVHeadlineConfigImpl;
class RVHeadlineStyle;
class RVMenu;

/*
 * What a header bar shows: its items from left to right, its style, the two menus its
 * open and price-list buttons open, and its measures. An implicitly shared value; every
 * setter detaches. The style is owned jointly by all copies and deleted once, with the
 * last of them; the menus are not owned.
 */
class RVGUIWIDGETS_EXPORT RVHeadlineConfig
{
public:
    /// Takes over theStyle; a null style becomes an RVHeadlineStyleDialogCustom.
    RVHeadlineConfig(const QList<RVHeadlineItem> &theItems, RVHeadlineStyle *theStyle, RVMenu *theRecentFilesMenu,
                     int theMargin, int theSpacing, int theTileWidth);
    RVHeadlineConfig(const RVHeadlineConfig &theOther);
    RVHeadlineConfig &operator=(const RVHeadlineConfig &theOther);
    ~RVHeadlineConfig();

    QList<RVHeadlineItem> items() const;
    RVHeadlineStyle *style() const;
    RVMenu *recentFilesMenu() const;
    RVMenu *priceListMenu() const;
    int margin() const;
    /// Extra space after every button and picture; 0 or less adds none.
    int spacing() const;
    /// The width of the repeated piece of the background's middle picture; -1 repeats all of it.
    int tileWidth() const;

    void setItems(const QList<RVHeadlineItem> &theItems);
    void setRecentFilesMenu(RVMenu *theMenu);
    void setPriceListMenu(RVMenu *theMenu);
    void setMargin(int theMargin);
    void setSpacing(int theSpacing);
    void setTileWidth(int theTileWidth);

private:
    QSharedDataPointer<RVHeadlineConfigImpl> d;
};
