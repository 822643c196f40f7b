/*
 * Routes the tile questions of the start screen to the installed builder, or to the real tiles
 * when none is installed. The static functions forward to the virtual ones of installed(), whose
 * versions here are neutral defaults a builder may override. The installed pointer is shared by
 * the whole process.
 */
#include "startscreen/frame/RVStartScreenTileBuilder.h"

#include "startscreen/tiles/RVStartScreenTilesBuilder.h"

#include <limits>

namespace {

// Returns a reference to the pointer itself, so install() can assign through the call and
// installed() reads the same variable.
RVStartScreenTileBuilder *&installedBuilder()
{
    static RVStartScreenTileBuilder *theBuilder = nullptr;
    return theBuilder;
}

} // namespace

RVStartScreenTileBuilder::~RVStartScreenTileBuilder() = default;

RVStartScreenTileBuilder *RVStartScreenTileBuilder::installed()
{
    static RVStartScreenTilesBuilder theTiles;
    return installedBuilder() ? installedBuilder() : &theTiles;
}

void RVStartScreenTileBuilder::install(RVStartScreenTileBuilder *theBuilder)
{
    // Nothing is deleted: the caller must keep the builder alive until it installs another one or
    // null.
    installedBuilder() = theBuilder;
}

int RVStartScreenTileBuilder::minPriceForProducts(const QString &theProducts) const
{
    // The largest int stands for no price, so a comparison for the lowest price favours a real
    // one.
    Q_UNUSED(theProducts)
    return std::numeric_limits<int>::max();
}

QString RVStartScreenTileBuilder::minPriceIntroForProducts(const QString &theProducts) const
{
    Q_UNUSED(theProducts)
    return QString();
}

bool RVStartScreenTileBuilder::noPaint(const QWidget *theTile) const
{
    Q_UNUSED(theTile)
    return false;
}

void RVStartScreenTileBuilder::setNoPaint(QWidget *theTile, bool theNoPaint)
{
    Q_UNUSED(theTile)
    Q_UNUSED(theNoPaint)
}

int RVStartScreenTileBuilder::lowestPrice(const QString &theProducts)
{
    return installed()->minPriceForProducts(theProducts);
}

QString RVStartScreenTileBuilder::lowestPriceIntro(const QString &theProducts)
{
    return installed()->minPriceIntroForProducts(theProducts);
}

bool RVStartScreenTileBuilder::tilePaintsNothing(const QWidget *theTile)
{
    // A null tile counts as painting and does not reach the builder, so overrides of noPaint need
    // no null check for calls from here.
    return theTile && installed()->noPaint(theTile);
}

void RVStartScreenTileBuilder::setTilePaintsNothing(QWidget *theTile, bool theNoPaint)
{
    if (theTile)
        installed()->setNoPaint(theTile, theNoPaint);
}
