#pragma once

#include "core/config/RVConfig.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestCertificateTrust.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

/*
 * Facebook on loopback over https: the OAuth dialog, the login page, the token endpoint and
 * the Graph API on one server, and a listener on the redirect address, which nothing may
 * reach. The test authority is trusted through a temporary resource folder. While the fake
 * lives, the source's settings point at it and carry dummy client credentials.
 */
class RVFacebookFake
{
public:
    static constexpr const char *CODE = "ABC";
    static constexpr const char *TOKEN = "GRAPHTOKEN42";
    static constexpr const char *CLIENT_ID = "123456789012345";
    static constexpr const char *CLIENT_SECRET = "0badc0ffee0badc0ffee0badc0ffee00";
    static constexpr const char *DIALOG = "/dialog/oauth";
    static constexpr const char *LOGIN_PAGE = "/login.php";

    RVFacebookFake()
    {
        rvTrustLoopbackAuthority();
        myGraph.useTls(rvLoopbackCertificate().certificate(), rvLoopbackCertificate().privateKey());
        myRedirect.useTls(rvLoopbackCertificate().certificate(), rvLoopbackCertificate().privateKey());
        write(QStringLiteral("graphRoot"), myGraph.url(QString()).toString(QUrl::RemovePath));
        write(QStringLiteral("dialogURL"), myGraph.url(QString::fromLatin1(DIALOG)).toString());
        write(QStringLiteral("loginPageURL"), myGraph.url(QString::fromLatin1(LOGIN_PAGE)).toString());
        write(QStringLiteral("redirectURL"), redirect().toString());
        write(QStringLiteral("clientID"), QString::fromLatin1(CLIENT_ID));
        write(QStringLiteral("clientSecret"), QString::fromLatin1(CLIENT_SECRET));
        text("/oauth/access_token", QByteArray("access_token=") + TOKEN + "&expires=3600");
        text("/me/permissions", "true");
    }

    ~RVFacebookFake()
    {
        for (const char *key : {"graphRoot", "dialogURL", "loginPageURL", "redirectURL", "clientID", "clientSecret"})
            write(QString::fromLatin1(key), QString());
    }

    RVLoopbackHttpServer &graph() { return myGraph; }
    const RVLoopbackHttpServer &redirectListener() const { return myRedirect; }
    QUrl redirect() const { return myRedirect.url(QStringLiteral("/")); }
    QUrl dialog() const { return myGraph.url(QString::fromLatin1(DIALOG)); }

    /// The redirect with the code, as Facebook sends it.
    QByteArray codeRedirect(const char *theCode = CODE) const
    {
        return redirect().toEncoded() + "?code=" + theCode + "#_=_";
    }

    /// Facebook knows the user already: the dialog redirects with a code at once.
    void grantAtOnce() { myGraph.redirect(DIALOG, codeRedirect()); }

    /// The dialog shows the login page (after theDelayMs), whose script then redirects with
    /// a code, or stays when theRedirect is false.
    void loginPage(bool theRedirect = true, int theDelayMs = 0)
    {
        myGraph.redirect(DIALOG, myGraph.url(QString::fromLatin1(LOGIN_PAGE)).toEncoded());
        RVLoopbackHttpServer::Answer page;
        page.body = "<html><body><form>Anmelden</form>" +
            (theRedirect ? "<script>window.location.href = '" + codeRedirect() + "';</script>" : QByteArray()) +
            "</body></html>";
        page.delayMs = theDelayMs;
        myGraph.route(LOGIN_PAGE, page);
    }

    void json(const QByteArray &thePath, const QJsonValue &theBody)
    {
        RVLoopbackHttpServer::Answer answer;
        answer.body =
            theBody.isArray() ? QJsonDocument(theBody.toArray()).toJson() : QJsonDocument(theBody.toObject()).toJson();
        answer.contentType = "application/json";
        myGraph.route(thePath, answer);
    }

    void text(const QByteArray &thePath, const QByteArray &theBody, int theStatus = 200)
    {
        RVLoopbackHttpServer::Answer answer;
        answer.status = theStatus;
        answer.body = theBody;
        answer.contentType = "text/plain";
        myGraph.route(thePath, answer);
    }

    /// The paths the fake was asked for, with their methods ("GET /me/albums").
    QStringList calls() const
    {
        QStringList result;
        for (const RVLoopbackHttpServer::Request &request : myGraph.receivedRequests())
            result << QString::fromLatin1(request.method + ' ' + request.target.split('?').first());
        return result;
    }

private:
    static void write(const QString &theKey, const QString &theValue)
    {
        RVConfig config;
        config.startSettings();
        config.beginGroup(QStringLiteral("facebook"));
        if (theValue.isEmpty())
            config.deleteEntry(theKey);
        else
            config.writeEntry(theKey, theValue);
        config.endSettings();
    }

    RVLoopbackHttpServer myGraph {200, 60000};
    RVLoopbackHttpServer myRedirect {20, 60000};
};
