/*
 * Tests a photo source that reads an account over WebDAV, with a loopback server in the place of
 * the storage. A login sends the credentials with a listing request, and the answer fills a pool
 * of nested albums and a pool of photos; a failed login shows one message box. Tests that expect
 * success call the access object directly, while those that expect failure use the fixture's
 * login(), which answers the box and keeps its text. The remaining tests check who receives the
 * credentials, what stays after a refusal, how faulty answers end and how reads from another
 * thread behave.
 */
#include "foto/web/tessaro/RVTessaroAccess.h"

#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/tests/web/tessaro/RVTessaroFixture.h"
#include "foto/web/tessaro/RVWebDavTessaro.h"
#include "geolocation/position/RVGeoPosition.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVModalAnswer.h"

#include <QElapsedTimer>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace RVTessaroTest;
using Behaviour = RVLoopbackHttpServer::Behaviour;

namespace {

// The same text is expected for a refused password and for an unreadable answer. It is compared
// literally, so a changed wording has to be changed here too.
const QString SERVER_ERROR = QStringLiteral("Der Server hat einen Fehler gemeldet. Bitte melden Sie sich erneut an.");

// The addresses are left empty because the server's address comes from the photo settings and not
// from this object.
RVExternalService service()
{
    return RVExternalService(QStringLiteral("tessaro"), QStringLiteral("Vantera Tessaro"), QString(), QUrl(), QUrl(),
                             QString());
}

// The default password is the one the listing accepts; tests that want a refusal pass another.
RVRemoteServiceLogin erika(const QString &thePassword = QStringLiteral("Geheim-17"))
{
    return RVRemoteServiceLogin(QStringLiteral("erika"), thePassword);
}

class RVTessaroAccessTest : public RVTessaroServerFixture
{
protected:
    /// A login that is to fail: its warning is answered and its text kept.
    bool login(const RVRemoteServiceLogin &theLogin)
    {
        // Armed before the login because the warning blocks inside it. Tests expecting success do
        // not use this helper, so an unexpected box is not quietly answered there.
        RVModalAnswer answers(20000);
        answers.then([this](QWidget *theBox) {
            // The text has to be read before the button is pressed, since pressing it closes the
            // box.
            myWarnings << rvShownText(rvMessageLabel(qobject_cast<QMessageBox *>(theBox)));
            RVModalAnswer::pressButton(theBox, QMessageBox::Ok);
        });
        return myAccess.login(theLogin);
    }

    // Ids are built by the object under test, so they have the same form as the ones in its pools.
    RVExternalId album(const char *theKey) const { return myAccess.buildAlbumId(QString::fromLatin1(theKey)); }
    RVExternalId foto(const char *theKey) const { return myAccess.buildFotoId(QString::fromLatin1(theKey)); }

    RVTessaroAccess myAccess {service()};
    // Collects the texts over all logins of a test; a loop that checks one row at a time has to
    // clear it first.
    QStringList myWarnings;
};

} // namespace

TEST_F(RVTessaroAccessTest, FoldersBecomeNestedAlbumsAndImagesPhotosOfTheirFolder)
{
    listing(accountTree());
    EXPECT_FALSE(myAccess.isLoggedIn());
    ASSERT_TRUE(myAccess.login(erika()));
    EXPECT_TRUE(myAccess.isLoggedIn());
    EXPECT_EQ(myAccess.loginData(), erika());

    const RVExternalAlbumPool albums = myAccess.albums();
    // The count includes the nested album 12, not just the two at the top.
    EXPECT_EQ(albums.albums(false).size(), 3);
    const RVExternalAlbum urlaub = albums.findAlbum(album("10"));
    EXPECT_EQ(urlaub.name(), QStringLiteral("Urlaub"));
    EXPECT_FALSE(urlaub.parentAlbum().isValid());
    // Photos and sub-albums share one list of children, and the order matters in this comparison.
    EXPECT_EQ(urlaub.kids(), RVExternalIdList({foto("11"), album("12")}));
    const RVExternalAlbum berge = albums.findAlbum(album("12"));
    EXPECT_EQ(berge.parentAlbum(), album("10"));
    // The PDF is no photo.
    EXPECT_EQ(berge.kids(), RVExternalIdList({foto("13")}));
    // An image listed before its folder is in the folder all the same.
    const RVExternalAlbum spaet = albums.findAlbum(album("20"));
    EXPECT_EQ(spaet.name(), QStringLiteral("Spät"));
    EXPECT_EQ(spaet.kids(), RVExternalIdList({foto("21")}));

    const RVExternalFotoPool fotos = myAccess.fotos();
    EXPECT_EQ(fotos.fotos().size(), 4);
    EXPECT_FALSE(fotos.find(foto("14")).isValid());
    QUrl server = myServer.url(QStringLiteral("/Urlaub/Strand.jpg"));
    const RVExternalFoto strand = fotos.find(foto("11"));
    EXPECT_EQ(strand.fileFormat(), RVMediaFormat(QStringLiteral("jpg")));
    EXPECT_EQ(strand.size(), QSize(4000, 3000));
    EXPECT_EQ(strand.pictureTaken(), QDateTime(QDate(2015, 4, 7), QTime(14, 3, 22), Qt::UTC));
    // A small size gives the thumbnail address, while the invalid size -1 x -1 asks for the
    // original on the storage's server.
    EXPECT_EQ(strand.dataUrl(QSize(160, 160)), QUrl(QStringLiteral("https://thumbs.example.test/11.jpg")));
    EXPECT_EQ(strand.dataUrl(QSize(-1, -1)), server);
    // The original's address carries no user name or password; a download gets them from
    // authorizationHeaders() instead.
    EXPECT_TRUE(strand.dataUrl(QSize(-1, -1)).userInfo().isEmpty());
    const RVExternalFoto gipfel = fotos.find(foto("13"));
    // Equal records share id, title, position, size and date.
    EXPECT_EQ(gipfel,
              RVExternalFoto(RVExternalFotoImplDataWebService(foto("13"), QStringLiteral("Gipfel.a.b"), RVMediaFormat(),
                                                              QDateTime(), QSize(0, 0), RVGeoPosition(), QUrl(), {})));
    EXPECT_EQ(strand,
              RVExternalFoto(RVExternalFotoImplDataWebService(foto("11"), QStringLiteral("Strand"), RVMediaFormat(),
                                                              strand.pictureTaken(), QSize(4000, 3000), RVGeoPosition(),
                                                              QUrl(), {})));
    // The records compared above were built with an empty format and were still equal, so the
    // format needs a check of its own.
    EXPECT_EQ(gipfel.fileFormat(), RVMediaFormat(QStringLiteral("png")));
    EXPECT_EQ(gipfel.size(), QSize(0, 0));
    const RVExternalFoto kind = fotos.find(foto("21"));
    // The plus sign in the file name stays a plus and is not turned into a space, and the umlaut
    // arrives decoded.
    EXPECT_EQ(kind.dataUrl(QSize(-1, -1)).path(), QStringLiteral("/Spät/Kind+1.jpg"));
    // Photo 15 is a child of none of the three albums, yet it is in the pool.
    EXPECT_TRUE(fotos.find(foto("15")).isValid());

    ASSERT_EQ(myServer.receivedRequests().size(), 1);
    const RVLoopbackHttpServer::Request propfind = myServer.receivedRequests().first();
    EXPECT_EQ(propfind.method, QByteArray("PROPFIND"));
    EXPECT_EQ(propfind.target, QByteArray("/"));
    // One request with infinite depth fetches the whole tree, so no further request per folder is
    // needed.
    EXPECT_EQ(propfind.header("Depth"), QByteArray("infinity"));
    // The credentials already go with the first request; the client does not wait for the server
    // to ask for them.
    EXPECT_EQ(propfind.header("Authorization"), "Basic " + QByteArray("erika:Geheim-17").toBase64());
}

TEST_F(RVTessaroAccessTest, DownloadHeadersGoOnlyToTheStoragesServer)
{
    listing(accountTree());
    // Without a login even the storage's own server gets no header.
    EXPECT_TRUE(myAccess.authorizationHeaders(myServer.url(QStringLiteral("/Oben.jpg"))).isEmpty());
    ASSERT_TRUE(myAccess.login(erika()));
    EXPECT_EQ(myAccess.authorizationHeaders(myServer.url(QStringLiteral("/Oben.jpg"))).value("Authorization"),
              "Basic " + QString::fromLatin1(QByteArray("erika:Geheim-17").toBase64()));
    // The rows are a foreign host, the same host with another scheme and no port, and a local
    // file; none may receive the password.
    for (const char *other : {"https://thumbs.example.test/11.jpg", "http://127.0.0.1/Oben.jpg", "file:///etc/passwd"})
        EXPECT_TRUE(myAccess.authorizationHeaders(QUrl(QString::fromLatin1(other))).isEmpty()) << other;
    // Dropping the login also empties both pools, so nothing of the account stays visible.
    myAccess.clearLoginData();
    EXPECT_FALSE(myAccess.isLoggedIn());
    EXPECT_TRUE(myAccess.albums().albums(false).isEmpty());
    EXPECT_TRUE(myAccess.fotos().fotos().isEmpty());
}

// Responses whose entity tag names no own id, or the parent itself, and thumbnails that are
// no web address, must not reach the pools as such.
TEST_F(RVTessaroAccessTest, UnusableIdsAreSkippedAndThumbnailsMustBeWebAddresses)
{
    // In a tag such as 0-6 the part after the dash is the item's own id and the part before it the
    // parent's. 17 has no own part, the second response has no tag at all, and 5-5 names itself as
    // its parent, so photo 6 is the only item left.
    listing(multistatus(
        folder("/a/", "17", "ohne eigene") +
        response("/b/", "<D:displayname>ohne Tag</D:displayname><D:iscollection>TRUE</D:iscollection>") +
        folder("/c/", "5-5", "sein eigener") +
        file("/d.jpg", "0-6", "d.jpg", "image/jpeg", "<ns1:thumbnailuri>file:///etc/passwd</ns1:thumbnailuri>")));
    ASSERT_TRUE(myAccess.login(erika()));
    EXPECT_TRUE(myAccess.albums().albums(false).isEmpty());
    const RVExternalFoto d = myAccess.fotos().find(foto("6"));
    ASSERT_TRUE(d.isValid());
    EXPECT_EQ(myAccess.fotos().fotos().size(), 1);
    // The unusable thumbnail address is dropped but the photo is kept, and a small size then
    // yields an empty address, not the original's.
    EXPECT_TRUE(d.dataUrl(QSize(160, 160)).isEmpty());
}

TEST_F(RVTessaroAccessTest, AnotherAccountShowsOnlyItsOwnItems)
{
    const QByteArray a = multistatus(folder("/A/", "0-1", "von A") + file("/A/a.jpg", "1-2", "a.jpg", "image/jpeg"));
    const QByteArray b = multistatus(file("/b.jpg", "0-3", "b.jpg", "image/jpeg"));
    // The answer depends on the credentials of each request, so the two accounts see different
    // trees at the same address. The bodies are captured by value for use in later calls.
    myServer.respond("/", [a, b](const RVLoopbackHttpServer::Request &theRequest) {
        RVLoopbackHttpServer::Answer answer;
        answer.status = 207;
        const QByteArray authorization = theRequest.header("Authorization");
        if (authorization == "Basic " + QByteArray("anna:a-Wort").toBase64()) {
            answer.body = a;
        } else if (authorization == "Basic " + QByteArray("bert:b-Wort").toBase64()) {
            answer.body = b;
        } else {
            answer.status = 401;
            answer.headers << "WWW-Authenticate: Basic realm=\"tessaro\"";
        }
        return answer;
    });
    ASSERT_TRUE(myAccess.login(RVRemoteServiceLogin(QStringLiteral("anna"), QStringLiteral("a-Wort"))));
    EXPECT_EQ(myAccess.fotos().fotos().size(), 1);
    // There is no logout in between: the second login has to replace the pools. Merging them would
    // leave anna's album and her photo 2 beside photo 3.
    ASSERT_TRUE(myAccess.login(RVRemoteServiceLogin(QStringLiteral("bert"), QStringLiteral("b-Wort"))));
    EXPECT_TRUE(myAccess.albums().albums(false).isEmpty());
    EXPECT_EQ(myAccess.fotos().extractIds(), RVExternalIdList({foto("3")}));
    EXPECT_EQ(myAccess.loginData().username(), QStringLiteral("bert"));
}

// A refused login counts for nothing: the last good one stays the login.
TEST_F(RVTessaroAccessTest, AWrongPasswordWarnsAndLeavesTheSourceLoggedOut)
{
    listing(accountTree());
    EXPECT_FALSE(login(erika(QStringLiteral("falsch"))));
    EXPECT_EQ(myWarnings, QStringList({SERVER_ERROR}));
    EXPECT_FALSE(myAccess.isLoggedIn());
    EXPECT_FALSE(myAccess.loginData().isValid());
    // The request carried the wrong login; the network layer's own question went unanswered.
    ASSERT_EQ(myServer.receivedRequests().size(), 1);
    EXPECT_EQ(myServer.receivedRequests().first().header("Authorization"),
              "Basic " + QByteArray("erika:falsch").toBase64());

    ASSERT_TRUE(myAccess.login(erika()));
    // Refused after a good login, the new password must not displace the stored one.
    EXPECT_FALSE(login(erika(QStringLiteral("falsch"))));
    EXPECT_EQ(myAccess.loginData(), erika());
}

// Nothing of a refused password stays: a later read goes with the last good login, or none.
TEST_F(RVTessaroAccessTest, ARefusedPasswordIsForgottenAfterItsRequest)
{
    listing(accountTree());
    // Both rounds use the same access object: the first has no earlier login, the second has a
    // good one to fall back on.
    for (const bool loggedInBefore : {false, true}) {
        SCOPED_TRACE(loggedInBefore);
        if (loggedInBefore) {
            ASSERT_TRUE(myAccess.login(erika()));
        }
        EXPECT_FALSE(login(erika(QStringLiteral("falsch"))));
        const int before = myServer.receivedRequests().size();
        // Reads with whatever login is stored. In the first round there is none, so the server
        // refuses and the read fails; in the second the earlier good login makes it succeed.
        EXPECT_EQ(myAccess.readAlbumsAndFotos(QStringLiteral("/"), RVExternalId()), loggedInBefore);
        ASSERT_EQ(myServer.receivedRequests().size(), before + 1);
        EXPECT_EQ(myServer.receivedRequests().last().header("Authorization"),
                  loggedInBefore ? "Basic " + QByteArray("erika:Geheim-17").toBase64() : QByteArray());
    }
}

TEST_F(RVTessaroAccessTest, AnIncompleteLoginOrAPlainAddressSendsNothing)
{
    listing(accountTree());
    EXPECT_FALSE(login(RVRemoteServiceLogin(QStringLiteral("erika"), QString())));
    rvWithPhotoSettings([this](QSettings *theSettings) {
        // Only the scheme differs from the working address, so the plain connection alone is the
        // reason for the refusal. The access object already exists, so the address has to be
        // looked up when logging in.
        QUrl plain = myServer.url(QStringLiteral("/"));
        plain.setScheme(QStringLiteral("http"));
        theSettings->setValue(QStringLiteral("tessaroService/webDavUrl"), plain.toString());
    });
    EXPECT_FALSE(login(erika()));
    // Both attempts warn the user although neither sends a request.
    EXPECT_EQ(myWarnings.size(), 2);
    EXPECT_TRUE(myServer.receivedRequests().isEmpty());
}

TEST_F(RVTessaroAccessTest, AnAnswerNotBeginningWithTheRootFailsWithoutTouchingThePools)
{
    listing(accountTree());
    ASSERT_TRUE(myAccess.login(erika()));
    // Written out by hand so that the first response is /Urlaub/ and not the root that was asked
    // for.
    listing("<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">" + folder("/Urlaub/", "0-10", "Urlaub") +
            "</D:multistatus>");
    RVWebDavTessaro parser;
    parser.setContent(multistatus(QByteArray()));
    // The parsed answer is for another path than the one passed in. The read is refused before
    // anything is stored, and the four photos of the first login remain.
    EXPECT_FALSE(myAccess.readResponses(&parser, QStringLiteral("/anders/"), RVExternalId()));
    EXPECT_EQ(myAccess.fotos().fotos().size(), 4);
    EXPECT_FALSE(login(erika()));
    EXPECT_EQ(myWarnings, QStringList({SERVER_ERROR}));
}

// Whatever the server sends, the login ends in bounded time with the server message.
TEST_F(RVTessaroAccessTest, FaultyAnswersEndWithTheServerMessage)
{
    // Shortened so that the rows that stall end quickly. The value is static and outlives this
    // test, hence the reset at the end.
    RVNetworkAccessManager::setWebDAVTimeoutSeconds(2);
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"" + QByteArray(1000, 'a') + "\">";
    // Each entity repeats the one before it ten times. Starting from 1000 characters, the seven
    // steps from b to h would expand to 10,000,000,000 characters.
    for (char name = 'b'; name <= 'h'; ++name)
        bomb += QByteArray("<!ENTITY ") + name + " \"" + QByteArray("&" + QByteArray(1, name - 1) + ";").repeated(10) +
            "\">";
    bomb += "]><D:multistatus><D:response><D:href>/</D:href><D:name>&h;</D:name></D:response></D:multistatus>";
    // Several rows carry a perfectly good tree, so that the status, the timing or the broken
    // transfer is the one thing that can make the login fail.
    const struct
    {
        const char *what;
        int status;
        QByteArray body;
        Behaviour behaviour;
    } rows[] = {
        {"garbage", 207, QByteArray(3000, '\x9c'), Behaviour::Answer},
        {"5 MB", 207, multistatus(QByteArray()) + QByteArray(5 * 1024 * 1024, ' ') + "<x/>", Behaviour::Answer},
        {"entity expansion", 207, bomb, Behaviour::Answer},
        {"500", 500, accountTree(), Behaviour::Answer},
        {"drip", 207, accountTree(), Behaviour::Drip},
        {"hang", 207, accountTree(), Behaviour::Hang},
        {"reset", 207, accountTree(), Behaviour::ResetMidBody},
        {"wrong length", 207, accountTree(), Behaviour::WrongLength},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        RVLoopbackHttpServer::Answer answer;
        answer.status = row.status;
        answer.body = row.body;
        answer.behaviour = row.behaviour;
        myServer.route("/", answer);
        myWarnings.clear();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(login(erika()));
        // The limit lies well above the two-second timeout, so it catches a login that hangs
        // without depending on exact timing.
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(myWarnings, QStringList({SERVER_ERROR}));
        EXPECT_FALSE(myAccess.isLoggedIn());
    }
    RVNetworkAccessManager::setWebDAVTimeoutSeconds(120);
}

// Photo-model jobs ask for download headers while the GUI thread logs in and out: each
// answer is the whole header of the login or none.
using RVTessaroAccessConcurrency = RVTessaroAccessTest;

TEST_F(RVTessaroAccessConcurrency, DownloadHeadersWhileTheLoginChanges)
{
    listing(accountTree());
    const QUrl photo = myServer.url(QStringLiteral("/Oben.jpg"));
    const QString expected = QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("erika:Geheim-17").toBase64());
    std::atomic<bool> done {false};
    std::atomic<int> torn {0};
    std::atomic<int> seen {0};
    std::thread job([&] {
        while (!done) {
            const RVNetworkAccessManager::HeaderMap headers = myAccess.authorizationHeaders(photo);
            // No header is a valid answer between two logins. A header that is neither missing nor
            // complete counts as torn.
            if (!headers.isEmpty() && headers.value(QStringLiteral("Authorization")) != expected)
                ++torn;
            seen += headers.isEmpty() ? 0 : 1;
            // The results are ignored; these calls add more reads that overlap with the changes
            // made by the other thread.
            myAccess.isLoggedIn();
            myAccess.loginData();
        }
    });
    for (int round = 0; round < 4; ++round) {
        EXPECT_TRUE(myAccess.login(erika()));
        myAccess.clearLoginData();
    }
    // The last login is not cleared, so the job is bound to see a header sooner or later and the
    // wait below can end.
    EXPECT_TRUE(myAccess.login(erika()));
    // Without this wait the test could pass although the job had seen nothing but empty answers.
    while (seen == 0)
        std::this_thread::yield();
    done = true;
    // The job uses local variables by reference, so it has to end before they go out of scope.
    job.join();
    EXPECT_EQ(torn, 0);
}
