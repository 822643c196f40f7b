/*
 * Exercises the Tessaro photo source end to end: login by dialog, by stored login and through the
 * explorer's controller, then tree reading, download and logout, all against a loopback TLS
 * server. RVTessaroDatabase is a process-wide singleton, so each test must start and end logged
 * out. Tests queue their answers to modal dialogs before the call that opens them, because that
 * call blocks until the dialog closes. What happened is then read back from the recorded message
 * boxes, the status signal spy, the server's request list and the stored login.
 */
#include "foto/web/tessaro/RVTessaroDatabase.h"

#include "foto/controllers/RVFotoSourceControllerRemoteService.h"
#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/tests/sources/RVShownBoxes.h"
#include "foto/tests/web/tessaro/RVTessaroFixture.h"
#include "foto/web/RVLoginDialog.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace RVTessaroTest;

namespace {

// The three texts are compared in full with what the message boxes show, so a changed wording in
// the login code has to be changed here too.
const QString SERVER_ERROR = QStringLiteral("Der Server hat einen Fehler gemeldet. Bitte melden Sie sich erneut an.");
const QString FAILED = QStringLiteral("Die Anmeldung war nicht erfolgreich.");
const QString WELCOME = QStringLiteral("Sie haben sich erfolgreich angemeldet. Wählen Sie nun Ihre Fotos aus.");
// Must equal the default password of listing() in the fixture; otherwise the server answers the
// listing with 401 and the tests that expect a successful login fail.
const QString PASSWORD = QStringLiteral("Geheim-17");
const QByteArray IMAGE = rvPng(QSize(8, 6), Qt::blue);

class RVTessaroDatabaseTest : public RVTessaroServerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: it writes the server's address to the settings and clears
        // any stored login before routes are added.
        RVTessaroServerFixture::SetUp();
        listing(accountTree());
        RVLoopbackHttpServer::Answer image;
        image.body = IMAGE;
        image.contentType = "image/png";
        myServer.route("/Urlaub/Strand.jpg", image);
        // The image asks for the same login as the listing, so a download succeeds only if the
        // database sends its credentials with that request as well.
        myServer.requireLogin("/Urlaub/Strand.jpg", "erika", PASSWORD.toUtf8());
    }

    void TearDown() override
    {
        // Logging out comes before the base class removes the settings, while store and server
        // still exist. Without it the singleton would carry its login and photo tree into the next
        // test.
        myDatabase->logout();
        RVTessaroServerFixture::TearDown();
    }

    // Builds the step that fills in the login dialog as "erika" and confirms it. With theStay set,
    // a successful login is expected in the stored login afterwards. The values are captured by
    // copy because the step runs only later, when the dialog opens.
    static RVModalAnswer::Step fill(const QString &thePassword, bool theStay)
    {
        return [thePassword, theStay](QWidget *theWidget) {
            auto *dialog = qobject_cast<RVLoginDialog *>(theWidget);
            dialog->setUsername(QStringLiteral("erika"));
            dialog->setPassword(thePassword);
            dialog->setStayLoggedIn(theStay);
            RVModalAnswer::pressButton(dialog, QDialogButtonBox::Ok);
        };
    }

    // Builds the step that confirms a message box after appending its text to myBoxes, so the
    // order of the list is the order in which the boxes appeared. It captures this, so the step
    // must not outlive the test object.
    RVModalAnswer::Step box()
    {
        return [this](QWidget *theWidget) {
            myBoxes << rvShownText(rvMessageLabel(qobject_cast<QMessageBox *>(theWidget)));
            RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
        };
    }

    // Loads the login afresh from where it is persisted, so the comparison does not depend on what
    // the database object holds in memory.
    static RVRemoteServiceLogin stored()
    {
        RVRemoteServiceLogin login;
        login.load(QStringLiteral("tessaro"));
        return login;
    }

    // The fragment is the second half of the photo's entity tag: "11" names Strand.jpg, whose tag
    // in accountTree() is "10-11".
    RVExternalId fotoId(const char *theKey) const
    {
        return RVExternalId(QUrl(QStringLiteral("tessaro:foto#") + QString::fromLatin1(theKey)));
    }

    RVTessaroDatabase *const myDatabase = RVTessaroDatabase::instance();
    // Must stay declared after myDatabase, since members are initialised in declaration order and
    // the spy connects to that pointer. It listens from construction on.
    QSignalSpy myStatus {myDatabase, &RVExternalRemoteDatabase::loginStatusChanged};
    QStringList myBoxes;
};

// Copies the recorded emissions into a plain list, one entry of arguments per signal. Tests
// compare the whole list, so an extra or missing emission fails just like a wrong argument.
QList<QVariantList> statuses(const QSignalSpy &theSpy)
{
    QList<QVariantList> result;
    for (const QList<QVariant> &arguments : theSpy)
        result << arguments;
    return result;
}

} // namespace

TEST_F(RVTessaroDatabaseTest, TheDialogLogsInReadsTheTreeAndLogoutForgetsIt)
{
    EXPECT_FALSE(myDatabase->isLoggedIn());
    EXPECT_TRUE(myDatabase->canHandle(QStringLiteral("tessaro")));
    RVModalAnswer answers;
    answers.thenOn("RVLoginDialog", fill(PASSWORD, true)).thenOn("QMessageBox", box());
    ASSERT_TRUE(myDatabase->tryLogin());
    EXPECT_EQ(myBoxes, QStringList({WELCOME}));
    EXPECT_TRUE(myDatabase->isLoggedIn());
    EXPECT_EQ(statuses(myStatus), QList<QVariantList>({{true, QStringLiteral("erika")}}));
    // accountTree() has the folders 10, 12 and 20; the root entry is not counted as an album. The
    // four photos are 11, 13, 21 and 15, because the PDF with id 14 is left out.
    EXPECT_EQ(myDatabase->albums().size(), 3);
    EXPECT_EQ(myDatabase->countFotos(), 4);
    // Photo 21 names folder 20 as its parent but is listed before it, so this checks that the
    // assignment does not depend on the order of the listing.
    EXPECT_EQ(myDatabase->fotosInAlbum(RVExternalId(QUrl(QStringLiteral("tessaro:album#20")))).size(), 1);
    EXPECT_EQ(stored(), RVRemoteServiceLogin(QStringLiteral("erika"), PASSWORD));
    EXPECT_EQ(myStore.entries().value(QStringLiteral("tessaro/password")), PASSWORD);

    // The size (-1, -1) fetches the file itself: the bytes must equal the body routed for
    // /Urlaub/Strand.jpg, not come from the thumbnail address.
    const QFileInfo downloaded = myDatabase->download(fotoId("11"), QSize(-1, -1));
    ASSERT_TRUE(downloaded.exists());
    EXPECT_EQ(RVTestEnvironment::readFile(downloaded.absoluteFilePath()), IMAGE);

    myDatabase->logout();
    EXPECT_FALSE(myDatabase->isLoggedIn());
    EXPECT_EQ(myDatabase->countFotos(), 0);
    EXPECT_TRUE(myDatabase->albums().isEmpty());
    // Logout reports an empty user name, whereas a refused login still reports the name that was
    // tried.
    EXPECT_EQ(statuses(myStatus).last(), QVariantList({false, QString()}));
    EXPECT_FALSE(stored().isValid());
    EXPECT_TRUE(myStore.entries().isEmpty());
}

// The login travels in a header only: no request line, stored address, error, setting or
// log line shows it, while the server still gets it.
TEST_F(RVTessaroDatabaseTest, ThePasswordAppearsNowhereButInTheAuthorizationHeader)
{
    // Capturing starts before the login so that messages from the listing request are included
    // too.
    RVMessageCapture log(QtDebugMsg);
    RVModalAnswer answers;
    answers.thenOn("RVLoginDialog", fill(PASSWORD, true)).thenOn("QMessageBox", box());
    ASSERT_TRUE(myDatabase->tryLogin());
    ASSERT_TRUE(myDatabase->download(fotoId("11"), QSize(-1, -1)).exists());
    // No route: the download fails and goes into the error history.
    EXPECT_FALSE(myDatabase->download(fotoId("15"), QSize(-1, -1)).exists());
    // Makes sure there is an error text at all; otherwise the later check that it lacks the
    // password would prove nothing.
    EXPECT_FALSE(myDatabase->errorHistory().toString().isEmpty());

    const QByteArray basic = "Basic " + QByteArray("erika:" + PASSWORD.toUtf8()).toBase64();
    const QList<RVLoopbackHttpServer::Request> requests = myServer.receivedRequests();
    // One listing, the image, and the failed download of photo 15. The exact count also shows that
    // the login goes out with the first attempt, with no unauthenticated request answered by 401
    // before it.
    ASSERT_EQ(requests.size(), 3);
    for (const RVLoopbackHttpServer::Request &request : requests) {
        EXPECT_EQ(request.header("Authorization"), basic);
        EXPECT_FALSE(request.head.contains(PASSWORD.toUtf8()));
        EXPECT_FALSE(request.target.contains("erika"));
    }
    for (const RVExternalFoto &foto : myDatabase->fotoPool().fotos()) {
        // Both the thumbnail-sized and the full-sized address are checked, since they can come
        // from different places: the listing's thumbnail property or the server's own path.
        for (const QSize &size : {QSize(160, 160), QSize(-1, -1)}) {
            EXPECT_TRUE(foto.dataUrl(size).userInfo().isEmpty());
            EXPECT_FALSE(foto.dataUrl(size).toString().contains(PASSWORD));
        }
    }
    EXPECT_FALSE(myDatabase->errorHistory().toString().contains(PASSWORD));
    EXPECT_FALSE(settingsFile().contains(PASSWORD.toUtf8()));
    // The user name may be in the settings, but the password belongs in the credential store
    // alone.
    rvWithPhotoSettings([](QSettings *theSettings) {
        EXPECT_EQ(theSettings->value(QStringLiteral("tessaro/username")).toString(), QStringLiteral("erika"));
        EXPECT_FALSE(theSettings->contains(QStringLiteral("tessaro/password")));
    });
    EXPECT_FALSE(log.messages().isEmpty());
    // Base64 is trivially reversible, so the encoded login counts as the password too. mid(6) cuts
    // off "Basic " and leaves just the token.
    for (const QString &message : log.messages())
        EXPECT_FALSE(message.contains(PASSWORD) || message.contains(QString::fromLatin1(basic.mid(6))))
            << message.toStdString();
}

// A refused login leaves the source logged out, so the next click logs in instead of out,
// and the stored login as it was.
TEST_F(RVTessaroDatabaseTest, AWrongPasswordGivesTheServerMessageThenTheFailureAndKeepsTheStoredLogin)
{
    const RVRemoteServiceLogin old(QStringLiteral("erika"), QStringLiteral("alt"));
    ASSERT_TRUE(old.save(QStringLiteral("tessaro")));
    RVModalAnswer answers;
    // The expected order is: the stored password "alt" is refused with a box, the dialog opens,
    // "falsch" is refused with a box, the failure box follows, and the dialog opens again and is
    // cancelled. A step out of this order would leave answers unfinished.
    answers.thenOn("QMessageBox", box())
        .thenOn("RVLoginDialog", fill(QStringLiteral("falsch"), true))
        .thenOn("QMessageBox", box())
        .thenOn("QMessageBox", box())
        .thenOn("RVLoginDialog", [](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->reject(); });
    EXPECT_FALSE(myDatabase->tryLogin());
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(myBoxes, QStringList({SERVER_ERROR, SERVER_ERROR, FAILED}));
    EXPECT_FALSE(myDatabase->isLoggedIn());
    // One signal for each of the two refused attempts; the cancel adds none.
    EXPECT_EQ(statuses(myStatus),
              QList<QVariantList>({{false, QStringLiteral("erika")}, {false, QStringLiteral("erika")}}));
    // The dialog was confirmed with "stay logged in" set, yet "falsch" must not replace "alt", as
    // only a successful login may be saved.
    EXPECT_EQ(stored(), old);
    EXPECT_EQ(myDatabase->countFotos(), 0);
}

TEST_F(RVTessaroDatabaseTest, TheSilentLoginUsesTheStoredLoginOnly)
{
    ASSERT_TRUE(RVRemoteServiceLogin(QStringLiteral("erika"), PASSWORD).save(QStringLiteral("tessaro")));
    // No modal answers are queued here because a successful silent login shows neither the dialog
    // nor the welcome box.
    EXPECT_TRUE(myDatabase->trySilentLogin());
    EXPECT_EQ(myDatabase->countFotos(), 4);
    EXPECT_EQ(statuses(myStatus), QList<QVariantList>({{true, QStringLiteral("erika")}}));

    // Logout also deletes the stored login, which sets up the second half: a silent login with
    // nothing to use.
    myDatabase->logout();
    RVModalAnswer answers;
    answers.thenOn("QMessageBox", box());
    EXPECT_FALSE(myDatabase->trySilentLogin());
    EXPECT_EQ(myBoxes, QStringList({SERVER_ERROR}));
    // Without a stored login nothing is sent.
    EXPECT_EQ(myServer.receivedRequests().size(), 1);
}

// Through the explorer's controller: a wrong password and a cancel show the dialog's one
// failure message, and the source stays logged out, so the next click opens the dialog
// again instead of logging out.
TEST_F(RVTessaroDatabaseTest, AfterAWrongPasswordTheNextClickLogsInAgain)
{
    RVFotoSourceControllerRemoteService controller(myDatabase, nullptr);
    RVShownBoxes boxes;
    RVModalAnswer answers;
    answers.thenOn("RVLoginDialog", fill(QStringLiteral("falsch"), false))
        .thenOn("RVLoginDialog", [](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->reject(); });
    // No login is stored, so the first click goes straight to the dialog. After the refusal the
    // dialog opens again, and the cancel ends the call.
    controller.logIntoService();
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(boxes.myShown, QStringList({"Information|" + SERVER_ERROR + '|', "Information|" + FAILED + '|'}));
    EXPECT_TRUE(myDatabase->lastLoginCancelled());
    EXPECT_FALSE(controller.isCurrentlyLoggedIn());

    // Drops the boxes of the first click so that the next comparison covers the second click
    // alone.
    boxes.myShown.clear();
    answers.thenOn("RVLoginDialog", fill(PASSWORD, false));
    controller.logIntoService();
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(boxes.myShown, QStringList({"Information|" + WELCOME + '|'}));
    EXPECT_TRUE(controller.isCurrentlyLoggedIn());
    EXPECT_FALSE(myDatabase->lastLoginCancelled());
    EXPECT_EQ(myDatabase->countFotos(), 4);
}
