#pragma once

#include "rvstartscreen_export.h"

#include <QVector>

class QDomElement;
class QWidget;
class RVStartScreenAbstract;

/*
 * How the tiled start screen reaches its tiles and their layout: the tile library installs
 * one builder; without one the start screen shows an empty page. The builder is not owned.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenTileBuilder
{
public:
    virtual ~RVStartScreenTileBuilder();

    static RVStartScreenTileBuilder *installed();
    /// Replaces the installed builder; null removes it.
    static void install(RVStartScreenTileBuilder *theBuilder);

    /// The scale steps and thresholds (percentages) of the layout file, in file order.
    virtual void setScaleSteps(const QVector<double> &theValues, const QVector<double> &theThresholds) = 0;
    /// The root tile of theRoot as a child of theParent, with all its sub-tiles.
    virtual RVStartScreenAbstract *createRootTile(QWidget *theParent, const QDomElement &theRoot) = 0;
    /// Turns theRootTile to a side and tab.
    virtual void raiseProduct(RVStartScreenAbstract *theRootTile, int theSidePos, int theTabPos) = 0;
    /// Forgets the tiles' cached objects and cell templates before a rebuild.
    virtual void clearXMLContent() = 0;
};
