/*
 * Checks a combo box that lists the customer's shipping addresses after a fixed entry for creating
 * a new one. The tests change the shared customer record, read the box's current entry and count
 * integrity calls through a receiver given to the constructor. The record is a singleton, so it is
 * cleared around each test.
 */
#include "customer/forms/RVShippingAddressSelectionComboBox.h"

#include "customer/record/RVCustomer.h"
#include "customer/tests/RVCustomerFixture.h"
#include "customer/tests/forms/RVIntegrityReceiver.h"

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

// The last used id names the second shipping address, so the test cannot pass by the box simply
// taking the first one; b1 must be filtered out.
const QByteArray USER = "<content><last_shipping_address_id>s2</last_shipping_address_id><addresses>"
                        "<address id=\"b1\" type=\"billing\" lastname=\"Muster\"/>"
                        "<address id=\"s1\" type=\"shipping\" firstname=\"Eva\" lastname=\"Berg\" city=\"Bonn\"/>"
                        "<address id=\"s2\" type=\"shipping\" firstname=\"Udo\" lastname=\"Lind\" city=\"Ulm\"/>"
                        "</addresses></content>";

class RVShippingAddressSelectionComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { RVCustomer::instance()->clearCustomer(); }
    void TearDown() override { RVCustomer::instance()->clearCustomer(); }
};

} // namespace

TEST_F(RVShippingAddressSelectionComboBoxTest, OnlyTheNewEntryWithoutAddresses)
{
    const RVShippingAddressSelectionComboBox box(nullptr, nullptr);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), QStringLiteral("Neue Versandadresse anlegen"));
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("NEW_SHIPPING_ADDRESS"));
}

TEST_F(RVShippingAddressSelectionComboBoxTest, FollowsTheRecordAndReportsChanges)
{
    RVCustomer::instance()->set(CUSTOMER_FIELD_LAST_SHIPPING_ADDRESS_ID, QStringLiteral("gone"));
    RVIntegrityReceiver receiver;
    RVShippingAddressSelectionComboBox box(nullptr, &receiver);
    EXPECT_EQ(box.currentIndex(), 0);

    // Taken after construction, so that only calls caused by the update count.
    const int before = receiver.calls;
    RVCustomer::instance()->update(answer(USER));
    // The new entry plus s1 and s2.
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("s2"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Udo Lind, Ulm"));
    EXPECT_GT(receiver.calls, before);

    box.fillShippingAddressesValues(QStringLiteral("unknown"));
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("NEW_SHIPPING_ADDRESS"));
    const int calls = receiver.calls;
    // Entry 1 is s1, and one change of selection makes exactly one call.
    box.setCurrentIndex(1);
    EXPECT_EQ(receiver.calls, calls + 1);
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("s1"));
}
