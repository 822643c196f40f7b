/*
 * Runs the Instagram source against a local HTTP server that plays the API, the sign-in page and
 * the redirect address. A test first scripts the answers, then sets a token or lets the login
 * dialog fetch one, and finally compares the albums, fotos and recorded requests. Parsing, paging
 * and the dialog's address check are also tested directly, without a full sign-in. The source is
 * one shared instance, so each test must leave it signed out and empty. The last parts feed
 * randomly damaged answers to the parser and reach the source first from worker threads.
 */
#include "core/gui/RVProgressDialogController.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/tests/web/RVWebAlbumFixture.h"
#include "foto/web/instagram/RVInstagramAccess.h"
#include "foto/web/instagram/RVInstagramDatabase.h"
#include "foto/web/instagram/RVInstagramLogin.h"
#include "foto/web/instagram/RVInstagramLoginDialog.h"
#include "foto/web/instagram/RVInstagramRequestBuilder.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <QJsonArray>
#include <QMessageBox>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>
#include <QUrlQuery>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Distinctive enough to be searched for in captured messages and stored settings, which is how the
// tests prove that the token is not written there.
const QString TOKEN = QStringLiteral("1234.tok-en");
const QString STATE = QStringLiteral("00112233445566778899aabbccddeeff");

// The height is half the width, so the 640 wide variant is expected as QSize(640, 320) further
// down.
QJsonObject image(int theWidth, const QString &theUrl)
{
    return QJsonObject {{"width", theWidth}, {"height", theWidth / 2}, {"url", theUrl}};
}

// The extension is pasted in behind the size suffix, so it may carry a query too: "jpeg?x=1" gives
// an address ending in "_s.jpeg?x=1".
QJsonObject media(const QString &theId, const QString &theExtension = QStringLiteral("jpg"))
{
    const QString base = QStringLiteral("https://cdn.test/%1").arg(theId);
    return QJsonObject {{"id", theId},
                        {"caption", QJsonObject {{"text", "Titel " + theId}}},
                        {"created_time", "1400000000"},
                        {"images",
                         QJsonObject {{"low_resolution", image(320, base + "_l." + theExtension)},
                                      {"thumbnail", image(150, base + "_t." + theExtension)},
                                      {"standard_resolution", image(640, base + "_s." + theExtension)}}}};
}

QJsonObject page(const QJsonArray &theMedia, const QString &theNext = QString())
{
    QJsonObject result {{"data", theMedia}};
    // Tests for null, not for empty: the default argument leaves the pagination member out
    // altogether, as on a last page.
    if (!theNext.isNull())
        result.insert("pagination", QJsonObject {{"next_url", theNext}});
    return result;
}

class RVInstagramTest : public RVWebAlbumFixture
{
protected:
    RVInstagramTest()
        : RVWebAlbumFixture(QStringLiteral("instagram"))
    {
    }

    void SetUp() override
    {
        RVWebAlbumFixture::SetUp();
        // All three roots lead to the same server, so API calls, the authorize page and the
        // redirect are recorded in one list of requests, in the order they arrive.
        setSetting("apiRoot", root());
        setSetting("webRoot", root());
        setSetting("wwwRoot", root());
        setSetting("clientID", "0123456789abcdef0123456789abcdef");
        setSetting("redirectURL", root() + "/cb/");
    }

    // A login or albums left in the shared source would reach the next test, so both are dropped
    // here, before the base class takes its own part down.
    void TearDown() override
    {
        source()->access().login()->logout();
        source()->clearAll();
        RVWebAlbumFixture::TearDown();
    }

    static RVInstagramDatabase *source() { return RVInstagramDatabase::instance(); }

    // The own account is fixed as id 1, "erika". A test that signs in therefore finds its own
    // media under /v1/users/1/media/recent, and the caller chooses just the followed accounts.
    void answerAccounts(const QJsonArray &theFollowed)
    {
        answerJson("/v1/users/self/", QJsonObject {{"data", QJsonObject {{"id", "1"}, {"username", "erika"}}}});
        answerJson("/v1/users/self/follows", QJsonObject {{"data", theFollowed}});
    }

    // Token and state travel behind the '#', in the fragment, which a browser keeps to itself and
    // does not send to the server.
    QString redirect(const QString &theFragment) const { return root() + "/cb/#" + theFragment; }

    RVExternalAlbum album(const QString &theUserId) const
    {
        return RVExternalAlbum(source()->access().buildAlbumId(theUserId), "u", RVExternalIdList(),
                               RVExternalAlbumType::Regular);
    }
};

TEST_F(RVInstagramTest, RequestAddressesKeepTheirFormsAndEncodeOutsideIds)
{
    RVInstagramLogin login;
    login.setAccessToken(TOKEN);
    EXPECT_EQ(RVInstagramRequestBuilder::userData(login).toString(), root() + "/v1/users/self/?access_token=" + TOKEN);
    EXPECT_EQ(RVInstagramRequestBuilder::followed(login).toString(),
              root() + "/v1/users/self/follows?access_token=" + TOKEN);
    // The "?&" in front of the token is part of the expected form. The paging test builds the same
    // text to make a page that links to itself, so the two must change together.
    EXPECT_EQ(RVInstagramRequestBuilder::fotoListForAlbum(login, "42").toString(),
              root() + "/v1/users/42/media/recent?&access_token=" + TOKEN);
    // An id from the service stays one path segment.
    EXPECT_EQ(RVInstagramRequestBuilder::fotoListForAlbum(login, "4/../x?y#z").toString(QUrl::FullyEncoded),
              root() + "/v1/users/4%2F..%2Fx%3Fy%23z/media/recent?&access_token=" + TOKEN);
    EXPECT_EQ(RVInstagramRequestBuilder::revokeLoginRequest(login).toString(),
              root() + "/oauth/authorize/?access_token=" + TOKEN);

    const QString state = login.newState();
    EXPECT_EQ(state.size(), 32);
    // newState has been called twice by now, so the authorize address is compared with
    // login.state() below and not with the older value kept in state.
    EXPECT_NE(login.newState(), state);
    const QUrl authorize = RVInstagramRequestBuilder::buildAuthenticationUrl(login);
    EXPECT_EQ(authorize.path(), "/oauth/authorize/");
    QStringList keys;
    for (const auto &item : QUrlQuery(authorize).queryItems())
        keys << item.first;
    // The list keeps the order of the query, so this fixes the sequence of the parameters as well
    // as their names.
    EXPECT_EQ(keys, QStringList({"client_id", "response_type", "redirect_uri", "v", "state"}));
    EXPECT_EQ(QUrlQuery(authorize).queryItemValue("state"), login.state());
    EXPECT_EQ(QUrlQuery(authorize).queryItemValue("redirect_uri"), root() + "/cb/");
}

TEST_F(RVInstagramTest, ParsedMediaFieldsAndVariants)
{
    RVInstagramAccess &access = source()->access();
    const RVExternalFoto foto = access.parseFoto(media("7"));
    EXPECT_EQ(foto.id(), access.buildFotoId("7"));
    EXPECT_EQ(foto.fileFormat(), MEDIA_FORMAT_JPG);
    EXPECT_EQ(foto.size(), QSize(640, 320));
    // The text "1400000000" counts seconds since 1970 in UTC. Converting to UTC before comparing
    // keeps the result independent of the time zone of the machine.
    EXPECT_EQ(foto.pictureTaken().toUTC(), QDateTime(QDate(2014, 5, 13), QTime(16, 53, 20), Qt::UTC));
    // The smallest variant that covers the wanted size is chosen: 100x50 fits into the 150x75
    // thumbnail, while 300x100 needs the 320x160 one. Nothing covers 2000x1000, so the largest
    // variant has to do.
    EXPECT_EQ(foto.dataUrl(QSize(100, 50)), QUrl("https://cdn.test/7_t.jpg"));
    EXPECT_EQ(foto.dataUrl(QSize(300, 100)), QUrl("https://cdn.test/7_l.jpg"));
    EXPECT_EQ(foto.dataUrl(QSize(2000, 1000)), QUrl("https://cdn.test/7_s.jpg"));
    const QList<QPair<QSize, QUrl>> variants =
        RVInstagramAccess::parseDownloadUrls(media("7").value("images").toObject());
    ASSERT_EQ(variants.size(), 3);
    // The variants come as low, thumbnail, standard. That is neither the order of their widths
    // (320, 150, 640) nor the alphabetical order of the keys, so code using the list must not take
    // it as sorted.
    EXPECT_EQ(variants.at(0).second, QUrl("https://cdn.test/7_l.jpg"));
    EXPECT_EQ(variants.at(1).second, QUrl("https://cdn.test/7_t.jpg"));
    EXPECT_EQ(variants.at(2).second, QUrl("https://cdn.test/7_s.jpg"));

    struct Case
    {
        const char *what;
        QJsonObject media;
        QSize size;
        QDateTime taken;
        RVMediaFormat format;
    };
    QJsonObject noImages = media("a");
    noImages.remove("images");
    noImages.remove("caption");
    // Numbers sent as text are accepted and cut to whole pixels, so "800.9" becomes 800. The
    // address is a number here, which leaves the foto without a format but still valid.
    QJsonObject strings = media("b");
    strings.insert(
        "images",
        QJsonObject {{"standard_resolution", QJsonObject {{"width", "800.9"}, {"height", "600"}, {"url", 5}}}});
    // This is the first second of the year 2100 in UTC, above the 2147483647 that a signed 32-bit
    // count of seconds can hold.
    QJsonObject late = media("c");
    late.insert("created_time", "4102444800");
    // The format has to come from the path, which ends in .jpeg; reading the end of the whole
    // address would find .png in the query.
    QJsonObject query = media("d", "jpeg?ig_cache_key=abc.png");
    QJsonObject huge = media("e");
    // 1e12 does not fit into an int and -3 is no height, so both sides become 0. The time of 1e300
    // seconds gives an invalid date instead of an overflowed one.
    huge.insert("images", QJsonObject {{"standard_resolution", QJsonObject {{"width", 1e12}, {"height", -3}}}});
    huge.insert("created_time", 1e300);
    const Case cases[] = {
        {"no images, no caption", noImages, QSize(0, 0), QDateTime(QDate(2014, 5, 13), QTime(16, 53, 20), Qt::UTC),
         RVMediaFormat()},
        {"numbers as strings", strings, QSize(800, 600), QDateTime(QDate(2014, 5, 13), QTime(16, 53, 20), Qt::UTC),
         RVMediaFormat()},
        {"after 2038", late, QSize(640, 320), QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC),
         RVMediaFormat(MEDIA_FORMAT_JPG)},
        {"address with a query", query, QSize(640, 320), QDateTime(QDate(2014, 5, 13), QTime(16, 53, 20), Qt::UTC),
         RVMediaFormat(MEDIA_FORMAT_JPG)},
        {"out of range", huge, QSize(0, 0), QDateTime(), RVMediaFormat()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RVExternalFoto parsed = access.parseFoto(c.media);
        EXPECT_TRUE(parsed.isValid());
        EXPECT_EQ(parsed.size(), c.size);
        EXPECT_EQ(parsed.pictureTaken().toUTC(), c.taken.toUTC());
        EXPECT_EQ(parsed.fileFormat(), c.format);
    }
}

TEST_F(RVInstagramTest, SourceReadsTheAccountsAndEveryLinkedMediaPage)
{
    answerAccounts(QJsonArray {QJsonObject {{"id", "2"}, {"username", "anna"}}});
    // The link to p2 carries the token and the link to p3 does not, yet both are followed. Pages
    // of 2, 1 and 1 media add up to the 4 fotos expected below.
    answerJson("/v1/users/1/media/recent",
               page({media("m1"), media("m2")}, root() + "/v1/users/1/media/recent/p2?access_token=" + TOKEN));
    answerJson("/v1/users/1/media/recent/p2", page({media("m3")}, root() + "/v1/users/1/media/recent/p3"));
    answerJson("/v1/users/1/media/recent/p3", page({media("m4")}));
    answerJson("/v1/users/2/media/recent", page({}));
    source()->access().login()->setAccessToken(TOKEN);
    QSignalSpy status(source(), &RVInstagramDatabase::loginStatusChanged);
    RVMessageCapture capture(QtDebugMsg);

    EXPECT_TRUE(source()->tryLogin());
    EXPECT_FALSE(source()->lastLoginCancelled());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first(), QVariantList({true, QString()}));
    const QList<QByteArray> asked = paths();
    // Two account requests, three pages for user 1 and one for user 2 make 6. The pages of one
    // album must follow each other directly, while the order of the two albums is left open by
    // searching for the first page.
    ASSERT_EQ(asked.size(), 6);
    EXPECT_EQ(asked.mid(0, 2), QList<QByteArray>({"/v1/users/self/follows", "/v1/users/self/"}));
    const int first = asked.indexOf("/v1/users/1/media/recent");
    ASSERT_GE(first, 2);
    EXPECT_EQ(
        asked.mid(first, 3),
        QList<QByteArray>({"/v1/users/1/media/recent", "/v1/users/1/media/recent/p2", "/v1/users/1/media/recent/p3"}));
    const RVExternalAlbum own = source()->findAlbum(source()->access().buildAlbumId("1"));
    EXPECT_EQ(own.name(), "erika");
    EXPECT_EQ(own.albumType(), int(RVExternalAlbumType::Regular));
    EXPECT_EQ(own.kids().size(), 4);
    EXPECT_EQ(source()->findAlbum(source()->access().buildAlbumId("2")).name(), "anna");
    EXPECT_EQ(source()->countFotos(), 4);
    EXPECT_EQ(capture.count(TOKEN), 0) << capture.messages().join('\n').toStdString();

    QNetworkCookieJar *jar = RVNetworkAccessManager::instance()->cookieJar();
    // One cookie belongs to a host that has nothing to do with Instagram, because logging out has
    // to clear the whole jar. The check afterwards asks the manager for its jar again, so it holds
    // whether the jar is emptied or replaced.
    jar->insertCookie(QNetworkCookie("sid", "1"));
    RVNetworkAccessManager::instance()->cookieJar()->setCookiesFromUrl({QNetworkCookie("sid", "1")},
                                                                       QUrl("https://other.test/"));
    status.clear();
    source()->logout();
    EXPECT_FALSE(source()->isLoggedIn());
    EXPECT_EQ(source()->countFotos(), 0);
    EXPECT_TRUE(source()->albums().isEmpty());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first(), QVariantList({false, QString()}));
    // The revoke request still names the token, so its address must be built before logout forgets
    // it. It is also the last request: nothing may be asked after it.
    const RVLoopbackHttpServer::Request revoke = myServer.receivedRequests().last();
    EXPECT_EQ(revoke.method, "DELETE");
    EXPECT_EQ(revoke.target, "/oauth/authorize/?access_token=" + TOKEN.toUtf8());
    EXPECT_TRUE(RVNetworkAccessManager::instance()->cookieJar()->cookiesForUrl(QUrl("https://other.test/")).isEmpty());
    // Repeated after the logout because the revoke address contains the token as well and must not
    // show up in a message either.
    EXPECT_EQ(capture.count(TOKEN), 0) << capture.messages().join('\n').toStdString();
}

TEST_F(RVInstagramTest, NextPagesOutsideTheApiOrSeenBeforeAreNotAsked)
{
    struct Case
    {
        const char *what;
        QString next;
        int requests;
    };
    // A next link is followed if it stays on the API root and was not asked before. The first case
    // is the very address of the first request; the next three each differ from the root in one
    // part: scheme, host name or user info.
    const Case cases[] = {
        {"loop to itself", root() + "/v1/users/9/media/recent?&access_token=" + TOKEN, 1},
        {"plain http", "http://" + authority() + "/p2", 1},
        {"foreign host", "https://localhost:" + QString::number(myServer.port()) + "/p2", 1},
        {"user info", "https://x@" + authority() + "/p2", 1},
        {"no next", QString(), 1},
        {"api page", root() + "/p2", 2},
    };
    // Answered for all cases, so that a link followed by mistake would show up as a second request
    // and a second foto.
    answerJson("/p2", page({media("m2")}));
    RVInstagramAccess &access = source()->access();
    access.login()->setAccessToken(TOKEN);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        answerJson("/v1/users/9/media/recent", page({media("m1")}, c.next));
        // The server's list grows over the whole loop, so each case counts just what it added.
        // Every page holds one foto, which is why one number serves for both requests and fotos.
        const int before = myServer.receivedRequests().size();
        const RVExternalFotoPool fotos = access.albumFotoList(album("9"));
        EXPECT_EQ(myServer.receivedRequests().size() - before, c.requests);
        EXPECT_EQ(fotos.count(), c.requests);
    }
}

TEST_F(RVInstagramTest, AnEndlessChainOfPagesStopsAtTheCap)
{
    // Page n links to page n + 1, so no address repeats and the check for pages seen before cannot
    // end the chain; the cap alone does.
    myServer.respond("/chain", [this](const RVLoopbackHttpServer::Request &theRequest) {
        const int n = QUrlQuery(QUrl::fromEncoded(theRequest.target)).queryItemValue("n").toInt();
        RVLoopbackHttpServer::Answer answer;
        answer.contentType = "application/json";
        answer.body = QJsonDocument(page({media(QString::number(n))}, root() + "/chain?n=" + QString::number(n + 1)))
                          .toJson(QJsonDocument::Compact);
        return answer;
    });
    answerJson("/v1/users/9/media/recent", page({media("start")}, root() + "/chain?n=1"));
    RVInstagramAccess &access = source()->access();
    access.login()->setAccessToken(TOKEN);
    const RVExternalFotoPool fotos = access.albumFotoList(album("9"));
    // The media/recent page counts towards the cap too, so the chain itself is asked one time
    // less. Each page has a media id of its own, so the foto count equals the page count.
    EXPECT_EQ(myServer.receivedRequests().size(), RVInstagramAccess::ourMaximumPages);
    EXPECT_EQ(fotos.count(), RVInstagramAccess::ourMaximumPages);
}

TEST_F(RVInstagramTest, FailedOrEmptyAnswersGiveOnlyTheOwnAlbum)
{
    answerAccounts(QJsonArray());
    RVLoopbackHttpServer::Answer failure;
    failure.status = 500;
    failure.body = "kaputt";
    // Just the media request fails. The accounts were read, so the sign-in still succeeds and the
    // own album appears without fotos.
    myServer.route("/v1/users/1/media/recent", failure);
    source()->access().login()->setAccessToken(TOKEN);
    EXPECT_TRUE(source()->tryLogin());
    ASSERT_EQ(source()->albums().size(), 1);
    EXPECT_EQ(source()->albums().first().name(), "erika");
    EXPECT_EQ(source()->countFotos(), 0);

    // clearLoginData drops the login only.
    source()->clearLoginData();
    EXPECT_FALSE(source()->isLoggedIn());
    // Unlike logout, which empties the album list, this leaves the albums readable without a
    // login.
    EXPECT_EQ(source()->albums().size(), 1);
}

TEST_F(RVInstagramTest, OnlyARedirectOfThisSignInBringsAToken)
{
    RVInstagramLoginDialog dialog;
    dialog.setExpectedState(STATE);
    struct Case
    {
        const char *what;
        QString url;
        QString token;
    };
    // A token is handed out if the address starts with the redirect address and holds exactly one
    // state equal to the expected one. A second state spoils the result even when the first is
    // right, and the redirect address further inside another one does not count.
    const Case cases[] = {
        {"token and state", redirect("access_token=" + TOKEN + "&state=" + STATE), TOKEN},
        {"wrong state", redirect("access_token=" + TOKEN + "&state=ffff"), QString()},
        {"missing state", redirect("access_token=" + TOKEN), QString()},
        {"two states", redirect("access_token=" + TOKEN + "&state=" + STATE + "&state=x"), QString()},
        {"prefix in the middle", "https://evil.test/?r=" + redirect("access_token=" + TOKEN + "&state=" + STATE),
         QString()},
        {"other address", "https://evil.test/cb/#access_token=" + TOKEN + "&state=" + STATE, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dialog.getAccessToken(c.url), c.token);
    }
    RVInstagramLoginDialog stateless;
    // Without an expected state even the address accepted above gives nothing, so setExpectedState
    // has to come before any redirect is looked at.
    EXPECT_EQ(stateless.getAccessToken(cases[0].url), QString());
}

TEST_F(RVInstagramTest, HandlersAcceptTheTokenRejectAnErrorAndIgnoreOtherReplies)
{
    RVLoopbackHttpServer::Answer anything;
    anything.body = "x";
    myServer.route("/other", anything);
    myServer.route("/cb/", anything);
    RVInstagramLoginDialog dialog;
    dialog.setExpectedState(STATE);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The dialog listens to the replies of the shared network manager, so a plain request is
    // enough to reach it. This one has nothing to do with the redirect and must leave the dialog
    // open. The returned reply belongs to the caller, hence the delete.
    delete RVNetworkAccessManager::instance()->syncronGet(myServer.url("/other"), 10);
    EXPECT_EQ(finished.count(), 0);

    // An error in the redirect closes the dialog at once as rejected; it does not wait for the
    // sixty second limit.
    dialog.handleUrlChanged(QUrl(redirect("error=access_denied&state=" + STATE)));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Rejected));
    EXPECT_TRUE(dialog.accessToken().isEmpty());

    // The reply of the redirect request itself, as the web view's loads report it.
    RVInstagramLoginDialog second;
    second.setExpectedState(STATE);
    QSignalSpy accepted(&second, &QDialog::accepted);
    delete RVNetworkAccessManager::instance()->syncronGet(QUrl(redirect("access_token=" + TOKEN + "&state=" + STATE)),
                                                          10);
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(second.accessToken(), TOKEN);
}

TEST_F(RVInstagramTest, TheWaitingBoxComesAfterFourSecondsAndTheMessageAfterSixty)
{
    qint64 now = 0;
    RVInstagramLoginDialog dialog;
    // The clock is replaced and handleTimeout is called by hand, so no real time passes. The
    // lambda reads now by reference, which is why now is declared before the dialog and outlives
    // it.
    dialog.setClock([&now] { return now; });
    QSignalSpy finished(&dialog, &QDialog::finished);
    now = 3000;
    dialog.handleTimeout();
    EXPECT_FALSE(dialog.waitingProgress()->isOpen());
    // 3000 ms is still too early and 4001 ms is past the four seconds; at 10000 ms the box must
    // simply stay open.
    now = 4001;
    dialog.handleTimeout();
    EXPECT_TRUE(dialog.waitingProgress()->isOpen());
    now = 10000;
    dialog.handleTimeout();
    EXPECT_TRUE(dialog.waitingProgress()->isOpen());

    RVModalAnswer answer;
    QString shown;
    // The message box blocks inside handleTimeout until it is answered, so the answer has to be
    // set up before the clock moves to 60000.
    answer.thenOn("QMessageBox", [&shown](QWidget *theBox) {
        shown = theBox->windowTitle() + "|" + qobject_cast<QMessageBox *>(theBox)->text();
        RVModalAnswer::pressButton(theBox, QMessageBox::Ok);
    });
    now = 60000;
    dialog.handleTimeout();
    EXPECT_EQ(shown,
              "Instagram nicht erreichbar|Leider konnte keine Verbindung zu Instagram hergestellt werden.\n"
              "Bitte überprüfen Sie ihre Netzwerkverbindung.");
    // After the message the waiting box is closed, the watch is off and the dialog is rejected
    // once, so a later timeout finds nothing left to report.
    EXPECT_FALSE(dialog.waitingProgress()->isOpen());
    EXPECT_FALSE(dialog.isWatchingLoad());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Rejected));
}

TEST_F(RVInstagramTest, TheLoginPageStopsTheWatch)
{
    RVInstagramLoginDialog dialog;
    RVModalAnswer answer;
    // exec blocks, so the checks run from inside it. The watch is on while the page loads;
    // arriving at /accounts/login/ shows that the service answers, and from then on the user may
    // take any time to type. The final reject lets exec return.
    answer.then([this, &dialog](QWidget *theWidget) {
        EXPECT_TRUE(dialog.isWatchingLoad());
        dialog.handleUrlChanged(QUrl(root() + "/accounts/login/?next=x"));
        EXPECT_FALSE(dialog.isWatchingLoad());
        qobject_cast<QDialog *>(theWidget)->reject();
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
}

TEST_F(RVInstagramTest, CancellingTheDialogFailsQuietly)
{
    myServer.page("/oauth/authorize/", "<html><head><title>Anmelden</title></head><body>Login</body></html>");
    source()->access().login()->setAccessToken(TOKEN);
    // Leaves the source signed out, so that tryLogin cannot succeed with a token already held and
    // has to open the dialog.
    source()->access().login()->logout();
    QSignalSpy status(source(), &RVInstagramDatabase::loginStatusChanged);
    RVMessageCapture capture;
    RVModalAnswer answer;
    // Clicks the first push button found in the dialog, so the test depends on that one being the
    // cancel button.
    answer.thenOn("RVInstagramLoginDialog", [](QWidget *theDialog) { theDialog->findChild<QPushButton *>()->click(); });
    EXPECT_FALSE(source()->tryLogin());
    // The flag tells a cancel from a failed sign-in, both of which return false. No status signal
    // is sent and no account is asked for.
    EXPECT_TRUE(source()->lastLoginCancelled());
    EXPECT_FALSE(source()->isLoggedIn());
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(paths().count("/v1/users/self/follows"), 0);

    // A forced sign-in drops a valid token before the dialog runs.
    source()->access().login()->setAccessToken(TOKEN);
    // With a token held, the unforced call is accepted without a dialog, so no answer is prepared
    // for one. The forced call below does open it, and the old token does not come back after the
    // cancel.
    EXPECT_EQ(source()->access().ensureLogin(false), int(QDialog::Accepted));
    answer.reject();
    EXPECT_EQ(source()->access().ensureLogin(true), int(QDialog::Rejected));
    EXPECT_FALSE(source()->isLoggedIn());
}

// Through the explorer's controller: a click during the sign-in is ignored, and a cancel
// warns no more than the source does.
TEST_F(RVInstagramTest, TheControllerIgnoresAClickDuringTheSignInAndAddsNoWarningToACancel)
{
    // This page does not redirect, so the sign-in stays open until it is cancelled.
    myServer.page("/oauth/authorize/", "<html><head><title>Anmelden</title></head><body>Login</body></html>");
    EXPECT_EQ(cancelTheSignInThroughTheController(source(), "RVInstagramLoginDialog"), QStringList());
}

// The real web view: the fake's authorize page redirects to the redirect address with the
// token and the state it was given.
TEST_F(RVInstagramTest, TheWebViewSignInEndsAcceptedWithTheToken)
{
    myServer.respond("/oauth/authorize/", [this](const RVLoopbackHttpServer::Request &theRequest) {
        const QUrlQuery query(QUrl::fromEncoded(theRequest.target));
        RVLoopbackHttpServer::Answer answer;
        answer.status = 302;
        // The state is echoed from the request and not taken from STATE, because the dialog
        // accepts just the value made for this sign-in.
        answer.location = (query.queryItemValue("redirect_uri") + "#access_token=" + TOKEN +
                           "&state=" + query.queryItemValue("state"))
                              .toUtf8();
        return answer;
    });
    myServer.page("/cb/", "<html><body>ok</body></html>");
    answerAccounts(QJsonArray());
    answerJson("/v1/users/1/media/recent", page({media("m1")}));
    RVMessageCapture capture(QtDebugMsg);
    EXPECT_TRUE(source()->tryLogin());
    EXPECT_TRUE(source()->isLoggedIn());
    EXPECT_EQ(source()->access().login()->accessToken(), TOKEN);
    EXPECT_EQ(source()->countFotos(), 1);
    // The token lives in memory alone: neither the settings nor the messages, debug output
    // included, may contain it.
    EXPECT_FALSE(allSettings().contains(TOKEN));
    EXPECT_EQ(capture.count(TOKEN), 0) << capture.messages().join('\n').toStdString();
}

// A value of any JSON type, the odd numbers included.
QJsonValue randomValue(QRandomGenerator &theRandom, int theDepth)
{
    // Arrays and objects are the last two of the eight choices and are offered only while depth is
    // left, so the recursion ends.
    switch (theRandom.bounded(theDepth > 0 ? 8 : 6)) {
    case 0:
        return QJsonValue();
    case 1:
        return QJsonValue(theRandom.bounded(2) == 1);
    case 2: {
        // Includes 2147483648, one more than an int can hold, and 1e308, close to the limit of a
        // double.
        const double odd[] = {-1.0, 0.0, 1e12, -1e308, 1e308, 2147483648.0, 4102444800.0, 0.5};
        return QJsonValue(odd[theRandom.bounded(8)]);
    }
    case 3:
        return QJsonValue(QString::number(theRandom.generate64()));
    case 4:
        return QJsonValue(QString::fromLatin1(rvMangled("https://cdn.test/a.jpg?x=1", theRandom.generate())));
    case 5:
        return QJsonValue(QStringLiteral("-99999999999999999999"));
    case 6:
        return QJsonArray {randomValue(theRandom, theDepth - 1), randomValue(theRandom, theDepth - 1)};
    default:
        // Uses member names the parser looks for, so a nested object can pass for an image or a
        // caption. Brace lists are evaluated from left to right, which keeps the draws in a fixed
        // order and the run repeatable.
        return QJsonObject {{"url", randomValue(theRandom, theDepth - 1)},
                            {"width", randomValue(theRandom, theDepth - 1)},
                            {"text", randomValue(theRandom, theDepth - 1)}};
    }
}

// Replaces the member at a random place of the object, one level of nesting deep at most.
QJsonObject confused(QJsonObject theObject, QRandomGenerator &theRandom)
{
    // The object must not be empty, or there would be no key to pick. Members are replaced and not
    // removed, since a default QJsonValue is null and not undefined, so an object keeps all its
    // keys through repeated edits.
    const QStringList keys = theObject.keys();
    const QString key = keys.at(theRandom.bounded(keys.size()));
    QJsonValue inner = theObject.value(key);
    if (inner.isObject() && theRandom.bounded(2) == 1) {
        inner = confused(inner.toObject(), theRandom);
    } else {
        inner = randomValue(theRandom, 2);
    }
    theObject.insert(key, inner);
    return theObject;
}

TEST_F(RVInstagramTest, TypeConfusedAnswersNeverBreakTheParser)
{
    // The fixed seed makes every run produce the same 3000 answers, so a failure can be repeated.
    QRandomGenerator random(107);
    RVInstagramAccess &access = source()->access();
    const QJsonObject seed = page({media("m1"), media("m2", "png")}, root() + "/p2");
    for (int i = 0; i < 3000; ++i) {
        QJsonObject answer = seed;
        for (int edits = random.bounded(1, 6); edits > 0; --edits) {
            QJsonArray data = answer.value("data").toArray();
            // One edit in three hits the top level. The same branch is taken when an earlier edit
            // turned "data" into something other than a filled array, since there is no entry to
            // pick then.
            if (random.bounded(3) == 0 || data.isEmpty()) {
                answer = confused(answer, random);
                continue;
            }
            const int at = random.bounded(data.size());
            data[at] =
                data.at(at).isObject() ? QJsonValue(confused(data.at(at).toObject(), random)) : randomValue(random, 2);
            // data is a copy of the member, so the change takes effect only once it is written
            // back.
            answer.insert("data", data);
        }
        // There is no expectation on the results: the test passes if all three calls return for
        // every answer. The next address is ignored, so nothing is requested.
        const QPair<QJsonArray, QUrl> content = RVInstagramAccess::getImageArray(answer);
        access.parseFotoList({content.first});
        access.parseAlbumList(content.first, nullptr, RVExternalAlbumType::Regular);
    }
}

// Adds nothing to the fixture but a suite name of its own, by which the thread test can be
// selected.
class RVInstagramDatabaseConcurrency : public RVInstagramTest
{
};

// The photo builder may reach the source first from pool threads; the source, its login
// and its progress dialog must all belong to the GUI thread that signs in.
TEST_F(RVInstagramDatabaseConcurrency, FirstUseFromWorkersLeavesEverythingInTheGuiThread)
{
    // The instance is created once per process and an earlier test may have done that already, so
    // the first use from a worker can be tested only in a new process.
    if (!RVTestChild::inFreshProcess())
        return;
    answerAccounts(QJsonArray {QJsonObject {{"id", "2"}, {"username", "anna"}}});
    answerJson("/v1/users/1/media/recent", page({media("m1")}));
    answerJson("/v1/users/2/media/recent", page({media("m2")}));
    std::atomic<RVInstagramDatabase *> seen[4] = {};
    // This thread just waits in join and handles no events meanwhile, so instance() must finish in
    // the workers without needing the GUI event loop. All four have to see the same object.
    std::thread workers(
        [&] { rvRunTogether(4, [&](int theIndex) { seen[theIndex] = RVInstagramDatabase::instance(); }); });
    workers.join();
    RVInstagramDatabase *source = RVInstagramDatabase::instance();
    for (const auto &pointer : seen)
        EXPECT_EQ(pointer.load(), source);
    EXPECT_EQ(source->thread(), QThread::currentThread());
    EXPECT_EQ(source->access().login()->thread(), QThread::currentThread());
    source->access().login()->setAccessToken(TOKEN);
    RVMessageCapture capture;
    EXPECT_TRUE(source->tryLogin());
    EXPECT_EQ(source->countFotos(), 2);
    // Qt's warnings about objects or timers used from the wrong thread contain this word, so the
    // sign-in must not produce one.
    EXPECT_EQ(capture.count("thread"), 0) << capture.messages().join('\n').toStdString();
}

} // namespace
