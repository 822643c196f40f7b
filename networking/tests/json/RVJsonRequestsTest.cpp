#include "networking/json/RVJsonRequests.h"

#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVLoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using Answer = RVLoopbackHttpServer::Answer;

namespace {

Answer json(const QByteArray &theBody, int theStatus = 200)
{
    Answer answer;
    answer.status = theStatus;
    answer.body = theBody;
    answer.contentType = "application/json";
    return answer;
}

} // namespace

TEST(RVJsonRequestsTest, theTopLevelTypeMustMatch)
{
    RVLoopbackHttpServer server;
    server.route("/objekt", json("{\"alben\": [1, 2]}"));
    server.route("/feld", json("[{\"id\": 1}, {\"id\": 2}]"));
    server.route("/fehler", json("{\"error\": {\"code\": 190}}", 400));
    server.route("/kaputt", json("{\"alben\": "));
    EXPECT_EQ(RVJsonRequests::syncronGetJsonObject(server.url("/objekt")).value("alben").toArray().size(), 2);
    EXPECT_TRUE(RVJsonRequests::syncronGetJsonObject(server.url("/feld")).isEmpty());
    EXPECT_TRUE(RVJsonRequests::syncronGetJsonObject(server.url("/kaputt")).isEmpty());
    // A JSON body with an error status is read like any other.
    EXPECT_EQ(RVJsonRequests::syncronGetJsonObject(server.url("/fehler")).value("error").toObject().value("code"), 190);

    EXPECT_EQ(RVJsonRequests::syncronPostJsonArray(server.url("/feld"), QStringLiteral("batch=[1]&x=ä")).size(), 2);
    EXPECT_TRUE(RVJsonRequests::syncronPostJsonArray(server.url("/objekt"), QStringLiteral("a=1")).isEmpty());
    const RVLoopbackHttpServer::Request post = server.receivedRequests().at(4);
    EXPECT_EQ(post.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(post.body, QByteArray("batch=[1]&x=\xc3\xa4"));
}

TEST(RVJsonRequestsTest, anInvalidAddressSendsNothing)
{
    RVLoopbackHttpServer server;
    EXPECT_TRUE(RVJsonRequests::syncronGetJsonObject(QUrl()).isEmpty());
    EXPECT_TRUE(RVJsonRequests::syncronGetJsonObject(QUrl(QStringLiteral("http://[::1"))).isEmpty());
    EXPECT_TRUE(server.receivedRequests().isEmpty());
}

namespace {

/// The calls of one object, with the bound it gives them in reach.
class RVExposedJsonRequests : public RVJsonRequests
{
public:
    using RVJsonRequests::getJsonObject;
    using RVJsonRequests::postJsonArray;
    using RVJsonRequests::requestOwner;
    using RVJsonRequests::timeoutSeconds;
};

/// Calls bounded by a second, so that a test sees the bound end a hang.
class RVShortJsonRequests : public RVExposedJsonRequests
{
public:
    int timeoutSeconds() const override { return 1; }
};

} // namespace

// A server that never answers ends in an empty result at the bound, not in a request that
// holds the process-wide lock for hours. The static calls keep the long bound.
TEST(RVJsonRequestsTest, aHangEndsWithinTheBound)
{
    EXPECT_EQ(RVJsonRequests::ourTimeoutSeconds, 120);
    EXPECT_EQ(RVExposedJsonRequests().timeoutSeconds(), RVJsonRequests::ourTimeoutSeconds);

    const RVShortJsonRequests requests;
    const int bound = requests.timeoutSeconds();
    RVLoopbackHttpServer server(5, (bound + 30) * 1000);
    Answer hang;
    hang.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
    server.route("/haengt", hang);
    const struct
    {
        const char *name;
        std::function<bool()> callGivesNothing;
    } calls[] = {
        {"get", [&] { return requests.getJsonObject(server.url("/haengt")).isEmpty(); }},
        {"post", [&] { return requests.postJsonArray(server.url("/haengt"), QStringLiteral("a=1")).isEmpty(); }},
    };
    for (const auto &call : calls) {
        SCOPED_TRACE(call.name);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(call.callGivesNothing());
        // A coarse timer may fire up to 5 % early.
        EXPECT_GE(clock.elapsed(), bound * 1000 * 95 / 100);
        EXPECT_LT(clock.elapsed(), (bound + 10) * 1000);
    }
}

/// Calls that name an owner, so that the owner can abort the running one.
class RVOwnedJsonRequests : public RVExposedJsonRequests
{
public:
    const QObject *requestOwner() const override { return &myOwner; }

    QObject myOwner;
};

// The owner sees its own calls start and can end a hang at once; the calls of others are
// not reported as its own.
TEST(RVJsonRequestsTest, theOwnerCanAbortItsRunningCall)
{
    EXPECT_EQ(RVExposedJsonRequests().requestOwner(), nullptr);
    RVLoopbackHttpServer server(5, 60000);
    Answer hang;
    hang.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
    server.route("/haengt", hang);
    const RVOwnedJsonRequests requests;
    int started = 0;
    const QMetaObject::Connection connection =
        QObject::connect(RVNetworkAccessManager::instance(), &RVNetworkAccessManager::requestStarted, &requests.myOwner,
                         [&](QNetworkReply *theReply, const QObject *theReceiver) {
                             if (theReceiver != &requests.myOwner)
                                 return;
                             ++started;
                             QTimer::singleShot(100, [reply = QPointer<QNetworkReply>(theReply)] {
                                 if (reply)
                                     reply->abort();
                             });
                         });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(requests.getJsonObject(server.url("/haengt")).isEmpty());
    EXPECT_TRUE(requests.postJsonArray(server.url("/haengt"), QStringLiteral("a=1")).isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(started, 2);
    server.route("/klein", json("{\"a\": 1}"));
    EXPECT_EQ(RVJsonRequests::syncronGetJsonObject(server.url("/klein")).value("a"), 1);
    EXPECT_EQ(started, 2);
    QObject::disconnect(connection);
}

// A reply past the JSON cap is not read, however valid.
TEST(RVJsonRequestsTest, aReplyPastItsCapGivesNothing)
{
    RVLoopbackHttpServer server;
    const QByteArray filler(int(RVNetworkAccessManager::ourMaximumJsonBytes), 'x');
    server.route("/objekt", json("{\"a\": \"" + filler + "\"}"));
    server.route("/feld", json("[\"" + filler + "\"]"));
    server.route("/klein", json("{\"a\": 1}"));
    EXPECT_TRUE(RVJsonRequests::syncronGetJsonObject(server.url("/objekt")).isEmpty());
    EXPECT_TRUE(RVJsonRequests::syncronPostJsonArray(server.url("/feld"), QStringLiteral("a=1")).isEmpty());
    EXPECT_EQ(RVJsonRequests::syncronGetJsonObject(server.url("/klein")).value("a"), 1);
}
