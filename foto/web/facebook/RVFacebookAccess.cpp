/*
 * Turns Graph API answers into album and photo pools and manages the login that those requests
 * need. A read builds its request from myLogin, sends it through myRequests and hands the JSON to
 * the parse methods; reads for many albums or friends are bundled into batches, whose replies are
 * unwrapped first. The login runs from the dialog's code through getAuthToken() to the tokens in
 * myLogin. The methods are const but still change the login, the progress dialog and the request
 * state, which are held by shared pointers.
 */
#include "foto/web/facebook/RVFacebookAccess.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/web/facebook/RVFacebookFriend.h"
#include "foto/web/facebook/RVFacebookGraphRequests.h"
#include "foto/web/facebook/RVFacebookLogin.h"
#include "foto/web/facebook/RVFacebookLoginDialog.h"
#include "foto/web/facebook/RVFacebookRequestBuilder.h"
#include "geolocation/position/RVGeoPosition.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkReply>

#include <algorithm>

namespace {
// Used for the token exchange only; setReadTimeoutSeconds() does not change it.
const int TOKEN_TIMEOUT_SECONDS = RVFacebookGraphRequests::ourTimeoutSeconds;
const int REVOKE_TIMEOUT_SECONDS = 30;
// Basic with an empty user and password: the client's credentials travel in the body.
const QString EMPTY_BASIC_AUTHORIZATION = QStringLiteral("Basic Og==");

QString tr(const char *theText)
{
    return QCoreApplication::translate("RVFacebookAccess", theText);
}

// A missing or differently typed "data" gives an empty array, so a failed request runs through the
// parsers as an empty list.
QJsonArray dataOf(const QJsonObject &theAnswer)
{
    return theAnswer.value(QStringLiteral("data")).toArray();
}

using Variant = RVExternalFotoImplDataWebService::Variant;

// An image without width, height or source is left out, since it could not be compared by size or
// loaded.
QList<Variant> parseDownloadUrls(const QJsonArray &theImages)
{
    QList<Variant> variants;
    for (const QJsonValue &value : theImages) {
        const QJsonObject image = value.toObject();
        if (!image.contains(QStringLiteral("width")) || !image.contains(QStringLiteral("height")) ||
            !image.contains(QStringLiteral("source")))
            continue;
        variants.append(
            {QSize(image.value(QStringLiteral("width")).toInt(), image.value(QStringLiteral("height")).toInt()),
             QUrl(image.value(QStringLiteral("source")).toString())});
    }
    return variants;
}

// Takes the list by value because it is sorted here. A variant has to be strictly wider than the
// photo's own image to replace it: with an own width of 720, a widest variant of 2048 is chosen,
// but one of 720 leaves theOwn in place. A negative size or an invalid address also leads back to
// theOwn.
Variant findBiggestImage(QList<Variant> theVariants, const Variant &theOwn)
{
    if (theVariants.isEmpty())
        return theOwn;
    std::stable_sort(theVariants.begin(), theVariants.end(), RVExternalFotoImplDataWebService::compareWidth);
    const Variant &widest = theVariants.last();
    if (widest.first.width() >= 0 && widest.first.height() >= 0 && widest.second.isValid() &&
        widest.first.width() > theOwn.first.width())
        return widest;
    return theOwn;
}
} // namespace

// The progress controller is shared with myRequests, so the requests and the parsing steps report
// to the same dialog.
RVFacebookAccess::RVFacebookAccess(const RVExternalService &theService,
                                   const QSharedPointer<RVProgressDialogController> &theProgress)
    : RVExternalAccess(theService)
    , myLogin(new RVFacebookLogin)
    , myProgress(theProgress)
    , myRequests(new RVFacebookGraphRequests(theProgress))
{
}

RVFacebookAccess::~RVFacebookAccess() = default;

bool RVFacebookAccess::isLoggedIn() const
{
    return myLogin->isValid();
}

void RVFacebookAccess::setReadTimeoutSeconds(int theSeconds)
{
    myRequests->setTimeoutSeconds(theSeconds);
}

RVExternalAlbumPool RVFacebookAccess::albumList() const
{
    // Starts a new read and belongs ahead of its first request. getBatchRequestReplies() does not
    // call it, because its loop has to see a cancel that came earlier in the same read.
    myRequests->restart();
    const QJsonObject answer = myRequests->get(RVFacebookRequestBuilder::albumList(*myLogin));
    myProgress->setLabelText(tr("Alben einlesen"));
    return parseAlbumList(answer, nullptr, RVExternalAlbumType::Regular);
}

RVExternalAlbumPool RVFacebookAccess::parseAlbumList(const QJsonObject &theAnswer, const RVExternalAlbum *theParent,
                                                     int theKind) const
{
    // Both callers have sent their last request when they get here, so there is nothing left to
    // cancel.
    myProgress->removeCancelButton();
    RVExternalAlbumPool pool;
    const QJsonArray albums = dataOf(theAnswer);
    for (int i = 0; i < albums.size(); ++i) {
        myProgress->setProgress(qlonglong(i), qlonglong(albums.size()));
        const QJsonObject album = albums.at(i).toObject();
        RVExternalAlbum made(buildAlbumId(album.value(QStringLiteral("id")).toString()),
                             album.value(QStringLiteral("name")).toString(), RVExternalIdList(),
                             RVExternalAlbumType(theKind));
        // The user's own albums come with a null theParent and stay at the top level; a friend's
        // albums point to the friend's node.
        if (theParent)
            made.setParentAlbum(theParent->id());
        pool.add(made);
    }
    return pool;
}

QList<RVFacebookAccess::AlbumFotos> RVFacebookAccess::readFotos(const QList<RVExternalAlbum> &theAlbums) const
{
    myProgress->setLabelText(tr("Fotos der Alben einlesen"));
    QList<QJsonObject> requests;
    // The Graph id of an album is the fragment of its id's URL, and the request needs that part
    // alone. albumFotoList() takes it out in the same way.
    for (const RVExternalAlbum &album : theAlbums)
        requests.append(RVFacebookRequestBuilder::albumPhotoListBatchRequest(*myLogin, album.id().toUrl().fragment()));
    return readFotos(requests);
}

QList<RVFacebookAccess::AlbumFotos> RVFacebookAccess::readFotos(const QList<QJsonObject> &theRequests) const
{
    // The data passes through three steps: the batches are posted, the text in each reply is
    // unwrapped into an object, and each object becomes one album with its photos.
    myRequests->restart();
    return parseJsonFotoList(
        parseAlbumDataBatchRequestReply(getBatchRequestReplies(theRequests, tr("Fotolisten abfragen"))));
}

// An answer without content still gives a pair, with an empty pool and an id built from empty
// text. A cancel can shorten the list, so match the pairs to albums by id and not by position.
QList<RVFacebookAccess::AlbumFotos> RVFacebookAccess::parseJsonFotoList(const QList<QJsonObject> &theAnswers) const
{
    QList<AlbumFotos> result;
    for (const QJsonObject &answer : theAnswers)
        result.append({buildAlbumId(answer.value(QStringLiteral("id")).toString()), parseFotoList(answer)});
    return result;
}

// A batch reply carries its answer as a string that is itself JSON, so it needs a second parse.
// Text that does not parse gives an empty object, which keeps one body for each reply.
QList<QJsonObject> RVFacebookAccess::parseAlbumDataBatchRequestReply(const QJsonArray &theReplies) const
{
    QList<QJsonObject> bodies;
    for (const QJsonValue &reply : theReplies)
        bodies.append(
            QJsonDocument::fromJson(reply.toObject().value(QStringLiteral("body")).toString().toUtf8()).object());
    return bodies;
}

QList<QJsonArray> RVFacebookAccess::splitIntoMaximumBatchSize(const QList<QJsonObject> &theRequests) const
{
    QList<QJsonArray> batches;
    for (int i = 0; i < theRequests.size(); ++i) {
        // Opens a new batch at index 0 and at each multiple of the maximum, so last() has an array
        // to append to. If the maximum were 50, 120 requests would give batches of 50, 50 and 20.
        // No requests give no batches, and nothing is posted.
        if (i % RVFacebookRequestBuilder::maximumBatchRequestSize() == 0)
            batches.append(QJsonArray());
        batches.last().append(theRequests.at(i));
    }
    return batches;
}

QJsonArray RVFacebookAccess::getBatchRequestReplies(const QList<QJsonObject> &theRequests,
                                                    const QString &theLabel) const
{
    myProgress->setLabelText(theLabel);
    const QList<QJsonArray> batches = splitIntoMaximumBatchSize(theRequests);
    QJsonArray replies;
    // The cancel is checked before each batch. Replies collected up to then are kept and returned,
    // so the result can be incomplete.
    for (int i = 0; i < batches.size() && !myRequests->wasCancelled(); ++i) {
        myProgress->setProgress(qlonglong(i), qlonglong(batches.at(i).size()));
        const QByteArray body = RVFacebookRequestBuilder::buildBatchRequest(*myLogin, batches.at(i));
        for (const QJsonValue &reply :
             myRequests->post(RVFacebookRequestBuilder::graphRoot(), QString::fromLatin1(body)))
            replies.append(reply);
    }
    return replies;
}

// Expects the photo list nested as "photos" and then "data". Single and batched album requests
// both end here, so both have to ask for that shape.
RVExternalFotoPool RVFacebookAccess::parseFotoList(const QJsonObject &theAnswer) const
{
    RVExternalFotoPool pool;
    for (const QJsonValue &photo : dataOf(theAnswer.value(QStringLiteral("photos")).toObject()))
        pool.add(parseFoto(photo.toObject()));
    return pool;
}

RVExternalFoto RVFacebookAccess::parseFoto(const QJsonObject &thePhoto) const
{
    const QUrl source(thePhoto.value(QStringLiteral("source")).toString());
    // Missing sizes read as 0, so a photo without its own width takes any valid variant that is
    // wider than 0.
    const Variant own(
        QSize(thePhoto.value(QStringLiteral("width")).toInt(), thePhoto.value(QStringLiteral("height")).toInt()),
        source);
    const QList<Variant> variants = parseDownloadUrls(thePhoto.value(QStringLiteral("images")).toArray());
    // Size and address are both taken from the chosen variant so that they describe the same
    // image, while the format comes from the photo's own source. The full list of variants is
    // passed on as well.
    const Variant chosen = findBiggestImage(variants, own);
    // Image addresses usually carry a query, so the format comes from the path alone.
    return RVExternalFoto(RVExternalFotoImplDataWebService(
        buildFotoId(thePhoto.value(QStringLiteral("id")).toString()), thePhoto.value(QStringLiteral("name")).toString(),
        RVMediaFormat(QFileInfo(source.path()).suffix()),
        QDateTime::fromString(thePhoto.value(QStringLiteral("created_time")).toString(), Qt::ISODate), chosen.first,
        RVGeoPosition(), chosen.second, variants));
}

RVExternalFotoPool RVFacebookAccess::albumFotoList(const RVExternalAlbum &theAlbum) const
{
    myRequests->restart();
    return parseFotoList(
        myRequests->get(RVFacebookRequestBuilder::fotoListForAlbum(*myLogin, theAlbum.id().toUrl().fragment())));
}

// Returns the raw answer; unlike albumList() it does not build a pool from it.
QJsonObject RVFacebookAccess::getFriendsAlbumList(const QString &theFriendId) const
{
    myRequests->restart();
    return myRequests->get(RVFacebookRequestBuilder::friendAlbumList(*myLogin, theFriendId));
}

// Works in two rounds: one request for the friends, then a batched request for the albums of each.
// The cancel state covers both, since restart() is called only at the beginning.
void RVFacebookAccess::buildFriendAlbums(RVExternalAlbumPool &thePool) const
{
    myRequests->restart();
    QList<QJsonObject> requests;
    const QJsonObject friends = myRequests->get(RVFacebookRequestBuilder::facebookFriends(*myLogin));
    for (const QJsonValue &value : dataOf(friends))
        requests.append(RVFacebookRequestBuilder::friendAlbumListBatchRequest(*myLogin, RVFacebookFriend(value).id()));
    const QJsonArray replies = getBatchRequestReplies(requests, tr("Albumlisten der Freunde abfragen"));
    for (const QJsonObject &answer : parseAlbumDataBatchRequestReply(replies)) {
        const QJsonArray albums = dataOf(answer);
        // A friend without albums, or with a failed answer, gets no node, because the owner is
        // known only from an album.
        if (albums.isEmpty())
            continue;
        // The owner is read from the first album's "from" and not from the request at the same
        // position, so skipped or missing replies cannot assign albums to the wrong friend.
        const RVFacebookFriend owner(albums.first().toObject().value(QStringLiteral("from")));
        RVExternalAlbum node(buildAlbumId(owner.id()), owner.name(), RVExternalIdList(),
                             RVExternalAlbumType(RVExternalAlbumType::Friend));
        // The node has to exist first because the albums take its id as their parent. It then
        // receives them as kids before it goes into the pool, so the link is set in both
        // directions.
        const RVExternalAlbumPool parsed = parseAlbumList(answer, &node, RVExternalAlbumType::Friend);
        const RVExternalAlbumList kids = parsed.albums(false);
        node.addKids(kids);
        thePool.add(parsed);
        thePool.add(node);
    }
}

bool RVFacebookAccess::ensureLogin(bool theForce) const
{
    if (myLogin->isValid() && !theForce)
        return true;
    // The old login and code are dropped before the dialog opens, so a forced login that the user
    // cancels ends logged out.
    myLogin->logout();
    myLogin->setAuthorizationCode(QString());
    const bool accepted = showLoginDialog(RVFacebookRequestBuilder::buildAuthenticationUrl()) == QDialog::Accepted;
    if (accepted)
        getAuthToken();
    return accepted;
}

int RVFacebookAccess::showLoginDialog(const QUrl &theUrl) const
{
    RVFacebookLoginDialog dialog;
    // The page is requested before exec(), which blocks until the dialog closes.
    dialog.navigateToUrl(theUrl);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        myLogin->setAuthorizationCode(dialog.accessCode());
    return result;
}

void RVFacebookAccess::getAuthToken() const
{
    QUrl url;
    QByteArray body;
    // Fills url and body through references from the code that showLoginDialog() stored.
    RVFacebookRequestBuilder::authorizationTokenRequest(url, body, myLogin->authorizationCode());
    QNetworkReply *reply = RVNetworkAccessManager::instance()->syncronPost(
        url, body, QStringLiteral("application/x-www-form-urlencoded"), TOKEN_TIMEOUT_SECONDS, nullptr, nullptr,
        {{QStringLiteral("Authorization"), EMPTY_BASIC_AUTHORIZATION}});
    // Stays empty when there is no reply or the reply has an error. setTokens() is called in
    // either case, so a failed exchange does not leave earlier tokens in place.
    QString answer;
    if (reply) {
        if (reply->error() == QNetworkReply::NoError)
            answer = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
    }
    myLogin->setTokens(answer);
}

bool RVFacebookAccess::logout() const
{
    // The revoke request is built from the current login, so it has to be sent before myLogin is
    // cleared below. This call can block for up to REVOKE_TIMEOUT_SECONDS.
    QNetworkReply *reply = RVNetworkAccessManager::instance()->syncronDelete(
        RVFacebookRequestBuilder::revokeLoginRequest(*myLogin), REVOKE_TIMEOUT_SECONDS);
    if (reply)
        reply->deleteLater();
    RVNetworkAccessManager::instance()->deleteAllCookies();
    myLogin->logout();
    myLogin->setAuthorizationCode(QString());
    return true;
}
