/*
 * Exercises the controller of an online service against a scripted source that can succeed, fail
 * or be cancelled, at once or after a delay. The fixture fills the shared source with one album of
 * two photos, and the tests then drive login, logout and tree selection while spies and recorded
 * message boxes show the outcome. Much of it concerns calls that arrive while a login is still
 * waiting: repeated clicks, or the deletion of the controller itself.
 */
#include "foto/controllers/RVFotoSourceControllerRemoteService.h"

#include "foto/sources/RVExternalFotoPool.h"
#include "foto/sources/RVGenericUrlTreeModel.h"
#include "foto/tests/sources/RVScriptedRemoteFotoSource.h"
#include "foto/tests/sources/RVShownBoxes.h"
#include "testsupport/RVModalAnswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString SERVICE = QStringLiteral("scriptedsvc");
// The form in which a shown message box is recorded: its parts are joined by '|', and the last one
// is empty here.
const QString LOGIN_FAILED = QStringLiteral("Information|Die Anmeldung war nicht erfolgreich.|");

RVExternalId albumId(const QString &theId)
{
    return RVExternalId(SERVICE, QStringLiteral("album"), theId);
}

RVExternalId fotoId(const QString &theId)
{
    return RVExternalId(SERVICE, QStringLiteral("foto"), theId);
}

class RVFotoSourceControllerRemoteServiceTest : public ::testing::Test
{
protected:
    // The source is shared between tests, so the previous script, counters and login state are
    // reset before the pools are filled. The members are already built at this point, so the
    // controller sees the pools arrive.
    RVFotoSourceControllerRemoteServiceTest()
    {
        mySource.reset();
        RVExternalAlbumPool albums;
        albums.add(
            RVExternalAlbum(albumId("urlaub"), "Urlaub", {fotoId("1"), fotoId("2")}, RVExternalAlbumType::Regular));
        mySource.setAlbumPool(albums);
        RVExternalFotoPool fotos;
        fotos.add(mySource.findExternalFoto(fotoId("1")));
        fotos.add(mySource.findExternalFoto(fotoId("2")));
        mySource.setFotos(fotos);
    }

    // Looks the album up by URL at each call, so no index is kept across a rebuild of the tree.
    QModelIndex albumIndex() const { return myController->findIndexOf(albumId("urlaub").toUrl()); }

    // Must stay declared before myController, whose initializer takes its address.
    RVScriptedRemoteFotoSource &mySource = RVScriptedRemoteFotoSource::instance();
    QPointer<RVFotoSourceControllerRemoteService> myController =
        new RVFotoSourceControllerRemoteService(&mySource, nullptr);
    RVShownBoxes myBoxes;

    // Some tests delete the controller themselves. The QPointer is null then, and deleting null
    // does nothing.
    ~RVFotoSourceControllerRemoteServiceTest() override { delete myController; }
};

} // namespace

TEST_F(RVFotoSourceControllerRemoteServiceTest, NamesTreeAndAffinityOfTheService)
{
    EXPECT_EQ(myController->flags(), ShowsTree | NeedsLogin);
    EXPECT_TRUE(myController->hasFlag(ShowsTree));
    EXPECT_TRUE(myController->hasFlag(NeedsLogin));
    EXPECT_FALSE(myController->hasFlag(ShowsFotoList));
    EXPECT_EQ(myController->title(), "Meine Fotos bei Skriptdienst");
    EXPECT_EQ(myController->internalId(), SERVICE);
    EXPECT_EQ(myController->treeModel(), mySource.treeModel());
    EXPECT_EQ(myController->visibleRootIndex().data(RVGenericUrlTreeModel::ourUrlRole).toUrl(),
              QUrl("scriptedsvc:root"));

    const QModelIndex album = albumIndex();
    ASSERT_TRUE(album.isValid());
    EXPECT_EQ(album.data().toString(), "Urlaub");
    const RVFotoSourceNode node = myController->node(album);
    EXPECT_EQ(node.url(), albumId("urlaub").toUrl());
    EXPECT_EQ(myController->index(node), album);
    // The invalid index gives an empty node here, whereas a file set answers it with its own node.
    EXPECT_TRUE(myController->node(QModelIndex()).url().isEmpty());
    EXPECT_FALSE(myController->index(RVFotoSourceNode(QUrl("scriptedsvc:album#none"))).isValid());

    const RVFoto inAlbum = mySource.createFoto(fotoId("2"));
    EXPECT_EQ(myController->findContainingNode(inAlbum).url(), albumId("urlaub").toUrl());
    // An own photo or node scores 200 and a foreign one -200. In the registry this puts a
    // service's photo ahead of the marked photos, which claim with 1.
    EXPECT_EQ(myController->affinity(inAlbum), 200);
    EXPECT_EQ(myController->affinity(node), 200);
    EXPECT_EQ(myController->affinity(RVFotoSourceNode(QUrl("flickr:album#1"))), -200);
    EXPECT_EQ(myController->affinity(RVFotoSourceNode(QDir("/tmp"))), -200);
    EXPECT_TRUE(myController->runQuery(RVGenericFotoQuery()).isNull());
}

TEST_F(RVFotoSourceControllerRemoteServiceTest, LogIntoServiceLogsInOrOutWithoutAsking)
{
    QSignalSpy status(myController.data(), &RVFotoSourceControllerRemoteService::loginStatusChanged);
    QSignalSpy published(myController.data(), &RVFotoSourceController::fotoListChanged);
    EXPECT_FALSE(myController->isCurrentlyLoggedIn());

    myController->logIntoService();
    EXPECT_EQ(mySource.loginCalls(), 1);
    EXPECT_EQ(mySource.logoutCalls(), 0);
    EXPECT_TRUE(myController->isCurrentlyLoggedIn());
    ASSERT_EQ(status.count(), 1);
    // The signal carries the new state and the user's name; after a logout the name is empty.
    EXPECT_EQ(status.at(0), (QList<QVariant> {true, "anna"}));
    EXPECT_EQ(published.count(), 0);

    myController->logIntoService();
    EXPECT_EQ(mySource.loginCalls(), 1);
    EXPECT_EQ(mySource.logoutCalls(), 1);
    EXPECT_FALSE(myController->isCurrentlyLoggedIn());
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status.at(1), (QList<QVariant> {false, QString()}));
    // The logout publishes an empty list, which clears photos still on display. The login before
    // it published nothing.
    ASSERT_EQ(published.count(), 1);
    EXPECT_TRUE(published.at(0).at(0).value<RVFotoList>().isEmpty());
    EXPECT_FALSE(myController->isBusy());
    EXPECT_TRUE(myBoxes.myShown.isEmpty());
}

TEST_F(RVFotoSourceControllerRemoteServiceTest, AFailedSignInWarnsOnceUnlessCancelled)
{
    // Failing and cancelling both leave the user logged out, but a cancelled login is the user's
    // own choice and gets no warning.
    const struct
    {
        RVScriptedRemoteFotoSource::Answer answer;
        QStringList shown;
    } cases[] = {
        {RVScriptedRemoteFotoSource::Fail, {LOGIN_FAILED}},
        {RVScriptedRemoteFotoSource::Cancel, {}},
        {RVScriptedRemoteFotoSource::Succeed, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        myBoxes.myShown.clear();
        // Also restarts the call counter, which is why one login is expected in each round.
        mySource.reset(c.answer);
        myController->login();
        EXPECT_EQ(myBoxes.myShown, c.shown);
        EXPECT_EQ(mySource.loginCalls(), 1);
        EXPECT_FALSE(myController->isBusy());
        EXPECT_EQ(myController->isCurrentlyLoggedIn(), c.answer == RVScriptedRemoteFotoSource::Succeed);
    }
}

TEST_F(RVFotoSourceControllerRemoteServiceTest, ClicksDuringTheSignInAreIgnored)
{
    // The answer takes 100 ms and the timer fires after 20 ms, so its calls land in the middle of
    // the running login.
    mySource.script(RVScriptedRemoteFotoSource::Succeed, 100);
    bool busyInside = false;
    // Starts with the opposite of the expected value, so the check fails if the timer's function
    // does not run.
    bool loggedInInside = true;
    QTimer::singleShot(20, [&] {
        busyInside = myController->isBusy();
        loggedInInside = myController->isCurrentlyLoggedIn();
        myController->logIntoService();
        myController->login();
        myController->logout();
    });
    myController->logIntoService();
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(loggedInInside);
    // The two extra login attempts and the logout from the timer were dropped, not queued for
    // later.
    EXPECT_EQ(mySource.loginCalls(), 1);
    EXPECT_EQ(mySource.logoutCalls(), 0);
    EXPECT_TRUE(myController->isCurrentlyLoggedIn());
    EXPECT_TRUE(myBoxes.myShown.isEmpty());
}

// A registry reload deletes every controller, also one whose sign-in or logout runs.
TEST_F(RVFotoSourceControllerRemoteServiceTest, DeletedInsideTheSignInOrLogout)
{
    // A failure would normally bring up a warning. Here the controller is gone before the answer
    // arrives, so login() must notice this and return without using its members.
    mySource.script(RVScriptedRemoteFotoSource::Fail, 100);
    QTimer::singleShot(20, [&] { delete myController; });
    myController->login();
    EXPECT_TRUE(myController.isNull());
    EXPECT_EQ(mySource.loginCalls(), 1);
    EXPECT_TRUE(myBoxes.myShown.isEmpty());

    myController = new RVFotoSourceControllerRemoteService(&mySource, nullptr);
    // Sets the state directly, so that the logout has a session to end without a login before it.
    mySource.setLoggedIn(true);
    QTimer::singleShot(20, [&] { delete myController; });
    myController->logout();
    // Already null when logout() returns, so the deletion happened inside the call. The source
    // still completes its logout.
    EXPECT_TRUE(myController.isNull());
    EXPECT_EQ(mySource.logoutCalls(), 1);
    EXPECT_FALSE(mySource.isLoggedIn());
}

TEST_F(RVFotoSourceControllerRemoteServiceTest, OneErrorWarningPerTreeSelection)
{
    // The second failure comes without a tree selection in between and is swallowed, so that a
    // series of failed requests does not stack up boxes.
    mySource.fail(QStringLiteral("Zeitüberschreitung A"));
    mySource.fail(QStringLiteral("Zeitüberschreitung B"));
    ASSERT_EQ(myBoxes.myShown.size(), 1);
    EXPECT_TRUE(myBoxes.myShown.at(0).startsWith(
        "Achtung|Es konnte keine Verbindung zum Dienst Skriptdienst hergestellt werden|Prüfen Sie gegebenfalls ihre "
        "Internetverbindung oder ob der Dienst noch erreichbar ist.\n"))
        << myBoxes.myShown.at(0).toStdString();
    EXPECT_TRUE(myBoxes.myShown.at(0).contains("Zeitüberschreitung A"));
    EXPECT_FALSE(myController->shouldReportFailure());

    QSignalSpy published(myController.data(), &RVFotoSourceController::fotoListChanged);
    // Selecting an item allows one warning again, which failure C uses up. It also publishes the
    // album's photos in album order.
    myController->selectTreeIndex(albumIndex());
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<RVFotoList>(),
              RVFotoList(QList<RVFoto> {mySource.createFoto(fotoId("1")), mySource.createFoto(fotoId("2"))}));
    mySource.fail(QStringLiteral("Zeitüberschreitung C"));
    ASSERT_EQ(myBoxes.myShown.size(), 2);
    EXPECT_TRUE(myBoxes.myShown.at(1).contains("Zeitüberschreitung C"));
}

TEST_F(RVFotoSourceControllerRemoteServiceTest, TheRootItemSignsInAndOutOnlyForOnlineServices)
{
    // The same source without the NeedsLogin flag: the controller counts as logged in, uses the
    // plain service name as its title, and selecting its root triggers no login.
    RVFotoSourceControllerExternalService library(&mySource, nullptr, ShowsTree);
    EXPECT_EQ(library.flags(), qint32(ShowsTree));
    EXPECT_EQ(library.title(), "Skriptdienst");
    EXPECT_TRUE(library.isCurrentlyLoggedIn());
    library.selectTreeIndex(library.visibleRootIndex());
    EXPECT_EQ(mySource.loginCalls(), 0);

    // For an online service the root works as a switch: the first selection logs in and the second
    // logs out again.
    myController->selectTreeIndex(myController->visibleRootIndex());
    EXPECT_EQ(mySource.loginCalls(), 1);
    EXPECT_TRUE(mySource.isLoggedIn());
    myController->selectTreeIndex(myController->visibleRootIndex());
    EXPECT_EQ(mySource.logoutCalls(), 1);
    EXPECT_FALSE(mySource.isLoggedIn());
}

TEST(RVFotoSourceControllerRemoteServiceOfferTest, AsksBeforeALogoutWhenCalled)
{
    RVFotoSourceControllerRemoteService controller(&RVScriptedRemoteFotoSource::instance(), nullptr);
    QStringList seen;
    RVModalAnswer answer;
    // Notes title and text before the button is pressed, since the box closes with the press.
    const auto check = [&seen](QWidget *theBox) {
        auto *box = qobject_cast<QMessageBox *>(theBox);
        seen << box->windowTitle() + '|' + box->text();
    };
    // The answers are used up in order, one per box: Yes makes offerLogout() return true, No makes
    // it return false.
    answer
        .then([&](QWidget *theBox) {
            check(theBox);
            RVModalAnswer::pressButton(theBox, QMessageBox::Yes);
        })
        .then([&](QWidget *theBox) {
            check(theBox);
            RVModalAnswer::pressButton(theBox, QMessageBox::No);
        });
    EXPECT_TRUE(controller.offerLogout());
    EXPECT_FALSE(controller.offerLogout());
    const QString question = "Sie sind bereits eingeloggt|Sie sind bereits eingeloggt. Möchten Sie sich ausloggen?";
    EXPECT_EQ(seen, QStringList({question, question}));
}
