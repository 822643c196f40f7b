#include "foto/web/facebook/RVFacebookLoginDialog.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/tests/sources/RVExternalTestPhotos.h"
#include "foto/tests/web/facebook/RVFacebookFake.h"
#include "foto/web/facebook/RVFacebookAccess.h"
#include "foto/web/facebook/RVFacebookLogin.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVModalAnswer.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class RVFacebookLoginDialogTest : public ::testing::Test
{
protected:
    /// Runs the dialog on the fake's dialog address; a flow that goes wrong ends rejected
    /// within 15 s instead of waiting for the user.
    int run(RVFacebookLoginDialog &theDialog)
    {
        QTimer::singleShot(15000, &theDialog, &QDialog::reject);
        theDialog.navigateToUrl(myFake.dialog());
        return theDialog.exec();
    }

    /// Calls theCheck every 10 ms until it returns true.
    static void whenever(const std::function<bool()> &theCheck)
    {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, theCheck] {
            if (theCheck())
                timer->deleteLater();
        });
        timer->start(10);
    }

    RVFacebookFake myFake;
};

// The code comes from the redirect that the page refused, so it never reaches the
// redirect address, whether the server or a script redirects.
TEST_F(RVFacebookLoginDialogTest, TheCodeIsTakenFromTheRefusedRedirect)
{
    const struct
    {
        const char *what;
        std::function<void()> serve;
    } cases[] = {
        {"HTTP redirect", [this] { myFake.grantAtOnce(); }},
        {"scripted redirect", [this] { myFake.loginPage(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.serve();
        RVFacebookLoginDialog dialog;
        EXPECT_EQ(run(dialog), QDialog::Accepted);
        EXPECT_EQ(dialog.accessCode(), QString::fromLatin1(RVFacebookFake::CODE));
        EXPECT_FALSE(dialog.isWaiting());
    }
    EXPECT_TRUE(myFake.redirectListener().receivedRequests().isEmpty());
}

// A reply that other code fetched from the redirect address while the dialog is open is
// not the login: only the page's own redirect counts.
TEST_F(RVFacebookLoginDialogTest, AReplyFetchedByOtherCodeIsNoLogin)
{
    myFake.loginPage(false);
    RVFacebookLoginDialog dialog;
    bool fetched = false;
    QTimer::singleShot(50, [&] {
        QUrl url = myFake.redirect();
        url.setQuery(QStringLiteral("code=XYZ"));
        delete RVNetworkAccessManager::instance()->syncronGet(url, 10);
        fetched = true;
        QTimer::singleShot(50, &dialog, &QDialog::reject);
    });
    EXPECT_EQ(run(dialog), QDialog::Rejected);
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(dialog.accessCode().isEmpty());
    EXPECT_EQ(myFake.redirectListener().receivedRequests().size(), 1);
}

// The login page ends the wait even when it comes late: the busy indicator that is open by
// then stays, and cancelling it rejects the dialog.
TEST_F(RVFacebookLoginDialogTest, ALateLoginPageStopsTheWaitButTheIndicatorStays)
{
    myFake.loginPage(false, 600);
    RVFacebookLoginDialog dialog;
    dialog.setWaitLimits(100, 20000);
    bool indicatorStayed = false;
    RVModalAnswer answers;
    answers.thenOn("QProgressDialog", [&](QWidget *theIndicator) {
        QPointer<QProgressDialog> indicator = qobject_cast<QProgressDialog *>(theIndicator);
        EXPECT_EQ(indicator->labelText(), QStringLiteral("Bitte warten, Verbindung zu Facebook wird hergestellt ..."));
        whenever([&, indicator] {
            if (dialog.isWaiting())
                return false;
            // A little later still there: nothing closes it but the user.
            QTimer::singleShot(200, [&, indicator] {
                indicatorStayed = indicator && indicator->isVisible();
                if (indicator)
                    indicator->findChild<QPushButton *>()->click();
            });
            return true;
        });
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(run(dialog), QDialog::Rejected);
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_TRUE(indicatorStayed);
    EXPECT_TRUE(answers.done());
}

// Without the login page the dialog gives up at the limit, tells the user and rejects.
TEST_F(RVFacebookLoginDialogTest, WithoutTheLoginPageItGivesUpWithAMessage)
{
    myFake.graph().page(RVFacebookFake::DIALOG, "<html><body>Berechtigungen</body></html>");
    RVFacebookLoginDialog dialog;
    dialog.setWaitLimits(50, 500);
    QString title;
    QString text;
    RVModalAnswer answers;
    answers.thenOn("QMessageBox", [&](QWidget *theBox) {
        auto *box = qobject_cast<QMessageBox *>(theBox);
        title = box->windowTitle();
        text = box->text();
        RVModalAnswer::pressButton(box, QMessageBox::Ok);
    });
    EXPECT_EQ(run(dialog), QDialog::Rejected);
    EXPECT_EQ(title, QStringLiteral("Facebook nicht erreichbar"));
    EXPECT_EQ(text,
              QStringLiteral("Leider konnte keine Verbindung zu Facebook hergestellt werden.\nBitte überprüfen "
                             "Sie ihre Netzwerkverbindung."));
    EXPECT_FALSE(dialog.isWaiting());
    EXPECT_TRUE(answers.done());
}

// A valid login needs no dialog unless one is forced; the forced one exchanges the new code.
TEST_F(RVFacebookLoginDialogTest, EnsureLoginShowsTheDialogOnlyWhenNeededOrForced)
{
    myFake.grantAtOnce();
    RVFacebookAccess access(RVExternalTestPhotos::service(),
                            QSharedPointer<RVProgressDialogController>(new RVProgressDialogController));
    access.login()->setTokens(QStringLiteral("access_token=OLD&expires=3600"));
    EXPECT_TRUE(access.ensureLogin(false));
    EXPECT_TRUE(myFake.calls().isEmpty());
    EXPECT_EQ(access.login()->accessToken(), QStringLiteral("OLD"));

    EXPECT_TRUE(access.ensureLogin(true));
    EXPECT_EQ(myFake.calls(), QStringList({"GET /dialog/oauth", "POST /oauth/access_token"}));
    EXPECT_TRUE(myFake.graph().receivedRequests().last().body.startsWith("code=ABC&client_id=123456789012345&"));
    EXPECT_TRUE(access.isLoggedIn());
    EXPECT_EQ(access.login()->accessToken(), QString::fromLatin1(RVFacebookFake::TOKEN));
    EXPECT_EQ(access.login()->authorizationCode(), QString::fromLatin1(RVFacebookFake::CODE));
    EXPECT_TRUE(myFake.redirectListener().receivedRequests().isEmpty());
}

} // namespace
