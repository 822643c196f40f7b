#include "networkingvotx/requests/RVVOTXSession.h"

#include <gtest/gtest.h>

namespace {

class RVVOTXSessionTest : public ::testing::Test
{
protected:
    void SetUp() override { mySession->setSessionClosed(); }
    void TearDown() override { mySession->setSessionClosed(); }

    RVVOTXSession *const mySession = RVVOTXSession::instance();
};

TEST_F(RVVOTXSessionTest, openingNeedsAnId)
{
    mySession->setSessionOpen(QString());
    EXPECT_EQ(mySession->sessionStatus(), RVVOTXSession::SESSION_CLOSED);
    EXPECT_FALSE(mySession->hasOpenSession());

    mySession->setSessionOpen(QStringLiteral("ab12"));
    mySession->setSessionOpen(QString());
    EXPECT_EQ(mySession->sessionStatus(), RVVOTXSession::SESSION_OPEN);
    EXPECT_EQ(mySession->sessionID(), QStringLiteral("ab12"));
    EXPECT_TRUE(mySession->hasOpenSession());
    EXPECT_FALSE(mySession->isLoggedIn());

    mySession->setSessionLoggedIn();
    EXPECT_TRUE(mySession->isLoggedIn());
    EXPECT_TRUE(mySession->hasOpenSession());
}

TEST_F(RVVOTXSessionTest, closingForgetsIdsAndMetadata)
{
    mySession->setSessionOpen(QStringLiteral("ab12"));
    mySession->setRemoteSessionID(QStringLiteral("remote"));
    mySession->setMetaData(QStringLiteral("banner"), QStringLiteral("1"));
    mySession->setSessionClosed();

    EXPECT_EQ(mySession->sessionStatus(), RVVOTXSession::SESSION_CLOSED);
    EXPECT_FALSE(mySession->hasOpenSession());
    EXPECT_TRUE(mySession->sessionID().isEmpty());
    EXPECT_TRUE(mySession->remoteSessionID().isEmpty());
    EXPECT_EQ(mySession->metaData(QStringLiteral("banner"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(RVVOTXSessionTest, clearKeepsTheStatusButEndsTheOpenSession)
{
    mySession->setSessionOpen(QStringLiteral("ab12"));
    mySession->setSessionLoggedIn();
    mySession->setMetaData(QStringLiteral("banner"), QStringLiteral("1"));
    mySession->clear();

    EXPECT_EQ(mySession->sessionStatus(), RVVOTXSession::SESSION_LOGGED_IN);
    EXPECT_FALSE(mySession->hasOpenSession());
    EXPECT_EQ(mySession->metaData(QStringLiteral("banner"), QString()), QString());
}

TEST_F(RVVOTXSessionTest, metadataIsReplacedAndOutlivesAReopening)
{
    mySession->setMetaData(QStringLiteral("banner"), QStringLiteral("1"));
    mySession->setMetaData(QStringLiteral("banner"), QStringLiteral("2"));
    mySession->setSessionOpen(QStringLiteral("cd34"));
    mySession->setMetaData(QStringLiteral("motd"), QStringLiteral("x"));

    EXPECT_EQ(mySession->metaData(QStringLiteral("banner"), QString()), QStringLiteral("2"));
    EXPECT_EQ(mySession->metaData(QStringLiteral("motd"), QString()), QStringLiteral("x"));
    EXPECT_EQ(mySession->metaData(QStringLiteral("other"), QStringLiteral("d")), QStringLiteral("d"));
}

} // namespace
