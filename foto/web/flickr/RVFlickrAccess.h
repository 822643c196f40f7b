#pragma once

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "foto/web/flickr/RVFlickrAuthentification.h"
#include "rvfoto_export.h"

#include <QDomNamedNodeMap>
#include <QList>
#include <QPair>
#include <QSize>
#include <QUrl>

class RVGeoPosition;

/*
 * The client of Flickr's REST API: the browser login with frob and token, the check of a
 * stored login, and the albums and photos of the user. Every call waits for its answer in
 * the caller's thread; one request per listing, the first page only.
 *
 * A refused token check or token request clears the login in memory, frob included, so a
 * dead token never counts as a login and the next attempt starts afresh; without any
 * answer the login stays as it was.
 */
class RVFOTO_EXPORT RVFlickrAccess : public RVExternalAccess
{
public:
    explicit RVFlickrAccess(const RVExternalService &theService);
    RVFlickrAccess(const RVFlickrAccess &theOther) = default;
    ~RVFlickrAccess() override;

    /// The REST endpoint and the authorization page, from the settings.
    static QUrl restUrl();
    static QUrl authUrl();

    bool isLoggedIn() const { return myAuthentification.isValid(); }
    /// The full name, else the user name.
    QString username() const;
    const RVFlickrAuthentification &authentification() const { return myAuthentification; }

    void login();
    /// theRenew forgets the login in memory first.
    bool ensureLogin(bool theRenew);
    void logout(bool theSave);
    bool checkAuthorization();
    void getFrob();
    void getAuthToken();
    bool hasFrob() const { return !myAuthentification.frob().isEmpty(); }
    QUrl buildAuthUrl() const;
    virtual void showLoginDialog(const QUrl &theUrl);

    RVExternalAlbumPool albumList();
    RVExternalFotoPool fotoList(const RVExternalAlbum &theAlbum);
    RVExternalFotoPool allFotos();
    RVExternalFotoPool albumFotoList(const RVExternalAlbum &theAlbum);

    QUrl createBaseUrl(const RVFlickrMethod &theMethod) const;
    /// Signs and posts; the document belongs to the caller, null without an answer.
    QDomDocument *sendRequest(QUrl theUrl) const;
    RVExternalFoto parseFoto(const QDomNode &theNode) const;
    static QList<QPair<QSize, QUrl>> parseDownloadUrls(const QDomNamedNodeMap &theAttributes);
    static QUrl readDownloadInformation(const QDomNamedNodeMap &theAttributes, const QString &theLetter, QSize *theSize,
                                        QString *theSuffix);

private:
    static QUrl readUrl(const QDomNamedNodeMap &theAttributes, const QString &theName);
    static QSize readFotoSize(const QDomNamedNodeMap &theAttributes, const QString &theLetter);
    static RVGeoPosition readGeoposition(const QDomNamedNodeMap &theAttributes);
    static QDateTime readIsoDate(const QDomNamedNodeMap &theAttributes, const QString &theName);
    static QString readSimplifiedText(const QDomNamedNodeMap &theAttributes, const QString &theName);
    static int intAttribute(const QDomNamedNodeMap &theAttributes, const QString &theName);
    RVExternalFotoPool readFotos(const QUrl &theUrl, const QString &theListElement) const;

    RVFlickrAuthentification myAuthentification;
};
