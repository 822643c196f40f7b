/*
 * Checks the directory of recently used addresses: which fields it keeps, how it orders and limits
 * the entries, and how it writes them to the settings and reads them back. Addresses pass through
 * the manager singleton, while storedGroups() and the gap test go to the config directly to see or
 * prepare the stored form. Manager and settings outlive a single test, so the fixture deletes the
 * stored addresses before and after each one.
 */
#include "customer/record/RVAddressManager.h"

#include "customer/config/RVConfigAddress.h"

#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Address = RVAddressManager::Address;

Address address(const QString &theLastName, const QString &theCity = QStringLiteral("Köln"))
{
    return {{CUSTOMER_FIELD_LASTNAME, theLastName}, {CUSTOMER_FIELD_CITY, theCity}};
}

// Names the groups below customer_data, one per stored address, without asking the manager. They
// are read before endSettings() closes the settings again.
QStringList storedGroups()
{
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    config->beginGroup(QStringLiteral("customer_data"));
    const QStringList groups = config->settings()->childGroups();
    config->endSettings();
    return groups;
}

QStringList lastNames(const QList<Address> &theAddresses)
{
    QStringList names;
    for (const Address &entry : theAddresses)
        names.append(entry.value(CUSTOMER_FIELD_LASTNAME));
    return names;
}

class RVAddressManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { manager()->deleteAllAddressesFromRegistry(); }
    void TearDown() override { manager()->deleteAllAddressesFromRegistry(); }
    static RVAddressManager *manager() { return RVAddressManager::instance(); }
};

} // namespace

TEST_F(RVAddressManagerTest, KeysAreTheLoginAndTheAddressContents)
{
    QStringList names;
    for (const RVCustomerFieldType &type : RVAddressManager::addressKeys())
        names.append(type.votxFieldName());
    // The joined string fixes both the set of fields and their order.
    EXPECT_EQ(names.join(QLatin1Char(',')),
              QStringLiteral("login,no,salutation,title,firstname,lastname,birthdate,company,street,country,"
                             "iso_country,state_province,zip,city,city_part,phone,mobile_phone,fax,status,layout,"
                             "company_tax_no,company_register_no"));
}

TEST_F(RVAddressManagerTest, NewestFirstAtMostFiveAndRoundTrips)
{
    EXPECT_FALSE(manager()->doesCurrentAddressExist());
    EXPECT_TRUE(manager()->currentAddress().isEmpty());
    manager()->setCurrentAddress(address(QStringLiteral("A")));
    // Setting an equal address again must not add a second entry.
    manager()->setCurrentAddress(address(QStringLiteral("A")));
    EXPECT_EQ(manager()->addresses().size(), 1);

    // A is already stored. After B to E the list is E, D, C, B, A. Setting A again moves it to the
    // front: A, E, D, C, B. F makes six, so the oldest, B, drops out.
    for (const char *name : {"B", "C", "D", "E", "A", "F"})
        manager()->setCurrentAddress(address(QString::fromLatin1(name)));
    EXPECT_EQ(lastNames(manager()->addresses()),
              (QStringList {QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("D"),
                            QStringLiteral("C")}));
    // The groups are named by position from 0 to 4, and no sixth group is left behind.
    EXPECT_EQ(storedGroups(),
              (QStringList {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4")}));
    EXPECT_TRUE(manager()->doesCurrentAddressExist());

    // Stored, every key is written; restored, the maps hold every key.
    Address full;
    for (const RVCustomerFieldType &type : RVAddressManager::addressKeys())
        full.insert(type, QStringLiteral("v ") + type.votxFieldName());
    // The full address becomes the newest and pushes C out, which leaves F at position 1 and A at
    // position 2.
    manager()->setCurrentAddress(full);
    manager()->restoreAddressDirectoryFromRegistry();
    EXPECT_EQ(manager()->currentAddress(), full);
    // A was set with two fields, but after a restore it holds each key, with an empty value where
    // nothing was given. The expected map is filled up in the same way before comparing.
    Address padded = address(QStringLiteral("A"));
    for (const RVCustomerFieldType &type : RVAddressManager::addressKeys())
        padded.insert(type, padded.value(type));
    EXPECT_EQ(manager()->addresses().at(2), padded);

    QPushButton button;
    manager()->switchShowRecentAddressesButton(&button);
    // A top-level button that was never shown counts as hidden, so this proves that the call has
    // shown it.
    EXPECT_FALSE(button.isHidden());
    manager()->deleteAllAddressesFromRegistry();
    manager()->switchShowRecentAddressesButton(&button);
    EXPECT_TRUE(button.isHidden());
    manager()->switchShowRecentAddressesButton(nullptr);
    EXPECT_TRUE(storedGroups().isEmpty());
}

TEST_F(RVAddressManagerTest, AGapEndsTheRestoredList)
{
    RVConfigAddress *config = RVConfigAddress::instance();
    config->startSettings();
    // Positions 0, 1 and 3 get a last name, while position 2 gets only a city. Position 1 is then
    // overwritten with an empty name, so it has the entry but no text.
    for (int position : {0, 1, 3})
        config->writeEntry(QStringLiteral("customer_data/%1/lastname").arg(position),
                           QStringLiteral("N%1").arg(position));
    config->writeEntry(QStringLiteral("customer_data/2/city"), QStringLiteral("Ulm"));
    config->writeEntry(QStringLiteral("customer_data/1/lastname"), QString());
    config->endSettings();
    manager()->restoreAddressDirectoryFromRegistry();
    // An entry with an empty last name is still restored, but one that lacks the key ends the
    // list. Position 3 is therefore not reached although it has a name.
    EXPECT_EQ(lastNames(manager()->addresses()), (QStringList {QStringLiteral("N0"), QString()}));

    // An address without a last name does not count as a current address, even though its city is
    // set.
    manager()->setCurrentAddress(address(QString()));
    EXPECT_FALSE(manager()->doesCurrentAddressExist());
}
