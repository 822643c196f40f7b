#pragma once

#include "productbase/checkers/RVProductChecker.h"
#include "rvstartscreen_export.h"
#include "startscreen/frame/RVStartScreenControllerAbstract.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

/*
 * The controller of the tiled start screen: forwards the requests of its actions to the host
 * and knows which tile (side and tab) offers which product. As a product checker (kind 2) it
 * accepts the products a tile offers; registering it with the checker registry is the host's
 * choice. GUI thread only.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenController : public RVStartScreenControllerAbstract, public RVProductChecker
{
    Q_OBJECT

public:
    static RVStartScreenController *instance();

    /// The first tile that offers a product wins; later registrations are ignored.
    void registerProduct(const QString &theId, int theSidePos, int theTabPos);
    void resetProducts();
    bool existsProduct(const QString &theId) const;
    bool existsProduct(const QStringList &theIds) const;
    /// The first part of the comma list that a tile offers, as written; empty when none.
    QString firstAvailableProduct(const QString &theList) const;
    /// A photo-book code with a variant suffix becomes the plain code; others stay.
    QString cleanupProductId(const QString &theId) const;

    bool isValid(const RVProductType &theType) const override;
    Type type() const override;

public Q_SLOTS:
    void raiseProduct(QString theOrderTxtId);
    void raiseFirstAvailableProduct(QString theProductList);

private:
    RVStartScreenController();

    QHash<QString, QPair<int, int>> myProducts;
};
