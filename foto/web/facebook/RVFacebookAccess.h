#pragma once

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "rvfoto_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSharedPointer>

class RVFacebookGraphRequests;
class RVFacebookLogin;
class RVProgressDialogController;

/*
 * Reads albums, friends' albums and photos through the Graph API. Only the first page of
 * each list is read; a failed request gives empty lists and is not reported here. A cancel
 * of the progress dialog aborts the running read and skips the rest of that read.
 * GUI thread only: the requests are synchronous and update the progress dialog.
 */
class RVFOTO_EXPORT RVFacebookAccess : public RVExternalAccess
{
public:
    using AlbumFotos = QPair<RVExternalId, RVExternalFotoPool>;

    RVFacebookAccess(const RVExternalService &theService,
                     const QSharedPointer<RVProgressDialogController> &theProgress);
    ~RVFacebookAccess() override;

    QSharedPointer<RVFacebookLogin> login() const { return myLogin; }
    bool isLoggedIn() const;

    RVExternalAlbumPool albumList() const;
    QList<AlbumFotos> readFotos(const QList<RVExternalAlbum> &theAlbums) const;
    QList<AlbumFotos> readFotos(const QList<QJsonObject> &theRequests) const;
    RVExternalFotoPool albumFotoList(const RVExternalAlbum &theAlbum) const;
    /// Adds each friend's album node after that friend's albums.
    void buildFriendAlbums(RVExternalAlbumPool &thePool) const;
    QJsonObject getFriendsAlbumList(const QString &theFriendId) const;

    /// The bound of each Graph read; the default suits a real service, tests shorten it.
    void setReadTimeoutSeconds(int theSeconds);

    /// Shows the login dialog unless the login is valid and theForce is false, and
    /// exchanges the code of an accepted dialog for a token; whether that worked is seen in
    /// isLoggedIn(). Returns whether the dialog was accepted (true when none was needed).
    bool ensureLogin(bool theForce) const;
    /// Runs the login dialog on theUrl; an accepted dialog's code goes to the login state.
    int showLoginDialog(const QUrl &theUrl) const;
    /// Exchanges the login's authorization code for an access token; a failure leaves the
    /// login invalid.
    void getAuthToken() const;
    /// Revokes the permission at Facebook (its answer does not matter), empties the cookie
    /// jar so the next login asks for the account again, and drops the login state.
    bool logout() const;

    /// One photo of a Graph answer as a web-service record.
    RVExternalFoto parseFoto(const QJsonObject &thePhoto) const;
    /// The answers of a batch's elements: each "body" text read as JSON, an empty object
    /// when it has none.
    QList<QJsonObject> parseAlbumDataBatchRequestReply(const QJsonArray &theReplies) const;
    /// The photos of each album answer, keyed by its album.
    QList<AlbumFotos> parseJsonFotoList(const QList<QJsonObject> &theAnswers) const;

private:
    QList<QJsonArray> splitIntoMaximumBatchSize(const QList<QJsonObject> &theRequests) const;
    /// Posts the requests in batches; the elements of all answers, in order.
    QJsonArray getBatchRequestReplies(const QList<QJsonObject> &theRequests, const QString &theLabel) const;
    RVExternalAlbumPool parseAlbumList(const QJsonObject &theAnswer, const RVExternalAlbum *theParent,
                                       int theKind) const;
    RVExternalFotoPool parseFotoList(const QJsonObject &theAnswer) const;

    QSharedPointer<RVFacebookLogin> myLogin;
    QSharedPointer<RVProgressDialogController> myProgress;
    QSharedPointer<RVFacebookGraphRequests> myRequests;
};
