#include "plugins/orderprocessors/kesto/RVOrderProcessorKesto.h"

#include "customer/record/RVCustomer.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "testsupport/RVModalAnswer.h"

#include <QMessageBox>

namespace {

class RVOrderProcessorKestoTest : public RVOrderRoadFixture
{
protected:
    void SetUp() override
    {
        RVOrderRoadFixture::SetUp();
        ASSERT_TRUE(myEdition.isPointed());
        RVVOTXSession::instance()->setSessionClosed();
        myFake->answer("session_request", "<ocsid>" + QByteArray(SESSION_ID) + "</ocsid>");
        RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("alt"));
    }

    static QString pwd() { return RVCustomer::instance()->get(CUSTOMER_FIELD_PWD); }

    RVEditionFiles myEdition;
};

TEST_F(RVOrderProcessorKestoTest, theMarkerIsSetOnlyAfterTheOrderLoginSucceeded)
{
    RVOrderProcessorKesto processor;
    EXPECT_EQ(processor.connectStrategy(), CONNECT_STRATEGY_KESTO);
    myFake->answer("login_request", QByteArray(), 2);
    {
        RVModalAnswer answers;
        answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
        EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("falsch")).errorCode(), 2);
    }
    EXPECT_EQ(pwd(), QStringLiteral("alt"));

    RVVOTXSession::instance()->setSessionClosed();
    myFake->answer("login_request", QByteArray());
    EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), 0);
    EXPECT_EQ(myFake->count("login_request"), 2);
    EXPECT_EQ(pwd(), QStringLiteral("KESTO"));
}

} // namespace
