#pragma once

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "rvfoto_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QUrl>

class RVInstagramLogin;
class RVProgressDialogController;

/*
 * Reads the user's own and followed accounts as albums and their recent media as photos
 * through Instagram's JSON API. A failed request counts as an empty answer and is not
 * reported. Media pages are followed through "next_url" only on the API's own https host,
 * never twice and at most ourMaximumPages per album. GUI thread only: the requests are
 * synchronous and the progress dialog is updated.
 */
class RVFOTO_EXPORT RVInstagramAccess : public RVExternalAccess
{
public:
    static constexpr int ourMaximumPages = 200;
    static const QStringList myThumbnailSizeNames;

    RVInstagramAccess(const RVExternalService &theService,
                      const QSharedPointer<RVProgressDialogController> &theProgress);
    ~RVInstagramAccess() override;

    QSharedPointer<RVInstagramLogin> login() const { return myLogin; }

    QJsonObject getUserData() const;
    RVExternalAlbumPool albumList() const;
    RVExternalAlbumPool parseAlbumList(const QJsonArray &theAccounts, const RVExternalAlbum *theParent,
                                       const RVExternalAlbumType &theKind) const;
    RVExternalAlbum createAlbumForUser(const QJsonObject &theUser, const RVExternalAlbum *theParent,
                                       const RVExternalAlbumType &theKind) const;
    RVExternalFotoPool fotoList(const RVExternalAlbum &theAlbum) const;
    RVExternalFotoPool albumFotoList(const RVExternalAlbum &theAlbum) const;
    static QPair<QJsonArray, QUrl> getImageArray(const QJsonObject &thePage);
    RVExternalFotoPool parseFotoList(const QList<QJsonArray> &thePages) const;
    RVExternalFoto parseFoto(const QJsonObject &theMedia) const;
    static QList<QPair<QSize, QUrl>> parseDownloadUrls(const QJsonObject &theImages);

    bool isLoggedIn() const;
    /// QDialog::Accepted when a login exists (and theForce is false) or the dialog brought one.
    int ensureLogin(bool theForce) const;
    virtual int showLoginDialog(const QUrl &theUrl) const;
    /// Revokes the token (its answer does not matter), forgets every cookie of the shared
    /// manager so the next sign-in asks for the account again, and drops the token.
    bool logout() const;

private:
    /// Whether a next page's address may be asked: https on the API's host and port.
    static bool isApiAddress(const QUrl &theUrl);

    QSharedPointer<RVInstagramLogin> myLogin;
    QSharedPointer<RVProgressDialogController> myProgress;
};
