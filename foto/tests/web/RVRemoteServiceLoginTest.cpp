/*
 * Checks how a user name and password are compared, saved and loaded, with the name kept in the
 * settings and the password in a credential store that a fake replaces. The fixture empties the
 * settings group around each test, and its helpers read the raw settings and the file behind them,
 * so a test can see where a value really went and not just what load() returns. Each helper opens
 * and closes its own settings session, because save() and load() must not be called while one is
 * open.
 */
#include "foto/web/RVRemoteServiceLogin.h"

#include "core/text/RVEncoder.h"
#include "foto/config/RVConfigFoto.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVMessageCapture.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString GROUP = QStringLiteral("loginTest");
// Also searched for in the log and in the settings file, so it has to be a text that would not
// turn up there by chance.
const QString SECRET = QStringLiteral("Kenn-Wort 42");

class RVRemoteServiceLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Removes the whole group before the test as well, so that values left by a run that broke
        // off cannot count as results.
        settings([](QSettings *theSettings) { theSettings->remove(GROUP); });
    }
    void TearDown() override { SetUp(); }

    // Runs theWork between the start and the end of a session. theWork must not call save() or
    // load(), which do not accept an open session.
    template <typename F>
    static void settings(F theWork)
    {
        RVConfigFoto *config = RVConfigFoto::instance();
        config->startSettings();
        theWork(config->settings());
        config->endSettings();
    }

    // A missing key gives an invalid QVariant, which lets the tests tell a removed entry from an
    // empty one.
    static QVariant stored(const QString &theKey)
    {
        QVariant value;
        settings([&](QSettings *theSettings) { value = theSettings->value(GROUP + QLatin1Char('/') + theKey); });
        return value;
    }

    // Only the path is fetched inside the session; the raw bytes are read after it has ended.
    static QByteArray settingsFile()
    {
        QString path;
        settings([&path](QSettings *theSettings) { path = theSettings->fileName(); });
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Starts from a blank record each time, so whatever it holds came from the load.
    static RVRemoteServiceLogin loaded()
    {
        RVRemoteServiceLogin login;
        login.load(GROUP);
        return login;
    }

    RVFakeCredentialStore myStore;
};

} // namespace

TEST_F(RVRemoteServiceLoginTest, EqualityGoesThroughTheClearPasswords)
{
    const RVRemoteServiceLogin first(QStringLiteral("erika"), SECRET);
    const RVRemoteServiceLogin second(QStringLiteral("erika"), SECRET);
    // The same password encrypts to different texts, so comparing the encrypted forms would call
    // equal logins different.
    EXPECT_NE(first.encryptedPassword(), second.encryptedPassword());
    EXPECT_NE(first.encryptedPassword(), SECRET);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.password(), SECRET);
    EXPECT_NE(first, RVRemoteServiceLogin(QStringLiteral("erika"), SECRET + QLatin1Char(' ')));
    EXPECT_NE(first, RVRemoteServiceLogin(QStringLiteral("Erika"), SECRET));
    RVRemoteServiceLogin copy;
    copy.setUsername(QStringLiteral("erika"));
    // The encrypted form alone is enough to carry a password over to another record.
    copy.setEncryptedPassword(first.encryptedPassword());
    EXPECT_EQ(copy, first);
    copy.clear();
    // Null is asked for and not just empty: clear() puts both parts back to unset strings.
    EXPECT_TRUE(copy.username().isNull());
    EXPECT_TRUE(copy.encryptedPassword().isNull());
}

TEST_F(RVRemoteServiceLoginTest, ValidOnlyWithBothParts)
{
    // Blanks count as content here just as they do in the login dialog.
    const struct
    {
        const char *user;
        const char *password;
        bool valid;
    } rows[] = {{"", "", false}, {"u", "", false}, {"", "p", false}, {" ", " ", true}, {"u", "p", true}};
    for (const auto &row : rows)
        EXPECT_EQ(RVRemoteServiceLogin(QString::fromLatin1(row.user), QString::fromLatin1(row.password)).isValid(),
                  row.valid)
            << row.user << "/" << row.password;
    EXPECT_FALSE(RVRemoteServiceLogin().isValid());
}

TEST_F(RVRemoteServiceLoginTest, TheUserGoesToTheSettingsAndThePasswordToTheStore)
{
    // Listens from debug level on and starts before the first save, so the count at the end covers
    // the whole test.
    RVMessageCapture log(QtDebugMsg);
    EXPECT_TRUE(RVRemoteServiceLogin(QStringLiteral("erika"), SECRET).save(GROUP));
    EXPECT_EQ(loaded(), RVRemoteServiceLogin(QStringLiteral("erika"), SECRET));
    EXPECT_EQ(stored(QStringLiteral("username")).toString(), QStringLiteral("erika"));
    EXPECT_FALSE(stored(QStringLiteral("password")).isValid());
    // The store's entry has the same path as the old settings key, here "loginTest/password".
    EXPECT_EQ(myStore.entries().value(GROUP + QStringLiteral("/password")), SECRET);
    EXPECT_FALSE(settingsFile().contains(SECRET.toUtf8()));

    // An empty record forgets the login.
    EXPECT_TRUE(RVRemoteServiceLogin().save(GROUP));
    EXPECT_FALSE(loaded().isValid());
    EXPECT_TRUE(loaded().username().isEmpty());
    EXPECT_TRUE(myStore.entries().isEmpty());
    EXPECT_EQ(log.count(SECRET), 0);
}

TEST_F(RVRemoteServiceLoginTest, ALegacyPasswordMovesIntoTheStoreOnlyOnceTheStoreTookIt)
{
    settings([](QSettings *theSettings) {
        theSettings->setValue(GROUP + QStringLiteral("/username"), QStringLiteral("erika"));
        // Writes the older layout by hand, with the encoded password beside the user name in the
        // settings.
        theSettings->setValue(GROUP + QStringLiteral("/password"), RVEncoder::encodeString(SECRET));
    });
    const RVRemoteServiceLogin legacy = loaded();
    EXPECT_EQ(legacy, RVRemoteServiceLogin(QStringLiteral("erika"), SECRET));

    // An unreachable store is read as one without an entry and refuses the move.
    RVMessageCapture log(QtDebugMsg);
    myStore.setFailing(true);
    // Had the first load already removed the password from the settings, this one would find none,
    // as the store cannot be reached.
    EXPECT_EQ(loaded(), legacy);
    // A refused save must change nothing, not even the user name: the load below still has to give
    // erika and not bert.
    EXPECT_FALSE(RVRemoteServiceLogin(QStringLiteral("bert"), QStringLiteral("neu")).save(GROUP));
    EXPECT_FALSE(legacy.save(GROUP));
    EXPECT_EQ(loaded(), legacy);
    EXPECT_TRUE(stored(QStringLiteral("password")).isValid());
    // One message for each of the two refused saves; the loads in between add none.
    EXPECT_EQ(log.count(QStringLiteral("credential store did not take")), 2);
    for (const QString &message : log.messages()) {
        EXPECT_FALSE(message.contains(SECRET)) << message.toStdString();
        EXPECT_FALSE(message.contains(legacy.encryptedPassword())) << message.toStdString();
    }
    EXPECT_FALSE(settingsFile().contains(SECRET.toUtf8()));

    myStore.setFailing(false);
    // With the store back, the same save moves the password over and only then drops the settings
    // entry.
    EXPECT_TRUE(legacy.save(GROUP));
    EXPECT_FALSE(stored(QStringLiteral("password")).isValid());
    EXPECT_EQ(myStore.entries().value(GROUP + QStringLiteral("/password")), SECRET);
    EXPECT_EQ(loaded(), legacy);
}

TEST_F(RVRemoteServiceLoginTest, ForgettingClearsTheSettingsEvenWithoutTheStore)
{
    EXPECT_TRUE(RVRemoteServiceLogin(QStringLiteral("erika"), SECRET).save(GROUP));
    myStore.setFailing(true);
    // Reports failure because the store kept its entry, yet the user name in the settings is
    // cleared all the same.
    EXPECT_FALSE(RVRemoteServiceLogin().save(GROUP));
    EXPECT_TRUE(stored(QStringLiteral("username")).toString().isEmpty());
    myStore.setFailing(false);
    // The store's entry could not go; it stays with an empty user name, so no login is valid.
    EXPECT_FALSE(loaded().isValid());
}

#ifndef NDEBUG
// Runs in debug builds only. Each block dies in a child process, so the session it opens does not
// stay open here, and "settings" has to appear in what the child prints to the error output.
TEST_F(RVRemoteServiceLoginTest, AnOpenSettingsSessionIsAnError)
{
    EXPECT_DEATH(
        {
            RVConfigFoto::instance()->startSettings();
            RVRemoteServiceLogin().save(GROUP);
        },
        "settings");
    EXPECT_DEATH(
        {
            RVConfigFoto::instance()->startSettings();
            RVRemoteServiceLogin().load(GROUP);
        },
        "settings");
}
#endif
