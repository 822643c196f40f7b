#include "core/platform/RVCredentialStore.h"

#include "core/platform/RVKeychainCredentialStore.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Whether any file below theRoot holds theText.
bool anyFileHolds(const QString &theRoot, const QByteArray &theText)
{
    QDirIterator files(theRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (RVTestEnvironment::readFile(files.next()).contains(theText))
            return true;
    }
    return false;
}

} // namespace

TEST(RVCredentialStoreTest, anUnreachableKeychainFailsInTimeAndKeepsNothingInClearText)
{
    // The same test body runs in both processes: the child does the checks here and returns before
    // it could start a child of its own.
    if (RVTestChild::isChild()) {
        RVCredentialStore *store = RVCredentialStore::instance();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(store->writeSecret(QStringLiteral("HttpProxyPassword"), QStringLiteral("streng-geheim-42")));
        // A preset text shows that a failed read leaves the caller's string alone.
        QString secret = QStringLiteral("unverändert");
        EXPECT_EQ(store->readSecret(QStringLiteral("HttpProxyPassword"), &secret),
                  RVCredentialStore::ReadResult::Failed);
        EXPECT_EQ(secret, QStringLiteral("unverändert"));
        // Each operation gives up after its bound at the latest.
        EXPECT_LT(clock.elapsed(), (2 * RVKeychainCredentialStore::ourTimeoutSeconds + 5) * 1000);
        EXPECT_FALSE(anyFileHolds(RVTestEnvironment::sandboxPath(), "streng-geheim-42"));
        return;
    }
    // No session bus and no display: no secret service can be reached.
    RVTestChild child;
    child.start({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus")},
                 {QStringLiteral("DISPLAY"), QString()}});
    ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    // The parent learns the outcome from the exit code and prints the child's output on a
    // mismatch.
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
}

TEST(RVCredentialStoreTest, aStandInReplacesThePlatformStoreWhileItLives)
{
    RVCredentialStore *platform = RVCredentialStore::instance();
    {
        RVFakeCredentialStore outer;
        {
            RVFakeCredentialStore inner;
            EXPECT_EQ(RVCredentialStore::instance(), &inner);
            EXPECT_TRUE(inner.writeSecret(QStringLiteral("a"), QStringLiteral("1")));
        }
        EXPECT_EQ(RVCredentialStore::instance(), &outer);
        QString secret;
        EXPECT_EQ(outer.readSecret(QStringLiteral("a"), &secret), RVCredentialStore::ReadResult::NotFound);
    }
    EXPECT_EQ(RVCredentialStore::instance(), platform);
}
