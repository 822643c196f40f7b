/*
 * Checks how the login controller obtains a login: it tries a stored one or asks in a dialog,
 * repeats until the source accepts or the user cancels, and tells the outcome in a message box.
 * The dialogs are modal and block the call, so each test queues its answers beforehand, in the
 * order in which the windows must appear. The source below accepts one fixed login and records
 * each attempt, and the tests compare these attempts, the texts of the boxes and what is stored
 * afterwards.
 */
#include "foto/web/RVLoginDialogController.h"

#include "foto/config/RVConfigFoto.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/RVLoginDialog.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVModalAnswer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Both texts are compared in full with what the message box shows, so a change of wording in the
// controller has to be repeated here.
const QString FAILED = QStringLiteral("Die Anmeldung war nicht erfolgreich.");
const QString WELCOME = QStringLiteral("Sie haben sich erfolgreich angemeldet. Wählen Sie nun Ihre Fotos aus.");
const RVRemoteServiceLogin GOOD(QStringLiteral("erika"), QStringLiteral("richtig"));

// A source that takes one login only and counts the tries.
class RVOneLoginSource : public RVExternalRemoteDatabase
{
public:
    // The first name, "logintest", is also the key under which the tests save, load and remove
    // logins; the two must stay the same.
    RVOneLoginSource()
        : RVExternalRemoteDatabase(RVExternalService(QStringLiteral("logintest"), QStringLiteral("Testdienst"),
                                                     QString(), QUrl(), QUrl(), QString()))
    {
    }

    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &) const override { return nullptr; }
    bool isLoggedIn() const override { return myLoggedIn; }
    // Control goes in a circle: the controller finds a login and passes it back to this source
    // through the overload below.
    bool tryLogin() override { return RVLoginDialogController(this).tryLogin(false); }
    bool tryLogin(const RVRemoteServiceLogin &theLogin) override
    {
        // Recorded before the verdict, so refused logins count as attempts too.
        myTries << theLogin;
        myLoggedIn = theLogin == GOOD;
        return myLoggedIn;
    }
    void clearLoginData() override { myLoggedIn = false; }

    QList<RVRemoteServiceLogin> myTries;
    bool myLoggedIn = false;
};

class RVLoginDialogControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Removes what an earlier run may have left in the settings. TearDown() does the same, so
        // nothing stays behind after the test.
        RVConfigFoto *config = RVConfigFoto::instance();
        config->startSettings();
        config->settings()->remove(QStringLiteral("logintest"));
        config->endSettings();
    }
    void TearDown() override { SetUp(); }

    // Reads back through the same load() as the program would. With nothing stored the result is
    // an invalid login.
    static RVRemoteServiceLogin stored()
    {
        RVRemoteServiceLogin login;
        login.load(QStringLiteral("logintest"));
        return login;
    }

    /// Fills the dialog and presses OK; its state before goes to theSeen.
    static RVModalAnswer::Step fill(const RVRemoteServiceLogin &theLogin, bool theStay, QStringList *theSeen = nullptr)
    {
        // The step runs long after fill() has returned, so the login and the flag are captured by
        // value. The list behind theSeen must live until the dialog has been answered.
        return [theLogin, theStay, theSeen](QWidget *theWidget) {
            auto *dialog = qobject_cast<RVLoginDialog *>(theWidget);
            // The state is noted before the fields are filled, otherwise the list would only
            // repeat what the step itself entered. The two flags are noted as "1" or "0".
            if (theSeen)
                *theSeen << dialog->username() << dialog->password() << QString::number(dialog->stayLoggedIn())
                         << QString::number(dialog->button(QDialogButtonBox::Ok)->isEnabled());
            dialog->setUsername(theLogin.username());
            dialog->setPassword(theLogin.password());
            dialog->setStayLoggedIn(theStay);
            RVModalAnswer::pressButton(dialog, QDialogButtonBox::Ok);
        };
    }

    /// Notes the box's text and presses OK.
    RVModalAnswer::Step box()
    {
        return [this](QWidget *theWidget) {
            auto *messageBox = qobject_cast<QMessageBox *>(theWidget);
            // Collects the texts in the order of the boxes, so a test can check their number and
            // sequence at once.
            myBoxes << rvShownText(rvMessageLabel(messageBox));
            RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
        };
    }

    RVFakeCredentialStore myStore;
    RVOneLoginSource mySource;
    QStringList myBoxes;
};

} // namespace

TEST_F(RVLoginDialogControllerTest, FailedAttemptsWarnEachTimeUntilCancel)
{
    const RVRemoteServiceLogin wrong(QStringLiteral("erika"), QStringLiteral("falsch"));
    RVModalAnswer answers;
    QStringList first;
    // Three rounds of dialog and warning follow, and the fourth dialog is cancelled. The box to
    // stay logged in is set each time, yet a refused login must not be stored.
    answers.thenOn("RVLoginDialog", fill(wrong, true, &first)).thenOn("QMessageBox", box());
    answers.thenOn("RVLoginDialog", fill(wrong, true)).thenOn("QMessageBox", box());
    answers.thenOn("RVLoginDialog", fill(wrong, true)).thenOn("QMessageBox", box());
    QStringList last;
    answers.thenOn("RVLoginDialog", [&last](QWidget *theWidget) {
        // The entries stay for the next attempt.
        last << qobject_cast<RVLoginDialog *>(theWidget)->password();
        qobject_cast<QDialog *>(theWidget)->reject();
    });
    EXPECT_FALSE(RVLoginDialogController(&mySource).tryLogin(false));
    // True once the queued answers have been used up, so a window that never appeared would be
    // noticed here.
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(myBoxes, QStringList({FAILED, FAILED, FAILED}));
    // Three dialogs were confirmed and one was cancelled, which makes three attempts and not four.
    EXPECT_EQ(mySource.myTries.size(), 3);
    // Nothing stored: the dialog opens empty with the box cleared and OK disabled.
    EXPECT_EQ(first, QStringList({QString(), QString(), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(last, QStringList({QStringLiteral("falsch")}));
    EXPECT_FALSE(stored().isValid());
    EXPECT_TRUE(myStore.entries().isEmpty());
}

TEST_F(RVLoginDialogControllerTest, AStoredLoginIsTriedSilentlyAndWelcomed)
{
    ASSERT_TRUE(GOOD.save(QStringLiteral("logintest")));
    RVModalAnswer answers;
    // No answer for a login dialog is queued, since the stored login must succeed without one;
    // only the welcome is expected.
    answers.thenOn("QMessageBox", box());
    EXPECT_TRUE(mySource.tryLogin());
    EXPECT_EQ(myBoxes, QStringList({WELCOME}));
    EXPECT_EQ(mySource.myTries, QList<RVRemoteServiceLogin>({GOOD}));
}

TEST_F(RVLoginDialogControllerTest, AskingAtOnceShowsTheFilledDialogAndAClearedBoxForgets)
{
    ASSERT_TRUE(GOOD.save(QStringLiteral("logintest")));
    RVModalAnswer answers;
    QStringList seen;
    answers.thenOn("RVLoginDialog", fill(GOOD, false, &seen)).thenOn("QMessageBox", box());
    // With true the dialog comes first even though a complete login is stored, and that login
    // fills its fields.
    EXPECT_TRUE(RVLoginDialogController(&mySource).tryLogin(true));
    EXPECT_EQ(
        seen,
        QStringList({QStringLiteral("erika"), QStringLiteral("richtig"), QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(myBoxes, QStringList({WELCOME}));
    // A successful login with the box cleared also removes what was stored before, from the
    // settings and from the credential store.
    EXPECT_FALSE(stored().isValid());
    EXPECT_TRUE(myStore.entries().isEmpty());

    // Forgotten: the next login asks; with the box set the login is stored again.
    RVModalAnswer again;
    again.thenOn("RVLoginDialog", fill(GOOD, true)).thenOn("QMessageBox", box());
    // With nothing stored the dialog appears even though false is passed.
    EXPECT_TRUE(RVLoginDialogController(&mySource).tryLogin(false));
    EXPECT_EQ(stored(), GOOD);
}

TEST_F(RVLoginDialogControllerTest, AStoredUserWithoutPasswordOpensTheDialogWithoutATry)
{
    // Saving a user without a password succeeds, and loading then gives an incomplete login.
    ASSERT_TRUE(RVRemoteServiceLogin(QStringLiteral("erika"), QString()).save(QStringLiteral("logintest")));
    RVModalAnswer answers;
    QStringList seen;
    answers.thenOn("RVLoginDialog", [&seen](QWidget *theWidget) {
        auto *dialog = qobject_cast<RVLoginDialog *>(theWidget);
        seen << dialog->username() << dialog->password() << QString::number(dialog->stayLoggedIn())
             << QString::number(dialog->button(QDialogButtonBox::Ok)->isEnabled());
        dialog->reject();
    });
    EXPECT_FALSE(RVLoginDialogController(&mySource).tryLogin(false));
    // The user name is filled in and the box is set, but OK stays disabled while the password is
    // empty.
    EXPECT_EQ(seen, QStringList({QStringLiteral("erika"), QString(), QStringLiteral("1"), QStringLiteral("0")}));
    // An incomplete login is never passed to the source, and cancelling without an attempt shows
    // no message.
    EXPECT_TRUE(mySource.myTries.isEmpty());
    EXPECT_TRUE(myBoxes.isEmpty());
}
