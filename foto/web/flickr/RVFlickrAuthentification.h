#pragma once

#include "foto/web/flickr/RVFlickrMethod.h"
#include "rvfoto_export.h"

#include <QString>

class QUrl;

/*
 * The user's Flickr login and the application's credentials: completes and signs request
 * addresses and keeps the login between runs, the names in the settings and the token in
 * the credential store. The frob is never stored.
 */
class RVFOTO_EXPORT RVFlickrAuthentification
{
public:
    /// The edition's API key and shared secret, from the settings; the shipped values are
    /// placeholders.
    static QString flickrKey();
    static QString flickrPrivateKey();
    /// False while the key or the secret is missing or still the placeholder.
    static bool hasApplicationCredentials();

    QString fullname() const { return myFullname; }
    void setFullname(const QString &theValue) { myFullname = theValue; }
    QString username() const { return myUsername; }
    void setUsername(const QString &theValue) { myUsername = theValue; }
    QString frob() const { return myFrob; }
    void setFrob(const QString &theValue) { myFrob = theValue; }
    QString authToken() const { return myAuthToken; }
    void setAuthToken(const QString &theValue) { myAuthToken = theValue; }
    QString nsid() const { return myNsid; }
    void setNsid(const QString &theValue) { myNsid = theValue; }

    bool isValid() const;
    bool needFrob(const RVFlickrMethod &theMethod) const;
    bool needAuthToken(const RVFlickrMethod &theMethod) const;
    bool canExecute(const RVFlickrMethod &theMethod) const;

    /// The MD5 digest in lower-case hex; nothing is ever decrypted.
    static QString encrypt(const QString &theText);
    /// Names and values sorted by name, then value, and concatenated without separators.
    static QString allQueryItems(const QUrl &theUrl);
    static QString signature(const QUrl &theUrl);

    /// Appends api_key, the token or the frob as the method needs, and api_sig last.
    void addAuthorisation(QUrl *theUrl) const;

    /// The old clear "token" key goes only once the credential store took the token.
    void save() const;
    void load();
    void clear();

private:
    QString myFullname;
    QString myUsername;
    QString myFrob;
    QString myAuthToken;
    QString myNsid;
};
