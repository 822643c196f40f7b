/*
 * Drives a Picasa album source against a loopback HTTP server that plays the token endpoint, the
 * feeds and the accounts pages. The fixture points the host settings at that server, the tests
 * script the modal sign-in dialog, and the assertions compare the requests received with the state
 * left in the shared database object and its login. Answers have to be routed before tryLogin(),
 * because one call exchanges the code and reads the feeds. Address building, token handling and
 * feed parsing are also tested directly, without the dialog. The database object outlives a single
 * test, so teardown logs out and empties it.
 */
#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/tests/web/RVWebAlbumFixture.h"
#include "foto/web/picasa/RVPicasaAccess.h"
#include "foto/web/picasa/RVPicasaDatabase.h"
#include "foto/web/picasa/RVPicasaLogin.h"
#include "foto/web/picasa/RVPicasaLoginDialog.h"
#include "foto/web/picasa/RVPicasaRequestBuilder.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <QDomDocument>
#include <QJsonDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <atomic>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace {

const QString CLIENT_ID = QStringLiteral("123456789012-abc.apps.googleusercontent.com");
const QString CLIENT_SECRET = QStringLiteral("aBcDeFgHiJkLmNoPqRsTuV-_");
const QString ACCESS = QStringLiteral("ya29.access-token");
// The slash is deliberate: in a form body it has to arrive as %2F, which lets the tests tell the
// encoded form from the raw one.
const QString REFRESH = QStringLiteral("1/refresh-token");
// Serves two ends: it is the expected thumbsize parameter of the photo feed, and photoEntry()
// makes one thumbnail per width from it. Its 19 widths are the 19 variants the parser tests
// expect, so a change here changes those rows too.
const QString SIZES = QStringLiteral("94,110,128,200,220,288,320,400,512,576,640,720,800,912,1024,1152,1280,1440,1600");

// The lifetime is a QJsonValue rather than a number so that a test can pass text or an
// out-of-range value through the same helper.
QJsonObject fullResponse(const QJsonValue &theLifetime = 3600)
{
    return QJsonObject {
        {"access_token", ACCESS}, {"refresh_token", REFRESH}, {"token_type", "Bearer"}, {"expires_in", theLifetime}};
}

// Wraps raw entry XML without escaping it. The gphoto and media prefixes are declared on the feed
// element, so entries placed inside can use them as they are.
QByteArray albumFeed(const QByteArray &theEntries)
{
    return "<?xml version='1.0' encoding='UTF-8'?><feed xmlns='http://www.w3.org/2005/Atom' "
           "xmlns:gphoto='http://schemas.google.com/photos/2007' xmlns:media='http://search.yahoo.com/mrss/'>" +
        theEntries + "</feed>";
}

// Builds a photo of 2048 x 1536 with one thumbnail per width in SIZES. The last argument is the
// whole type attribute, not just its value, so an empty string leaves the attribute out.
QByteArray photoEntry(const QByteArray &theId, const QByteArray &theTitle = "IMG_0001.JPG",
                      const QByteArray &theType = "type='image/jpeg'")
{
    QByteArray thumbnails;
    // Heights are three quarters of the width in integer arithmetic: 200 gives 150, and 94 gives
    // 70.
    for (const QString &size : SIZES.split(','))
        thumbnails += "<media:thumbnail url='https://lh.test/" + theId + "/s" + size.toLatin1() + "/x.jpg' width='" +
            size.toLatin1() + "' height='" + QByteArray::number(size.toInt() * 3 / 4) + "'/>";
    return "<entry><gphoto:id>" + theId + "</gphoto:id><title>" + theTitle +
        "</title><gphoto:width>2048</gphoto:width><gphoto:height>1536</gphoto:height>"
        "<gphoto:timestamp>1273497600000</gphoto:timestamp><media:group><media:content url='https://lh.test/" +
        theId + "/d/x.jpg' " + theType + "/>" + thumbnails + "</media:group></entry>";
}

// Parses without namespace processing, so elements keep their prefixed names such as gphoto:id.
// That is also why a lone entry, whose prefixes are declared nowhere, can be parsed here.
QDomDocument document(const QByteArray &theXml)
{
    QDomDocument result;
    result.setContent(theXml);
    return result;
}

class RVPicasaTest : public RVWebAlbumFixture
{
protected:
    RVPicasaTest()
        : RVWebAlbumFixture(QStringLiteral("picasa"))
    {
    }

    void SetUp() override
    {
        RVWebAlbumFixture::SetUp();
        // Feeds and accounts share the one loopback authority, so a test tells them apart by path
        // alone.
        setSetting("feedHost", authority());
        setSetting("accountsHost", authority());
        setSetting("clientID", CLIENT_ID);
        setSetting("clientSecret", CLIENT_SECRET);
        setSetting("signOutUrl", root() + "/accounts/Logout");
    }

    void TearDown() override
    {
        // The login belongs to the shared database object. Tokens left in it would let the next
        // test's tryLogin() go straight to the feeds without opening its dialog.
        source()->access().login()->logout();
        source()->clearAll();
        RVWebAlbumFixture::TearDown();
    }

    static RVPicasaDatabase *source() { return RVPicasaDatabase::instance(); }
    static RVPicasaLogin &login() { return *source()->access().login(); }

    // The code exchange and the renewal use the same path, so this one route answers both. A
    // second call replaces the earlier answer, which is how a test turns a working renewal into a
    // refused one.
    void answerToken(const QJsonObject &theBody, int theStatus = 200)
    {
        answerJson("/o/oauth2/token", theBody, theStatus);
    }

    // Routes the album list and one photo feed per album: album 11 holds p1 and p2, album 12 holds
    // p3. A complete read therefore makes three feed requests and finds three photos.
    void answerFeeds()
    {
        RVLoopbackHttpServer::Answer albums;
        albums.contentType = "application/atom+xml";
        albums.body = albumFeed("<entry><gphoto:id>11</gphoto:id><title>Urlaub</title></entry>"
                                "<entry><gphoto:id>12</gphoto:id><title>Feier</title></entry>");
        myServer.route("/data/feed/api/user/default/", albums);
        RVLoopbackHttpServer::Answer photos = albums;
        photos.body = albumFeed(photoEntry("p1") + photoEntry("p2"));
        myServer.route("/data/feed/api/user/default/albumid/11/", photos);
        photos.body = albumFeed(photoEntry("p3"));
        myServer.route("/data/feed/api/user/default/albumid/12/", photos);
    }

    // Compares only the part of the target before the question mark, so a feed is found whatever
    // its query holds.
    QList<RVLoopbackHttpServer::Request> requestsTo(const QByteArray &thePath) const
    {
        QList<RVLoopbackHttpServer::Request> result;
        for (const RVLoopbackHttpServer::Request &request : myServer.receivedRequests())
            if (request.target.split('?').first() == thePath)
                result << request;
        return result;
    }

    /// Answers the sign-in dialog as Google's success page would.
    static RVModalAnswer::Step grant(const QString &theUrl, const QString &theTitle)
    {
        // The strings are captured by value because the step runs later, inside the modal dialog,
        // when the arguments of grant() are gone. The address is reported before the title, since
        // the dialog judges a title by the page it belongs to.
        return [theUrl, theTitle](QWidget *theWidget) {
            auto *dialog = qobject_cast<RVPicasaLoginDialog *>(theWidget);
            dialog->handleUrlChanged(QUrl(theUrl));
            dialog->handleTitleChanged(theTitle);
            // A dialog that did not accept the title is still open here. Rejecting it ends the
            // modal loop, so the test fails on its expectations instead of hanging.
            if (dialog->isVisible())
                dialog->reject();
        };
    }
};

TEST_F(RVPicasaTest, FeedAddressesAuthorizationPageAndTokenBodies)
{
    RVPicasaLogin &theLogin = login();
    EXPECT_EQ(RVPicasaRequestBuilder::albumList(theLogin).toString(),
              root() + "/data/feed/api/user/default/?kind=album");
    EXPECT_EQ(RVPicasaRequestBuilder::fotoListForAlbum(theLogin, "5123").toString(),
              root() + "/data/feed/api/user/default/albumid/5123/?kind=photo&imgmax=d&thumbsize=" + SIZES);
    // An id from the feed stays one path segment.
    EXPECT_EQ(RVPicasaRequestBuilder::fotoListForAlbum(theLogin, "a/b?c#d%1").toString(QUrl::FullyEncoded),
              root() + "/data/feed/api/user/default/albumid/a%2Fb%3Fc%23d%251/?kind=photo&imgmax=d&thumbsize=" + SIZES);

    const QUrl page = RVPicasaRequestBuilder::buildAuthenticationUrl(theLogin);
    EXPECT_EQ(page.toString(QUrl::RemoveQuery), root() + "/o/oauth2/auth");
    EXPECT_EQ(page.query(QUrl::FullyEncoded),
              "response_type=code&client_id=" + CLIENT_ID + "&scope=https://" + authority() +
                  "/data/&redirect_uri=urn:ietf:wg:oauth:2.0:oob"
                  "&access_type=offline&v=2");

    // The code ends up in the request body and the refresh token in the renewal body; each row
    // gives both texts in full, field order included.
    struct Case
    {
        const char *what;
        QString code;
        QString refresh;
        QByteArray request;
        QByteArray renewal;
    };
    // The client values enter the expected bodies verbatim. This works because values that would
    // need encoding are refused beforehand, which the next test covers.
    const QByteArray client = "client_id=" + CLIENT_ID.toLatin1() + "&client_secret=" + CLIENT_SECRET.toLatin1();
    // In the last row each character that would break a form body is escaped: & becomes %26, =
    // becomes %3D, + becomes %2B, the space becomes %20, and the umlaut becomes its two UTF-8
    // bytes %C3%A4.
    const Case cases[] = {
        {"plain", "4/abc", "1/xyz",
         "code=4%2Fabc&" + client + "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&grant_type=authorization_code",
         "refresh_token=1%2Fxyz&" + client + "&grant_type=refresh_token"},
        {"empty", "", "", "code=&" + client + "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&grant_type=authorization_code",
         "refresh_token=&" + client + "&grant_type=refresh_token"},
        {"outside characters", "a&b=c+d ä", "x",
         "code=a%26b%3Dc%2Bd%20%C3%A4&" + client +
             "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&grant_type=authorization_code",
         "refresh_token=x&" + client + "&grant_type=refresh_token"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new login for each row matters because setTokens() keeps an earlier refresh token when
        // none is supplied, and the empty row expects to have none.
        RVPicasaLogin made;
        made.setAuthorizationCode(c.code);
        // The empty row never receives tokens, so its renewal body shows how an unset refresh
        // token is written: the field stays, with nothing after the equals sign.
        if (!c.refresh.isEmpty())
            made.setTokens(QJsonObject {
                {"access_token", "a"}, {"refresh_token", c.refresh}, {"token_type", "Bearer"}, {"expires_in", 3600}});
        QUrl url;
        QByteArray body;
        RVPicasaRequestBuilder::authorizationTokenRequest(url, body, made);
        EXPECT_EQ(url.toString(), root() + "/o/oauth2/token");
        EXPECT_EQ(body, c.request);
        // Five fields are joined by four ampersands. An ampersand from the code that slipped
        // through unescaped would raise the count.
        EXPECT_EQ(body.count('&'), 4);
        // Reuses the filled url and body, so the builder has to replace the old body and not
        // append to it. Four fields leave three separators.
        RVPicasaRequestBuilder::authorizationTokenRefresh(url, body, made);
        EXPECT_EQ(body, c.renewal);
        EXPECT_EQ(body.count('&'), 3);
    }
}

TEST_F(RVPicasaTest, ClientValuesThatWouldNeedEncodingAreRefused)
{
    for (const QString &secret :
         {QStringLiteral("a&b"), QStringLiteral("a+b"), QStringLiteral("a=b"), QStringLiteral("a%20"), QString()}) {
        SCOPED_TRACE(secret.toStdString());
        setSetting("clientSecret", secret);
        // Needs no login object, so it judges the settings as they stand at the call, here the
        // secret written just before.
        EXPECT_FALSE(RVPicasaLogin::hasUsableClientConfiguration());
        RVMessageCapture capture;
        // Both outputs start with stale values, so the checks show that a refusal clears them and
        // does not merely leave them alone.
        QUrl url(QStringLiteral("https://stale.test/"));
        QByteArray body = "stale";
        RVPicasaRequestBuilder::authorizationTokenRequest(url, body, login());
        EXPECT_TRUE(url.isEmpty());
        EXPECT_TRUE(body.isEmpty());
        // Counted before tryLogin() runs, so the one message comes from the request builder.
        EXPECT_EQ(capture.count("refused the configured client"), 1);
        QSignalSpy status(source(), &RVPicasaDatabase::loginStatusChanged);
        // No dialog answer is armed here, so tryLogin() has to give up before it opens a dialog
        // that nobody would close. The refusal is reported neither as a cancel nor through the
        // status signal.
        EXPECT_FALSE(source()->tryLogin());
        EXPECT_FALSE(source()->lastLoginCancelled());
        EXPECT_EQ(status.count(), 0);
    }
    EXPECT_TRUE(myServer.receivedRequests().isEmpty());
}

TEST_F(RVPicasaTest, TokenResponsesRenewalsAndTheRefreshInterval)
{
    RVPicasaLogin theLogin;
    const QDateTime before = QDateTime::currentDateTime();
    theLogin.setTokens(fullResponse());
    EXPECT_TRUE(theLogin.isValid());
    EXPECT_EQ(theLogin.refreshToken(), REFRESH);
    // The renewal is due after 80 percent of the lifetime: 3600 s x 1000 x 0.8 = 2880000 ms.
    EXPECT_EQ(theLogin.refreshIntervalMs(), 2880000);
    EXPECT_TRUE(theLogin.isRefreshScheduled());
    // The clock moves on during the call, so the expiry is bracketed by a time taken before
    // setTokens() and one taken after it.
    EXPECT_GE(theLogin.expiryTime(), before.addSecs(3600));
    EXPECT_LE(theLogin.expiryTime(), QDateTime::currentDateTime().addSecs(3600));

    // A renewal response carries no refresh token. The stored one has to survive it, or the
    // following renewal would have nothing to send.
    theLogin.setTokens(QJsonObject {{"access_token", "new"}, {"token_type", "Bearer"}, {"expires_in", 1800}});
    EXPECT_EQ(theLogin.accessToken(), "new");
    EXPECT_EQ(theLogin.refreshToken(), REFRESH);
    EXPECT_EQ(theLogin.refreshIntervalMs(), 1440000);

    struct Case
    {
        const char *what;
        QJsonValue lifetime;
        int interval;
    };
    // Lifetimes that give no usable interval fall back to the minimum, and 1e12 seconds is capped
    // at the largest int instead of overflowing. 76 s gives 76 x 800 = 60800 ms, which is left as
    // computed.
    const Case cases[] = {
        {"zero", 0, RVPicasaLogin::ourMinimumRefreshMs},
        {"negative", -5, RVPicasaLogin::ourMinimumRefreshMs},
        {"not a number", "abc", RVPicasaLogin::ourMinimumRefreshMs},
        {"huge", 1e12, std::numeric_limits<int>::max()},
        {"just above the floor", 76, 60800},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        theLogin.setTokens(fullResponse(c.lifetime));
        // Even a zero or negative lifetime leaves the login valid; it affects the interval and
        // does not reject the response.
        EXPECT_TRUE(theLogin.isValid());
        EXPECT_EQ(theLogin.refreshIntervalMs(), c.interval);
    }

    // A missing lifetime is treated differently from an unusable one: the whole response is
    // rejected, the tokens already held are dropped and the scheduled renewal is stopped. The
    // authorization code is left in place.
    QJsonObject noLifetime = fullResponse();
    noLifetime.remove("expires_in");
    theLogin.setAuthorizationCode("kept");
    theLogin.setTokens(noLifetime);
    EXPECT_FALSE(theLogin.isValid());
    EXPECT_TRUE(theLogin.accessToken().isNull());
    EXPECT_TRUE(theLogin.refreshToken().isNull());
    EXPECT_FALSE(theLogin.isRefreshScheduled());
    EXPECT_EQ(theLogin.authorizationCode(), "kept");
}

TEST_F(RVPicasaTest, RenewalKeepsTheRefreshTokenAndARefusalSignsOutSilently)
{
    login().setTokens(fullResponse());
    answerToken(QJsonObject {{"access_token", "renewed"}, {"token_type", "Bearer"}, {"expires_in", 3600}});
    // Capturing starts before the first renewal, so the search for secrets at the end covers both
    // the successful and the refused one.
    RVMessageCapture capture(QtDebugMsg);
    // The reply has been handled by the time this returns, so the new token can be checked on the
    // next line without waiting.
    login().refreshAuthorization();
    EXPECT_EQ(login().accessToken(), "renewed");
    EXPECT_EQ(login().refreshToken(), REFRESH);
    ASSERT_EQ(myServer.receivedRequests().size(), 1);
    const RVLoopbackHttpServer::Request renewal = myServer.receivedRequests().first();
    EXPECT_EQ(renewal.method, "POST");
    EXPECT_EQ(renewal.header("Content-Type"), "application/x-www-form-urlencoded");
    // The renewal goes out without an Authorization header, unlike the code exchange, which
    // carries a Basic one.
    EXPECT_TRUE(renewal.header("Authorization").isNull());
    EXPECT_TRUE(renewal.body.startsWith("refresh_token=1%2Frefresh-token&"));

    answerToken(QJsonObject {{"error", "invalid_grant"}}, 400);
    QSignalSpy status(source(), &RVPicasaDatabase::loginStatusChanged);
    // The refused renewal drops the tokens and the timer without emitting loginStatusChanged. A
    // failed code exchange, in contrast, does emit it.
    login().refreshAuthorization();
    EXPECT_FALSE(source()->isLoggedIn());
    EXPECT_FALSE(login().isRefreshScheduled());
    EXPECT_EQ(status.count(), 0);
    const QString log = capture.messages().join('\n');
    // The bare refresh-token text is searched for as well, because the encoded form
    // 1%2Frefresh-token would not match REFRESH with its plain slash.
    for (const QString &secret : {QStringLiteral("renewed"), REFRESH, CLIENT_SECRET, QStringLiteral("refresh-token")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(RVPicasaTest, EntriesOfTheFeeds)
{
    RVPicasaAccess &access = source()->access();
    // Four entries give two albums: the one without an id is skipped, the second entry with id 1
    // replaces the first and its name, and id 2 stays with an empty name.
    QDomDocument albums = document(albumFeed("<entry><title>ohne Id</title></entry>"
                                             "<entry><gphoto:id>1</gphoto:id><title>Alt</title></entry>"
                                             "<entry><gphoto:id>2</gphoto:id></entry>"
                                             "<entry><gphoto:id>1</gphoto:id><title>Neu</title></entry>"));
    const RVExternalAlbumPool pool = access.parseAlbumList(albums);
    ASSERT_EQ(pool.size(), 2);
    EXPECT_EQ(pool.findAlbum(access.buildAlbumId("1")).name(), "Neu");
    EXPECT_EQ(pool.findAlbum(access.buildAlbumId("2")).name(), QString());
    EXPECT_EQ(pool.findAlbum(access.buildAlbumId("1")).albumType(), int(RVExternalAlbumType::Regular));

    struct Case
    {
        const char *what;
        QByteArray entry;
        QString title;
        RVMediaFormat format;
        int variants;
    };
    // Titles are cut at the first dot, so holiday.2012.jpg becomes holiday. A missing type counts
    // as JPEG, while an unknown one gives an empty format. In the last row only the 32 x 24
    // thumbnail counts, as the others lack a width, a height or an address. The full-size content
    // address is not among the variants.
    const Case cases[] = {
        {"jpeg", photoEntry("a"), "IMG_0001", RVMediaFormat(MEDIA_FORMAT_JPG), 19},
        {"two dots", photoEntry("b", "holiday.2012.jpg", "type='image/png'"), "holiday",
         RVMediaFormat(MEDIA_FORMAT_PNG), 19},
        {"no type", photoEntry("c", "x", ""), "x", RVMediaFormat(MEDIA_FORMAT_JPG), 19},
        {"unknown type", photoEntry("d", "y.gif", "type='image/x-unheard-of'"), "y", RVMediaFormat(), 19},
        {"bad thumbnails",
         "<entry><gphoto:id>e</gphoto:id><title>z</title><media:group><media:content url='https://lh.test/e'/>"
         "<media:thumbnail url='https://lh.test/e0' width='0' height='10'/>"
         "<media:thumbnail url='https://lh.test/e1' width='10' height='0'/>"
         "<media:thumbnail url='' width='10' height='10'/>"
         "<media:thumbnail url='https://lh.test/e3' width='32' height='24'/></media:group></entry>",
         "z", RVMediaFormat(MEDIA_FORMAT_JPG), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QDomElement entry = document(c.entry).documentElement();
        EXPECT_EQ(access.parseFotoTitle(entry), c.title);
        EXPECT_EQ(access.parseMediaFormat(entry), c.format);
        EXPECT_EQ(access.parseDownloadUrls(entry).size(), c.variants);
    }
    const RVExternalFoto foto = access.parseFoto(document(photoEntry("a")).documentElement());
    EXPECT_EQ(foto.id(), access.buildFotoId("a"));
    EXPECT_EQ(foto.size(), QSize(2048, 1536));
    // The timestamp is in milliseconds since 1970: 1273497600000 is 10 May 2010, 13:20 UTC.
    EXPECT_EQ(foto.pictureTaken().toUTC(), QDateTime(QDate(2010, 5, 10), QTime(13, 20), Qt::UTC));
    // The smallest thumbnail covering the wanted size is taken. For 150 x 100 the 128 x 96 one is
    // too small, so s200 with 200 x 150 is used. An exact fit of 1600 x 1200 still counts, and one
    // pixel more in width switches to the full-size address.
    EXPECT_EQ(foto.dataUrl(QSize(150, 100)), QUrl("https://lh.test/a/s200/x.jpg"));
    EXPECT_EQ(foto.dataUrl(QSize(1600, 1200)), QUrl("https://lh.test/a/s1600/x.jpg"));
    EXPECT_EQ(foto.dataUrl(QSize(1601, 1)), QUrl("https://lh.test/a/d/x.jpg"));
    // Index 4 is the row with the bad thumbnails, so new rows must not be put before it. Its entry
    // has neither timestamp nor dimensions, which gives the epoch and a size of 0 x 0.
    const RVExternalFoto bad = access.parseFoto(document(cases[4].entry).documentElement());
    EXPECT_EQ(bad.pictureTaken().toUTC(), QDateTime::fromMSecsSinceEpoch(0).toUTC());
    EXPECT_EQ(bad.size(), QSize(0, 0));

    // Other prefixes for the same namespaces are not read.
    QDomDocument other = document("<feed xmlns:g='http://schemas.google.com/photos/2007'><entry><g:id>9</g:id>"
                                  "<title>T</title></entry></feed>");
    EXPECT_EQ(access.parseAlbumList(other).size(), 0);
    // The entry has an id, but the root element is not a feed, so neither parser looks at it.
    QDomDocument notFeed = document("<rss><entry><gphoto:id>9</gphoto:id></entry></rss>");
    EXPECT_EQ(access.parseAlbumList(notFeed).size(), 0);
    EXPECT_EQ(access.parseFotoList(notFeed).count(), 0);
}

TEST_F(RVPicasaTest, SignInExchangesTheCodeAndReadsTheFeedsWithTheToken)
{
    answerToken(fullResponse());
    answerFeeds();
    QSignalSpy status(source(), &RVPicasaDatabase::loginStatusChanged);
    RVMessageCapture capture(QtDebugMsg);
    RVModalAnswer answer;
    // The step has to be armed before tryLogin(), which blocks in the dialog until someone closes
    // it. The code is the text after the prefix in the title, here 4/XYZ.
    answer.thenOn("RVPicasaLoginDialog", grant(root() + "/o/oauth2/approval?x=1", "Success code=4/XYZ"));
    EXPECT_TRUE(source()->tryLogin());
    EXPECT_FALSE(source()->lastLoginCancelled());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first(), QVariantList({true, QString()}));

    const QList<RVLoopbackHttpServer::Request> exchange = requestsTo("/o/oauth2/token");
    ASSERT_EQ(exchange.size(), 1);
    EXPECT_EQ(exchange.first().header("Authorization"), "Basic Og==");
    EXPECT_TRUE(exchange.first().body.startsWith("code=4%2FXYZ&client_id="));
    // One album list and two photo feeds are expected, each carrying the token from the exchange.
    int feeds = 0;
    for (const RVLoopbackHttpServer::Request &request : myServer.receivedRequests()) {
        if (!request.target.startsWith("/data/"))
            continue;
        ++feeds;
        EXPECT_EQ(request.header("Authorization"), "Bearer " + ACCESS.toUtf8());
    }
    EXPECT_EQ(feeds, 3);
    EXPECT_EQ(source()->albums().size(), 2);
    EXPECT_EQ(source()->countFotos(), 3);
    EXPECT_EQ(source()->findAlbum(source()->access().buildAlbumId("11")).kids().size(), 2);
    const RVExternalFoto foto = source()->findExternalFoto(source()->access().buildFotoId("p3"));
    // The photo comes from the second album's feed, and its 94 x 70 thumbnail is the smallest that
    // covers 90 x 60.
    EXPECT_EQ(foto.dataUrl(QSize(90, 60)), QUrl("https://lh.test/p3/s94/x.jpg"));
    const QString log = capture.messages().join('\n');
    const QString stored = allSettings();
    // The code is searched for both raw and percent-encoded, since the encoded form is the one in
    // the request body.
    for (const QString &secret : {ACCESS, REFRESH, CLIENT_SECRET, QStringLiteral("4/XYZ"), QStringLiteral("4%2FXYZ")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    // The client secret is left out of this list because the fixture itself writes it to the
    // settings.
    for (const QString &secret : {ACCESS, REFRESH, QStringLiteral("4/XYZ")})
        EXPECT_FALSE(stored.contains(secret)) << secret.toStdString();

    // Signed in: no dialog, the feeds again.
    EXPECT_TRUE(source()->tryLogin());
    // The count is still one after the second sign-in, so the token was reused and not fetched
    // again.
    EXPECT_EQ(requestsTo("/o/oauth2/token").size(), 1);
}

TEST_F(RVPicasaTest, AFailedExchangeReadsNoFeed)
{
    answerToken(QJsonObject {{"error", "invalid_grant"}}, 400);
    // The feeds are routed although none may be read, so a request for them would be answered like
    // any other and show up in paths().
    answerFeeds();
    QSignalSpy status(source(), &RVPicasaDatabase::loginStatusChanged);
    RVModalAnswer answer;
    answer.thenOn("RVPicasaLoginDialog", grant(root() + "/o/oauth2/approval", "Success code=abc"));
    EXPECT_FALSE(source()->tryLogin());
    EXPECT_FALSE(source()->lastLoginCancelled());
    // A failed exchange emits the signal with false and does not count as cancelled. A cancelled
    // dialog emits nothing and sets the cancelled flag.
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first(), QVariantList({false, QString()}));
    EXPECT_EQ(requestsTo("/o/oauth2/token").size(), 1);
    for (const QByteArray &path : paths())
        EXPECT_FALSE(path.startsWith("/data/")) << path.toStdString();
}

TEST_F(RVPicasaTest, ACodeFromAnotherPageOrACancelEndsWithoutARequest)
{
    struct Case
    {
        const char *what;
        QString url;
        QString title;
    };
    // The first three rows show a correct title on a page that differs from the accounts address
    // in scheme, host or port. The fourth has the right page, but text stands before the prefix in
    // its title.
    const Case cases[] = {
        {"plain http on the accounts host", "http://" + authority() + "/o/oauth2/approval", "Success code=evil"},
        {"another host", "https://evil.test/", "Success code=evil"},
        {"another port", "https://127.0.0.1:1/", "Success code=evil"},
        {"prefix not at the start", root() + "/o/oauth2/approval", "Hallo Success code=evil"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog is never shown; its handlers are called directly, and the accepted signal
        // together with the stored code tells the outcome.
        RVPicasaLoginDialog dialog;
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.handleUrlChanged(QUrl(c.url));
        dialog.handleTitleChanged(c.title);
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_TRUE(dialog.authorizationCode().isNull());
    }

    QSignalSpy status(source(), &RVPicasaDatabase::loginStatusChanged);
    RVModalAnswer answer;
    // Clicks the first push button found in the dialog, which has to be the cancel button. Another
    // button placed before it would change what this step does.
    answer.thenOn("RVPicasaLoginDialog", [](QWidget *theDialog) { theDialog->findChild<QPushButton *>()->click(); });
    EXPECT_FALSE(source()->tryLogin());
    EXPECT_TRUE(source()->lastLoginCancelled());
    EXPECT_EQ(status.count(), 0);
    EXPECT_TRUE(requestsTo("/o/oauth2/token").isEmpty());

    // A forced sign-in drops valid tokens before the dialog runs.
    login().setTokens(fullResponse());
    // With valid tokens and no force, this returns Accepted without showing the dialog.
    EXPECT_EQ(source()->access().ensureLogin(false), int(QDialog::Accepted));
    answer.reject();
    // The old tokens do not come back when a forced sign-in is rejected, so the user ends up
    // signed out.
    EXPECT_EQ(source()->access().ensureLogin(true), int(QDialog::Rejected));
    EXPECT_FALSE(source()->isLoggedIn());
    EXPECT_TRUE(requestsTo("/o/oauth2/token").isEmpty());
}

// Through the explorer's controller: a click during the sign-in is ignored, and a cancel
// warns no more than the source does.
TEST_F(RVPicasaTest, TheControllerIgnoresAClickDuringTheSignInAndAddsNoWarningToACancel)
{
    EXPECT_EQ(cancelTheSignInThroughTheController(source(), "RVPicasaLoginDialog"), QStringList());
    EXPECT_TRUE(requestsTo("/o/oauth2/token").isEmpty());
}

TEST_F(RVPicasaTest, SignOutForgetsTheTokensOnlyWhenTheDialogEndsAccepted)
{
    // Setting the tokens directly makes tryLogin() skip the dialog and only read the feeds.
    login().setTokens(fullResponse());
    answerFeeds();
    EXPECT_TRUE(source()->tryLogin());
    EXPECT_EQ(source()->albums().size(), 2);
    // Created after the sign-in, so the count covers the two sign-outs alone.
    QSignalSpy status(source(), &RVPicasaDatabase::loginStatusChanged);
    {
        // Each answer lives in its own block, so the rejecting step is gone before the accepting
        // one is armed.
        RVModalAnswer answer;
        answer.thenOn("RVPicasaLoginDialog", [](QWidget *theDialog) { qobject_cast<QDialog *>(theDialog)->reject(); });
        source()->logout();
    }
    EXPECT_TRUE(source()->isLoggedIn());
    EXPECT_EQ(status.count(), 0);
    {
        RVModalAnswer answer;
        answer.thenOn("RVPicasaLoginDialog", [this](QWidget *theDialog) {
            // The address matches the configured sign-out page although it carries an extra query.
            // Reaching it makes the dialog accept by itself.
            qobject_cast<RVPicasaLoginDialog *>(theDialog)->handleUrlChanged(
                QUrl(root() + "/accounts/Logout?continue=x"));
        });
        source()->logout();
    }
    EXPECT_FALSE(source()->isLoggedIn());
    // An accepted sign-out also empties the albums, whereas the rejected one above left tokens and
    // status untouched.
    EXPECT_TRUE(source()->albums().isEmpty());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first(), QVariantList({false, QString()}));
}

// The real web view on the fake accounts page, whose title carries the code.
TEST_F(RVPicasaTest, TheWebViewSignInEndsAcceptedOnTheSuccessPage)
{
    // No dialog answer is armed in this test: the web view has to load the page and pass on its
    // address and title before the dialog can close.
    myServer.page("/o/oauth2/auth", "<html><head><title>Success code=XYZ</title></head><body>ok</body></html>");
    answerToken(fullResponse());
    answerFeeds();
    EXPECT_TRUE(source()->tryLogin());
    const QList<RVLoopbackHttpServer::Request> exchange = requestsTo("/o/oauth2/token");
    ASSERT_EQ(exchange.size(), 1);
    EXPECT_TRUE(exchange.first().body.startsWith("code=XYZ&"));
    EXPECT_EQ(source()->countFotos(), 3);
}

TEST_F(RVPicasaTest, MangledFeedsNeverBreakTheParser)
{
    const QByteArray seed = albumFeed("<entry><gphoto:id>1</gphoto:id><title>A</title></entry>" + photoEntry("p1") +
                                      photoEntry("p2", "a.b.c", "type='image/png'"));
    RVPicasaAccess &access = source()->access();
    // Results are not compared; the loop is passed when neither parser crashes on a damaged feed.
    for (quint32 i = 0; i < 1500; ++i) {
        QDomDocument feed;
        // Damage that makes the text invalid XML ends here. What goes on is still XML, but with
        // elements, attributes or values changed.
        if (!RVXMLLoader::parse(rvMangled(seed, i), QStringLiteral("fuzz"), &feed))
            continue;
        access.parseAlbumList(feed);
        access.parseFotoList(feed);
    }
}

// A renewal fires while a feed waits; a second one while the first still waits is dropped.
TEST_F(RVPicasaTest, RenewalsDuringAWaitingFeedRunOnce)
{
    login().setTokens(fullResponse());
    // Built by hand because answerToken() has no delay. The renewal is answered after 300 ms and
    // the album list after 600 ms.
    RVLoopbackHttpServer::Answer renewal;
    renewal.contentType = "application/json";
    renewal.body = R"({"access_token":"renewed","token_type":"Bearer","expires_in":3600})";
    renewal.delayMs = 300;
    myServer.route("/o/oauth2/token", renewal);
    RVLoopbackHttpServer::Answer slow;
    slow.contentType = "application/atom+xml";
    slow.body = albumFeed("<entry><gphoto:id>11</gphoto:id><title>Urlaub</title></entry>");
    slow.delayMs = 600;
    myServer.route("/data/feed/api/user/default/", slow);
    RVPicasaLogin *theLogin = &login();
    // The timers fire only because albumList() keeps processing events while it waits. The first
    // renewal starts at about 100 ms and is answered near 400 ms, so the one at 150 ms falls into
    // its wait and is dropped. Both are over before the feed arrives near 600 ms.
    QTimer::singleShot(100, theLogin, &RVPicasaLogin::refreshAuthorization);
    QTimer::singleShot(150, theLogin, &RVPicasaLogin::refreshAuthorization);
    const RVExternalAlbumPool albums = source()->access().albumList();
    EXPECT_EQ(albums.size(), 1);
    EXPECT_EQ(requestsTo("/o/oauth2/token").size(), 1);
    EXPECT_EQ(login().accessToken(), "renewed");
    EXPECT_EQ(login().refreshToken(), REFRESH);
}

// Adds nothing but a suite name of its own, by which a test filter can pick out the concurrency
// tests.
class RVPicasaDatabaseConcurrency : public RVPicasaTest
{
};

// The photo builder may reach the source first from pool threads; the login's refresh
// timer must still run in the GUI thread.
TEST_F(RVPicasaDatabaseConcurrency, FirstUseFromWorkersLeavesTheRefreshTimerInTheGuiThread)
{
    // The database object is created once per process, so its first use can be observed only where
    // no earlier test has touched it.
    if (!RVTestChild::inFreshProcess())
        return;
    std::atomic<RVPicasaDatabase *> seen[4] = {};
    // The calls are started from an extra thread, which keeps the GUI thread from being the one
    // that asks first.
    std::thread workers(
        [&] { rvRunTogether(4, [&](int theIndex) { seen[theIndex] = RVPicasaDatabase::instance(); }); });
    // The GUI thread blocks here without processing events, so instance() must be able to finish
    // without waiting for it.
    workers.join();
    for (const auto &pointer : seen)
        EXPECT_EQ(pointer.load(), source());
    EXPECT_EQ(source()->thread(), QThread::currentThread());
    EXPECT_EQ(login().thread(), QThread::currentThread());
    // Starting a timer from a thread other than its object's makes Qt print a warning that
    // mentions threads. The capture begins before setTokens() starts the refresh timer, so such a
    // warning would be counted.
    RVMessageCapture capture;
    login().setTokens(fullResponse());
    EXPECT_TRUE(login().isRefreshScheduled());
    EXPECT_EQ(capture.count("thread"), 0) << capture.messages().join('\n').toStdString();
}

} // namespace
