/*
 * Checks where the customer's login and password end up when they are saved, loaded, moved and
 * cleared. The login belongs in the settings file and the password in the credential store, which
 * a fake replaces here. The customer record and the settings are singletons that outlive a test,
 * so each test starts by clearing both the record and the saved login. After each test the
 * settings file is searched for the password, plain and encoded.
 */
#include "core/text/RVEncoder.h"
#include "customer/config/RVConfigAddress.h"
#include "customer/record/RVAddressManager.h"
#include "customer/record/RVCustomer.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const char *const LOGIN = "anna@example.de";
const char *const PASSWORD = "Geheim!Passwort7";
// The fake store files the password under the same text that older settings use as their key, so a
// check must say which of the two places it reads.
const char *const ENTRY = "customer_data/password";

/// The customer record with an empty login and a fake store, and a check of the
/// settings file after every case: no password, no marker, no obfuscated form in it.
class RVCustomerLoginTest : public ::testing::Test
{
protected:
    // Two steps are needed: clearCustomer empties the record in memory, while clearLogin removes
    // the saved login and password but leaves the record's password alone. The fake store is a
    // member and so already exists here.
    void SetUp() override
    {
        customer()->clearCustomer();
        customer()->clearLogin();
    }

    // A test that leaves an encoded password in the settings fails here, even if its own checks
    // passed. The saved login may stay, because the next SetUp removes it.
    void TearDown() override
    {
        const QByteArray file = RVTestEnvironment::readFile(settingsFile());
        // This searches the raw bytes and so finds only unencoded text; the loop over the keys
        // below covers the encoded form.
        for (const char *secret : {PASSWORD, "CORVANA", "NORDANA", "KESTO"})
            EXPECT_EQ(file.indexOf(secret), -1) << secret;
        // The obfuscation is salted, so every stored value is decoded instead.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            EXPECT_NE(RVEncoder::decodeString(settings.value(key).toString()), QString::fromLatin1(PASSWORD))
                << key.toStdString();
        customer()->clearCustomer();
    }

    static RVCustomer *customer() { return RVCustomer::instance(); }

    // The path is copied while the settings are open, between startSettings and endSettings.
    static QString settingsFile()
    {
        RVConfigAddress *config = RVConfigAddress::instance();
        config->startSettings();
        const QString path = config->settings()->fileName();
        config->endSettings();
        return path;
    }

    // The default "<absent>" tells a missing key from one that is stored with an empty value.
    static QString stored(const QString &theKey)
    {
        RVConfigAddress *config = RVConfigAddress::instance();
        config->startSettings();
        const QString value = config->value(theKey, QStringLiteral("<absent>"));
        config->endSettings();
        return value;
    }

    // Writes the older layout straight into the settings, past the customer record: the login as
    // plain text and the password encoded. The login is needed too, because loadlogin is expected
    // to take nothing over when none is stored.
    static void writeLegacyPassword()
    {
        RVConfigAddress *config = RVConfigAddress::instance();
        config->startSettings();
        config->writeEntry(QStringLiteral("customer_data/login"), QString::fromLatin1(LOGIN));
        config->writeEntry(QStringLiteral("customer_data/password"), RVEncoder::encodeString(PASSWORD));
        config->endSettings();
    }

    // Changes only the record in memory; nothing is saved until the test calls saveLogin.
    void login(const QString &thePassword)
    {
        customer()->set(CUSTOMER_FIELD_LOGIN, QString::fromLatin1(LOGIN));
        customer()->set(CUSTOMER_FIELD_PWD, thePassword);
    }

    // Being a member, it is new for each test, exists before SetUp and lasts until after TearDown.
    RVFakeCredentialStore myStore;
};

} // namespace

TEST_F(RVCustomerLoginTest, SaveThenLoad)
{
    login(QString::fromLatin1(PASSWORD));
    customer()->saveLogin();
    EXPECT_EQ(stored(QStringLiteral("customer_data/login")), QString::fromLatin1(LOGIN));
    // The password must not reach the settings in any form, only the store.
    EXPECT_EQ(stored(QStringLiteral("customer_data/password")), QStringLiteral("<absent>"));
    EXPECT_EQ(myStore.entries().value(ENTRY), QString::fromLatin1(PASSWORD));

    // Emptying the record first makes sure that the values read below come from the settings and
    // the store.
    customer()->clearCustomer();
    customer()->loadlogin();
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOGIN), QString::fromLatin1(LOGIN));
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_PWD), QString::fromLatin1(PASSWORD));

    // The login keys survive the recent addresses being deleted.
    RVAddressManager::instance()->deleteAllAddressesFromRegistry();
    EXPECT_EQ(stored(QStringLiteral("customer_data/login")), QString::fromLatin1(LOGIN));

    // Clearing removes both saved copies, yet the password in the record stays usable for the
    // running session.
    customer()->clearLogin();
    EXPECT_EQ(stored(QStringLiteral("customer_data/login")), QStringLiteral("<absent>"));
    EXPECT_TRUE(myStore.entries().isEmpty());
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_PWD), QString::fromLatin1(PASSWORD));
}

TEST_F(RVCustomerLoginTest, EmptyLoginWritesNothingAndLoadsNothing)
{
    // The password is set without a login, and saveLogin must then write neither of them.
    customer()->set(CUSTOMER_FIELD_PWD, QString::fromLatin1(PASSWORD));
    customer()->saveLogin();
    EXPECT_EQ(stored(QStringLiteral("customer_data/login")), QStringLiteral("<absent>"));
    EXPECT_TRUE(myStore.entries().isEmpty());

    // With no login stored, loadlogin must leave the record as it is instead of overwriting "kept"
    // with an empty text.
    customer()->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("kept"));
    customer()->loadlogin();
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOGIN), QStringLiteral("kept"));
}

TEST_F(RVCustomerLoginTest, LegacyPasswordMovesToTheStore)
{
    writeLegacyPassword();
    // A single load does the whole move: it fills the record, puts the password into the store and
    // removes the old key from the settings.
    customer()->loadlogin();
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_PWD), QString::fromLatin1(PASSWORD));
    EXPECT_EQ(myStore.entries().value(ENTRY), QString::fromLatin1(PASSWORD));
    EXPECT_EQ(stored(QStringLiteral("customer_data/password")), QStringLiteral("<absent>"));
}

TEST_F(RVCustomerLoginTest, FailingStoreKeepsTheLegacyPasswordAndWritesNoneInTheClear)
{
    writeLegacyPassword();
    // The encoding is salted, so encoding the same password again would give another text.
    // Comparing with this exact value later shows that the entry was left alone, not rewritten.
    const QString legacy = stored(QStringLiteral("customer_data/password"));
    myStore.setFailing(true);
    {
        // The capture lives only for this block. The failure must be reported exactly once, and no
        // message may contain the password.
        const RVMessageCapture capture;
        customer()->loadlogin();
        EXPECT_EQ(capture.count(QStringLiteral("credential store")), 1);
        for (const QString &message : capture.messages())
            EXPECT_FALSE(message.contains(QString::fromLatin1(PASSWORD)));
    }
    // Used for this run, and still there for the next.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_PWD), QString::fromLatin1(PASSWORD));
    EXPECT_EQ(stored(QStringLiteral("customer_data/password")), legacy);

    {
        // Saving while the store still fails must not remove the old entry, since that is the only
        // saved copy of the password.
        const RVMessageCapture capture;
        customer()->saveLogin();
    }
    EXPECT_EQ(stored(QStringLiteral("customer_data/password")), legacy);
    // Once the store works again, the next save completes the move. TearDown relies on this,
    // because it would find the password in the old entry otherwise.
    myStore.setFailing(false);
    customer()->saveLogin();
    EXPECT_EQ(stored(QStringLiteral("customer_data/password")), QStringLiteral("<absent>"));
    EXPECT_EQ(myStore.entries().value(ENTRY), QString::fromLatin1(PASSWORD));
}

TEST_F(RVCustomerLoginTest, PartnerMarkerNeverReplacesTheSavedPassword)
{
    login(QString::fromLatin1(PASSWORD));
    customer()->saveLogin();
    // Such a marker may stand in the password field for the session, so the record keeps it, but
    // saveLogin must leave the real password in the store untouched.
    for (const char *marker : {"CORVANA", "NORDANA", "KESTO"}) {
        customer()->set(CUSTOMER_FIELD_PWD, QString::fromLatin1(marker));
        customer()->saveLogin();
        EXPECT_EQ(myStore.entries().value(ENTRY), QString::fromLatin1(PASSWORD)) << marker;
        EXPECT_EQ(customer()->get(CUSTOMER_FIELD_PWD), QString::fromLatin1(marker));
    }
}

TEST_F(RVCustomerLoginTest, UnwritableSettingsNeitherCrashNorThrow)
{
    // Saves a good state first, whose bytes are put back at the end.
    login(QString::fromLatin1(PASSWORD));
    customer()->saveLogin();
    // A folder where the settings file belongs: the store can neither read nor write it,
    // whoever runs the test (file modes do not stop root).
    const QString path = settingsFile();
    const QByteArray saved = RVTestEnvironment::readFile(path);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    {
        // Runs every path that writes or reads the settings while the file cannot be used: saving,
        // storing and restoring addresses, loading and clearing.
        const RVMessageCapture capture;
        customer()->set(CUSTOMER_FIELD_LOGIN, QStringLiteral("other@example.de"));
        customer()->saveLogin();
        RVAddressManager::instance()->setCurrentAddress({{CUSTOMER_FIELD_LASTNAME, QStringLiteral("Muster")}});
        RVAddressManager::instance()->restoreAddressDirectoryFromRegistry();
        customer()->loadlogin();
        customer()->clearLogin();
    }
    // The failed load must not have replaced the login typed before it.
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOGIN), QStringLiteral("other@example.de"));
    // The folder has to go first, because it occupies the path the file is written back to. An
    // empty result from writeFile counts as a failure.
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_FALSE(
        RVTestEnvironment::writeFile(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(), saved).isEmpty());
    // With the record empty, the login can only come from the restored file, which shows that the
    // settings work again after the failure.
    customer()->clearCustomer();
    customer()->loadlogin();
    EXPECT_EQ(customer()->get(CUSTOMER_FIELD_LOGIN), QString::fromLatin1(LOGIN));
}
