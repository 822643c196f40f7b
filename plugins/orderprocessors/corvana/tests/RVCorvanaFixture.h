/*
 * Sets up both servers that a login and an order talk to, and the settings that lead to them.
 * SetUp() starts the partner server first, because its address goes into the token URL setting and
 * into the end point of each token answer. Tests then route answers with answerTokens(), json()
 * and entry(), call the processor, and read what arrived through requestsTo(). TearDown() removes
 * the settings again so that they do not reach the next test.
 */
#pragma once

#include "core/config/RVConfig.h"
#include "customer/record/RVCustomer.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "networkingvotx/tests/processors/RVExternalOrderFixture.h"
#include "plugins/orderprocessors/corvana/RVCorvanaOAuth2Login.h"
#include "plugins/orderprocessors/corvana/RVOrderProcessorCorvana.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

/*
 * The partner on loopback (https, test authority): its token endpoint and its project
 * service under "/rest" of the same server, which the login answer names with its port;
 * beside it the fake order server. The edition settings point at the fake.
 */
class RVCorvanaFixture : public RVOrderRoadFixture
{
protected:
    static constexpr const char *TOKENS = "/services/access_token/v2";
    // Ends in a slash so that a project id can be appended to get the address of that one project.
    static constexpr const char *PROJECTS = "/rest/project/@me/@self/";
    static constexpr const char *SECRET = "s3cr3t-client";

    void SetUp() override
    {
        RVOrderRoadFixture::SetUp();
        ASSERT_TRUE(myEdition.isPointed());
        // Closes a session left by an earlier test, so that a login has to ask the fake order
        // server for a new one.
        RVVOTXSession::instance()->setSessionClosed();
        myFake->answer("session_request", "<ocsid>" + QByteArray(SESSION_ID) + "</ocsid>");
        myPartner = tlsServer();
        setSetting(RVCorvanaOAuth2Login::TOKEN_URL_KEY, myPartner->url(QString::fromLatin1(TOKENS)).toString());
        setSetting(RVCorvanaOAuth2Login::CLIENT_SECRET_KEY, QString::fromLatin1(SECRET));
        answerTokens(tokenAnswer("A1", "R1"));
        // A known old value: tests see from it whether a login has replaced the field or left it
        // alone.
        RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("alt"));
    }

    void TearDown() override
    {
        // An empty value makes setSetting() delete the entry instead of writing an empty one.
        setSetting(RVCorvanaOAuth2Login::TOKEN_URL_KEY, QString());
        setSetting(RVCorvanaOAuth2Login::CLIENT_SECRET_KEY, QString());
        RVOrderRoadFixture::TearDown();
    }

    static void setSetting(const char *theKey, const QString &theValue)
    {
        RVConfig config;
        config.startSettings();
        if (theValue.isEmpty())
            config.deleteEntry(QLatin1String(theKey));
        else
            config.writeEntry(QLatin1String(theKey), theValue);
        config.endSettings();
    }

    QByteArray restEndPoint() const { return myPartner->url(QStringLiteral("/rest")).toString().toUtf8(); }

    // The lifetime is put in quotes because the session reads it as a JSON string. Passing "0" or
    // "soon" gives an otherwise complete answer that fails on the lifetime alone.
    QByteArray tokenAnswer(const QByteArray &theAccess, const QByteArray &theRefresh,
                           const QByteArray &theExpiresIn = "3600") const
    {
        return "{\"access_token\":\"" + theAccess + "\",\"refresh_token\":\"" + theRefresh + "\",\"expires_in\":\"" +
            theExpiresIn + "\",\"rest_end_point\":\"" + restEndPoint() + "\"}";
    }

    static RVLoopbackHttpServer::Answer json(const QByteArray &theBody, int theStatus = 200)
    {
        RVLoopbackHttpServer::Answer answer;
        answer.status = theStatus;
        answer.body = theBody;
        answer.contentType = "application/json";
        return answer;
    }

    void answerTokens(const QByteArray &theBody, int theStatus = 200)
    {
        myPartner->route(TOKENS, json(theBody, theStatus));
    }

    /// An answer of the project service with one entry.
    static QByteArray entry(const QByteArray &theProjectId, const QByteArray &theStatus,
                            const QByteArray &theCart = "https://shop.corvana.de/cart")
    {
        // The project id goes in without quotes, as a JSON number, while status and cart address
        // are strings.
        return "{\"totalResults\":1,\"entry\":{\"projectId\":" + theProjectId + ",\"status\":\"" + theStatus +
            "\",\"shoppingCartUrl\":\"" + theCart + "\"}}";
    }

    QList<RVLoopbackHttpServer::Request> requestsTo(const QByteArray &thePathStart,
                                                    const QByteArray &theMethod = QByteArray()) const
    {
        QList<RVLoopbackHttpServer::Request> found;
        const QList<RVLoopbackHttpServer::Request> received = myPartner->receivedRequests();
        // Matches by prefix, so PROJECTS also finds requests to single projects such as PROJECTS +
        // "4711". The method tells a creation (POST) from a deletion (DELETE); an empty method
        // accepts both.
        for (const RVLoopbackHttpServer::Request &request : received.mid(mySeen))
            if (request.target.startsWith(thePathStart) && (theMethod.isEmpty() || request.method == theMethod))
                found.append(request);
        return found;
    }

    /// requestsTo() counts only what comes after this call.
    void forgetRequests() { mySeen = myPartner->receivedRequests().size(); }

    /// A photo book of 24 pages and step 2 with thePackages page packages.
    RVExternalOrderItem bookItem(int theArticle, int thePackages, int theItemId = 1)
    {
        // One book and one add-on, plus page packages when there are some: with 0 the statistic
        // has no package entry at all, rather than one with a count of zero.
        RVOrderStatistic statistic;
        statistic.insert(myProducts.book(theArticle), 1);
        if (thePackages > 0)
            statistic.insert(myProducts.pagePackage(8471), thePackages);
        statistic.insert(myProducts.addOn(801, QStringLiteral("[FRAME]")), 1);
        RVExternalOrderItem item(statistic, 2, theItemId);
        // The quotation marks in the name have to be escaped in the project's JSON.
        item.setProjectName(QStringLiteral("Sommer \"21\""));
        item.setCoverColor(QStringLiteral("#ff0000"));
        return item;
    }

    static QString pwd() { return RVCustomer::instance()->get(CUSTOMER_FIELD_PWD); }

    RVEditionFiles myEdition;
    RVExternalOrderProducts myProducts;
    std::unique_ptr<RVLoopbackHttpServer> myPartner;
    // Index of the first request that requestsTo() looks at. The server's own list is never
    // shortened, so receivedRequests() still returns everything.
    int mySeen = 0;
};
