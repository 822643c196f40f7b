#pragma once

#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVLoopbackHttpServer.h"

#include <QCryptographicHash>
#include <QNetworkReply>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <mutex>

/*
 * Flickr's legacy login as the service runs it, on a loopback server: the REST endpoint
 * answers by the "method" item and checks the API key and the signature of every call; a
 * frob is handed out (request token), granted on the authorisation page when the user
 * grants (authorise), swapped once for a token (access token), and only a token it issued
 * and has not revoked passes a token check or a signed call. Everything else is refused
 * with Flickr's error codes. The answers are computed in the server's thread.
 */
class RVFakeFlickrService
{
public:
    static constexpr const char *ourRestPath = "/services/rest/";
    static constexpr const char *ourPagePath = "/services/auth/";

    RVFakeFlickrService(RVLoopbackHttpServer &theServer, const QString &theKey, const QString &theSecret)
        : myKey(theKey)
        , mySecret(theSecret)
    {
        theServer.respond(ourRestPath, [this](const RVLoopbackHttpServer::Request &theRequest) {
            return xml(rest(queryOf(theRequest)));
        });
        theServer.respond(ourPagePath, [this](const RVLoopbackHttpServer::Request &theRequest) {
            RVLoopbackHttpServer::Answer answer;
            answer.body =
                "<html><head><title>Flickr</title></head><body>" + authorise(queryOf(theRequest)) + "</body></html>";
            return answer;
        });
    }

    /// What the user does on the authorisation page.
    void setUserGrants(bool theGrants)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myUserGrants = theGrants;
    }

    /// A token issued in an earlier run, as a stored login holds it.
    QString issueToken()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return newToken();
    }

    /// The user took the application's access back on the service.
    void revoke(const QString &theToken)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myTokens.remove(theToken);
    }

    /// The methods asked for, in order, the authorisation page as "flickr.web.url", each
    /// followed by "!" when it was refused.
    QStringList calls() const
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myCalls;
    }

    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myCalls.clear();
    }

    /// What the browser does with the authorisation page: loads it.
    static void visit(const QUrl &thePage)
    {
        const std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronGet(thePage, 30));
    }

    static const char *nsid() { return "1@N00"; }
    static const char *username() { return "erika"; }

private:
    static QList<QPair<QString, QString>> queryOf(const RVLoopbackHttpServer::Request &theRequest)
    {
        return QUrlQuery(QUrl::fromEncoded(theRequest.target)).queryItems(QUrl::FullyDecoded);
    }

    static QString value(const QList<QPair<QString, QString>> &theItems, const QString &theName)
    {
        for (const auto &item : theItems) {
            if (item.first == theName)
                return item.second;
        }
        return QString();
    }

    static RVLoopbackHttpServer::Answer xml(const QByteArray &theBody)
    {
        RVLoopbackHttpServer::Answer answer;
        answer.body = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>" + theBody;
        answer.contentType = "text/xml; charset=utf-8";
        return answer;
    }

    static QByteArray failure(int theCode, const QByteArray &theMessage)
    {
        return "<rsp stat=\"fail\"><err code=\"" + QByteArray::number(theCode) + "\" msg=\"" + theMessage +
            "\" /></rsp>";
    }

    // Flickr's signature: the secret, then every item but api_sig, sorted by name.
    bool signedWell(const QList<QPair<QString, QString>> &theItems) const
    {
        QList<QPair<QString, QString>> items;
        for (const auto &item : theItems) {
            if (item.first != QLatin1String("api_sig"))
                items << item;
        }
        std::sort(items.begin(), items.end());
        QString text = mySecret;
        for (const auto &item : qAsConst(items))
            text += item.first + item.second;
        const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
        return value(theItems, QStringLiteral("api_sig")) == QString::fromLatin1(digest);
    }

    QString newToken()
    {
        const QString token = QStringLiteral("72157-token-%1").arg(++myIssued);
        myTokens.insert(token);
        return token;
    }

    QByteArray login(const QString &theToken) const
    {
        return "<rsp stat=\"ok\"><auth><token>" + theToken.toUtf8() + "</token><perms>read</perms><user nsid=\"" +
            nsid() + "\" username=\"" + username() + "\" fullname=\"\" /></auth></rsp>";
    }

    QByteArray rest(const QList<QPair<QString, QString>> &theItems)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        const QString method = value(theItems, QStringLiteral("method"));
        const QByteArray answer = restAnswer(method, theItems);
        myCalls << method + (answer.contains("stat=\"fail\"") ? QStringLiteral("!") : QString());
        return answer;
    }

    QByteArray restAnswer(const QString &theMethod, const QList<QPair<QString, QString>> &theItems)
    {
        if (value(theItems, QStringLiteral("api_key")) != myKey)
            return failure(100, "Invalid API Key");
        if (!signedWell(theItems))
            return failure(96, "Invalid signature");
        const QString frob = value(theItems, QStringLiteral("frob"));
        const QString token = value(theItems, QStringLiteral("auth_token"));
        if (theMethod == QLatin1String("flickr.auth.getFrob")) {
            const QString made = QStringLiteral("frob-%1").arg(++myFrobsMade);
            myPendingFrobs.insert(made);
            return "<rsp stat=\"ok\"><frob>" + made.toUtf8() + "</frob></rsp>";
        }
        if (theMethod == QLatin1String("flickr.auth.getToken")) {
            // A granted frob is good for one token.
            if (!myGrantedFrobs.remove(frob))
                return failure(108, "Invalid frob");
            return login(newToken());
        }
        if (!myTokens.contains(token))
            return failure(98, "Invalid auth token");
        if (theMethod == QLatin1String("flickr.auth.checkToken"))
            return login(token);
        if (theMethod == QLatin1String("flickr.photosets.getList"))
            return "<rsp stat=\"ok\"><photosets><photoset id=\"11\"><title>Urlaub</title></photoset></photosets></rsp>";
        if (theMethod == QLatin1String("flickr.photosets.getPhotos"))
            return "<rsp stat=\"ok\"><photoset id=\"11\"><photo id=\"3\" /></photoset></rsp>";
        if (theMethod == QLatin1String("flickr.photos.search"))
            return "<rsp stat=\"ok\"><photos><photo id=\"1\" /><photo id=\"3\" /></photos></rsp>";
        return failure(112, "Method not found");
    }

    QByteArray authorise(const QList<QPair<QString, QString>> &theItems)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        const QString frob = value(theItems, QStringLiteral("frob"));
        const bool valid = value(theItems, QStringLiteral("api_key")) == myKey && signedWell(theItems) &&
            value(theItems, QStringLiteral("perms")) == QLatin1String("read") && myPendingFrobs.contains(frob);
        const bool granted = valid && myUserGrants;
        if (granted) {
            myPendingFrobs.remove(frob);
            myGrantedFrobs.insert(frob);
        }
        myCalls << QStringLiteral("flickr.web.url") + (granted ? QString() : QStringLiteral("!"));
        return valid ? "Erlauben?" : "Ungueltige Anfrage";
    }

    const QString myKey;
    const QString mySecret;
    mutable std::mutex myMutex;
    bool myUserGrants = false;
    int myFrobsMade = 0;
    int myIssued = 0;
    QSet<QString> myPendingFrobs;
    QSet<QString> myGrantedFrobs;
    QSet<QString> myTokens;
    QStringList myCalls;
};
