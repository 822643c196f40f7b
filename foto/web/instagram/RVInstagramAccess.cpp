/*
 * Reads accounts and their media from Instagram and turns the JSON answers into albums and photos.
 * Each account becomes one album, the user's own and the followed ones alike, and albumFotoList
 * takes the account id back out of the album id. Photos come page by page, each answer naming the
 * address of the next, and are parsed once the pages are collected. The first request of each kind
 * is built from the login object, which ensureLogin renews through the dialog and logout empties.
 */
#include "foto/web/instagram/RVInstagramAccess.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/web/instagram/RVInstagramLogin.h"
#include "foto/web/instagram/RVInstagramLoginDialog.h"
#include "foto/web/instagram/RVInstagramRequestBuilder.h"
#include "geolocation/position/RVGeoPosition.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/json/RVJsonRequests.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QSet>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {
constexpr int REVOKE_TIMEOUT_SECONDS = 30;
const QString SECURE_SCHEME = QStringLiteral("https");
// Seconds beyond which a time of the service is no date (far past year 9999).
constexpr qint64 LATEST_SECONDS = qint64(253402300799);

// A missing field, null or a number gives empty text, so callers can chain lookups without
// checking each step.
QString text(const QJsonValue &theValue)
{
    return theValue.isString() ? theValue.toString() : QString();
}

// Numbers may come as JSON numbers or as digit strings.
double number(const QJsonValue &theValue)
{
    if (theValue.isDouble())
        return theValue.toDouble();
    return theValue.isString() ? theValue.toString().toDouble() : 0.0;
}

int dimension(const QJsonValue &theValue)
{
    const double value = number(theValue);
    // The range is tested before the conversion, because converting a double that does not fit
    // into int is undefined. "640" gives 640, 640.9 gives 640, and -1 or 3000000000 gives 0.
    return std::isfinite(value) && value >= 0.0 && value <= double(std::numeric_limits<int>::max()) ? int(value) : 0;
}

// A missing image gives 0 x 0, which QSize calls empty but still valid.
QSize sizeOf(const QJsonObject &theImage)
{
    return QSize(dimension(theImage.value(QStringLiteral("width"))),
                 dimension(theImage.value(QStringLiteral("height"))));
}

QUrl urlOf(const QJsonObject &theImage)
{
    return QUrl(text(theImage.value(QStringLiteral("url"))));
}

// Seconds since the epoch, as a string or a number; read 64-bit so 2038 is no limit.
QDateTime createdTime(const QJsonValue &theValue)
{
    double seconds = 0.0;
    if (theValue.isString()) {
        bool ok = false;
        const qint64 value = theValue.toString().toLongLong(&ok);
        seconds = ok ? double(value) : 0.0;
    } else if (theValue.isDouble()) {
        seconds = std::trunc(theValue.toDouble());
    }
    // Written as a negation so that NaN, which fails every such comparison, also yields no date.
    // The limit also keeps the step to milliseconds within 64 bits: 1700000000 becomes
    // 1700000000000.
    if (!(std::abs(seconds) <= double(LATEST_SECONDS)))
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds) * 1000);
}
} // namespace

// The order here is the order of the variants that parseDownloadUrls returns.
const QStringList RVInstagramAccess::myThumbnailSizeNames = {
    QStringLiteral("low_resolution"), QStringLiteral("thumbnail"), QStringLiteral("standard_resolution")};

// The progress controller is shared with the caller and must not be null when albums are read,
// since the album methods use it directly.
RVInstagramAccess::RVInstagramAccess(const RVExternalService &theService,
                                     const QSharedPointer<RVProgressDialogController> &theProgress)
    : RVExternalAccess(theService)
    , myLogin(new RVInstagramLogin)
    , myProgress(theProgress)
{
}

RVInstagramAccess::~RVInstagramAccess() = default;

QJsonObject RVInstagramAccess::getUserData() const
{
    return RVJsonRequests::syncronGetJsonObject(RVInstagramRequestBuilder::userData(*myLogin))
        .value(QStringLiteral("data"))
        .toObject();
}

RVExternalAlbumPool RVInstagramAccess::albumList() const
{
    QJsonArray accounts = RVJsonRequests::syncronGetJsonObject(RVInstagramRequestBuilder::followed(*myLogin))
                              .value(QStringLiteral("data"))
                              .toArray();
    // Neither the request for the user's own account nor the parsing loop looks at a cancel, so
    // the button goes before them.
    myProgress->removeCancelButton();
    myProgress->setLabelText(QObject::tr("Alben einlesen"));
    // The user's own account takes index 0 and is then handled like a followed one.
    accounts.prepend(getUserData());
    return parseAlbumList(accounts, nullptr, RVExternalAlbumType::Regular);
}

RVExternalAlbumPool RVInstagramAccess::parseAlbumList(const QJsonArray &theAccounts, const RVExternalAlbum *theParent,
                                                      const RVExternalAlbumType &theKind) const
{
    myProgress->removeCancelButton();
    RVExternalAlbumPool pool;
    for (int i = 0; i < theAccounts.size(); ++i) {
        // Reports the accounts finished so far: with three of them 0, 1 and 2 of 3.
        myProgress->setProgress(qlonglong(i), qlonglong(theAccounts.size()));
        pool.add(createAlbumForUser(theAccounts.at(i).toObject(), theParent, theKind));
    }
    return pool;
}

RVExternalAlbum RVInstagramAccess::createAlbumForUser(const QJsonObject &theUser, const RVExternalAlbum *theParent,
                                                      const RVExternalAlbumType &theKind) const
{
    RVExternalAlbum album(buildAlbumId(text(theUser.value(QStringLiteral("id")))),
                          text(theUser.value(QStringLiteral("username"))), RVExternalIdList(), theKind);
    // Only the parent's id is kept, so the parent object need not outlive the call.
    if (theParent)
        album.setParentAlbum(theParent->id());
    return album;
}

RVExternalFotoPool RVInstagramAccess::fotoList(const RVExternalAlbum &theAlbum) const
{
    return albumFotoList(theAlbum);
}

RVExternalFotoPool RVInstagramAccess::albumFotoList(const RVExternalAlbum &theAlbum) const
{
    // The album id is an address whose fragment holds the account id.
    const QString userId = theAlbum.id().toUrl().fragment();
    QList<QJsonArray> pages;
    QSet<QUrl> asked;
    QUrl next = RVInstagramRequestBuilder::fotoListForAlbum(*myLogin, userId);
    while (next.isValid() && !next.isEmpty()) {
        // The next address comes from the answer, so it is checked before use. The page limit
        // bounds long listings, the set of asked addresses stops a page that points back to an
        // earlier one, and an address elsewhere is not requested. Pages read so far are kept.
        if (pages.size() >= ourMaximumPages || asked.contains(next) || !isApiAddress(next)) {
            qCInfo(rvFotoLog) << "RVInstagramAccess::albumFotoList() -- stopped after" << pages.size() << "pages";
            break;
        }
        asked.insert(next);
        const QJsonObject page = RVJsonRequests::syncronGetJsonObject(next);
        // An empty object carries neither photos nor a next address. A page with an empty data
        // list but a next address goes on.
        if (page.isEmpty())
            break;
        const QPair<QJsonArray, QUrl> content = getImageArray(page);
        pages.append(content.first);
        next = content.second;
    }
    return parseFotoList(pages);
}

bool RVInstagramAccess::isApiAddress(const QUrl &theUrl)
{
    const QUrl api = RVInstagramRequestBuilder::apiRoot();
    // The default of 443 makes an address without a port equal to one that names 443, while 8443
    // is refused. The whole host must match, and an address with a user name or password is turned
    // down.
    return theUrl.scheme() == SECURE_SCHEME && theUrl.host() == api.host() && theUrl.port(443) == api.port(443) &&
        theUrl.userInfo().isEmpty();
}

QPair<QJsonArray, QUrl> RVInstagramAccess::getImageArray(const QJsonObject &thePage)
{
    // On the last page the text is empty, and the empty address made from it ends the loop in
    // albumFotoList.
    const QString next = text(thePage.value(QStringLiteral("pagination")).toObject().value(QStringLiteral("next_url")));
    return qMakePair(thePage.value(QStringLiteral("data")).toArray(), QUrl(next));
}

RVExternalFotoPool RVInstagramAccess::parseFotoList(const QList<QJsonArray> &thePages) const
{
    RVExternalFotoPool pool;
    for (const QJsonArray &page : thePages)
        for (const QJsonValue &media : page)
            pool.add(parseFoto(media.toObject()));
    return pool;
}

// The standard resolution supplies the main address, the size and the format. A null caption turns
// into an empty object and then into empty text, and the position is left unset.
RVExternalFoto RVInstagramAccess::parseFoto(const QJsonObject &theMedia) const
{
    const QJsonObject images = theMedia.value(QStringLiteral("images")).toObject();
    const QJsonObject standard = images.value(QStringLiteral("standard_resolution")).toObject();
    const QUrl main = urlOf(standard);
    // The suffix of the path: image addresses may carry a query.
    return RVExternalFoto(RVExternalFotoImplDataWebService(
        buildFotoId(text(theMedia.value(QStringLiteral("id")))),
        text(theMedia.value(QStringLiteral("caption")).toObject().value(QStringLiteral("text"))),
        RVMediaFormat(QFileInfo(main.path()).suffix()), createdTime(theMedia.value(QStringLiteral("created_time"))),
        sizeOf(standard), RVGeoPosition(), main, parseDownloadUrls(images)));
}

QList<QPair<QSize, QUrl>> RVInstagramAccess::parseDownloadUrls(const QJsonObject &theImages)
{
    QList<QPair<QSize, QUrl>> variants;
    for (const QString &name : myThumbnailSizeNames) {
        // A size the answer lacks still gets an entry, 0 x 0 with an empty address, so index 0 is
        // always low_resolution, 1 thumbnail and 2 standard_resolution.
        const QJsonObject image = theImages.value(name).toObject();
        variants.append(qMakePair(sizeOf(image), urlOf(image)));
    }
    return variants;
}

bool RVInstagramAccess::isLoggedIn() const
{
    return myLogin->isValid();
}

// Returns a QDialog result code, not a truth value; a login already valid counts as Accepted
// without a dialog unless theForce is set.
int RVInstagramAccess::ensureLogin(bool theForce) const
{
    if (myLogin->isValid() && !theForce)
        return QDialog::Accepted;
    myLogin->logout();
    // The new state must exist before the address is built, because the address carries it and the
    // dialog is told to expect it.
    myLogin->newState();
    return showLoginDialog(RVInstagramRequestBuilder::buildAuthenticationUrl(*myLogin));
}

int RVInstagramAccess::showLoginDialog(const QUrl &theUrl) const
{
    RVInstagramLoginDialog dialog;
    // Taken from the address itself, in its encoded form, and set before the page starts to load.
    dialog.setExpectedState(QUrlQuery(theUrl).queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded));
    dialog.navigateToUrl(theUrl);
    const int result = dialog.exec();
    // After a rejected dialog no token is set, so the login stays as ensureLogin left it.
    if (result == QDialog::Accepted)
        myLogin->setAccessToken(dialog.accessToken());
    return result;
}

bool RVInstagramAccess::logout() const
{
    // Must run before the login is emptied, since the request is built from it. The answer is
    // deleted unread, so the local logout follows even if the service did not revoke anything.
    delete RVNetworkAccessManager::instance()->syncronDelete(RVInstagramRequestBuilder::revokeLoginRequest(*myLogin),
                                                             REVOKE_TIMEOUT_SECONDS);
    // A web session kept in the cookies could otherwise log the same user in again without asking.
    RVNetworkAccessManager::instance()->deleteAllCookies();
    myLogin->logout();
    return true;
}
