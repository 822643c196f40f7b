#pragma once

#include "rvstartscreen_export.h"

#include <QString>
#include <QVector>

class QDomElement;
class QWidget;
class RVStartScreenAbstract;

/*
 * How the tiled start screen reaches its tiles and their layout: the real tiles unless a
 * test installs a builder of its own. The installed builder is not owned.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTileBuilder
{
public:
    virtual ~RVStartScreenTileBuilder();

    /// The installed builder, else the one of the real tiles; never null.
    static RVStartScreenTileBuilder *installed();
    /// Replaces the installed builder; null restores the real tiles.
    static void install(RVStartScreenTileBuilder *theBuilder);

    /// The scale steps and thresholds (percentages) of the layout file, in file order.
    virtual void setScaleSteps(const QVector<double> &theValues, const QVector<double> &theThresholds) = 0;
    /// The root tile of theRoot as a child of theParent, with all its sub-tiles.
    virtual RVStartScreenAbstract *createRootTile(QWidget *theParent, const QDomElement &theRoot) = 0;
    /// Turns theRootTile to a side and tab.
    virtual void raiseProduct(RVStartScreenAbstract *theRootTile, int theSidePos, int theTabPos) = 0;
    /// Forgets the tiles' cached objects and cell templates before a rebuild.
    virtual void clearXMLContent() = 0;

    /// The lowest price in cents of a tile's product description; INT_MAX for none.
    virtual int minPriceForProducts(const QString &theProducts) const;
    /// "ab" when that price is a starting price, else empty.
    virtual QString minPriceIntroForProducts(const QString &theProducts) const;
    /// Whether theTile is in no-paint mode: its labels and punchers paint nothing.
    virtual bool noPaint(const QWidget *theTile) const;
    virtual void setNoPaint(QWidget *theTile, bool theNoPaint);

    /// The same questions of installed().
    static int lowestPrice(const QString &theProducts);
    static QString lowestPriceIntro(const QString &theProducts);
    static bool tilePaintsNothing(const QWidget *theTile);
    static void setTilePaintsNothing(QWidget *theTile, bool theNoPaint);
};
