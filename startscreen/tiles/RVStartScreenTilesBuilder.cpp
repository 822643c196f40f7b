/*
 * Carries out the abstract builder interface with the concrete tile classes, so that callers can
 * hold tiles as RVStartScreenAbstract or QWidget. Calls for one tile go through qobject_cast and
 * have no effect on a null pointer or another type. Scale steps, XML content and prices go to
 * class statics instead, so they concern all tiles at once.
 */
#include "startscreen/tiles/RVStartScreenTilesBuilder.h"

#include "startscreen/tiles/RVStartScreenTile.h"
#include "startscreen/tiles/RVStartScreenTileLayout.h"

#include <QDomElement>

void RVStartScreenTilesBuilder::setScaleSteps(const QVector<double> &theValues, const QVector<double> &theThresholds)
{
    // The layout uses a threshold to pick its value, so the two lists belong together and are
    // replaced in one call.
    RVStartScreenTileLayout::myScalesteps = theValues;
    RVStartScreenTileLayout::myScaleThresholds = theThresholds;
}

RVStartScreenAbstract *RVStartScreenTilesBuilder::createRootTile(QWidget *theParent, const QDomElement &theRoot)
{
    return new RVStartScreenTile(theParent, 0, &theRoot, 0u, 0u, 0, false, false, QStringList(), nullptr, QString(),
                                 QString());
}

void RVStartScreenTilesBuilder::raiseProduct(RVStartScreenAbstract *theRootTile, int theSidePos, int theTabPos)
{
    if (auto *tile = qobject_cast<RVStartScreenTile *>(theRootTile))
        tile->raiseProduct(theSidePos, theTabPos);
}

void RVStartScreenTilesBuilder::clearXMLContent()
{
    RVStartScreenTile::clearXMLContent();
}

int RVStartScreenTilesBuilder::minPriceForProducts(const QString &theProducts) const
{
    return RVStartScreenTile::minPriceForProducts(theProducts);
}

QString RVStartScreenTilesBuilder::minPriceIntroForProducts(const QString &theProducts) const
{
    return RVStartScreenTile::minPriceIntroForProducts(theProducts);
}

bool RVStartScreenTilesBuilder::noPaint(const QWidget *theTile) const
{
    // The cast gives null for a widget that is no tile, and the answer is then false.
    const auto *tile = qobject_cast<const RVStartScreenTile *>(theTile);
    return tile && tile->getNoPaint();
}

void RVStartScreenTilesBuilder::setNoPaint(QWidget *theTile, bool theNoPaint)
{
    if (auto *tile = qobject_cast<RVStartScreenTile *>(theTile))
        tile->setNoPaint(theNoPaint);
}
