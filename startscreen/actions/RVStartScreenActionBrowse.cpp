/*
 * Turns a link's target text into one of four requests to the start-screen controller. The
 * constructor wires the signals to the controller, and execute picks one by the target's prefix.
 * Whatever matches no prefix is treated as an address and must pass isWebAddress before it is
 * emitted.
 */
#include "startscreen/actions/RVStartScreenActionBrowse.h"

#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/log/RVStartScreenLog.h"

RVStartScreenActionBrowse::RVStartScreenActionBrowse(const QString &theTarget)
    : myTarget(theTarget)
{
    RVStartScreenController *controller = RVStartScreenController::instance();
    connect(this, &RVStartScreenActionBrowse::pleaseShowHelp, controller, &RVStartScreenController::pleaseShowHelp);
    connect(this, &RVStartScreenActionBrowse::pleaseShowShopFinder, controller,
            &RVStartScreenController::pleaseShowShopFinder);
    // The names differ here: the price list signal leads to pleaseOpenPriceList.
    connect(this, &RVStartScreenActionBrowse::pleaseShowPriceList, controller,
            &RVStartScreenController::pleaseOpenPriceList);
    connect(this, &RVStartScreenActionBrowse::pleaseOpenExternalUrl, controller,
            &RVStartScreenController::pleaseOpenExternalUrl);
}

bool RVStartScreenActionBrowse::isWebAddress(const QUrl &theUrl)
{
    const QString scheme = theUrl.scheme();
    // The host test rejects an address that has the right scheme but names no server.
    return theUrl.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !theUrl.host().isEmpty();
}

void RVStartScreenActionBrowse::execute()
{
    // Prefixes are matched with case and before any parsing. The help request carries the whole
    // target, prefix included, while the shop finder and the price list drop what follows theirs.
    // "Help" with a capital falls through to the address branch, has no scheme there and is only
    // logged.
    if (myTarget.startsWith(QLatin1String("help"))) {
        Q_EMIT pleaseShowHelp(myTarget);
    } else if (myTarget.startsWith(QLatin1String("shopfinder"))) {
        Q_EMIT pleaseShowShopFinder();
    } else if (myTarget.startsWith(QLatin1String("pricelist"))) {
        Q_EMIT pleaseShowPriceList();
    } else {
        const QUrl url(myTarget, QUrl::TolerantMode);
        if (isWebAddress(url))
            Q_EMIT pleaseOpenExternalUrl(url);
        else
            qCWarning(rvStartScreenLog) << "RVStartScreenActionBrowse::execute -- no web address, not opened:"
                                        << myTarget;
    }
}
