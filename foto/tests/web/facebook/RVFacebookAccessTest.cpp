/*
 * Runs the Facebook access against a local HTTP server and checks both the requests it sends and
 * the albums and photos it makes of the replies. The fixture points the graphRoot setting at that
 * server and gives the login a token before the test body starts. A test then sets the reply for a
 * path, calls the access and looks at the result; batchSizes() shows afterwards how the reading
 * was split up. Album and friend lists have paths of their own, while batches are posted to "/",
 * where each gets the same prepared reply until another one is set.
 */
#include "foto/web/facebook/RVFacebookAccess.h"

#include "core/config/RVConfig.h"
#include "core/gui/RVProgressDialogController.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/tests/sources/RVExternalTestPhotos.h"
#include "foto/web/facebook/RVFacebookLogin.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/json/RVJsonRequests.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {
// Larger than every picture in these tests, so dataUrl() is asked for the biggest address the
// photo has.
const QSize HUGE_SIZE(100000, 100000);

// A JSON document holds either an array or an object. Any other value, such as a string or a
// number, would come out as an empty object.
QByteArray json(const QJsonValue &theValue)
{
    return theValue.isArray() ? QJsonDocument(theValue.toArray()).toJson()
                              : QJsonDocument(theValue.toObject()).toJson();
}

// The body is JSON text inside a JSON string, so the reader has to parse twice: first the batch
// answer, then the body of each element.
QJsonObject batchElement(const QJsonObject &theBody)
{
    return QJsonObject {{"code", 200}, {"body", QString::fromUtf8(json(theBody))}};
}

// Gives each test its own server, progress controller and access. The root is written in SetUp(),
// after the access has been constructed, so it has to be in place before the first request and not
// before the constructor.
class RVFacebookAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 would mean that the server is not listening; the fatal check keeps the test body
        // from running then.
        ASSERT_NE(myServer.port(), 0);
        setGraphRoot(myServer.url(QString()).toString(QUrl::RemovePath));
        myAccess.login()->setTokens(QStringLiteral("access_token=TOK&expires=3600"));
    }

    // Without this the setting would go on naming a server that ends with the test.
    void TearDown() override { setGraphRoot(QString()); }

    // An empty root deletes the entry and does not store an empty text, so the setting is really
    // gone afterwards.
    static void setGraphRoot(const QString &theRoot)
    {
        RVConfig config;
        config.startSettings();
        config.beginGroup(QStringLiteral("facebook"));
        if (theRoot.isEmpty())
            config.deleteEntry(QStringLiteral("graphRoot"));
        else
            config.writeEntry(QStringLiteral("graphRoot"), theRoot);
        config.endSettings();
    }

    // The reply stays in place for the path and serves repeated requests, which the batch tests
    // rely on.
    void answer(const QByteArray &thePath, const QJsonValue &theBody)
    {
        RVLoopbackHttpServer::Answer reply;
        reply.body = json(theBody);
        reply.contentType = "application/json";
        myServer.route(thePath, reply);
    }

    /// The element counts of the batches the fake received, in order.
    QList<int> batchSizes() const
    {
        QList<int> sizes;
        for (const RVLoopbackHttpServer::Request &request : myServer.receivedRequests()) {
            // Reads of the lists are not posts and carry no batch, so they do not show up in the
            // sizes.
            if (request.method != "POST")
                continue;
            const QUrlQuery form(QString::fromLatin1(request.body));
            // Checked here so that each test asking for the sizes also proves that the token went
            // along with every batch.
            EXPECT_EQ(form.queryItemValue("access_token"), QStringLiteral("TOK"));
            // The query item can still hold percent codes for reserved characters, which have to
            // be resolved before the text is valid JSON.
            const QByteArray batch = QUrl::fromPercentEncoding(form.queryItemValue("batch").toLatin1()).toUtf8();
            // A batch that is not a JSON array counts as 0, so broken requests show up as a wrong
            // size.
            sizes.append(QJsonDocument::fromJson(batch).array().size());
        }
        return sizes;
    }

    // The limit on requests has to cover the test with mangled answers, where 60 rounds of one
    // list and one batch make 120.
    RVLoopbackHttpServer myServer {200};
    QSharedPointer<RVProgressDialogController> myProgress {new RVProgressDialogController};
    // Has to be declared after myProgress, because members are built in this order and the access
    // takes the controller in its constructor.
    RVFacebookAccess myAccess {RVExternalTestPhotos::service(), myProgress};
};

TEST_F(RVFacebookAccessTest, OwnAlbumsAndTheirPhotosInBatchesOfFifty)
{
    QJsonArray albums;
    // 120 is no multiple of 50, so the last batch is a partial one: 50, 50 and 20. The ids run
    // from 1000 to 1119.
    for (int i = 0; i < 120; ++i)
        albums.append(QJsonObject {{"id", QString::number(1000 + i)}, {"name", QStringLiteral("Album %1").arg(i)}});
    answer("/me/albums", QJsonObject {{"data", albums}});
    const QJsonObject photos {
        {"id", "1000"},
        {"photos",
         QJsonObject {{"data",
                       QJsonArray {QJsonObject {{"id", "p1"},
                                                {"name", "Strand"},
                                                {"source", "https://cdn.test/p1.jpg?oh=x"},
                                                {"width", 100},
                                                {"height", 50},
                                                {"created_time", "2013-05-01T10:00:00+0000"}}}}}}};
    const QJsonObject error {{"error", QJsonObject {{"message", "denied"}}}};
    // Two elements answer each batch, whatever its size: one album with a photo and one refusal.
    answer("/", QJsonArray {batchElement(photos), batchElement(error)});

    const RVExternalAlbumPool pool = myAccess.albumList();
    ASSERT_EQ(pool.size(), 120);
    EXPECT_EQ(pool.count(RVExternalAlbumType::Regular), 120);
    // Id 1007 belongs to i = 7, which ties the name to the right album and not just to the right
    // count.
    EXPECT_EQ(pool.findAlbum(myAccess.buildAlbumId("1007")).name(), QStringLiteral("Album 7"));

    const QList<RVFacebookAccess::AlbumFotos> read = myAccess.readFotos(pool.albums(false));
    EXPECT_EQ(batchSizes(), QList<int>({50, 50, 20}));
    // Three batches with two answered elements each give six pairs.
    ASSERT_EQ(read.size(), 6);
    EXPECT_EQ(read.at(0).first, myAccess.buildAlbumId("1000"));
    ASSERT_EQ(read.at(0).second.count(), 1);
    const RVExternalFoto foto = read.at(0).second.fotos().first();
    // The format is found although a query follows the file name in the address.
    EXPECT_EQ(foto.fileFormat(), MEDIA_FORMAT_JPG);
    EXPECT_EQ(foto.pictureTaken(), QDateTime(QDate(2013, 5, 1), QTime(10, 0), Qt::UTC));
    // The refused element keeps its place in the result, as a pair with a blank id and no photos.
    EXPECT_EQ(read.at(1).first, myAccess.buildAlbumId(QString()));
    EXPECT_TRUE(read.at(1).second.isEmpty());
}

TEST_F(RVFacebookAccessTest, FailedRequestsGiveEmptyLists)
{
    RVLoopbackHttpServer::Answer failure;
    failure.status = 500;
    failure.body = "oops";
    myServer.route("/me/albums", failure);
    EXPECT_EQ(myAccess.albumList().size(), 0);
    // Nothing fails in this call: without albums there is nothing to ask for, and the next check
    // shows that no batch was sent.
    EXPECT_TRUE(myAccess.readFotos(QList<RVExternalAlbum>()).isEmpty());
    EXPECT_TRUE(batchSizes().isEmpty());
}

TEST_F(RVFacebookAccessTest, TheWidestValidVariantReplacesTheOwnSizeOnlyWhenWider)
{
    struct Case
    {
        const char *what;
        QJsonArray images;
        QSize size;
        const char *fullSize;
        // Only 0 makes a difference below: a request for a tiny picture must then lead to the
        // photo's own address too.
        int variants;
    };
    // Each row is laid over a photo of 640 by 480. A variant of 640 by 999 loses because only the
    // width counts, and one 4000 wide is skipped because it has no height.
    const Case cases[] = {
        {"equal width keeps its own",
         {QJsonObject {{"width", 640}, {"height", 999}, {"source", "https://cdn.test/v.png"}}},
         {640, 480},
         "https://cdn.test/own.jpg",
         1},
        {"wider without address is not chosen",
         {QJsonObject {{"width", 2048}, {"height", 1536}, {"source", ""}}},
         {640, 480},
         "https://cdn.test/own.jpg",
         1},
        {"wider valid variant wins",
         {QJsonObject {{"width", 320}, {"height", 240}, {"source", "https://cdn.test/s.jpg"}},
          QJsonObject {{"width", 2048}, {"height", 1536}, {"source", "https://cdn.test/b.jpg"}}},
         {2048, 1536},
         "https://cdn.test/b.jpg",
         2},
        {"incomplete variants are skipped",
         {QJsonObject {{"width", 4000}, {"source", "https://cdn.test/x.jpg"}}},
         {640, 480},
         "https://cdn.test/own.jpg",
         0},
        {"no images", {}, {640, 480}, "https://cdn.test/own.jpg", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject photo {{"id", "p"}, {"source", "https://cdn.test/own.jpg"}, {"width", 640}, {"height", 480}};
        // The last row leaves the key out altogether and does not send an empty array.
        if (!c.images.isEmpty())
            photo.insert("images", c.images);
        // Parses the object directly, so no server reply is needed in this test.
        const RVExternalFoto foto = myAccess.parseFoto(photo);
        EXPECT_EQ(foto.size(), c.size);
        EXPECT_EQ(foto.dataUrl(HUGE_SIZE), QUrl(c.fullSize));
        if (c.variants == 0) {
            EXPECT_EQ(foto.dataUrl(QSize(10, 10)), QUrl(c.fullSize));
        }
    }
}

TEST_F(RVFacebookAccessTest, FriendAlbumsHangBelowTheirFriendsNode)
{
    answer("/me/friends",
           QJsonObject {{"data",
                         QJsonArray {QJsonObject {{"id", "f1"}, {"name", "Anna"}},
                                     QJsonObject {{"id", "f2"}, {"name", "Berta"}}}}});
    // Both the place in the batch answer and this entry lead to Berta, so her albums belong to her
    // by either.
    const QJsonObject from {{"id", "f2"}, {"name", "Berta"}};
    const QJsonObject bertasAlbums {{"data",
                                     QJsonArray {QJsonObject {{"id", "a1"}, {"name", "Urlaub"}, {"from", from}},
                                                 QJsonObject {{"id", "a2"}, {"name", "Feier"}, {"from", from}}}}};
    // The elements follow the order of the friends: f1 gets an empty list and f2 gets two albums.
    answer("/", QJsonArray {batchElement(QJsonObject {{"data", QJsonArray()}}), batchElement(bertasAlbums)});

    RVExternalAlbumPool pool;
    myAccess.buildFriendAlbums(pool);
    EXPECT_EQ(batchSizes(), QList<int>({2}));
    // Berta's node and her two albums make three. Anna has no albums and so gets no node, as the
    // next check confirms.
    ASSERT_EQ(pool.size(), 3);
    EXPECT_FALSE(pool.containsAlbum(myAccess.buildAlbumId("f1")));
    const RVExternalAlbum node = pool.findAlbum(myAccess.buildAlbumId("f2"));
    EXPECT_EQ(node.name(), QStringLiteral("Berta"));
    EXPECT_EQ(node.albumType(), int(RVExternalAlbumType::Friend));
    EXPECT_EQ(node.kids().size(), 2);
    for (const char *id : {"a1", "a2"}) {
        const RVExternalAlbum album = pool.findAlbum(myAccess.buildAlbumId(id));
        EXPECT_EQ(album.parentAlbum(), node.id());
        EXPECT_EQ(album.albumType(), int(RVExternalAlbumType::Friend));
    }
}
TEST_F(RVFacebookAccessTest, TokenExchangeAndLogout)
{
    // Debug messages are switched on for every category, since a token written out at that level
    // would otherwise go unnoticed.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    RVMessageCapture capture(QtDebugMsg);
    RVLoopbackHttpServer::Answer token;
    token.body = "access_token=NEW&expires=5183999";
    token.contentType = "text/plain";
    myServer.route("/oauth/access_token", token);
    myServer.page("/me/permissions", "true");
    // The code is what getAuthToken() trades for a token; the new one has to replace the TOK given
    // in SetUp().
    myAccess.login()->setAuthorizationCode(QStringLiteral("ABC"));
    myAccess.getAuthToken();
    EXPECT_TRUE(myAccess.isLoggedIn());
    EXPECT_EQ(myAccess.login()->accessToken(), QStringLiteral("NEW"));
    ASSERT_EQ(myServer.receivedRequests().size(), 1);
    const RVLoopbackHttpServer::Request exchange = myServer.receivedRequests().first();
    EXPECT_EQ(exchange.method, QByteArray("POST"));
    EXPECT_EQ(exchange.header("Authorization"), QByteArray("Basic Og=="));
    EXPECT_TRUE(exchange.body.startsWith("code=ABC&"));

    const QUrl web("https://www.facebook.com/");
    // The cookie jar belongs to the shared network manager and outlives this access, so a logout
    // has to clear the site's cookies itself.
    RVNetworkAccessManager::instance()->cookieJar()->setCookiesFromUrl({QNetworkCookie("c_user", "1")}, web);
    // Shows that the jar took the cookie; otherwise finding none after the logout would prove
    // nothing.
    ASSERT_EQ(RVNetworkAccessManager::instance()->cookieJar()->cookiesForUrl(web).size(), 1);
    EXPECT_TRUE(myAccess.logout());
    ASSERT_EQ(myServer.receivedRequests().size(), 2);
    EXPECT_EQ(myServer.receivedRequests().last().method, QByteArray("DELETE"));
    // The token is still needed to withdraw the permissions, so this request has to be put
    // together before the login is cleared.
    EXPECT_EQ(myServer.receivedRequests().last().target, QByteArray("/me/permissions?access_token=NEW"));
    EXPECT_FALSE(myAccess.isLoggedIn());
    EXPECT_TRUE(myAccess.login()->authorizationCode().isEmpty());
    EXPECT_TRUE(RVNetworkAccessManager::instance()->cookieJar()->cookiesForUrl(web).isEmpty());

    // A failed exchange leaves the login invalid, and a failed revocation still logs out.
    RVLoopbackHttpServer::Answer failure;
    failure.status = 500;
    // The body looks like a good answer on purpose: the status of 500 alone has to make the
    // exchange fail.
    failure.body = "access_token=BAD&expires=60";
    myServer.route("/oauth/access_token", failure);
    myAccess.getAuthToken();
    EXPECT_FALSE(myAccess.isLoggedIn());
    EXPECT_TRUE(myAccess.logout());

    // The filter rules hold for the whole process, so they are reset for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
    // With nothing captured, the counts of 0 below would hold without meaning anything.
    EXPECT_FALSE(capture.messages().isEmpty());
    for (const char *secret : {"ABC", "NEW", "BAD", "TOK"})
        EXPECT_EQ(capture.count(QString::fromLatin1(secret)), 0)
            << secret << capture.messages().join('\n').toStdString();
}

// A service that takes the request and never answers fails at the bound; a cancel of the
// progress dialog ends the running read at once and skips the batches after it. The GUI
// thread's events go on all the while.
TEST_F(RVFacebookAccessTest, AStalledServiceEndsAtTheBoundOrAtACancel)
{
    RVLoopbackHttpServer::Answer hang;
    hang.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
    myServer.route("/me/albums", hang);
    myServer.route("/", hang);
    // Counts timer events while the reads below block their caller. It can only rise if the event
    // loop keeps running inside them.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);

    // Keeps the wait short: the hanging read has to end after about a second.
    myAccess.setReadTimeoutSeconds(1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(myAccess.albumList().size(), 0);
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_LT(clock.elapsed(), 10000);
    // One second at 20 ms allows about 50 ticks; asking for more than 10 leaves room for a slow
    // machine.
    EXPECT_GT(ticks, 10);

    // Lifts the one-second limit again, so that the next read is ended by the cancel and not by
    // that limit.
    myAccess.setReadTimeoutSeconds(RVJsonRequests::ourTimeoutSeconds);
    myProgress->openProgress(QStringLiteral("Alben einlesen"), 0);
    // Has to be set up before the read, which does not return until it ends. The click then comes
    // from the event loop inside it, after 200 ms, when the request is already under way.
    QTimer::singleShot(200, [this] { myProgress->progressDialog()->findChild<QPushButton *>()->click(); });
    clock.restart();
    EXPECT_EQ(myAccess.albumList().size(), 0);
    EXPECT_LT(clock.elapsed(), 10000);

    // Without its cancel button (the album read takes it away), closing the dialog cancels.
    myProgress->closeProgress();
    myProgress->openProgress(QStringLiteral("Fotos der Alben einlesen"), 0);
    myProgress->removeCancelButton();
    QList<RVExternalAlbum> albums;
    // The albums are made by hand because the list request hangs. 120 of them would need three
    // batches.
    for (int i = 0; i < 120; ++i)
        albums.append(RVExternalAlbum(myAccess.buildAlbumId(QString::number(i)), QString(), RVExternalIdList(),
                                      RVExternalAlbumType(RVExternalAlbumType::Regular)));
    // Drops the ticks of the earlier waits. The 200 ms until the dialog closes allow about 10 new
    // ones, of which more than 5 are asked for.
    ticks = 0;
    QTimer::singleShot(200, [this] { myProgress->progressDialog()->close(); });
    clock.restart();
    EXPECT_TRUE(myAccess.readFotos(albums).isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_GT(ticks, 5);
    // Only the first batch went out; the other two, of 50 and 20, were skipped after the cancel.
    // The list reads before it are not counted.
    EXPECT_EQ(batchSizes(), QList<int>({50}));
    myProgress->closeProgress();
}

// Graph answers are outside input: mangled album lists and batch answers are read without
// a crash, and every photo read keeps the service's scheme.
TEST_F(RVFacebookAccessTest, MangledAnswersAreReadSafely)
{
    // This list and the batch below are well formed; each round damages a copy, so that the
    // changes start from something the reader would accept.
    const QByteArray albums = json(QJsonObject {
        {"data",
         QJsonArray {QJsonObject {{"id", "a1"}, {"name", "Urlaub"}}, QJsonObject {{"id", "a2"}, {"name", "Feier"}}}}});
    const QJsonObject images {{"width", 2048}, {"height", 1536}, {"source", "https://cdn.test/b.jpg?oh=2"}};
    const QJsonObject photos {{"id", "a1"},
                              {"photos",
                               QJsonObject {{"data",
                                             QJsonArray {QJsonObject {{"id", "p1"},
                                                                      {"source", "https://cdn.test/p1.jpg"},
                                                                      {"width", 100},
                                                                      {"height", 50},
                                                                      {"created_time", "2013-05-01T10:00:00+0000"},
                                                                      {"images", QJsonArray {images}}}}}}}};
    const QByteArray batch = json(QJsonArray {batchElement(photos), batchElement(photos)});
    RVLoopbackHttpServer::Answer answer;
    answer.contentType = "application/json";
    // The seeds are fixed, so a failing round can be run again, and the trace names its number.
    for (quint32 seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        answer.body = rvMangled(albums, seed);
        myServer.route("/me/albums", answer);
        answer.body = rvMangled(batch, seed);
        myServer.route("/", answer);
        // Damage to the list may leave any number of albums, even none, and the read below has to
        // cope with what is there.
        const RVExternalAlbumPool pool = myAccess.albumList();
        const QList<RVFacebookAccess::AlbumFotos> read = myAccess.readFotos(pool.albums(false));
        // May run over nothing when little survived the damage. The rounds then still show that
        // reading came to an end without a crash.
        for (const RVFacebookAccess::AlbumFotos &pair : read)
            for (const RVExternalFoto &foto : pair.second.fotos())
                EXPECT_EQ(foto.id().toUrl().scheme(), RVExternalTestPhotos::SERVICE);
    }
}
} // namespace
