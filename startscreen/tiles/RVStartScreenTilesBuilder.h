#pragma once

#include "startscreen/frame/RVStartScreenTileBuilder.h"

/*
 * The builder of the real tiles, which the start screen uses unless another one is
 * installed: root tile, global scale steps, raising, prices and no-paint mode.
 */
class RVStartScreenTilesBuilder : public RVStartScreenTileBuilder
{
public:
    void setScaleSteps(const QVector<double> &theValues, const QVector<double> &theThresholds) override;
    RVStartScreenAbstract *createRootTile(QWidget *theParent, const QDomElement &theRoot) override;
    void raiseProduct(RVStartScreenAbstract *theRootTile, int theSidePos, int theTabPos) override;
    void clearXMLContent() override;
    int minPriceForProducts(const QString &theProducts) const override;
    QString minPriceIntroForProducts(const QString &theProducts) const override;
    bool noPaint(const QWidget *theTile) const override;
    void setNoPaint(QWidget *theTile, bool theNoPaint) override;
};
