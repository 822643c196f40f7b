/*
 * Runs the factory's create functions and compares the actions they return, singly and in lists,
 * with tables of expected class, label, time-out and dial-up flag. The returned pointers are raw
 * and belong to the caller, so expectActions takes ownership of what it is given, and the two
 * payload tests wrap theirs in unique_ptr. Those two tests also work on process-wide
 * configuration, customer and session instances, whose state outlives a single test.
 */
#include "networkingvotx/actions/RVNetworkingFactory.h"

#include "customer/record/RVCustomer.h"
#include "networkingvotx/actions/RVNetworkingActionCheckLatestVersion.h"
#include "networkingvotx/actions/RVNetworkingActionCouponCheck.h"
#include "networkingvotx/actions/RVNetworkingActionEndSessionRequest.h"
#include "networkingvotx/actions/RVNetworkingActionGenericKeyAccount.h"
#include "networkingvotx/actions/RVNetworkingActionGenericNewsletterRequest.h"
#include "networkingvotx/actions/RVNetworkingActionLocationList.h"
#include "networkingvotx/actions/RVNetworkingActionLogin.h"
#include "networkingvotx/actions/RVNetworkingActionMessageOfTheDayRequest.h"
#include "networkingvotx/actions/RVNetworkingActionOrderCalculationRequest.h"
#include "networkingvotx/actions/RVNetworkingActionOrderingDetailsRequest.h"
#include "networkingvotx/actions/RVNetworkingActionPriceListRequest.h"
#include "networkingvotx/actions/RVNetworkingActionReloadResources.h"
#include "networkingvotx/actions/RVNetworkingActionSessionRequest.h"
#include "networkingvotx/actions/RVNetworkingActionTermsRequest.h"
#include "networkingvotx/actions/RVNetworkingActionUserInfo.h"
#include "networkingvotx/actions/RVNetworkingActionUserInsert.h"
#include "networkingvotx/actions/RVNetworkingActionUserUpdate.h"
#include "networkingvotx/client/RVConfigVOTX.h"
#include "networkingvotx/client/RVNetworkingActionLoadBalancing.h"
#include "networkingvotx/requests/RVVOTXSession.h"

#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

namespace {

// One row of an expectation table. It stays an aggregate, so a row may stop after the label and
// take the defaults for the rest.
struct Expected
{
    // A pointer because std::type_info cannot be copied. The object that typeid yields lives until
    // the program ends, so a row never dangles.
    const std::type_info *type;
    QString label;
    // Applies to each row that leaves it out. A row that only differs in dial-up still has to
    // spell out 120, because aggregate members are filled by position.
    int timeout = 120;
    bool dialUp = true;
};

/// Checks class, label, time-out, https and dial-up of each action, in order, and deletes them.
void expectActions(const QList<RVNetworkingAction *> &theActions, const QList<Expected> &theExpected)
{
    // Ownership is taken before the first check: ASSERT_EQ returns from this function on a
    // mismatch, and the actions would leak if they were wrapped later.
    std::vector<std::unique_ptr<RVNetworkingAction>> owned;
    for (RVNetworkingAction *action : theActions)
        owned.emplace_back(action);
    // Must be fatal, since the loop uses the action's index for both lists and a shorter table
    // would be read out of range. It leaves only this helper; the calling test goes on with its
    // next statement.
    ASSERT_EQ(theActions.size(), theExpected.size());
    for (int i = 0; i < theActions.size(); ++i) {
        // Adds the row number to a failure message, as the same checks run for each row.
        SCOPED_TRACE(i);
        // Dereferenced to a reference so that typeid looks at the object's dynamic class; applied
        // to the pointer it would give the pointer type each time.
        const RVNetworkingAction &action = *theActions.at(i);
        // Demands the exact class, so a derived class does not pass for its base. Comparing the
        // names as strings makes a failure print both.
        EXPECT_EQ(std::string(typeid(action).name()), std::string(theExpected.at(i).type->name()));
        EXPECT_EQ(action.labelText(), theExpected.at(i).label);
        EXPECT_EQ(action.timeout(), theExpected.at(i).timeout);
        // Has no column in the table: https is expected of each action without exception.
        EXPECT_TRUE(action.useHttps());
        EXPECT_EQ(action.establishModemConnection(), theExpected.at(i).dialUp);
    }
}

// The two lists are matched by position alone, so a new action needs its row at the same index. A
// row with QString() expects an empty label; Qt treats a null and an empty string as equal here.
// The rows that end in false are the ones that must not bring up a modem connection.
TEST(RVNetworkingFactoryTest, eachSingleActionHasItsClassLabelAndFlags)
{
    using F = RVNetworkingFactory;
    expectActions(
        {F::createStartSessionAction(QString()),
         F::createLoginAction(QStringLiteral("a"), QStringLiteral("b")),
         F::createEndSessionAction(true, RVVOTXAbortReason()),
         F::createUserInfoAction(),
         F::createUserUpdateAction(true),
         F::createUserUpdateLoginAction(true, false, false, QStringLiteral("a"), QString(), QString()),
         F::createCheckVersionAction(true, false),
         F::createUpdateTermsAction(),
         F::createReloadResourcesAction(false),
         F::createOrderingDetailsAction(false),
         F::createPricelistAction(false, true),
         F::createGenericKeyAccountsAction(),
         F::createOrderCalculationAction(QStringLiteral("<order/>")),
         F::createCheckCouponAction(QStringLiteral("C")),
         F::createGenericNewsletterAction(true, QStringLiteral("a@b.de")),
         F::createLocationsAllAction(true),
         F::createLocationsByCityAction(QStringLiteral("Ulm"), false),
         F::createLocationsByZipAction(QStringLiteral("89073"), false),
         F::createLocationFavouriteAction(QStringLiteral("7"), false),
         F::createMessageOfTheDayAction()},
        {{&typeid(RVNetworkingActionSessionRequest), QStringLiteral("Session initialisieren...")},
         {&typeid(RVNetworkingActionLogin), QString()},
         {&typeid(RVNetworkingActionEndSessionRequest), QString()},
         {&typeid(RVNetworkingActionUserInfo), QString()},
         {&typeid(RVNetworkingActionUserUpdate), QString()},
         {&typeid(RVNetworkingActionUserUpdate), QString()},
         {&typeid(RVNetworkingActionCheckLatestVersion), QStringLiteral("Updates suchen"), 120, false},
         {&typeid(RVNetworkingActionTermsRequest), QStringLiteral("Aktualisiere...")},
         {&typeid(RVNetworkingActionReloadResources), QStringLiteral("Aktualisiere..."), 120, false},
         {&typeid(RVNetworkingActionOrderingDetailsRequest), QStringLiteral("Stammdatenabgleich..."), 120, false},
         {&typeid(RVNetworkingActionPriceListRequest), QStringLiteral("Preislistenabgleich..."), 120, false},
         {&typeid(RVNetworkingActionGenericKeyAccount), QStringLiteral("Download der Liste der Partner...")},
         {&typeid(RVNetworkingActionOrderCalculationRequest), QStringLiteral("Bestellung berechnen...")},
         {&typeid(RVNetworkingActionCouponCheck), QStringLiteral("Gutschein prüfen...")},
         {&typeid(RVNetworkingActionGenericNewsletterRequest), QStringLiteral("RuMa Newsletter anfordern")},
         {&typeid(RVNetworkingActionLocationList), QString()},
         {&typeid(RVNetworkingActionLocationList), QString()},
         {&typeid(RVNetworkingActionLocationList), QString()},
         {&typeid(RVNetworkingActionLocationList), QString()},
         {&typeid(RVNetworkingActionMessageOfTheDayRequest), QString(), 3, false}});
}

// Covers the composed lists, where the order matters as well as the content. The session request
// comes first in each list except the one for a new user, which starts with the insert itself.
TEST(RVNetworkingFactoryTest, theListsHoldTheirActionsInOrder)
{
    using F = RVNetworkingFactory;
    expectActions(F::createStartSessionWithoutLoginActionList(),
                  {{&typeid(RVNetworkingActionSessionRequest), QStringLiteral("Session initialisieren...")}});
    expectActions(F::createStartSessionWithLoginActionList(QStringLiteral("a"), QStringLiteral("b")),
                  {{&typeid(RVNetworkingActionSessionRequest), QStringLiteral("Session initialisieren...")},
                   {&typeid(RVNetworkingActionLogin), QString()}});
    // With a third argument the second action is a user update instead of a login, even though the
    // password is empty.
    expectActions(F::createStartSessionWithLoginActionList(QStringLiteral("a"), QString(), QStringLiteral("t")),
                  {{&typeid(RVNetworkingActionSessionRequest), QStringLiteral("Session initialisieren...")},
                   {&typeid(RVNetworkingActionUserUpdate), QString()}});
    // The middle row names the base class itself; as the class check is exact, a specialised
    // action in that place would fail.
    expectActions(F::createRequestNewPasswordActionList(QStringLiteral("a")),
                  {{&typeid(RVNetworkingActionSessionRequest), QStringLiteral("Session initialisieren...")},
                   {&typeid(RVNetworkingAction), QStringLiteral("Neues Passwort anfordern...")},
                   {&typeid(RVNetworkingActionEndSessionRequest), QString()}});
    expectActions(F::createUserInsertActionList(),
                  {{&typeid(RVNetworkingActionUserInsert), QStringLiteral("Neuen Benutzer anlegen...")},
                   {&typeid(RVNetworkingActionLogin), QString()}});
}

// The partner's login names the contact mail; the edition's domain completes a bare name.
TEST(RVNetworkingFactoryTest, thePartnerLoginAppendsTheMailDomainOnlyWithoutAnAtSign)
{
    // Set before the lists are made, because the payloads are read below without a further
    // preparation step.
    RVConfigVOTX::instance()->setPartnerMailDomain(QStringLiteral("partner.example"));
    const struct
    {
        const char *login;
        const char *mail;
    } cases[] = {{"anna", "anna@partner.example"}, {"anna@web.de", "anna@web.de"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.login);
        // Passes a password along with the ticket on purpose, to show further down that it does
        // not turn up in the update's payload.
        const QList<RVNetworkingAction *> actions = RVNetworkingFactory::createStartSessionWithLoginActionList(
            QString::fromLatin1(row.login), QStringLiteral("ignoriert"), QStringLiteral("ticket-9"));
        // Takes both actions of the list over, so each round of the loop frees its own.
        std::unique_ptr<RVNetworkingAction> session(actions.at(0)), update(actions.at(1));
        EXPECT_TRUE(session->payload().contains(QStringLiteral("ticket-9")));
        EXPECT_TRUE(update->payload().contains(QStringLiteral("<contact_email>%1</contact_email>").arg(row.mail)))
            << update->payload().toStdString();
        EXPECT_FALSE(update->payload().contains(QStringLiteral("ignoriert")));
    }
    // Replaces the test domain in the shared configuration so that it does not reach later tests.
    // The checks above are EXPECTs, which do not leave the test, so this line runs even after one
    // has failed.
    RVConfigVOTX::instance()->setPartnerMailDomain(QStringLiteral("nordana.de"));
}

// Shows that the login action keeps the login it was created with and does not read the customer
// record again when its payload is built.
TEST(RVNetworkingFactoryTest, aUserInsertLogsInWithTheRecordsLoginOfWhenTheListIsMade)
{
    RVCustomer *customer = RVCustomer::instance();
    // Has to be in the record before the list is made, as this is the value the login action must
    // keep.
    customer->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("neu@kunde.de"));
    customer->set(CUSTOMER_FIELD_PWD, QString());
    const QList<RVNetworkingAction *> actions = RVNetworkingFactory::createUserInsertActionList();
    std::unique_ptr<RVNetworkingAction> insert(actions.at(0)), login(actions.at(1));
    // Changed between creating the action and preparing its payload: an action that read the
    // record late would now pick up the new login and fail the checks below.
    customer->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("spaeter@kunde.de"));
    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("0123456789abcdefghijKLMN"));
    // Builds the payload without sending anything. It is fatal because the content checks mean
    // nothing without a payload.
    ASSERT_TRUE(login->preparePayload());
    EXPECT_TRUE(login->payload().contains(QStringLiteral("neu@kunde.de")));
    EXPECT_FALSE(login->payload().contains(QStringLiteral("spaeter")));
    // The session object is shared, so the made-up session id must not stay open for the tests
    // that follow.
    RVVOTXSession::instance()->setSessionClosed();
}

} // namespace
