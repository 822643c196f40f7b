/*
 * Maps product ids to tile positions and turns a request for a product into signals to the host.
 * Ids pass through cleanupProductId both when stored and when looked up, so variants of one photo
 * book share an entry. Tiles have to be registered before a product is raised, since an unknown
 * one leads to the default position.
 */
#include "startscreen/frame/RVStartScreenController.h"

#include "startscreen/frame/RVStartScreenProductCodes.h"

RVStartScreenController::RVStartScreenController() = default;

RVStartScreenController *RVStartScreenController::instance()
{
    // Created on first use and not deleted here, so the pointer handed out stays valid until the
    // process ends.
    static RVStartScreenController *const theInstance = new RVStartScreenController;
    return theInstance;
}

void RVStartScreenController::registerProduct(const QString &theId, int theSidePos, int theTabPos)
{
    const QString id = cleanupProductId(theId);
    if (!myProducts.contains(id))
        myProducts.insert(id, qMakePair(theSidePos, theTabPos));
}

void RVStartScreenController::resetProducts()
{
    // Needed before tiles are registered anew, as an existing entry is not overwritten.
    myProducts.clear();
}

bool RVStartScreenController::existsProduct(const QString &theId) const
{
    return myProducts.contains(cleanupProductId(theId));
}

bool RVStartScreenController::existsProduct(const QStringList &theIds) const
{
    for (const QString &id : theIds) {
        if (existsProduct(id))
            return true;
    }
    return false;
}

QString RVStartScreenController::firstAvailableProduct(const QString &theList) const
{
    const QStringList parts = theList.split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (existsProduct(part))
            return part;
    }
    return QString();
}

QString RVStartScreenController::cleanupProductId(const QString &theId) const
{
    // Asking for the suffix leaves plain codes to the fallback below: "ALB12_3" becomes "ALB12",
    // while "ALB12" yields an empty match and is returned unchanged.
    const QString code = RVStartScreenProductCodes::bookCode(theId, true);
    return code.isEmpty() ? theId : code;
}

bool RVStartScreenController::isValid(const RVProductType &theType) const
{
    return existsProduct(theType.productName());
}

RVProductChecker::Type RVStartScreenController::type() const
{
    return StartScreenChecker;
}

void RVStartScreenController::raiseProduct(QString theOrderTxtId)
{
    // A product without a tile gives side 0 and tab 0, and both signals are still sent.
    const QPair<int, int> position = myProducts.value(cleanupProductId(theOrderTxtId), qMakePair(0, 0));
    Q_EMIT productRequested(position.first, position.second);
    Q_EMIT pleaseRaiseStartScreen();
}

void RVStartScreenController::raiseFirstAvailableProduct(QString theProductList)
{
    raiseProduct(firstAvailableProduct(theProductList));
}
