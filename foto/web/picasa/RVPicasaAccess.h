#pragma once

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "rvfoto_export.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomNode>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QSize>
#include <QUrl>

class RVPicasaLogin;

/*
 * The web-album source's connection: the Atom feeds of the albums and of each album's
 * photos, read with the access token in the Authorization header, and the Google
 * sign-in (dialog, code exchange, sign-out). Elements are found by their prefixed names
 * ("gphoto:id", "media:group"); feeds that bind other prefixes give nothing. A failed
 * request gives an empty pool and is not reported. GUI thread only. Copies share the login.
 */
class RVFOTO_EXPORT RVPicasaAccess : public RVExternalAccess
{
public:
    explicit RVPicasaAccess(const RVExternalService &theService);
    RVPicasaAccess(const RVPicasaAccess &theOther) = default;
    ~RVPicasaAccess() override;

    QSharedPointer<RVPicasaLogin> login() const { return myLogin; }
    bool isLoggedIn() const;
    QString username() const { return QString(); }

    RVExternalAlbumPool albumList() const;
    RVExternalFotoPool fotoList(const RVExternalAlbum &theAlbum) const;
    RVExternalFotoPool albumFotoList(const RVExternalAlbum &theAlbum) const;
    RVExternalAlbumPool parseAlbumList(QDomDocument &theFeed) const;
    RVExternalFotoPool parseFotoList(QDomDocument &theFeed) const;
    RVExternalFoto parseFoto(const QDomNode &theEntry) const;
    RVExternalId parseFotoID(const QDomNode &theEntry) const;
    QString parseFotoTitle(const QDomNode &theEntry) const;
    QSize parseFotoSize(const QDomNode &theEntry) const;
    QDateTime parseTimestamp(const QDomNode &theEntry) const;
    RVMediaFormat parseMediaFormat(const QDomNode &theEntry) const;
    QList<QPair<QSize, QUrl>> parseDownloadUrls(const QDomNode &theEntry) const;
    QUrl readDownloadInformation(const QDomNode &theEntry) const;

    /// 1 when valid tokens exist (and theForce is false), else the sign-in dialog's result;
    /// an accepted dialog is followed by the code exchange.
    int ensureLogin(bool theForce) const;
    virtual int showLoginDialog(const QUrl &theUrl) const;
    void getAuthToken() const;
    /// The dialog for signing out of Google; the tokens are forgotten when it is accepted.
    int logout() const;

    /// The feed's document; empty when the request or the XML failed.
    QDomDocument readFeed(const QUrl &theUrl) const;

private:
    QSharedPointer<RVPicasaLogin> myLogin;
};
