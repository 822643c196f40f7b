/*
 * Runs the Facebook photo source through login, filling and logout against a fake Facebook on
 * loopback. The source is one instance shared by the whole process, while each test gets a fixture
 * with its own fake, so every test has to leave the source logged out. serveAlbums() prepares the
 * answers that a successful login reads; the tests then compare the source's contents, its login
 * signal and the exact requests the fake received. The last test needs a process of its own,
 * because it is about which thread reaches the instance first.
 */
#include "foto/web/facebook/RVFacebookDatabase.h"

#include "foto/sources/RVGenericUrlTreeModel.h"
#include "foto/tests/web/facebook/RVFacebookFake.h"
#include "foto/web/RVRemoteServiceLogin.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QStandardItem>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

QJsonObject photo(const char *theId, const char *theName)
{
    return QJsonObject {
        {"id", theId},  {"name", theName}, {"source", QStringLiteral("https://cdn.test/%1.jpg?oh=1").arg(theId)},
        {"width", 640}, {"height", 480},   {"created_time", "2013-05-01T10:00:00+0000"}};
}

QJsonObject batchElement(const QJsonObject &theBody)
{
    // The body is JSON serialized into a string, not a nested object, so whoever reads a batch
    // answer has to parse each element a second time.
    return QJsonObject {{"code", 200}, {"body", QString::fromUtf8(QJsonDocument(theBody).toJson())}};
}

class RVFacebookDatabaseTest : public ::testing::Test
{
protected:
    // Runs before myFake is destroyed, so a revoke sent by the logout still finds the fake's
    // server and settings.
    void TearDown() override { source()->logout(); }

    static RVFacebookDatabase *source() { return RVFacebookDatabase::instance(); }

    /// Two albums with two photos and one.
    void serveAlbums()
    {
        myFake.json("/me/albums",
                    QJsonObject {{"data",
                                  QJsonArray {QJsonObject {{"id", "a1"}, {"name", "Urlaub"}},
                                              QJsonObject {{"id", "a2"}, {"name", "Feier"}}}}});
        const QJsonObject first {
            {"id", "a1"}, {"photos", QJsonObject {{"data", QJsonArray {photo("p1", "Strand"), photo("p2", "Meer")}}}}};
        const QJsonObject second {{"id", "a2"}, {"photos", QJsonObject {{"data", QJsonArray {photo("p3", "Torte")}}}}};
        // The elements stand in the order of the album list. a1 brings p1 and p2, a2 brings p3,
        // which makes the 2 albums and 3 photos counted below.
        myFake.json("/", QJsonArray {batchElement(first), batchElement(second)});
    }

    // The albums hang below the "Alben" branch of the source's root item.
    static int treeAlbumRows()
    {
        // A missing root or branch counts as 0 rows, so this can be asked before the tree is
        // filled and after it is emptied.
        QStandardItem *root = source()->treeModel()->item(0);
        QStandardItem *albums = root ? root->child(0) : nullptr;
        return albums ? albums->rowCount() : 0;
    }

    RVFacebookFake myFake;
};

TEST_F(RVFacebookDatabaseTest, TheSourceIsFacebookAndTakesNoPassword)
{
    const RVExternalService service = source()->service();
    EXPECT_EQ(service.internalName(), QStringLiteral("facebook"));
    EXPECT_EQ(service.visibleName(), QStringLiteral("Facebook"));
    EXPECT_EQ(service.descriptionText(), QStringLiteral("Hier können Sie Ihre Facebook Fotos benutzen."));
    EXPECT_EQ(service.moreInformationLink(), QUrl(QStringLiteral("https://www.facebook.com/")));
    EXPECT_EQ(service.copyrightLink(), service.moreInformationLink());
    EXPECT_TRUE(source()->canHandle(QStringLiteral("facebook")));
    EXPECT_FALSE(source()->isLoggedIn());
    // A login object passed in is refused without any request, as the empty call list below shows;
    // only the overload without arguments opens the dialog.
    EXPECT_FALSE(source()->tryLogin(RVRemoteServiceLogin()));
    EXPECT_TRUE(myFake.calls().isEmpty());
}

// Closing the dialog is the user's choice: false, cancelled, nothing told, nothing read.
TEST_F(RVFacebookDatabaseTest, ACancelledDialogTellsNothingAndReadsNothing)
{
    myFake.loginPage(false);
    QSignalSpy told(source(), &RVExternalRemoteDatabase::loginStatusChanged);
    RVModalAnswer answers;
    // Must be registered before tryLogin(), which does not return until the modal dialog is
    // closed.
    answers.thenOn("RVFacebookLoginDialog", [](QWidget *theDialog) { qobject_cast<QDialog *>(theDialog)->reject(); });
    EXPECT_FALSE(source()->tryLogin());
    EXPECT_TRUE(source()->lastLoginCancelled());
    EXPECT_EQ(told.count(), 0);
    EXPECT_TRUE(source()->albums().isEmpty());
    EXPECT_EQ(source()->countFotos(), 0);
    // Only the later steps are ruled out: the web view may already have fetched the dialog address
    // and the login page before the dialog is rejected.
    EXPECT_FALSE(myFake.calls().contains(QStringLiteral("POST /oauth/access_token")));
    EXPECT_FALSE(myFake.calls().contains(QStringLiteral("GET /me/albums")));
}

TEST_F(RVFacebookDatabaseTest, AFailedTokenExchangeFailsAndTellsIt)
{
    myFake.grantAtOnce();
    // The code is still granted at once, so the 400 here makes the exchange the only step that
    // fails.
    myFake.text("/oauth/access_token", "{\"error\":{\"message\":\"invalid code\"}}", 400);
    QSignalSpy told(source(), &RVExternalRemoteDatabase::loginStatusChanged);
    EXPECT_FALSE(source()->tryLogin());
    EXPECT_FALSE(source()->lastLoginCancelled());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first(), QList<QVariant>({false, QString()}));
    EXPECT_FALSE(source()->isLoggedIn());
}

// The whole way through the web view, the token exchange and the Graph reads: the source is
// filled and its tree rebuilt before it tells the login; the logout revokes, forgets the
// web login and empties it. No secret reaches the log on the way.
TEST_F(RVFacebookDatabaseTest, TheWholeLoginFillsTheSourceAndLogoutEmptiesIt)
{
    myFake.grantAtOnce();
    serveAlbums();
    // Debug output is switched on before anything runs, so the search for secrets at the end
    // covers debug messages too.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    RVMessageCapture capture(QtDebugMsg);
    // Starting at -1 keeps "the signal never came" apart from "the source was empty", which would
    // give 0.
    struct
    {
        int albums = -1;
        int fotos = -1;
        int rows = -1;
    } whenTold;
    QSignalSpy told(source(), &RVExternalRemoteDatabase::loginStatusChanged);
    const QMetaObject::Connection connection =
        QObject::connect(source(), &RVExternalRemoteDatabase::loginStatusChanged, [&whenTold](bool theLoggedIn) {
            // The counts are taken inside the signal; read after tryLogin() returns, they could
            // not show whether the source was filled before or after it told the login.
            if (theLoggedIn)
                whenTold = {source()->albums().size(), source()->countFotos(), treeAlbumRows()};
        });

    EXPECT_TRUE(source()->tryLogin());
    EXPECT_TRUE(source()->isLoggedIn());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first(), QList<QVariant>({true, QString()}));
    EXPECT_EQ(whenTold.albums, 2);
    EXPECT_EQ(whenTold.fotos, 3);
    EXPECT_EQ(whenTold.rows, 2);
    const RVExternalAlbum holiday = source()->findAlbum(RVExternalAccess(source()->service()).buildAlbumId("a1"));
    EXPECT_EQ(holiday.name(), QStringLiteral("Urlaub"));
    EXPECT_EQ(holiday.kids().size(), 2);
    // The list is compared whole, so order and number count: a single batch POST fetches the
    // photos of both albums instead of one GET for each.
    EXPECT_EQ(myFake.calls(),
              QStringList({"GET /dialog/oauth", "POST /oauth/access_token", "GET /me/albums", "POST /"}));
    EXPECT_TRUE(myFake.redirectListener().receivedRequests().isEmpty());

    const QUrl web(QStringLiteral("https://www.facebook.com/"));
    // The fake runs on loopback and sets no cookie for this address, so one is planted by hand to
    // give the logout something to forget.
    RVNetworkAccessManager::instance()->cookieJar()->setCookiesFromUrl({QNetworkCookie("c_user", "1")}, web);
    source()->logout();
    EXPECT_EQ(myFake.calls().last(), QStringLiteral("DELETE /me/permissions"));
    // The revoke still carries the token, so the logout has to build that request before it drops
    // the token.
    EXPECT_TRUE(myFake.graph().receivedRequests().last().target.endsWith(RVFacebookFake::TOKEN));
    EXPECT_TRUE(RVNetworkAccessManager::instance()->cookieJar()->cookiesForUrl(web).isEmpty());
    EXPECT_FALSE(source()->isLoggedIn());
    EXPECT_TRUE(source()->albums().isEmpty());
    EXPECT_EQ(source()->countFotos(), 0);
    EXPECT_EQ(treeAlbumRows(), 0);
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told.last(), QList<QVariant>({false, QString()}));
    // The source outlives this test, but the lambda refers to the local whenTold; a connection
    // left in place would write to a dead variable at the next login.
    QObject::disconnect(connection);

    QLoggingCategory::setFilterRules(QString());
    // Without any captured message the search for secrets would pass while having looked at
    // nothing.
    EXPECT_FALSE(capture.messages().isEmpty());
    for (const char *secret :
         {RVFacebookFake::CODE, RVFacebookFake::TOKEN, RVFacebookFake::CLIENT_ID, RVFacebookFake::CLIENT_SECRET})
        EXPECT_EQ(capture.count(QString::fromLatin1(secret)), 0)
            << secret << capture.messages().join('\n').toStdString();
}

class RVFacebookDatabaseConcurrency : public RVFacebookDatabaseTest
{
};

// Photo-model jobs may be the first to reach the source; the source and its progress
// dialog still belong to the GUI thread, where the login runs and the tree is made.
TEST_F(RVFacebookDatabaseConcurrency, FirstUseFromWorkersThenTheLoginInTheGuiThread)
{
    // The instance is created once per process, so a first use by workers can only be seen where
    // no earlier test has touched it; elsewhere the body is skipped.
    if (!RVTestChild::inFreshProcess())
        return;
    myFake.grantAtOnce();
    serveAlbums();
    std::atomic<RVFacebookDatabase *> seen[8] = {};
    std::atomic<bool> done {false};
    std::thread workers([&] {
        rvRunTogether(8, [&](int theIndex) {
            seen[theIndex] = RVFacebookDatabase::instance();
            // Keeps all eight workers reading the pool while the GUI thread's login fills it,
            // until done is set.
            while (!done)
                seen[theIndex].load()->fotoPool().count();
        });
    });
    // Ends as soon as one worker holds the pointer, so the GUI thread's own call comes second. No
    // events are processed meanwhile, so instance() must not wait for this thread's event loop.
    while (!seen[0] && !seen[1] && !seen[2] && !seen[3] && !seen[4] && !seen[5] && !seen[6] && !seen[7])
        std::this_thread::yield();
    RVMessageCapture capture;
    EXPECT_EQ(source()->thread(), QThread::currentThread());
    EXPECT_TRUE(source()->tryLogin());
    // Has to come before join(), or the workers would never leave their loop. The checks above are
    // EXPECT, not ASSERT: an early return would destroy a joinable std::thread, which terminates
    // the process.
    done = true;
    workers.join();
    for (const auto &pointer : seen)
        EXPECT_EQ(pointer.load(), source());
    EXPECT_EQ(source()->countFotos(), 3);
    // Qt reports timers and objects used from the wrong thread as warnings containing these words,
    // so a mistake in thread ownership shows up in the log even when nothing crashes.
    EXPECT_EQ(capture.count(QStringLiteral("Timers")), 0) << capture.messages().join('\n').toStdString();
    EXPECT_EQ(capture.count(QStringLiteral("different thread")), 0) << capture.messages().join('\n').toStdString();
}

} // namespace
