/*
 * Checks how a customer address keeps its fields as shared elements with a value, an error state
 * and proposed corrections. Values arrive in four ways: singly through setValue(), as a whole
 * address from a server answer, as corrections to an existing address, or from a locally stored
 * recent address. The tests fix how these differ, above all in whether the country sets the ISO
 * code and whether old errors are cleared.
 */
#include "customer/record/RVCustomerAddress.h"

#include "customer/config/RVCountryList.h"
#include "customer/tests/RVCustomerFixture.h"

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

using State = RVCustomerAddressElement::ErrorState;

State stateOf(RVCustomerAddress &theAddress, RVCustomerFieldTypeEnum theType)
{
    return theAddress.getAddressElement(theType)->getErrorState();
}

} // namespace

TEST(RVCustomerAddressTest, ElementsKeepTheirIdentity)
{
    RVCustomerAddress address;
    EXPECT_TRUE(address.getValue(CUSTOMER_FIELD_CITY).isEmpty());
    const QSharedPointer<RVCustomerAddressElement> city = address.getAddressElement(CUSTOMER_FIELD_CITY);
    EXPECT_EQ(address.getAddressElement(CUSTOMER_FIELD_CITY), city);
    // The error is set through the held pointer. setValue() must then change this same element in
    // place and clear its error, so that whoever holds the pointer sees both.
    city->setErrorState(RVCustomerAddressElement::ERROR_STATE_UNKNOWN);
    address.setValue(CUSTOMER_FIELD_CITY, QStringLiteral("Köln"));
    EXPECT_EQ(city->value(), QStringLiteral("Köln"));
    EXPECT_EQ(city->getErrorState(), RVCustomerAddressElement::ERROR_STATE_NONE);

    EXPECT_NE(RVCustomerAddress::newBillingAddressId(), RVCustomerAddress::localBillingAddressId());
    EXPECT_NE(RVCustomerAddress::newBillingAddressId(), RVCustomerAddress::newShippingAddressId());
    EXPECT_EQ(RVCustomerAddress::newBillingAddressId(), QStringLiteral("NEW_BILLING_ADDRESS"));
    EXPECT_EQ(RVCustomerAddress::localBillingAddressId(), QStringLiteral("LOCAL_BILLING_ADDRESS"));
    EXPECT_EQ(RVCustomerAddress::newShippingAddressId(), QStringLiteral("NEW_SHIPPING_ADDRESS"));
}

TEST(RVCustomerAddressTest, CountrySetsTheIsoCodeButTheAnswerWins)
{
    const Edition edition;
    ASSERT_TRUE(edition.isPointed());
    // The country list is a singleton, so it is reloaded once the edition is in place and before
    // any country is looked up.
    RVCountryList::instance()->reload();

    RVCustomerAddress address;
    address.setValue(CUSTOMER_FIELD_COUNTRY, QStringLiteral("Luxemburg"));
    EXPECT_EQ(address.getValue(CUSTOMER_FIELD_ISO_COUNTRY), QStringLiteral("LU"));
    // An unknown country must empty the ISO code, or the "LU" of the previous country would stay
    // behind.
    address.setValue(CUSTOMER_FIELD_COUNTRY, QStringLiteral("Atlantis"));
    EXPECT_TRUE(address.getValue(CUSTOMER_FIELD_ISO_COUNTRY).isEmpty());

    // Unlike setValue(), reading an answer does not derive the ISO code from the country: without
    // the attribute the code stays empty.
    const auto withoutIso = RVCustomerAddress::fromVOTX(
        answer("<address id=\"a1\" no=\"3\" type=\"billing\" country=\"Deutschland\" zip=\"50667\"/>"));
    EXPECT_TRUE(withoutIso->getValue(CUSTOMER_FIELD_ISO_COUNTRY).isEmpty());
    EXPECT_EQ(withoutIso->getValue(CUSTOMER_FIELD_ADDRESS_TYPE), QStringLiteral("billing"));
    EXPECT_EQ(withoutIso->getValue(CUSTOMER_FIELD_ADDRESS_NO), QStringLiteral("3"));
    // A code in the answer is kept as sent, even one that does not fit the country.
    const auto withIso =
        RVCustomerAddress::fromVOTX(answer("<address country=\"Deutschland\" iso_country=\"XX\" street=\"Weg 1\"/>"));
    EXPECT_EQ(withIso->getValue(CUSTOMER_FIELD_ISO_COUNTRY), QStringLiteral("XX"));
    EXPECT_EQ(withIso->getValue(CUSTOMER_FIELD_STREET), QStringLiteral("Weg 1"));
}

TEST(RVCustomerAddressTest, CorrectionsAsTheServerSendsThem)
{
    // One server answer and what it must leave behind: the error elements, the codes in order of
    // appearance, and the states of selected fields.
    struct Case
    {
        const char *errors;
        QList<int> codes;
        QList<QPair<RVCustomerFieldTypeEnum, State>> states;
    };
    // Code 14 marks the zip and 16 the country, while 95 marks street, zip, city and city part
    // together. For code 12 the number of proposals decides: two streets give CORRECTIONS, a
    // single one gives CORRECTED. An error whose code is missing or not a number is skipped along
    // with its children, so "x14" leaves the zip untouched. Code 100 is recorded, but its empty
    // city element is no proposal and leaves the city without an error.
    const Case cases[] = {
        {"<error code=\"14\"/>",
         {14},
         {{CUSTOMER_FIELD_ZIP, State::ERROR_STATE_UNKNOWN}, {CUSTOMER_FIELD_STREET, State::ERROR_STATE_NONE}}},
        {"<error code=\"12\"><street>Weg 1</street><street>Weg 11</street></error>",
         {12},
         {{CUSTOMER_FIELD_STREET, State::ERROR_STATE_CORRECTIONS}}},
        {"<error code=\"12\"><street>Weg 11</street></error>",
         {12},
         {{CUSTOMER_FIELD_STREET, State::ERROR_STATE_CORRECTED}}},
        {"<error code=\"95\"/>",
         {95},
         {{CUSTOMER_FIELD_STREET, State::ERROR_STATE_UNKNOWN},
          {CUSTOMER_FIELD_ZIP, State::ERROR_STATE_UNKNOWN},
          {CUSTOMER_FIELD_CITY, State::ERROR_STATE_UNKNOWN},
          {CUSTOMER_FIELD_CITY_PART, State::ERROR_STATE_UNKNOWN},
          {CUSTOMER_FIELD_COUNTRY, State::ERROR_STATE_NONE}}},
        {"<error code=\"x14\"><zip>1</zip></error><error/>", {}, {{CUSTOMER_FIELD_ZIP, State::ERROR_STATE_NONE}}},
        {"<error code=\"100\"><city></city></error><error code=\"16\"/>",
         {100, 16},
         {{CUSTOMER_FIELD_CITY, State::ERROR_STATE_NONE}, {CUSTOMER_FIELD_COUNTRY, State::ERROR_STATE_UNKNOWN}}},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh address, because states left by one answer would otherwise carry
        // over to the next.
        RVCustomerAddress address;
        address.setValue(CUSTOMER_FIELD_STREET, QStringLiteral("Weg 1a"));
        address.storeCorrections(answer(QByteArray("<address no=\"0\">") + c.errors + "</address>"));
        EXPECT_EQ(address.getErrorCodes(), c.codes) << c.errors;
        for (const auto &expected : c.states)
            EXPECT_EQ(stateOf(address, expected.first), expected.second) << c.errors << " field " << expected.first;
    }

    RVCustomerAddress address;
    address.setValue(CUSTOMER_FIELD_STREET, QStringLiteral("Weg 1a"));
    address.storeCorrections(answer("<address><error code=\"12\"><street>Weg 11</street></error></address>"));
    // A single proposal is applied to the field at once.
    EXPECT_EQ(address.getValue(CUSTOMER_FIELD_STREET), QStringLiteral("Weg 11"));
    address.storeCorrections(answer("<address><error code=\"12\"><street>A</street><street>B</street></error>"
                                    "</address>"));
    // With several proposals the value stays as it was, here "Weg 11" from the answer before, and
    // the choices are offered through corrections().
    EXPECT_EQ(address.getValue(CUSTOMER_FIELD_STREET), QStringLiteral("Weg 11"));
    EXPECT_EQ(address.getAddressElement(CUSTOMER_FIELD_STREET)->corrections(),
              (QStringList {QStringLiteral("A"), QStringLiteral("B")}));
    // A second answer without errors empties the codes, not the states.
    address.storeCorrections(answer("<address/>"));
    EXPECT_TRUE(address.getErrorCodes().isEmpty());
    EXPECT_EQ(stateOf(address, CUSTOMER_FIELD_STREET), State::ERROR_STATE_CORRECTIONS);
}

TEST(RVCustomerAddressTest, LocalAddressTakesOverTheRecentKeysOnly)
{
    RVCustomerAddress address;
    // The address id is not one of the recent-address keys, so it must survive the takeover below.
    address.setValue(CUSTOMER_FIELD_ADDRESS_ID, QStringLiteral("77"));
    // Leaves an error code and a marked zip behind. The local address must clear both, although it
    // brings no zip of its own.
    address.storeCorrections(answer("<address><error code=\"14\"/></address>"));
    QMap<RVCustomerFieldType, QString> values;
    values.insert(CUSTOMER_FIELD_LASTNAME, QStringLiteral("Muster"));
    // The code does not fit the country on purpose. If taking over the country derived the code
    // last, the stored "AT" would be lost.
    values.insert(CUSTOMER_FIELD_ISO_COUNTRY, QStringLiteral("AT"));
    values.insert(CUSTOMER_FIELD_COUNTRY, QStringLiteral("Deutschland"));
    address.storeLocalAddress(values);
    EXPECT_TRUE(address.getErrorCodes().isEmpty());
    EXPECT_EQ(stateOf(address, CUSTOMER_FIELD_ZIP), State::ERROR_STATE_NONE);
    EXPECT_EQ(address.getValue(CUSTOMER_FIELD_LASTNAME), QStringLiteral("Muster"));
    EXPECT_EQ(address.getValue(CUSTOMER_FIELD_ISO_COUNTRY), QStringLiteral("AT"));
    EXPECT_EQ(address.getValue(CUSTOMER_FIELD_ADDRESS_ID), QStringLiteral("77"));
}
