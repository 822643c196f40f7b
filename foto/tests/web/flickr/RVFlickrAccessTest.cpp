/*
 * Drives the Flickr login and the album and photo calls against a loopback HTTPS server and then
 * reads back which requests arrived. The fixture writes the server's REST and authorisation
 * addresses into the photo settings, so answers, stored login and settings have to be in place
 * before a test logs in. Tests on the plain fixture get one canned body for every REST call,
 * whatever its method. The login tests attach a service that keeps frobs and tokens, so there the
 * order of the calls decides whether a login succeeds. Tests that use the access class directly
 * replace the login page; those that go through the database source share one instance per
 * process.
 */
#include "foto/web/flickr/RVFlickrAccess.h"

#include "foto/config/RVConfigFoto.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/tests/web/flickr/RVFakeFlickrService.h"
#include "foto/tests/web/flickr/RVFlickrSettingsFixture.h"
#include "foto/web/flickr/RVFlickrDatabase.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestCertificateTrust.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVThreadsTogether.h"

#include <QDomDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QUrlQuery>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Two tests search the captured log for this text, so it has to be a string that ordinary log
// lines do not contain.
const QString TOKEN = QStringLiteral("72157-secret-token");

// Counts the authorization pages instead of showing them.
class RVCountingFlickrAccess : public RVFlickrAccess
{
public:
    // The service carries no addresses of its own. The ones requested come from the
    // flickrApplication settings that SetUp() writes.
    RVCountingFlickrAccess()
        : RVFlickrAccess(RVExternalService(QStringLiteral("flickr"), QStringLiteral("Flickr"), QString(), QUrl(),
                                           QUrl(), QString()))
    {
    }

    // Returns at once and loads nothing, so nobody grants the frob. The login still goes on to ask
    // for a token afterwards, as RefusedTokenCheckRunsTheBrowserLogin shows.
    void showLoginDialog(const QUrl &theUrl) override { myPages << theUrl; }

    // In the order they were asked for; the size tells how often a login got as far as the page.
    QList<QUrl> myPages;
};

// The attributes are pasted into a single photo element, so they must be well-formed XML with
// their values in quotes. The cases use single quotes, which need no escaping in C++.
RVExternalFoto parsed(const QString &theAttributes)
{
    QDomDocument document;
    document.setContent("<photo " + theAttributes + "/>");
    return RVCountingFlickrAccess().parseFoto(document.documentElement());
}

// GoogleTest builds a new fixture object for each test, so the requests a test reads back from
// myServer are its own.
class RVFlickrAccessTest : public RVFlickrSettingsFixture
{
protected:
    // TLS comes first because an address without it is not asked at all (see
    // AddressWithoutTlsIsNotAsked). The base SetUp() runs before the two addresses are written, so
    // nothing it puts into the settings can replace them.
    void SetUp() override
    {
        myServer.useTls(rvLoopbackCertificate().certificate(), rvLoopbackCertificate().privateKey());
        rvTrustTestAuthority(rvLoopbackAuthority());
        RVFlickrSettingsFixture::SetUp();
        rvWithPhotoSettings([this](QSettings *theSettings) {
            theSettings->setValue(QStringLiteral("flickrApplication/restUrl"),
                                  myServer.url(QStringLiteral("/services/rest/")).toString());
            theSettings->setValue(QStringLiteral("flickrApplication/authUrl"),
                                  myServer.url(QStringLiteral("/services/auth/")).toString());
        });
    }

    // The body answers every REST call until the next answer() replaces it. A test that makes
    // several different calls therefore needs one document holding the elements of all of them.
    void answer(const QByteArray &theBody, int theStatus = 200)
    {
        RVLoopbackHttpServer::Answer reply;
        reply.status = theStatus;
        reply.body = theBody;
        reply.contentType = "text/xml; charset=utf-8";
        myServer.route("/services/rest/", reply);
    }

    // Saves through a separate object, so the access under test has to load the login from where
    // it is kept. Valid means complete here: whether the token is accepted depends on the answer
    // the test has set.
    void storeValidLogin()
    {
        RVFlickrAuthentification login;
        login.setUsername("erika");
        login.setNsid("1@N00");
        login.setAuthToken(TOKEN);
        login.save();
    }

    // One query per request in order of arrival, so first() is the opening call and last() the
    // latest. Values may still be percent-encoded; ask for QUrl::FullyDecoded where one holds
    // reserved characters, such as the commas in extras.
    QList<QUrlQuery> queries() const
    {
        QList<QUrlQuery> result;
        for (const auto &request : myServer.receivedRequests())
            result << QUrlQuery(QUrl::fromEncoded(request.target));
        return result;
    }

    // Receives the token under flickrService2/token when a login is saved, which lets a test check
    // whether a login would survive into the next run.
    RVFakeCredentialStore myStore;
    RVLoopbackHttpServer myServer;
};

TEST(RVFlickrParseFotoTest, SizesAddressesAndVariants)
{
    // Size and format follow the larger variant: 500 x 375 and jpg come from url_m, not from the
    // png in url_t. For a wanted size the smallest variant that covers it is taken: 50 x 50 fits
    // into the 100 x 75 one, 400 x 300 needs the 500 x 375 one, and 4000 x 3000 is beyond both,
    // which gives an invalid address.
    const RVExternalFoto mt = parsed("id=' 7 ' url_m='https://x.test/m.jpg' width_m='500' "
                                     "height_m='375' url_t='https://x.test/t.png' width_t='100' height_t='75'");
    EXPECT_EQ(mt.size(), QSize(500, 375));
    EXPECT_EQ(mt.fileFormat(), RVMediaFormat(QStringLiteral("jpg")));
    EXPECT_EQ(mt.dataUrl(QSize(50, 50)), QUrl("https://x.test/t.png"));
    EXPECT_EQ(mt.dataUrl(QSize(400, 300)), QUrl("https://x.test/m.jpg"));
    EXPECT_FALSE(mt.dataUrl(QSize(4000, 3000)).isValid());

    // An original without width and height reports 0 x 0, yet it still serves a request that no
    // variant of known size could cover.
    const RVExternalFoto o = parsed("id='8' url_o='https://x.test/o.jpg'");
    EXPECT_EQ(o.size(), QSize(0, 0));
    EXPECT_EQ(o.dataUrl(QSize(4000, 3000)), QUrl("https://x.test/o.jpg"));
}

TEST(RVFlickrParseFotoTest, PositionAndDate)
{
    struct Case
    {
        const char *attributes;
        bool position;
        bool date;
    };
    // Latitude and longitude both 0 count as no position, but a single 0 is a real coordinate:
    // 0/10 lies on the equator. Dates are read in year-month-day order with either a T or a blank
    // before the time; the day-first form gives an invalid date rather than a guessed one.
    for (const Case &c :
         {Case {"latitude='0' longitude='0' datetaken='2014-05-01T10:20:30'", false, true},
          Case {"latitude='0' longitude='10'", true, false}, Case {"", false, false},
          Case {"datetaken='2014-05-01 10:20:30'", false, true}, Case {"datetaken='01.05.2014 10:20'", false, false}}) {
        const RVExternalFoto foto = parsed(QString::fromLatin1(c.attributes));
        EXPECT_EQ(foto.geoPosition().isValid(), c.position) << c.attributes;
        EXPECT_EQ(foto.pictureTaken().isValid(), c.date) << c.attributes;
    }
}

TEST_F(RVFlickrAccessTest, AlbumListIsSignedAndStartsWithAllPhotos)
{
    // One document serves the token check and the list.
    answer("<rsp stat='ok'><auth><user nsid='1@N00'/></auth><photosets><photoset id=' 11 "
           "'><title>Urlaub</title></photoset>"
           "<photoset id='12'><title>Zuhause</title></photoset></photosets></rsp>");
    storeValidLogin();
    RVCountingFlickrAccess access;
    // Takes the first of the two requests counted below, the token check; albumList() sends the
    // second.
    access.ensureLogin(false);
    // Starts at debug level and before the list call, so even the most detailed output of that
    // call is searched for the token and the secret at the end.
    RVMessageCapture capture(QtDebugMsg);
    const RVExternalAlbumPool pool = access.albumList();

    QStringList names;
    for (const RVExternalAlbum &album : pool.albums(false))
        names << album.name();
    // Sorted because the order of the pool is not what is being checked.
    names.sort();
    EXPECT_EQ(names, QStringList({"Alle Fotos", "Urlaub", "Zuhause"}));
    // The answer pads this id with blanks, so finding it as 11 shows that ids are trimmed. The
    // album looked up next does not occur in the answer at all; the access adds it itself.
    EXPECT_TRUE(pool.containsAlbum(access.buildAlbumId("11")));
    EXPECT_TRUE(pool.containsAlbum(access.buildAlbumId("RUMA_ALL_FOTOS")));

    const auto requests = myServer.receivedRequests();
    ASSERT_EQ(requests.size(), 2);
    // A POST with an empty body: every parameter travels in the query, which is why the items can
    // be read from the request target.
    EXPECT_EQ(requests.last().method, QByteArray("POST"));
    EXPECT_EQ(requests.last().bodySize, 0);
    const auto items = queries().last().queryItems(QUrl::FullyDecoded);
    QStringList order;
    for (const auto &item : items)
        order << item.first;
    EXPECT_EQ(order, QStringList({"method", "api_key", "auth_token", "api_sig"}));
    EXPECT_EQ(items[0].second, QStringLiteral("flickr.photosets.getList"));
    // Rebuilds the address from the three items before api_sig. Its signature must equal the one
    // sent, which fails if an item is added or changed after signing. The formula itself is
    // checked in the tests of RVFlickrAuthentification.
    QUrl unsigned_(myServer.url(QStringLiteral("/services/rest/")));
    QUrlQuery withoutSignature;
    for (int i = 0; i < 3; ++i)
        withoutSignature.addQueryItem(items[i].first, items[i].second);
    unsigned_.setQuery(withoutSignature);
    EXPECT_EQ(items[3].second, RVFlickrAuthentification::signature(unsigned_));

    const QString log = capture.messages().join('\n');
    EXPECT_FALSE(log.contains(TOKEN));
    EXPECT_FALSE(log.contains(secret()));
}

TEST_F(RVFlickrAccessTest, FailedAnswersReadAsEmpty)
{
    // Two kinds of failure: an empty body sent with status 500, and a well-formed refusal sent
    // with status 200.
    for (const QByteArray &body : {QByteArray(), QByteArray("<rsp stat='fail'><err code='98'/></rsp>")}) {
        SCOPED_TRACE(body.toStdString());
        RVCountingFlickrAccess access;
        // A good frob is fetched first, so that the end of the loop can tell a frob that was kept
        // from one that was overwritten.
        answer("<rsp stat='ok'><frob>old-frob</frob></rsp>");
        access.getFrob();
        ASSERT_EQ(access.authentification().frob(), QStringLiteral("old-frob"));
        answer(body, body.isEmpty() ? 500 : 200);
        // The one album left is the one for all photos, which does not depend on the answer.
        EXPECT_EQ(access.albumList().size(), 1);
        EXPECT_TRUE(access.allFotos().isEmpty());
        RVMessageCapture capture;
        access.getFrob();
        // The warning is expected once for the empty body and not at all for the refusal, as the
        // bool converts to 1 or 0.
        EXPECT_EQ(capture.count("RVFlickrAccess::getFrob() could not get a frob!"), int(body.isEmpty()));
        // The failed request leaves the earlier frob in place, whereas the refusal is read as an
        // answer without a frob and empties it.
        EXPECT_EQ(access.authentification().frob(), body.isEmpty() ? QStringLiteral("old-frob") : QString());
    }
}

TEST_F(RVFlickrAccessTest, StoredLoginIsCheckedWithoutThePage)
{
    answer("<rsp stat='ok'><auth><token>" + TOKEN.toUtf8() +
           "</token><user nsid='1@N00' username='erika' "
           "fullname=''/></auth></rsp>");
    storeValidLogin();
    RVCountingFlickrAccess access;
    EXPECT_TRUE(access.ensureLogin(false));
    EXPECT_TRUE(access.myPages.isEmpty());
    EXPECT_EQ(access.username(), QStringLiteral("erika"));
    // The stored token is put to the service first and not simply taken as good because it was
    // found.
    EXPECT_EQ(queries().first().queryItemValue("method"), QStringLiteral("flickr.auth.checkToken"));

    // A new login forgets the stored one first, so the page always shows.
    RVCountingFlickrAccess renewed;
    // The answer still accepts the stored token, so only the argument can be what brings up the
    // page.
    renewed.ensureLogin(true);
    EXPECT_EQ(renewed.myPages.size(), 1);
}

TEST_F(RVFlickrAccessTest, RefusedTokenCheckRunsTheBrowserLogin)
{
    answer("<rsp stat='fail'><err code='98' msg='Invalid auth token'/></rsp>");
    storeValidLogin();
    RVCountingFlickrAccess access;
    // The same refusal answers each REST call, so the login runs through to its last step and
    // still fails. The page is not among the methods below because this access records its address
    // instead of loading it.
    access.ensureLogin(false);
    ASSERT_EQ(access.myPages.size(), 1);
    EXPECT_EQ(access.myPages.first().path(), QStringLiteral("/services/auth/"));
    EXPECT_EQ(QUrlQuery(access.myPages.first()).queryItemValue("perms"), QStringLiteral("read"));
    QStringList methods;
    for (const QUrlQuery &query : queries())
        methods << query.queryItemValue("method");
    EXPECT_EQ(methods, QStringList({"flickr.auth.checkToken", "flickr.auth.getFrob", "flickr.auth.getToken"}));
    // The refused token is gone, from the store too: no dead login counts for the next run.
    EXPECT_FALSE(myStore.entries().contains("flickrService2/token"));
    EXPECT_FALSE(access.isLoggedIn());
}

TEST_F(RVFlickrAccessTest, PhotoListsAskForOnePageWithTheExtras)
{
    QByteArray photos = "<rsp stat='ok'><photos>";
    for (int i = 0; i < 3; ++i)
        photos += "<photo id='" + QByteArray::number(i) + "' url_t='https://x.test/" + QByteArray::number(i) +
            ".jpg' width_t='100' height_t='75'/>";
    answer(photos + "</photos></rsp>");
    RVCountingFlickrAccess access;
    // albumList() is given the same document. It finds no photosets there, but the album for all
    // photos is present anyway and can be looked up.
    const RVExternalFotoPool pool =
        access.fotoList(access.albumList().findAlbum(access.buildAlbumId("RUMA_ALL_FOTOS")));
    EXPECT_EQ(pool.count(), 3);
    // albumList() has already sent a request of its own, so the photo search is the last one and
    // not the first.
    const QUrlQuery query = queries().last();
    EXPECT_EQ(query.queryItemValue("method"), QStringLiteral("flickr.photos.search"));
    EXPECT_EQ(query.queryItemValue("per_page"), QStringLiteral("500"));
    EXPECT_EQ(query.queryItemValue("user_id"), QStringLiteral("me"));
    EXPECT_EQ(query.queryItemValue("extras", QUrl::FullyDecoded),
              QStringLiteral("date_taken,geo,o_dims,url_t,url_s,url_m,url_o,url_l,original_format"));

    answer("<rsp stat='ok'><photoset id='11'><photo id='5'/></photoset></rsp>");
    // Built by hand because no answer in this test lists a photoset. An album with an ordinary id
    // is asked for by photoset_id instead of by a search over the user's photos.
    const RVExternalAlbum set(access.buildAlbumId("11"), "Urlaub", RVExternalIdList(), RVExternalAlbumType::Regular);
    EXPECT_EQ(access.fotoList(set).count(), 1);
    EXPECT_EQ(queries().last().queryItemValue("photoset_id"), QStringLiteral("11"));
}

TEST_F(RVFlickrAccessTest, AddressWithoutTlsIsNotAsked)
{
    rvWithPhotoSettings([this](QSettings *theSettings) {
        // Only the scheme changes. Host and port still lead to the test server, so a request sent
        // in spite of the missing TLS would have a server to reach.
        QUrl plain = myServer.url(QStringLiteral("/services/rest/"));
        plain.setScheme("http");
        theSettings->setValue(QStringLiteral("flickrApplication/restUrl"), plain.toString());
    });
    RVCountingFlickrAccess access;
    RVMessageCapture capture;
    EXPECT_EQ(access.albumList().size(), 1);
    EXPECT_TRUE(myServer.receivedRequests().isEmpty());
    EXPECT_EQ(capture.count("without TLS"), 1);
}

TEST_F(RVFlickrAccessTest, SourceLogsInAndReadsEveryAlbumInOneRequestEach)
{
    // Holds what the token check, the album list, the search and the photosets each look for,
    // since one body serves them all.
    answer("<rsp stat='ok'><auth><user nsid='1@N00'/></auth><photosets><photoset id='11'><title>A</title></photoset>"
           "<photoset id='12'><title>B</title></photoset><photoset id='13'><title>C</title></photoset></photosets>"
           "<photos><photo id='1'/><photo id='2'/></photos><photoset><photo id='3'/></photoset></rsp>");
    storeValidLogin();
    RVFlickrDatabase *source = RVFlickrDatabase::instance();
    EXPECT_EQ(source->service().internalName(), QStringLiteral("flickr"));
    // Has to be connected before tryLogin(), because the signal is expected to have been emitted
    // by the time that call returns.
    QSignalSpy status(source, &RVFlickrDatabase::loginStatusChanged);
    RVMessageCapture capture(QtDebugMsg);
    EXPECT_TRUE(source->tryLogin());

    QStringList methods;
    for (const QUrlQuery &query : queries())
        methods << query.queryItemValue("method");
    // One token check, one album list and four albums: the three photosets and the one for all
    // photos.
    ASSERT_EQ(methods.size(), 6);
    EXPECT_EQ(methods.mid(0, 2), QStringList({"flickr.auth.checkToken", "flickr.photosets.getList"}));
    // One request per album, in the database's album order.
    QStringList perAlbum = methods.mid(2);
    perAlbum.sort();
    EXPECT_EQ(perAlbum,
              QStringList({"flickr.photos.search", "flickr.photosets.getPhotos", "flickr.photosets.getPhotos",
                           "flickr.photosets.getPhotos"}));
    EXPECT_EQ(source->albums().size(), 4);
    // The search gives photos 1 and 2 and each of the three photosets gives photo 3. That makes
    // five entries, but a photo found in several albums counts once, so the total is 3.
    EXPECT_EQ(source->countFotos(), 3);
    ASSERT_EQ(status.count(), 1);
    // The name comes from the stored login, as the user element in the answer has no username.
    EXPECT_EQ(status.first(), QVariantList({true, QStringLiteral("erika")}));
    const QString log = capture.messages().join('\n');
    EXPECT_FALSE(log.contains(TOKEN));
    EXPECT_FALSE(log.contains(secret()));

    // Must delete the token from the credential store as well as from memory, or the next run
    // would find the login again.
    source->logout();
    EXPECT_FALSE(source->isLoggedIn());
    EXPECT_FALSE(myStore.entries().contains("flickrService2/token"));
}

TEST_F(RVFlickrAccessTest, SourceWithoutApplicationCredentialsSendsNothing)
{
    // Removes the key but leaves the secret, so half of the credentials is already too little.
    rvWithPhotoSettings(
        [](QSettings *theSettings) { theSettings->remove(QStringLiteral("flickrApplication/credentialKey")); });
    storeValidLogin();
    RVFlickrDatabase *source = RVFlickrDatabase::instance();
    QSignalSpy status(source, &RVFlickrDatabase::loginStatusChanged);
    RVMessageCapture capture;
    EXPECT_FALSE(source->tryLogin());
    EXPECT_EQ(capture.count("no Flickr application credentials"), 1);
    EXPECT_TRUE(myServer.receivedRequests().isEmpty());
    // Listeners are told about the failed attempt although no request was made, and exactly once.
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first().first(), QVariant(false));
}

TEST_F(RVFlickrAccessTest, ClosingThePageWithoutGrantingLeavesOnlyAllPhotos)
{
    answer("<rsp stat='fail'><err code='108' msg='Invalid frob'/></rsp>");
    myServer.page("/services/auth/", "<html><head><title>Erlauben</title></head><body>Erlauben?</body></html>");
    RVFlickrDatabase *source = RVFlickrDatabase::instance();
    QSignalSpy status(source, &RVFlickrDatabase::loginStatusChanged);
    RVModalAnswer closer;
    // Arranged before tryLogin(), which shows the page in a dialog and does not return until that
    // is closed.
    closer.reject();
    EXPECT_FALSE(source->tryLogin());
    ASSERT_EQ(status.count(), 1);
    // A failed login reports an empty name along with false.
    EXPECT_EQ(status.first(), QVariantList({false, QString()}));
    ASSERT_EQ(source->albums().size(), 1);
    EXPECT_EQ(source->albums().first().name(), QStringLiteral("Alle Fotos"));
}

// Loads the authorisation page as the browser does, instead of showing it.
class RVVisitingFlickrAccess : public RVCountingFlickrAccess
{
public:
    void showLoginDialog(const QUrl &theUrl) override
    {
        // Records the address first, so myPages works here as in the base class. visit() waits for
        // the reply, which means the service has granted or refused the frob before the login asks
        // for a token.
        RVCountingFlickrAccess::showLoginDialog(theUrl);
        RVFakeFlickrService::visit(theUrl);
    }
};

// Against a service that routes by method and checks keys, signatures, frobs and tokens.
class RVFlickrLoginTest : public RVFlickrAccessTest
{
protected:
    // Like storeValidLogin(), but with a token of the caller's choice: one from issueToken()
    // passes the service's check until it is revoked.
    void storeLogin(const QString &theToken)
    {
        RVFlickrAuthentification login;
        login.setUsername(RVFakeFlickrService::username());
        login.setNsid(RVFakeFlickrService::nsid());
        login.setAuthToken(theToken);
        login.save();
    }

    // Registers its handlers on myServer, which the base class has already constructed. The key
    // and secret must match those in the settings, or the service would refuse every call with a
    // wrong key or signature.
    RVFakeFlickrService myService {myServer, key(), secret()};
};

TEST_F(RVFlickrLoginTest, BrowserLoginSwapsAGrantedFrobForATokenThatSignsTheCalls)
{
    myService.setUserGrants(true);
    RVVisitingFlickrAccess access;
    // With nothing stored there is no token to check, so the calls begin with the frob. The page
    // has to come between the other two, since the service gives a token only for a frob that was
    // granted there.
    EXPECT_TRUE(access.ensureLogin(false));
    EXPECT_EQ(access.username(), QStringLiteral("erika"));
    EXPECT_EQ(myService.calls(), QStringList({"flickr.auth.getFrob", "flickr.web.url", "flickr.auth.getToken"}));
    const RVExternalAlbumPool pool = access.albumList();
    EXPECT_TRUE(pool.containsAlbum(access.buildAlbumId("11")));
    EXPECT_EQ(access.fotoList(pool.findAlbum(access.buildAlbumId("RUMA_ALL_FOTOS"))).count(), 2);
    EXPECT_EQ(access.fotoList(pool.findAlbum(access.buildAlbumId("11"))).count(), 1);
    // Skips the three login calls. The service checks the signature and token of each of these and
    // would mark a refused one with an exclamation mark.
    EXPECT_EQ(myService.calls().mid(3),
              QStringList({"flickr.photosets.getList", "flickr.photos.search", "flickr.photosets.getPhotos"}));

    // The next run checks the stored login and shows no page.
    myService.clearCalls();
    // A new object knows nothing of the first login except what that one saved.
    RVVisitingFlickrAccess next;
    EXPECT_TRUE(next.ensureLogin(false));
    EXPECT_TRUE(next.myPages.isEmpty());
    EXPECT_EQ(myService.calls(), QStringList({"flickr.auth.checkToken"}));
}

// A revoked token and a page closed without granting leave no login that counts, in
// memory or stored; the next attempt asks for a new frob.
TEST_F(RVFlickrLoginTest, ARefusedLoginLeavesNothingBehind)
{
    // Issued, stored and then revoked, so the service refuses a token that was once real, just as
    // when the user withdraws access between two runs.
    const QString revoked = myService.issueToken();
    storeLogin(revoked);
    myService.revoke(revoked);
    RVVisitingFlickrAccess access;
    // The user grants nothing by default. The service still hands out a frob, but the page does
    // not grant it, so the swap for a token is refused as well.
    EXPECT_FALSE(access.ensureLogin(false));
    EXPECT_FALSE(access.isLoggedIn());
    EXPECT_TRUE(access.authentification().authToken().isEmpty());
    EXPECT_FALSE(access.hasFrob());
    EXPECT_FALSE(myStore.entries().contains("flickrService2/token"));
    EXPECT_EQ(
        myService.calls(),
        QStringList({"flickr.auth.checkToken!", "flickr.auth.getFrob", "flickr.web.url!", "flickr.auth.getToken!"}));

    myService.clearCalls();
    myService.setUserGrants(true);
    // The same object tries again. There is no checkToken this time because the refused token was
    // dropped, and a new frob is fetched: the service makes frob-2 and, as 72157-token-1 was
    // revoked, issues 72157-token-2.
    EXPECT_TRUE(access.ensureLogin(false));
    EXPECT_EQ(myService.calls(), QStringList({"flickr.auth.getFrob", "flickr.web.url", "flickr.auth.getToken"}));
    EXPECT_NE(access.authentification().authToken(), revoked);
}

TEST_F(RVFlickrLoginTest, SourceWithARevokedLoginReportsItLoggedOut)
{
    RVFlickrDatabase *source = RVFlickrDatabase::instance();
    // The source outlives a single test and may still be logged in from an earlier one. This comes
    // before storeLogin(), as logging out also deletes the stored token.
    source->logout();
    const QString revoked = myService.issueToken();
    storeLogin(revoked);
    myService.revoke(revoked);
    QSignalSpy status(source, &RVFlickrDatabase::loginStatusChanged);
    RVModalAnswer closer;
    closer.reject();
    EXPECT_FALSE(source->tryLogin());
    EXPECT_FALSE(source->isLoggedIn());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first().first(), QVariant(false));
    EXPECT_EQ(source->albums().size(), 1);
    EXPECT_FALSE(myStore.entries().contains("flickrService2/token"));
}

class RVFlickrDatabaseConcurrency : public RVFlickrAccessTest
{
};

// Photo-model jobs may be the first to reach the source while the GUI thread logs in; the
// source must still live in the GUI thread, where its tree model is made.
TEST_F(RVFlickrDatabaseConcurrency, FirstUseFromWorkersWhileTheGuiThreadLogsIn)
{
    // The race is over the very first use of the source, which happens once per process. An
    // earlier test may have used it already, so the body runs only in a fresh one.
    if (!RVTestChild::inFreshProcess())
        return;
    answer("<rsp stat='ok'><auth><user nsid='1@N00'/></auth><photosets><photoset id='11'><title>A</title>"
           "</photoset></photosets><photos><photo id='1'/></photos><photoset><photo id='3'/></photoset></rsp>");
    storeValidLogin();
    // One slot per worker; the GUI thread polls them while the workers write, hence the atomics.
    std::atomic<RVFlickrDatabase *> seen[8] = {};
    std::atomic<bool> done {false};
    // A thread of its own starts the eight workers and waits for them, which leaves the GUI thread
    // free to log in meanwhile.
    std::thread workers([&] {
        rvRunTogether(8, [&](int theIndex) {
            seen[theIndex] = RVFlickrDatabase::instance();
            // Keeps reading the pool throughout the login, so the reads overlap with the albums
            // being filled in.
            while (!done)
                seen[theIndex].load()->albumPool().size();
        });
    });
    // Waits until at least one worker holds the source, so this thread's own call below is not the
    // first. No events are processed here, so instance() must be able to return in a worker
    // without the GUI thread's event loop.
    while (!seen[0] && !seen[1] && !seen[2] && !seen[3] && !seen[4] && !seen[5] && !seen[6] && !seen[7])
        std::this_thread::yield();
    RVFlickrDatabase *source = RVFlickrDatabase::instance();
    EXPECT_EQ(source->thread(), QThread::currentThread());
    RVMessageCapture capture;
    EXPECT_TRUE(source->tryLogin());
    // Must come before join(), because the workers loop until they see it.
    done = true;
    workers.join();
    for (const auto &pointer : seen)
        EXPECT_EQ(pointer.load(), source);
    // The one photoset and the album for all photos.
    EXPECT_EQ(source->albums().size(), 2);
    // Qt warns with these words when an object is given a parent that lives in another thread,
    // which is what a source made in a worker's thread would lead to during the login.
    EXPECT_EQ(capture.count("different thread"), 0);
}
} // namespace
