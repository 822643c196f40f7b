#include "startscreen/frame/RVStartScreenTileBuilder.h"

#include <limits>

namespace {

RVStartScreenTileBuilder *&installedBuilder()
{
    static RVStartScreenTileBuilder *theBuilder = nullptr;
    return theBuilder;
}

} // namespace

RVStartScreenTileBuilder::~RVStartScreenTileBuilder() = default;

RVStartScreenTileBuilder *RVStartScreenTileBuilder::installed()
{
    return installedBuilder();
}

void RVStartScreenTileBuilder::install(RVStartScreenTileBuilder *theBuilder)
{
    installedBuilder() = theBuilder;
}

int RVStartScreenTileBuilder::minPriceForProducts(const QString &theProducts) const
{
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
    const RVStartScreenTileBuilder *builder = installed();
    return builder ? builder->minPriceForProducts(theProducts) : std::numeric_limits<int>::max();
}

QString RVStartScreenTileBuilder::lowestPriceIntro(const QString &theProducts)
{
    const RVStartScreenTileBuilder *builder = installed();
    return builder ? builder->minPriceIntroForProducts(theProducts) : QString();
}

bool RVStartScreenTileBuilder::tilePaintsNothing(const QWidget *theTile)
{
    const RVStartScreenTileBuilder *builder = installed();
    return builder && theTile && builder->noPaint(theTile);
}

void RVStartScreenTileBuilder::setTilePaintsNothing(QWidget *theTile, bool theNoPaint)
{
    if (RVStartScreenTileBuilder *builder = installed(); builder && theTile)
        builder->setNoPaint(theTile, theNoPaint);
}
