/*
 * Feeds damaged and oversized catalogue files to the keyword registry and checks the result, the
 * processor time and the peak memory. Most tests go through the fixture: one helper writes a file
 * and reads it back as a set of names, the other saves that state and expects the same names on
 * rereading. The registry is a singleton, so what one read leaves in memory is still there until
 * the next read replaces it.
 */
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "viewer/panels/RVKeywordsRegistry.h"
#include "viewer/tests/panels/VDKeywordCatalogueFile.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace File = VDKeywordCatalogueFile;

namespace {

const QString ourList = QStringLiteral("defaultKeywords");

// The peak resident size of the process, which Linux gives in kilobytes. It never falls, so the
// difference of two calls shows by how much the peak grew in between.
long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray repeated(const QByteArray &thePart, int theCount)
{
    QByteArray result;
    result.reserve(thePart.size() * theCount);
    for (int i = 0; i < theCount; ++i)
        result += thePart;
    return result;
}

// Each of the nine levels names the one below ten times, so e9 stands for 10^9 copies of "lol",
// about 3 GB, from a document of well under a kilobyte.
QByteArray entityBomb()
{
    QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Keywords [\n <!ENTITY e0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        document += QStringLiteral(" <!ENTITY e%1 \"%2\">\n")
                        .arg(i)
                        .arg(QString(QStringLiteral("&e%1;").arg(i - 1)).repeated(10))
                        .toUtf8();
    return document + "]>\n<Keywords><Keyword Name=\"&e9;\"/></Keywords>";
}

/*
 * Hostile catalogue files: whatever the file holds, reading ends in bounded time without a
 * crash (ASan watches), the catalogue holds only names the file gave, and what is then
 * saved reads back as the same catalogue.
 */
class RVKeywordsRegistryFuzzTest : public ::testing::Test
{
protected:
    void SetUp() override { myCatalogue = RVKeywordsRegistry::instance(); }
    // Files kept aside would pile up from test to test and break the check that counts exactly
    // one.
    void TearDown() override
    {
        for (const QString &aside : File::keptAside())
            QFile::remove(QFileInfo(File::path()).absolutePath() + QLatin1Char('/') + aside);
    }

    /// Reads theContent as the catalogue file; returns the catalogue.
    QSet<QString> read(const QByteArray &theContent)
    {
        File::write(theContent);
        RVMessageCapture quiet;
        RVCpuTimer clock;
        clock.start();
        // True means that a file was there, not that it could be parsed: a malformed one also
        // gives true and leaves the list empty.
        EXPECT_TRUE(myCatalogue->readListFromDisk(ourList));
        EXPECT_LT(clock.elapsed(), 10000);
        const QStringList list = myCatalogue->stringList(ourList);
        return QSet<QString>(list.begin(), list.end());
    }

    // Call it after a read. It compares sets, since the order of the names is not part of the
    // promise.
    void expectRoundTrip()
    {
        const QStringList before = myCatalogue->stringList(ourList);
        myCatalogue->writeListToDisk(ourList);
        RVMessageCapture quiet;
        EXPECT_TRUE(myCatalogue->readListFromDisk(ourList));
        const QStringList after = myCatalogue->stringList(ourList);
        EXPECT_EQ(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.begin(), before.end()));
        EXPECT_TRUE(File::exists()) << "what was saved is read, not kept aside";
    }

    RVKeywordsRegistry *myCatalogue = nullptr;
};

TEST_F(RVKeywordsRegistryFuzzTest, EveryTruncationGivesASubsetOfTheWholeFile)
{
    const QByteArray whole = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Keywords>\n"
                             " <Keyword Name=\"Familie\" Shortcut=\"\"/>\n <Keyword Name=\"Meer &amp; Strand\"/>\n"
                             " <Keyword Name=\"Gr\xc3\xbc"
                             "n\"/>\n</Keywords>\n";
    const QSet<QString> all = {QStringLiteral("Familie"), QStringLiteral("Meer & Strand"), QStringLiteral("Grün")};
    // Runs from the empty file up to and including the full length, so cuts fall inside tags,
    // inside the entity and between the two bytes of the umlaut. An empty result passes as well,
    // being a subset.
    for (int length = 0; length <= whole.size(); ++length) {
        const QSet<QString> got = read(whole.left(length));
        EXPECT_TRUE(all.contains(got)) << length;
    }
    EXPECT_EQ(read(whole), all);
    expectRoundTrip();
}

TEST_F(RVKeywordsRegistryFuzzTest, HostileFilesAreRefusedOrReadWithoutHarm)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        QSet<QString> expected;
    };
    // Every case is expected to give no names at all, even where a valid Keyword element is
    // inside. The literal with the control characters is split because "b" is a hexadecimal digit
    // and would be taken into the escape before it.
    const QList<Case> cases = {
        {"deep nesting", repeated("<a>", 10000) + "<Keyword Name=\"x\"/>" + repeated("</a>", 10000), {}},
        {"entity expansion", entityBomb(), {}},
        {"raw control characters",
         QByteArray("<Keywords><Keyword Name=\"a\x01\x02"
                    "b\"/></Keywords>"),
         {}},
        {"control character reference", "<Keywords><Keyword Name=\"a&#1;b\"/></Keywords>", {}},
        // Kept aside: read with replacement characters, the next save would write them.
        {"not UTF-8", "<Keywords><Keyword Name=\"M\xfcnchen\"/></Keywords>", {}},
        {"binary", QByteArray("\x00\xff\xfe<\x00K", 6), {}},
        {"empty", QByteArray(), {}},
    };
    const long before = peakKilobytes();
    for (const Case &fuzz : cases) {
        SCOPED_TRACE(fuzz.name);
        EXPECT_EQ(read(fuzz.content), fuzz.expected);
        // After a refused file the catalogue is empty, and saving that must again produce a
        // readable file in the usual place.
        expectRoundTrip();
    }
    // The limit of 512 MB lies far below the 3 GB that a full entity expansion would need.
    EXPECT_LT(peakKilobytes() - before, 512L * 1024) << "kilobytes";
}

TEST_F(RVKeywordsRegistryFuzzTest, AFileOverTheLoadersLimitIsKeptAsideUnread)
{
    File::write("<Keywords><Keyword Name=\"x\"/>");
    // Stretches the short file to one byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(QFile(File::path()).resize(RVXMLLoader::ourMaximumFileSize + 1));
    const long before = peakKilobytes();

    RVMessageCapture log;
    EXPECT_TRUE(myCatalogue->readListFromDisk(ourList));

    EXPECT_TRUE(myCatalogue->stringList(ourList).isEmpty());
    EXPECT_FALSE(File::exists());
    const QStringList aside = File::keptAside();
    ASSERT_EQ(aside.size(), 1);
    // The unchanged size shows that the file was moved aside as it was, not cut or rewritten.
    EXPECT_EQ(QFileInfo(QFileInfo(File::path()).absolutePath() + QLatin1Char('/') + aside.first()).size(),
              RVXMLLoader::ourMaximumFileSize + 1);
    EXPECT_EQ(log.count(QStringLiteral("kept it as")), 1);
    EXPECT_LT(peakKilobytes() - before, 64L * 1024) << "kilobytes: the file is not read";
}

} // namespace
