#include "plugins/orderprocessors/corvana/RVCorvanaProjectAPI.h"

#include "apm/catalogue/RVProductPagevo.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"
#include "networkingvotx/processors/RVExternalOrderData.h"
#include "plugins/orderprocessors/corvana/RVArticleId2SKUMapper.h"
#include "plugins/orderprocessors/corvana/RVCorvanaSession.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>

#include <memory>

namespace {
const int TIMEOUT_SECONDS = 3600;
const RVNetworkingErrorCode NOT_EXPECTED = RVNetworkingErrorCode(5009);
const char *const CONTENT_TYPE = "application/json";
const char *const STATUS_CART = "CART";
const char *const STATUS_NO_CART = "NOCART";
const char *const STATUS_BROWSE = "BRW";
const char *const STATUS_PURCHASED = "PURCH";
const char *const TYPE_NAME_PROJECT = "genericProjectDetail";

QString key(const char *theKey)
{
    return QLatin1String(theKey);
}

QJsonObject typed(const char *theTypeName, std::initializer_list<QPair<const char *, QJsonValue>> theMembers)
{
    QJsonObject object;
    object.insert(key("typeName"), QLatin1String(theTypeName));
    for (const auto &member : theMembers)
        object.insert(key(member.first), member.second);
    return object;
}

QJsonObject attribute(const char *theName, const QJsonObject &theValue, const char *theValueKey)
{
    return typed("attribute", {{"attrName", QLatin1String(theName)}, {theValueKey, theValue}});
}

/// The network error of a finished reply and its body; an unfinished request gives 5009.
RVNetworkingError finish(QNetworkReply *theReply, QByteArray *theBody)
{
    if (!theReply)
        return RVNetworkingError(NOT_EXPECTED);
    *theBody = theReply->readAll();
    return RVNetworkingError(theReply->error());
}
} // namespace

QString RVCorvanaProjectAPI::projectIdText(double theProjectId)
{
    return QString::number(theProjectId, 'f', 0);
}

QUrl RVCorvanaProjectAPI::buildBaseUrl(const RVCorvanaSession &theSession, double theProjectId)
{
    const QUrl endPoint = theSession.restEndPointUrl();
    QUrl url;
    url.setScheme(endPoint.scheme());
    url.setHost(endPoint.host());
    // The service listens where the login answer said, port included.
    url.setPort(endPoint.port());
    url.setPath(QStringLiteral("%1/project/@me/@self/%2")
                    .arg(endPoint.path(), theProjectId == 0 ? QString() : projectIdText(theProjectId)));
    return url;
}

RVNetworkAccessManager::HeaderMap RVCorvanaProjectAPI::buildRequestHeader(const RVCorvanaSession &theSession)
{
    return {{QStringLiteral("Authorization"), QStringLiteral("OAuth %1").arg(theSession.accessToken())}};
}

RVNetworkingError RVCorvanaProjectAPI::createProject(RVExternalOrderItem *theItem, const RVCorvanaSession &theSession)
{
    // The inside pages are counted from the article as a page-count product.
    if (!dynamic_cast<const RVProductPagevo *>(theItem->article()))
        return RVNetworkingError(NOT_EXPECTED);
    std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronPost(
        buildBaseUrl(theSession, 0), buildCreateProjectJSON(theItem), QLatin1String(CONTENT_TYPE), TIMEOUT_SECONDS,
        nullptr, nullptr, buildRequestHeader(theSession)));
    QByteArray body;
    const RVNetworkingError error = finish(reply.get(), &body);
    if (!reply)
        return error;
    if (error.errorOccurred()) {
        qCDebug(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::createProject() -- failed:" << error.errorCode();
        return error;
    }
    return parseCreateProjectResponse(theItem, body);
}

RVNetworkingError RVCorvanaProjectAPI::checkProjectBought(RVExternalOrderItem *theItem,
                                                          const RVCorvanaSession &theSession)
{
    if (!theItem->isValidCVNAProject())
        return RVNetworkingError(NOT_EXPECTED);
    std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronGet(
        buildBaseUrl(theSession, theItem->cvnaProjectId()), TIMEOUT_SECONDS, nullptr, nullptr,
        buildRequestHeader(theSession)));
    QByteArray body;
    const RVNetworkingError error = finish(reply.get(), &body);
    if (error.errorOccurred() || !reply)
        return error;
    switch (parseCheckProjectBoughtResponse(theItem, body)) {
    case Answer::Yes:
        return RVNetworkingError();
    case Answer::No:
        // Only a clear answer for this very project deletes it: after a time-out or an odd
        // answer the customer may just have bought it.
        deleteProject(theItem, theSession);
        return RVNetworkingError(NOT_EXPECTED);
    case Answer::Error:
        break;
    }
    return RVNetworkingError(NOT_EXPECTED);
}

RVNetworkingError RVCorvanaProjectAPI::deleteProject(RVExternalOrderItem *theItem, const RVCorvanaSession &theSession)
{
    if (!theItem->isValidCVNAProject())
        return RVNetworkingError(NOT_EXPECTED);
    std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronDelete(
        buildBaseUrl(theSession, theItem->cvnaProjectId()), TIMEOUT_SECONDS, nullptr, nullptr,
        buildRequestHeader(theSession)));
    QByteArray body;
    const RVNetworkingError error = finish(reply.get(), &body);
    if (!reply)
        return error;
    if (error.errorOccurred()) {
        qCDebug(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::deleteProject() -- failed:" << error.errorCode();
        return error;
    }
    return parseDeleteProjectResponse(theItem, body);
}

RVNetworkingError RVCorvanaProjectAPI::removeProjectFromCart(RVExternalOrderItem *theItem,
                                                             const RVCorvanaSession &theSession)
{
    std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronPut(
        buildBaseUrl(theSession, theItem->cvnaProjectId()), buildRemoveProjectFromCartJSON(theItem),
        QLatin1String(CONTENT_TYPE), TIMEOUT_SECONDS, nullptr, nullptr, buildRequestHeader(theSession)));
    QByteArray body;
    const RVNetworkingError error = finish(reply.get(), &body);
    if (error.errorOccurred() || !reply)
        return error;
    return parseRemoveProjectFromCartResponse(body);
}

RVNetworkingError RVCorvanaProjectAPI::declareOrder(RVExternalOrderData *theOrder, const RVCorvanaSession &theSession)
{
    RVNetworkingError result;
    for (RVExternalOrderItem *item : theOrder->orderItems()) {
        result = createProject(item, theSession);
        if (result.errorOccurred())
            break;
    }
    if (result.errorOccurred())
        for (RVExternalOrderItem *item : theOrder->orderItems())
            if (item->isValidCVNAProject())
                deleteProject(item, theSession);
    return result;
}

RVNetworkingError RVCorvanaProjectAPI::checkOrderBought(RVExternalOrderData *theOrder,
                                                        const RVCorvanaSession &theSession)
{
    RVNetworkingError result;
    for (RVExternalOrderItem *item : theOrder->orderItems())
        result = checkProjectBought(item, theSession);
    return result;
}

QJsonObject RVCorvanaProjectAPI::readResponse(const QByteArray &theBytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(theBytes, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

bool RVCorvanaProjectAPI::isErrorResponse(const QJsonObject &theObject)
{
    const QString error = theObject.value(key("error")).toString();
    const QString errorCode = theObject.value(key("errorCode")).toString();
    if (!error.isEmpty()) {
        qCWarning(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::isErrorResponse() -- error:" << error;
        qCWarning(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::isErrorResponse() -- description:"
                                       << theObject.value(key("error_description")).toString();
        qCWarning(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::isErrorResponse() -- id:"
                                       << theObject.value(key("errorid")).toString();
    } else if (!errorCode.isEmpty()) {
        qCWarning(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::isErrorResponse() -- error code:" << errorCode;
        qCWarning(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::isErrorResponse() -- error message:"
                                       << theObject.value(key("errorMessage")).toString();
        qCWarning(rvNetworkingVOTXLog) << "RVCorvanaProjectAPI::isErrorResponse() -- status code:"
                                       << theObject.value(key("statusCode")).toVariant().toInt();
    }
    return !error.isEmpty() || !errorCode.isEmpty();
}

QJsonObject RVCorvanaProjectAPI::singleEntry(const QByteArray &theBytes)
{
    const QJsonObject object = readResponse(theBytes);
    if (object.isEmpty() || isErrorResponse(object) || object.value(key("totalResults")).toVariant().toInt() != 1)
        return QJsonObject();
    return object.value(key("entry")).toObject();
}

RVNetworkingError RVCorvanaProjectAPI::parseCreateProjectResponse(RVExternalOrderItem *theItem,
                                                                  const QByteArray &theBytes)
{
    const QJsonObject entry = singleEntry(theBytes);
    if (entry.isEmpty())
        return RVNetworkingError(NOT_EXPECTED);
    const QJsonValue id = entry.value(key("projectId"));
    theItem->setCVNAProjectId(id.isDouble() ? id.toDouble() : -1);
    const QUrl cart(entry.value(key("shoppingCartUrl")).toString(), QUrl::TolerantMode);
    if (!theItem->isValidCVNAProject() || entry.value(key("status")).toString() != QLatin1String(STATUS_NO_CART) ||
        cart.isEmpty())
        return RVNetworkingError(NOT_EXPECTED);
    myShoppingCartUrl = cart;
    return RVNetworkingError();
}

RVCorvanaProjectAPI::Answer RVCorvanaProjectAPI::parseCheckProjectBoughtResponse(RVExternalOrderItem *theItem,
                                                                                 const QByteArray &theBytes) const
{
    const QJsonObject entry = singleEntry(theBytes);
    const QJsonValue id = entry.value(key("projectId"));
    if (!id.isDouble() || id.toDouble() != theItem->cvnaProjectId())
        return Answer::Error;
    if (entry.value(key("status")).toString() != QLatin1String(STATUS_PURCHASED))
        return Answer::No;
    theItem->setBoughtStatus(true);
    return Answer::Yes;
}

RVNetworkingError RVCorvanaProjectAPI::parseDeleteProjectResponse(RVExternalOrderItem *theItem,
                                                                  const QByteArray &theBytes) const
{
    theItem->setCVNAProjectId(-1);
    return parseRemoveProjectFromCartResponse(theBytes);
}

RVNetworkingError RVCorvanaProjectAPI::parseRemoveProjectFromCartResponse(const QByteArray &theBytes) const
{
    const QJsonObject object = readResponse(theBytes);
    return object.isEmpty() || isErrorResponse(object) ? RVNetworkingError(NOT_EXPECTED) : RVNetworkingError();
}

QByteArray RVCorvanaProjectAPI::buildCreateProjectJSON(const RVExternalOrderItem *theItem) const
{
    QJsonObject project = typed(TYPE_NAME_PROJECT,
                                {{"appVersion", 1},
                                 {"leadingMrchId", RVArticleId2SKUMapper().leadingMrchId(theItem->articleId())},
                                 {"quantity", QString::number(theItem->amount())},
                                 {"projectName", theItem->projectName()},
                                 {"isPrivateRendering", QStringLiteral("true")},
                                 {"status", QLatin1String(STATUS_CART)},
                                 {"surfaceCategories", buildSurfaceCategories(theItem)},
                                 {"projectAttributes", buildProjectAttributes(theItem)}});
    return QJsonDocument(project).toJson(QJsonDocument::Indented);
}

QByteArray RVCorvanaProjectAPI::buildRemoveProjectFromCartJSON(const RVExternalOrderItem *theItem) const
{
    const QJsonObject document =
        typed(TYPE_NAME_PROJECT, {{"status", QLatin1String(STATUS_BROWSE)}, {"projectId", theItem->cvnaProjectId()}});
    return fixDefectiveProjectId(QJsonDocument(document).toJson(QJsonDocument::Indented), theItem->cvnaProjectId());
}

QByteArray RVCorvanaProjectAPI::fixDefectiveProjectId(const QByteArray &theBytes, double theProjectId)
{
    // The JSON writer may put a large id in exponent form or round it.
    static const QRegularExpression theProjectIdPattern(QStringLiteral("\"projectId\": [0-9.eE+]+"));
    QString text = QString::fromLatin1(theBytes.constData());
    text.replace(theProjectIdPattern, QStringLiteral("\"projectId\": ") + projectIdText(theProjectId));
    return text.toUtf8();
}

QJsonArray RVCorvanaProjectAPI::buildSurfaceCategories(const RVExternalOrderItem *theItem) const
{
    int counter = -1;
    QJsonArray categories;
    categories.append(buildSurfaceCategoryCover(theItem, &counter));
    categories.append(buildSurfaceCategoryInsidePages(theItem, &counter));
    return categories;
}

QJsonObject RVCorvanaProjectAPI::buildSurfaceCategoryCover(const RVExternalOrderItem *theItem,
                                                           int *theSurfaceCounter) const
{
    return typed("surfaceCategory",
                 {{"categoryName", QStringLiteral("cover")},
                  {"supplementalMrchId",
                   RVArticleId2SKUMapper().coverSupplementMrchId(theItem->articleId(), theItem->coverColor())},
                  {"surfaces", buildSurfaces(1, theSurfaceCounter)}});
}

QJsonObject RVCorvanaProjectAPI::buildSurfaceCategoryInsidePages(const RVExternalOrderItem *theItem,
                                                                 int *theSurfaceCounter) const
{
    const auto *article = dynamic_cast<const RVProductPagevo *>(theItem->article());
    RVProductAbstract *package = theItem->pagePackage();
    const int packages = package ? theItem->statistic().value(package, 0) : 0;
    const int pages = article ? article->minPages() + article->pageIncrement() * packages : 0;
    QJsonObject category =
        typed("surfaceCategory",
              {{"categoryName", QStringLiteral("inside page")}, {"surfaces", buildSurfaces(pages, theSurfaceCounter)}});
    if (package)
        category.insert(key("supplementalMrchId"),
                        RVArticleId2SKUMapper().pagePackageSupplementMrchId(theItem->pagePackageArticleId()));
    return category;
}

QJsonArray RVCorvanaProjectAPI::buildSurfaces(int theCount, int *theSurfaceCounter) const
{
    QJsonArray surfaces;
    for (int i = 0; i < theCount; ++i)
        surfaces.append(buildSurface(++*theSurfaceCounter));
    return surfaces;
}

QJsonObject RVCorvanaProjectAPI::buildSurface(int theNumber) const
{
    const QJsonObject value = typed("numericValue", {{"value", theNumber}});
    return typed("surface",
                 {{"surfaceNumber", QString::number(theNumber)},
                  {"surfaceAttributes", QJsonArray {attribute("page", value, "numericValue")}}});
}

QJsonArray RVCorvanaProjectAPI::buildProjectAttributes(const RVExternalOrderItem *theItem) const
{
    const QJsonObject value =
        typed("stringValue",
              {{"value", RVArticleId2SKUMapper().coverAttribute(theItem->articleId(), theItem->coverColor())}});
    return QJsonArray {attribute("cover", value, "stringValue")};
}
