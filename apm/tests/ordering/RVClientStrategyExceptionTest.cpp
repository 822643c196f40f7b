#include "apm/ordering/RVClientStrategyException.h"

#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomElement element(const QString &theXml)
{
    static QDomDocument document; // keeps the elements' nodes alive for the test's checks
    document.setContent(theXml);
    return document.documentElement();
}

TEST(RVClientStrategyExceptionTest, ReadsEveryFieldAndDefaultsToTheResetValues)
{
    RVClientStrategyException read;
    read.setValues(element(QStringLiteral(
        "<client_strategy_exception userinsert_strategy=\"goto_url\" userinsert_target=\"  https://a.example/r  \" "
        "password_strategy=\"Send_Email\" password_target=\"help@a.example\" connect_strategy=\"VEXO-Corvana\" "
        "logindata_editing=\"no\" dns_mail_suffix=\"a.example\" show_agb_checkbox=\"false\"/>")));
    EXPECT_EQ(read,
              RVClientStrategyException(FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("https://a.example/r"),
                                        FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("help@a.example"),
                                        CONNECT_STRATEGY_VEXO_CORVANA, false, QStringLiteral("a.example"), false));

    // Every field is set, so an element without attributes gives the reset values.
    RVClientStrategyException bare = read;
    bare.setValues(element(QStringLiteral("<client_strategy_exception/>")));
    EXPECT_EQ(bare, RVClientStrategyException());
    read.reset();
    EXPECT_EQ(read, RVClientStrategyException());

    RVClientStrategyException odd;
    odd.setValues(
        element(QStringLiteral("<client_strategy_exception connect_strategy=\"other\" logindata_editing=\"maybe\"/>")));
    EXPECT_EQ(odd.connectStrategy(), CONNECT_STRATEGY_DEFAULT);
    EXPECT_TRUE(odd.loginDataEditingEnabled());
}

TEST(RVClientStrategyExceptionTest, AnotherElementChangesNothing)
{
    const RVClientStrategyException kesto(FORGOTTEN_PASSWORD_NONE, QString(), FORGOTTEN_PASSWORD_NONE, QString(),
                                          CONNECT_STRATEGY_KESTO, false, QStringLiteral("k.example"), false);
    for (const QString &xml : {QStringLiteral("<client_strategy_exceptions connect_strategy=\"default\"/>"),
                               QStringLiteral("<Client_Strategy_Exception/>"), QString()}) {
        RVClientStrategyException value = kesto;
        value.setValues(element(xml));
        EXPECT_EQ(value, kesto) << qPrintable(xml);
    }
}

TEST(RVClientStrategyExceptionTest, EqualityCoversEveryField)
{
    const RVClientStrategyException base(FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"),
                                         FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"), CONNECT_STRATEGY_NORDANA_XVP,
                                         true, QStringLiteral("d"), true);
    const QList<RVClientStrategyException> changed = {
        {FORGOTTEN_PASSWORD_NONE, QStringLiteral("u"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"),
         CONNECT_STRATEGY_NORDANA_XVP, true, QStringLiteral("d"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("U"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"),
         CONNECT_STRATEGY_NORDANA_XVP, true, QStringLiteral("d"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"), FORGOTTEN_PASSWORD_NONE, QStringLiteral("p"),
         CONNECT_STRATEGY_NORDANA_XVP, true, QStringLiteral("d"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("P"),
         CONNECT_STRATEGY_NORDANA_XVP, true, QStringLiteral("d"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"),
         CONNECT_STRATEGY_KESTO, true, QStringLiteral("d"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"),
         CONNECT_STRATEGY_NORDANA_XVP, false, QStringLiteral("d"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"),
         CONNECT_STRATEGY_NORDANA_XVP, true, QStringLiteral("D"), true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, QStringLiteral("u"), FORGOTTEN_PASSWORD_GOTO_URL, QStringLiteral("p"),
         CONNECT_STRATEGY_NORDANA_XVP, true, QStringLiteral("d"), false}};
    for (int field = 0; field < changed.size(); ++field)
        EXPECT_NE(base, changed[field]) << "field " << field;
    RVClientStrategyException copy(base);
    EXPECT_EQ(copy, base);
    const RVClientStrategyException &same = copy;
    copy = same;
    EXPECT_EQ(copy, base);
}

TEST(RVClientStrategyExceptionTest, TargetsAreOfferedOnlyInTheirCheckedForm)
{
    struct Case
    {
        RVForgottenPasswordStrategy strategy;
        const char *target;
        bool passes;
    };
    const Case cases[] = {
        {FORGOTTEN_PASSWORD_GOTO_URL, "https://shop.example/register", true},
        {FORGOTTEN_PASSWORD_GOTO_URL, "http://shop.example/", true},
        {FORGOTTEN_PASSWORD_GOTO_URL, "file:///etc/passwd", false},
        {FORGOTTEN_PASSWORD_GOTO_URL, "javascript:alert(1)", false},
        {FORGOTTEN_PASSWORD_GOTO_URL, "https://user:secret@shop.example/", false},
        {FORGOTTEN_PASSWORD_GOTO_URL, "help@shop.example", false},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, "mailto:help@shop.example", true},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, "help@shop.example", true},
        {FORGOTTEN_PASSWORD_CONTACT_EMAIL, "help@shop.example", true},
        {FORGOTTEN_PASSWORD_CONTACT_EMAIL, "mailto:help@shop.example?bcc=all@else.example", false},
        {FORGOTTEN_PASSWORD_SEND_EMAIL, "https://shop.example/", false},
        {FORGOTTEN_PASSWORD_JUST_PRESS_BUTTON, "https://shop.example/", false},
    };
    for (const Case &c : cases) {
        const RVClientStrategyException value(c.strategy, QString::fromUtf8(c.target), c.strategy,
                                              QString::fromUtf8(c.target), CONNECT_STRATEGY_DEFAULT, true, QString(),
                                              true);
        const RVMessageCapture capture;
        // Stored as read either way.
        EXPECT_EQ(value.userInsertTarget(), QString::fromUtf8(c.target));
        EXPECT_EQ(value.checkedUserInsertTarget(), c.passes ? QString::fromUtf8(c.target) : QString()) << c.target;
        EXPECT_EQ(value.checkedPasswordTarget(), c.passes ? QString::fromUtf8(c.target) : QString()) << c.target;
        EXPECT_EQ(capture.count(QStringLiteral("does not fit")), c.passes ? 0 : 2) << c.target;
    }
    EXPECT_TRUE(RVClientStrategyException().checkedUserInsertTarget().isEmpty());
}

} // namespace
