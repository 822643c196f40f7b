#include "networking/json/RVJsonRequests.h"

#include "testsupport/RVLoopbackHttpServer.h"

#include <QElapsedTimer>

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

// Takes the whole bound: a server that never answers ends in an empty object, not in a
// request that holds the process-wide lock for hours.
TEST(RVJsonRequestsTest, aHangEndsWithinTheBound)
{
    RVLoopbackHttpServer server(5, (RVJsonRequests::ourTimeoutSeconds + 30) * 1000);
    Answer hang;
    hang.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
    server.route("/haengt", hang);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(RVJsonRequests::syncronGetJsonObject(server.url("/haengt")).isEmpty());
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), RVJsonRequests::ourTimeoutSeconds * 1000 * 95 / 100);
    EXPECT_LT(clock.elapsed(), (RVJsonRequests::ourTimeoutSeconds + 10) * 1000);
}
