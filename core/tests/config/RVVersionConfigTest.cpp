/*
 * Checks the version, build date and distribution values that RVVersionConfig takes from
 * version.xml, the defaults that replace them, and the comparison of version numbers as integers.
 * Most tests write a version.xml into a tree of their own and read it through a fresh
 * TestVersionConfig. The last one reloads the shared instance to check the file that is really
 * staged. Captured messages tell a configured value from a silently equal default.
 */
#include "core/config/RVVersionConfig.h"

#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

// A reader of its own per test, on a version.xml written by the test.
class TestVersionConfig : public RVVersionConfig
{
};

class RVVersionConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(myResources.point(myTree.path())); }

    // Only the version number varies; build date, channel and source are fixed and are what
    // fileValuesAndTheProgramsOwnVersion expects.
    void writeVersion(const QString &theNumber)
    {
        myTree.write(QStringLiteral("version.xml"),
                     QStringLiteral("<v><version number=\"%1\"/><build date=\"2024-03-01T08:09:10\"/>"
                                    "<distribution channel=\"shop\" softwaresource=\"CD\"/></v>")
                         .arg(theNumber)
                         .toUtf8());
    }

    RVTestTree myTree;
    RVResourceOverride myResources;
};

TEST_F(RVVersionConfigTest, versionTable)
{
    // The integer takes three decimal digits per part: 5.10.123 gives 5 * 1000000 + 10 * 1000 +
    // 123 = 5010123. An empty or non-numeric part counts as 0, and a fourth part exceeds the int
    // range, so the result stays at INT_MAX. The formatted text pads each part to at least two
    // characters without shortening it, hence 0x for x and 123 unchanged. 5.1.2 and 5.2 are
    // replaced by 5.1.3 with a warning.
    const struct
    {
        const char *configured;
        const char *version;
        int asInt;
        const char *formatted;
        bool warns;
    } rows[] = {
        {"5.1.3", "5.1.3", 5001003, "05.01.03", false},
        {"5.1.2", "5.1.3", 5001003, "05.01.03", true},
        {"5.2", "5.1.3", 5001003, "05.01.03", true},
        {"6.0.0", "6.0.0", 6000000, "06.00.00", false},
        {"5.10.123", "5.10.123", 5010123, "05.10.123", false},
        {"6..1", "6..1", 6000001, "06.00.01", false},
        {"6.x.1", "6.x.1", 6000001, "06.0x.01", false},
        {"5.4.0.7", "5.4.0.7", INT_MAX, "05.04.00.07", false},
        {"9.9.9.9.9.9", "9.9.9.9.9.9", INT_MAX, "09.09.09.09.09.09", false},
    };
    for (const auto &row : rows) {
        writeVersion(QString::fromLatin1(row.configured));
        const TestVersionConfig config;
        // Opened before the first getter, because the warning comes from reading the version.
        RVMessageCapture capture;
        EXPECT_EQ(config.version(), QString::fromLatin1(row.version)) << row.configured;
        EXPECT_EQ(config.versionAsInt(), row.asInt) << row.configured;
        EXPECT_EQ(config.versionFormated(), QString::fromLatin1(row.formatted)) << row.configured;
        EXPECT_EQ(capture.count(QStringLiteral("Versions auf")) > 0, row.warns) << row.configured;
    }
}

TEST_F(RVVersionConfigTest, fileValuesAndTheProgramsOwnVersion)
{
    writeVersion(QStringLiteral("6.1.0"));
    TestVersionConfig config;
    EXPECT_EQ(config.buildDate(), QDateTime(QDate(2024, 3, 1), QTime(8, 9, 10)));
    EXPECT_EQ(config.buildDateFormated(), QStringLiteral("20240301080910"));
    EXPECT_EQ(config.distributionChannel(), QStringLiteral("shop"));
    EXPECT_EQ(config.softwareSource(), QStringLiteral("CD"));
    // The written file has no such value; it comes from the program.
    EXPECT_EQ(config.votxProtocolVersion(), QStringLiteral("2.3"));

    // A version set by the program takes precedence over the file's 6.1.0, and it is not raised to
    // 5.1.3 although it is lower.
    config.setVersion(QStringLiteral("4.0.0"));
    EXPECT_EQ(config.version(), QStringLiteral("4.0.0"));
    EXPECT_EQ(config.versionFormated(), QStringLiteral("04.00.00"));

    // A null string withdraws the set version, so after the reload the file's number counts again.
    config.setVersion(QString());
    writeVersion(QStringLiteral("7.0.0"));
    config.reload();
    EXPECT_EQ(config.version(), QStringLiteral("7.0.0"));
}

TEST_F(RVVersionConfigTest, missingOrMalformedFileGivesTheDefaults)
{
    // The null array stands for a missing file, so nothing is written in the first round. It has
    // to come first, because the second round leaves its truncated file behind.
    for (const QByteArray &content : {QByteArray(), QByteArray("<v><version number=")}) {
        if (!content.isNull())
            myTree.write(QStringLiteral("version.xml"), content);
        RVMessageCapture capture;
        const TestVersionConfig config;
        EXPECT_EQ(config.version(), QStringLiteral("5.1.3"));
        EXPECT_EQ(config.distributionChannel(), QStringLiteral("default"));
        EXPECT_EQ(config.softwareSource(), QStringLiteral("DL"));
        // Without a date in the file the current time is used, so the check allows a few seconds
        // of difference.
        EXPECT_LE(qAbs(config.buildDate().secsTo(QDateTime::currentDateTime())), 5);
        EXPECT_EQ(config.buildDateFormated().size(), 14);
        EXPECT_EQ(capture.count(QStringLiteral("Versions auf")), 1);
        EXPECT_EQ(capture.count(QStringLiteral("Could not open config file")), 1);
    }
}

TEST(RVVersionConfigFolding, isFirstLessThanSecond)
{
    // The order is not the numeric one: 4002000 counts as less than 3005000 and 7000000 as less
    // than 1, while INT_MAX is not less than 0. A plain < cannot replace the function. Equal
    // numbers are not less.
    const struct
    {
        int first;
        int second;
        bool less;
    } rows[] = {
        {5001003, 4002000, false}, {3005000, 5001003, true},  {7000000, 1, true},
        {4002000, 3005000, true},  {5001003, 5001003, false}, {INT_MAX, 0, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(RVVersionConfig::isFirstLessThanSecond(row.first, row.second), row.less)
            << row.first << " " << row.second;
}

TEST(RVVersionConfigStaged, shippedVersionFileIsFound)
{
    RVMessageCapture capture;
    RVVersionConfig *config = RVVersionConfig::instance();
    EXPECT_EQ(config, RVVersionConfig::instance());
    // Another test of this process may have created the singleton on its fixtures.
    config->reload();
    EXPECT_FALSE(config->documentElement().isNull());
    // A lower number in the file would be replaced by 5.1.3 with a warning, which the last
    // expectation would reveal.
    EXPECT_GE(config->versionAsInt(), 5001003);
    EXPECT_TRUE(config->buildDate().isValid());
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
