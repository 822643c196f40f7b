#pragma once

#include "startscreen/tests/RVRecordingTileBuilder.h"

#include <QHash>
#include <QString>
#include <QWidget>

/// Stands in for a tile: a plain widget with the tile's no-paint flag.
class RVStubTile : public QWidget
{
    Q_OBJECT

public:
    explicit RVStubTile(QWidget *theParent = nullptr)
        : QWidget(theParent)
    {
    }

    bool noPaint = false;
    int noPaintChanges = 0;
};

/// The recording builder that also answers the tiles' prices and no-paint flags.
class RVStubTileBuilder : public RVRecordingTileBuilder
{
public:
    int minPriceForProducts(const QString &theProducts) const override
    {
        return prices.value(theProducts, RVStartScreenTileBuilder::minPriceForProducts(theProducts));
    }
    QString minPriceIntroForProducts(const QString &theProducts) const override { return intros.value(theProducts); }
    bool noPaint(const QWidget *theTile) const override
    {
        const auto *tile = qobject_cast<const RVStubTile *>(theTile);
        return tile && tile->noPaint;
    }
    void setNoPaint(QWidget *theTile, bool theNoPaint) override
    {
        if (auto *tile = qobject_cast<RVStubTile *>(theTile)) {
            tile->noPaint = theNoPaint;
            ++tile->noPaintChanges;
        }
    }

    QHash<QString, int> prices;
    QHash<QString, QString> intros;
};
