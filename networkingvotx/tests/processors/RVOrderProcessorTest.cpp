/*
 * Pins down what the built-in order processor shows and decides in the order wizard, and how it
 * logs in. The first tests need no server: they compare step texts, step icons and the default
 * hooks with fixed tables. The login tests run on RVOrderRoadFixture, whose fake server gives
 * prepared answers and counts requests by their tag.
 */
#include "networkingvotx/processors/RVOrderProcessor.h"

#include "customer/record/RVCustomer.h"
#include "networkingvotx/processors/RVExternalOrderData.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVModalAnswer.h"

#include <QImage>
#include <QMessageBox>

namespace {

using Screen = RVOrderProcessor::OrderWizardScreenId;
using Status = RVWizardStatusWidget::Status;

// One row of the text table; the screen is a plain number that the loop casts to the wizard's
// screen id.
struct TextCase
{
    int screen;
    Status status;
    bool send;
    bool burn;
    const char *expected;
};

TEST(RVOrderProcessorTest, theStepTextsFollowTheTablesWithBurnWinningOverSend)
{
    const Status current = RVWizardStatusWidget::StatusCurrent;
    const Status done = RVWizardStatusWidget::StatusDone;
    const Status notReached = RVWizardStatusWidget::StatusNotReached;
    // The text is a bold heading, a break, and a detail that appears just for a current step:
    // screen 8 with send loses "Bestellung übertragen." once it is done. With both flags set the
    // burn heading wins. A screen without a step, such as 18, still yields the empty markup, and
    // screen 16 changes its heading with the status.
    const TextCase cases[] = {
        {18, current, false, false, "<b></b><br>"},
        {0, current, true, true, "<b></b><br>"},
        {8, current, true, true, "<b>Bestellung prüfen & CD brennen</b><br>CD brennen"},
        {8, current, true, false, "<b>Bestellung prüfen & senden</b><br>Bestellung übertragen."},
        {8, current, false, false, "<b>Bestellung prüfen</b><br>"},
        {8, done, true, false, "<b>Bestellung prüfen & senden</b><br>"},
        {4, done, false, false, "<b>Ihre Angaben</b><br>"},
        {4, current, false, false, "<b>Ihre Angaben</b><br>Anmelden"},
        {7, current, false, false, "<b>Ihre Angaben</b><br>Adresse prüfen"},
        {16, done, true, true, "<b>Bestellung abgeschlossen</b><br>"},
        {16, current, true, true, "<b>Bestellung prüfen</b><br>"},
        {17, current, false, true, "<b>Bestellung prüfen & CD brennen</b><br>Artikel überprüfen"},
        {12, current, false, false, "<b>Bestellung prüfen</b><br>Bestellung anmelden & CD Brennen"},
        {9, current, false, false, "<b>Zahlungsart & Lieferung wählen</b><br>Bankverbindung"},
        {10, current, false, false, "<b>Zahlungsart & Lieferung wählen</b><br>"},
        {1, notReached, false, false, "<b>Bestellung abschließen</b><br>"},
        {3, current, false, false, "<b>Fotos werden kopiert</b><br>"},
    };
    const RVOrderProcessor processor;
    for (const TextCase &each : cases)
        EXPECT_EQ(processor.statusWidgetText(Screen(each.screen), each.status, each.send, each.burn),
                  QString::fromUtf8(each.expected))
            << "screen " << each.screen << " status " << each.status << " send " << each.send << " burn " << each.burn;
}

TEST(RVOrderProcessorTest, theStepIconsComeFromTheIconListWithBurnWinning)
{
    RVGuiResourceFixture resources;
    // Each icon a one-pixel image of its own colour, so the icon shown tells its id.
    const QList<QPair<QString, QRgb>> icons = {{QStringLiteral("ico_BestAssi-Step-01"), qRgb(255, 0, 0)},
                                               {QStringLiteral("ico_BestAssi-Step-02"), qRgb(0, 255, 0)},
                                               {QStringLiteral("ico_BestAssi-Step-03-cd"), qRgb(0, 0, 255)},
                                               {QStringLiteral("ico_BestAssi-Step-03-net"), qRgb(9, 9, 9)}};
    QByteArray entries;
    for (const auto &icon : icons) {
        resources.write(QStringLiteral("icons/") + icon.first + QStringLiteral(".png"),
                        rvPng(QSize(2, 2), QColor(icon.second)));
        entries += "<icon id=\"" + icon.first.toUtf8() + "\" a=\"" + icon.first.toUtf8() + ".png\"/>";
    }
    // The images and their list have to be in place before the processor is asked for a pixmap.
    ASSERT_TRUE(resources.iconList(entries));
    const RVOrderProcessor processor;
    auto colour = [&processor](int theScreen, bool theSend, bool theBurn) -> QRgb {
        const QPixmap pixmap = processor.statusWidgetPixmap(Screen(theScreen), theSend, theBurn);
        // The mask drops the alpha byte, so opaque red 0xffff0000 becomes 0xff0000. None of the
        // icons is black, which leaves 0 free to mean that there is no pixmap.
        return pixmap.isNull() ? 0 : pixmap.toImage().pixel(0, 0) & 0xffffff;
    };
    EXPECT_EQ(colour(18, false, false), 0u);
    EXPECT_EQ(colour(0, true, true), 0u);
    // Screen 8 has an icon just with a flag set: blue for burning, even when sending is set too,
    // and grey for sending alone.
    EXPECT_EQ(colour(8, true, true), 0x0000ffu);
    EXPECT_EQ(colour(8, true, false), 0x090909u);
    EXPECT_EQ(colour(8, false, false), 0u);
    // Here the disc icon comes without the burn flag, so not each screen depends on the flags.
    EXPECT_EQ(colour(1, false, false), 0x0000ffu);
    EXPECT_EQ(colour(2, false, false), 0xff0000u);
    EXPECT_EQ(colour(3, false, false), 0x00ff00u);
    EXPECT_EQ(colour(5, false, false), 0xff0000u);
    EXPECT_EQ(colour(10, true, true), 0x00ff00u);
    EXPECT_EQ(colour(16, false, true), 0x0000ffu);
}

TEST(RVOrderProcessorTest, theBuiltInHooksAreThoseOfAnOrdinaryEdition)
{
    RVOrderProcessor processor;
    RVExternalOrderData order;
    EXPECT_EQ(processor.connectStrategy(), CONNECT_STRATEGY_DEFAULT);
    // For an empty order the answer follows the flag passed in.
    EXPECT_FALSE(processor.cancelable(&order, false));
    EXPECT_TRUE(processor.cancelable(&order, true));
    EXPECT_TRUE(processor.declareExternalOrder(&order));
    EXPECT_FALSE(processor.startExternalCheckout());
    EXPECT_TRUE(processor.shoppingCartUrl().isEmpty());
    EXPECT_TRUE(processor.isScreenAppropriate(Screen(17)));
    EXPECT_TRUE(processor.isStatusBarRequired());
    // A null item is allowed and gives no properties.
    EXPECT_TRUE(processor.buildOrderItemProperties(nullptr).isEmpty());
}

// Adds a closed session and a prepared session answer to the order fixture, so that a login starts
// from the session request.
class RVOrderProcessorLoginTest : public RVOrderRoadFixture
{
protected:
    void SetUp() override
    {
        RVOrderRoadFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no login is tried without
        // the edition files.
        ASSERT_TRUE(myEdition.isPointed());
        RVVOTXSession::instance()->setSessionClosed();
        myFake->answer("session_request", "<ocsid>" + QByteArray(SESSION_ID) + "</ocsid>");
    }

    RVEditionFiles myEdition;
};

TEST_F(RVOrderProcessorLoginTest, aLoginRunsSessionAndLoginAndReturnsTheirError)
{
    RVOrderProcessor processor;
    // The login must leave this password as it is; the check below would notice if something else
    // were stored in its place.
    RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("geheim"));
    EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), 0);
    EXPECT_EQ(myFake->count("session_request"), 1);
    EXPECT_EQ(myFake->count("login_request"), 1);
    EXPECT_EQ(RVCustomer::instance()->get(CUSTOMER_FIELD_PWD), QStringLiteral("geheim")) << "no marker";

    // A refused login: the question is declined, the error comes back and the actions are
    // gone (the leak check sees any left).
    RVVOTXSession::instance()->setSessionClosed();
    // The 2 is the error code of the reply, and login() has to hand it back unchanged after the
    // question is declined.
    myFake->answer("login_request", QByteArray(), 2);
    RVModalAnswer answers;
    // The message box blocks inside login(), so the answer has to be prepared before the call.
    answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
    EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("falsch")).errorCode(), 2);
    EXPECT_TRUE(answers.done());
}

TEST_F(RVOrderProcessorLoginTest, aSessionWithoutLoginSendsNoLogin)
{
    RVOrderProcessor processor;
    EXPECT_EQ(processor.startSessionWithoutLogin().errorCode(), 0);
    EXPECT_EQ(myFake->count("session_request"), 1);
    // The session request alone must do; a login request here would mean that customer data was
    // sent without need.
    EXPECT_EQ(myFake->count("login_request"), 0);
}

} // namespace
