#pragma once

#include "networking/errors/RVNetworkingError.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

class RVCorvanaSession;
class RVExternalOrderData;
class RVExternalOrderItem;
class QNetworkReply;

/*
 * The partner's JSON project service: one project per order item, created in the partner's
 * cart, asked later whether it was purchased, deleted when not. Requests go to the REST end
 * point of the session with its access token; neither the token nor a JSON body is logged.
 * Remembers the cart URL of the last successful creation.
 */
class RVCorvanaProjectAPI
{
public:
    RVNetworkingError createProject(RVExternalOrderItem *theItem, const RVCorvanaSession &theSession);
    RVNetworkingError checkProjectBought(RVExternalOrderItem *theItem, const RVCorvanaSession &theSession);
    RVNetworkingError deleteProject(RVExternalOrderItem *theItem, const RVCorvanaSession &theSession);
    RVNetworkingError removeProjectFromCart(RVExternalOrderItem *theItem, const RVCorvanaSession &theSession);
    /// Creates every item's project; after a failure deletes every project it has.
    RVNetworkingError declareOrder(RVExternalOrderData *theOrder, const RVCorvanaSession &theSession);
    /// Checks every item; the result is the last item's.
    RVNetworkingError checkOrderBought(RVExternalOrderData *theOrder, const RVCorvanaSession &theSession);

    QUrl shoppingCartUrl() const { return myShoppingCartUrl; }

    QByteArray buildCreateProjectJSON(const RVExternalOrderItem *theItem) const;
    QByteArray buildRemoveProjectFromCartJSON(const RVExternalOrderItem *theItem) const;
    static QByteArray fixDefectiveProjectId(const QByteArray &theBytes, double theProjectId);
    static QUrl buildBaseUrl(const RVCorvanaSession &theSession, double theProjectId);
    /// A project id as a whole number with all its digits.
    static QString projectIdText(double theProjectId);

private:
    enum class Answer { Error, Yes, No };

    static RVNetworkAccessManager::HeaderMap buildRequestHeader(const RVCorvanaSession &theSession);
    static QJsonObject readResponse(const QByteArray &theBytes);
    static bool isErrorResponse(const QJsonObject &theObject);
    /// The "entry" of an answer that is no error and has exactly one result, else empty.
    static QJsonObject singleEntry(const QByteArray &theBytes);
    RVNetworkingError parseCreateProjectResponse(RVExternalOrderItem *theItem, const QByteArray &theBytes);
    Answer parseCheckProjectBoughtResponse(RVExternalOrderItem *theItem, const QByteArray &theBytes) const;
    RVNetworkingError parseDeleteProjectResponse(RVExternalOrderItem *theItem, const QByteArray &theBytes) const;
    RVNetworkingError parseRemoveProjectFromCartResponse(const QByteArray &theBytes) const;

    QJsonArray buildSurfaceCategories(const RVExternalOrderItem *theItem) const;
    QJsonObject buildSurfaceCategoryCover(const RVExternalOrderItem *theItem, int *theSurfaceCounter) const;
    QJsonObject buildSurfaceCategoryInsidePages(const RVExternalOrderItem *theItem, int *theSurfaceCounter) const;
    QJsonArray buildSurfaces(int theCount, int *theSurfaceCounter) const;
    QJsonObject buildSurface(int theNumber) const;
    QJsonArray buildProjectAttributes(const RVExternalOrderItem *theItem) const;

    QUrl myShoppingCartUrl;
};
