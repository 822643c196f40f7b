/*
 * Checks the values RVKeyAccount takes from config/keyaccount.xml, the edition file names built
 * from its number, and the time stamps that RVKeyAccountFileTimeStampManager reads from those
 * files. An account fills its values at the first read and announces that with one change signal,
 * which is why the tests write the file before they create an account. Most tests use a
 * TestKeyAccount of their own; those on time stamps and on the staged file work with the shared
 * instances, whose state outlives a single test. Two tests make the first read in worker threads,
 * to pin down that the values are filled once and that the signal arrives in the receiver's
 * thread.
 */
#include "core/config/RVKeyAccount.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "core/config/RVKeyAccountTexts.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace {

// A key account of its own per test, on a config/keyaccount.xml written by the test.
class TestKeyAccount : public RVKeyAccount
{
};

// Uses the tree's root as the shipped folder, with the writable folder below it. A file written to
// the root is therefore found as shipped.
class RVKeyAccountTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(myResources.point(myTree.path(), myTree.path(QStringLiteral("writable")))); }

    // Wraps the given elements in the root element, so a test states only the settings it is
    // about. Call it before creating the account that should see them.
    void writeKeyAccount(const QByteArray &theChildren)
    {
        myTree.write(QStringLiteral("config/keyaccount.xml"), "<keyaccountinfo>" + theChildren + "</keyaccountinfo>");
    }

    // Writes an edition file holding nothing but the root's timestamp attribute. The text is
    // inserted as it is, so a test can also pass one that is no date.
    void writeEditionFile(const QString &theName, const QString &theTimeStamp)
    {
        myTree.write(theName, QStringLiteral("<list timestamp=\"%1\"/>").arg(theTimeStamp).toUtf8());
    }

    RVTestTree myTree;
    RVResourceOverride myResources;
};

TEST_F(RVKeyAccountTest, withoutKeyAccountFileTheDefaultsHold)
{
    RVMessageCapture capture;
    const TestKeyAccount account;
    // The spy is connected after construction and still sees the signal, because the values are
    // filled by the first getter and not by the constructor. The second call of the getter must
    // not emit again.
    QSignalSpy changed(&account, &RVKeyAccount::applicationKeyAccountChanged);
    EXPECT_EQ(account.keyAccountNumber(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(account.keyAccountNumber(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(account.isGeneric());
    EXPECT_EQ(account.storesMagnitude(), STORE_MAGNITUDE_MANY);
    EXPECT_TRUE(account.allowedShippingGroupIDs().isEmpty());
    // An empty list of allowed groups means no restriction, so any id, such as 5, is enabled. Once
    // groups are listed, those not listed are disabled, as the next test shows.
    EXPECT_TRUE(account.shippingGroupEnabled(5));
    EXPECT_EQ(account.resourceFileName(RVKeyAccount::PricelistFile), QStringLiteral("pricelist-0-2.3.xml"));
    // Filters for this one file because other warnings may turn up in the same capture. Several
    // getters ran, yet the missing file is reported once.
    EXPECT_EQ(capture.messages()
                  .filter(QStringLiteral("Could not open config file"))
                  .filter(QStringLiteral("keyaccount.xml"))
                  .size(),
              1);
}

TEST_F(RVKeyAccountTest, propertiesOfTheKeyAccountFile)
{
    // Only a single known word selects a smaller magnitude, with case and outer blanks ignored, so
    // " One " counts as one. Two entries, an unknown word, an empty text and even a trailing comma
    // as in "one," all give MANY.
    const struct
    {
        const char *outlets;
        RVStoreMagnitude magnitude;
    } rows[] = {{"few", STORE_MAGNITUDE_FEW},      {"one,few", STORE_MAGNITUDE_MANY}, {" One ", STORE_MAGNITUDE_ONE},
                {"unknown", STORE_MAGNITUDE_MANY}, {"", STORE_MAGNITUDE_MANY},        {"one,", STORE_MAGNITUDE_MANY}};
    for (const auto &row : rows) {
        writeKeyAccount(QByteArray("<keyAccount>12</keyAccount><generic>Yes</generic><outlets>") + row.outlets +
                        "</outlets><shippingGroups><allowedGroup>3</allowedGroup><allowedGroup>x</allowedGroup>"
                        "<allowedGroup>7</allowedGroup></shippingGroups>");
        RVMessageCapture capture;
        // A new account for each row, since an existing one would keep the values it has already
        // read.
        const TestKeyAccount account;
        EXPECT_EQ(account.storesMagnitude(), row.magnitude) << row.outlets;
        EXPECT_EQ(account.keyAccountNumber(), 12);
        EXPECT_TRUE(account.isGeneric());
        // The entry x is no number and is dropped, while its neighbours 3 and 7 are kept in order.
        EXPECT_EQ(account.allowedShippingGroupIDs(), (QList<int> {3, 7}));
        EXPECT_TRUE(account.shippingGroupEnabled(3));
        EXPECT_FALSE(account.shippingGroupEnabled(5));
        // The single message belongs to the entry x. An unknown outlets word stays silent, and
        // repeated queries about the groups do not warn again.
        EXPECT_EQ(capture.messages().size(), 1) << capture.messages().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(RVKeyAccountTest, fileNamesOfEveryKind)
{
    TestKeyAccount account;
    // Sets the number directly, so this test needs no keyaccount.xml.
    account.setKeyAccountNumber(7);
    const struct
    {
        // The last row casts a bare 3 to the type: the kind is then left empty in the name, which
        // starts with the hyphen.
        RVKeyAccount::FileType type;
        const char *name;
    } rows[] = {{RVKeyAccount::PricelistFile, "pricelist-7-2.3.xml"},
                {RVKeyAccount::OrderingDetailsFile, "orderingdetails-7-2.3.xml"},
                {RVKeyAccount::TermsFile, "terms-7-2.3.xml"},
                {RVKeyAccount::ResourcesFile, "resources-7-2.3.xml"},
                {RVKeyAccount::GenericKeyAccountsFile, "generickeyaccounts-7-2.3.xml"},
                {RVKeyAccount::FileType(3), "-7-2.3.xml"}};
    for (const auto &row : rows)
        EXPECT_EQ(account.resourceFileName(row.type), QString::fromLatin1(row.name)) << row.name;

    // None of these files exists. With true the path lies in the writable folder regardless, with
    // false it falls back to the shipped one.
    EXPECT_EQ(account.termsXMLFileInfo(true).absoluteFilePath(),
              myTree.path(QStringLiteral("writable/terms-7-2.3.xml")));
    EXPECT_EQ(account.pricelistXMLFileInfo(false).absoluteFilePath(),
              myTree.path(QStringLiteral("pricelist-7-2.3.xml")));
    EXPECT_EQ(account.orderingDetailsXMLFileInfo(false).fileName(), QStringLiteral("orderingdetails-7-2.3.xml"));
    EXPECT_EQ(account.reloadableResourcesXMLFileInfo(false).fileName(), QStringLiteral("resources-7-2.3.xml"));
    EXPECT_EQ(account.genericKeyAccountsXMLFileInfo(false).fileName(), QStringLiteral("generickeyaccounts-7-2.3.xml"));
}

TEST_F(RVKeyAccountTest, timeStampsFollowTheKeyAccount)
{
    // The shared account is used here because the manager follows that instance and not a
    // TestKeyAccount.
    RVKeyAccount *account = RVKeyAccount::instance();
    account->setKeyAccountNumber(7);
    writeEditionFile(QStringLiteral("pricelist-7-2.3.xml"), QStringLiteral("2024-05-06T07:08:09"));
    writeEditionFile(QStringLiteral("orderingdetails-7-2.3.xml"), QStringLiteral("2024-01-01T00:00:00"));
    // A root without the attribute and one whose text is no date must both end as an invalid time
    // stamp, not as a default date.
    myTree.write(QStringLiteral("terms-7-2.3.xml"), "<terms/>");
    writeEditionFile(QStringLiteral("resources-7-2.3.xml"), QStringLiteral("no date"));

    RVKeyAccountFileTimeStampManager *manager = RVKeyAccountFileTimeStampManager::instance();
    // The manager is shared by the whole process and may hold time stamps of an earlier test, so
    // it is told to read this test's files.
    manager->reloadTimeStamps();
    EXPECT_EQ(manager->pricelistTimeStamp(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(manager->orderingDetailsTimeStamp(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(manager->termsTimeStamp().isValid());
    EXPECT_FALSE(manager->reloadableResourcesTimeStamp().isValid());

    // A saved file of one kind: only that kind is read again.
    writeEditionFile(QStringLiteral("pricelist-7-2.3.xml"), QStringLiteral("2025-02-02T02:02:02"));
    writeEditionFile(QStringLiteral("terms-7-2.3.xml"), QStringLiteral("2025-03-03T03:03:03"));
    manager->reloadTimeStamp(RVKeyAccount::TermsFile);
    // This kind has none of the four time stamps, and asking for it must leave them alone.
    manager->reloadTimeStamp(RVKeyAccount::GenericKeyAccountsFile);
    EXPECT_EQ(manager->termsTimeStamp(), QDateTime(QDate(2025, 3, 3), QTime(3, 3, 3)));
    // The file on disk already says 2025; the old value proves that reloading the terms did not
    // touch the price list.
    EXPECT_EQ(manager->pricelistTimeStamp(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));

    // Setting the number re-reads all four.
    writeEditionFile(QStringLiteral("orderingdetails-7-2.3.xml"), QStringLiteral("2025-04-04T04:04:04"));
    writeEditionFile(QStringLiteral("resources-7-2.3.xml"), QStringLiteral("2025-05-05T05:05:05"));
    // The number is 7 already: setting it again has to trigger the reload even without a change.
    account->setKeyAccountNumber(7);
    EXPECT_EQ(manager->pricelistTimeStamp(), QDateTime(QDate(2025, 2, 2), QTime(2, 2, 2)));
    EXPECT_EQ(manager->orderingDetailsTimeStamp(), QDateTime(QDate(2025, 4, 4), QTime(4, 4, 4)));
    EXPECT_EQ(manager->reloadableResourcesTimeStamp(), QDateTime(QDate(2025, 5, 5), QTime(5, 5, 5)));

    // Another edition without files.
    account->setKeyAccountNumber(8);
    // The value of edition 7 must not survive the switch.
    EXPECT_FALSE(manager->pricelistTimeStamp().isValid());
}

// Worker threads make the first reads at once: one fill, one value, one change signal.
TEST_F(RVKeyAccountTest, concurrentFirstReadsSeeOneValue)
{
    writeKeyAccount("<keyAccount>42</keyAccount><outlets>one</outlets><shippingGroups><allowedGroup>2</allowedGroup>"
                    "</shippingGroups>");
    const TestKeyAccount account;
    // The connection below names no receiver object, so the lambda runs in whichever thread emits.
    // The counter must therefore be atomic.
    std::atomic<int> signals_ {0};
    QObject::connect(&account, &RVKeyAccount::applicationKeyAccountChanged, [&signals_] { ++signals_; });
    // Holds the workers back until all eight have been started, so that their first reads really
    // overlap.
    std::atomic<bool> go {false};
    // The workers only count mismatches; the expectation is checked in the test's own thread after
    // they have ended.
    std::atomic<int> wrong {0};
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        threads.append(QThread::create([&] {
            while (!go)
                QThread::yieldCurrentThread();
            // The first pass competes for the fill, the later ones read values that are already
            // there. With eight threads this makes 400 passes.
            for (int k = 0; k < 50; ++k) {
                if (account.keyAccountNumber() != 42 || account.storesMagnitude() != STORE_MAGNITUDE_ONE ||
                    account.allowedShippingGroupIDs() != QList<int> {2} || account.isGeneric())
                    ++wrong;
            }
        }));
        threads.last()->start();
    }
    go = true;
    // Each thread has to finish before it is deleted, and all of them before the test returns,
    // since they use its locals by reference.
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(signals_, 1);
}

// The first read in a worker thread reaches a receiver of the GUI thread queued.
TEST_F(RVKeyAccountTest, firstReadInAWorkerIsDeliveredToTheReceiversThread)
{
    writeKeyAccount("<keyAccount>5</keyAccount>");
    const TestKeyAccount account;
    QObject receiver;
    QThread *deliveredIn = nullptr;
    // Naming the receiver ties the lambda to the receiver's thread. As the signal is emitted in
    // another thread, Qt queues the call instead of making it directly.
    QObject::connect(&account, &RVKeyAccount::applicationKeyAccountChanged, &receiver,
                     [&deliveredIn] { deliveredIn = QThread::currentThread(); });
    int number = -1;
    // Joined through the standard library, which ThreadSanitizer follows.
    std::thread([&account, &number] { number = account.keyAccountNumber(); }).join();
    EXPECT_EQ(number, 5);
    // Nothing has been delivered yet, because the queued call waits until this thread processes
    // its events.
    EXPECT_EQ(deliveredIn, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveredIn, QThread::currentThread());
}

TEST(RVKeyAccountTexts, brandingTexts)
{
    const RVKeyAccountTexts *texts = RVKeyAccountTexts::instance();
    // The literal holds an umlaut, so it is decoded as UTF-8 explicitly.
    EXPECT_EQ(texts->text(RVKeyAccountTexts::InStoreRole), QString::fromUtf8("im Geschäft"));
    EXPECT_EQ(texts->text(RVKeyAccountTexts::MyEditionRole), QStringLiteral("Meine RUMA LUMORA"));
    // A role value without a text gives an empty string. The comparison treats null and empty
    // strings alike, so it does not tell which of them is returned.
    EXPECT_EQ(texts->text(RVKeyAccountTexts::KeyAccountTextRole(4)), QString());
    EXPECT_EQ(texts->defaultFilenameLoad(), QStringLiteral("Meine RUMA LUMORA (*.pqd)"));
    EXPECT_EQ(texts->defaultFilenameSave(), QStringLiteral("Meine RUMA LUMORA (*.pqd)"));
    EXPECT_EQ(texts->defaultFilenameISO(), QStringLiteral("ruma.iso"));
}

TEST(RVKeyAccountStaged, shippedKeyAccountFileIsFound)
{
    // Starts before the reload, so that any warning about the staged file is caught.
    RVMessageCapture capture;
    // Another test of this process may have created the singleton on its fixtures.
    RVKeyAccount::instance()->reload();
    EXPECT_FALSE(RVKeyAccount::instance()->documentElement().isNull());
    EXPECT_TRUE(capture.messages().isEmpty());
}

} // namespace
