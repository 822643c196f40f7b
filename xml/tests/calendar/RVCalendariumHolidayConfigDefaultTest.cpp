/*
 * Checks how the default holiday configuration is kept in a file: what a holder gives when the
 * file is missing or unusable, what a save writes, and what is left after a save fails. Each test
 * gets its own path from the fixture, and a second holder on the same path shows what really
 * reached the disk, apart from what the first holder has in memory.
 */
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class RVCalendariumHolidayConfigDefaultTest : public ::testing::Test
{
protected:
    RVTestTree myTree;
    // Relies on myTree being declared above it, since members are initialised in that order.
    const QString myPath = myTree.path(QStringLiteral("vkh/0/calendarium_config.xml"));

    // Both switches are the reverse of a new configuration, which shows moon phases and hides
    // vacations, so a load that fell back to the defaults would not compare equal.
    static RVCalendariumHolidayConfig sample()
    {
        RVCalendariumHolidayConfig config;
        config.setCountry(QStringLiteral("DE"));
        config.setProvince(QStringLiteral("Thüringen"));
        config.setShowMoonPhases(false);
        config.setShowSchoolVacations(true);
        return config;
    }
};

// A file that does not parse is kept aside before the holder could save over it.
TEST_F(RVCalendariumHolidayConfigDefaultTest, MissingOrBrokenFileGivesANewConfiguration)
{
    const RVMessageCapture quiet;
    const QDir folder = QFileInfo(myPath).absoluteDir();
    // The empty text stands for a missing file and has to come first, while nothing has been
    // written yet.
    for (const QByteArray &content :
         {QByteArray(), QByteArray("<default><holidays country=\"DE\""), QByteArray("<default><other/></default>")}) {
        if (!content.isEmpty())
            myTree.write(QStringLiteral("vkh/0/calendarium_config.xml"), content);
        RVTestHolidayConfigDefault holder {QFileInfo(myPath)};
        EXPECT_EQ(holder.defaultConfig(), RVCalendariumHolidayConfig()) << content.constData();
        EXPECT_EQ(holder.file().absoluteFilePath(), myPath);
    }
    const QStringList aside = folder.entryList({QStringLiteral("calendarium_config.xml.broken-*")}, QDir::Files);
    // Only the truncated text is set aside; a missing file, or one that parses but lacks the
    // holidays element, leaves no copy.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(RVTestEnvironment::readFile(folder.filePath(aside.first())),
              QByteArray("<default><holidays country=\"DE\""));
}

TEST_F(RVCalendariumHolidayConfigDefaultTest, SavedConfigurationIsReadBack)
{
    {
        RVTestHolidayConfigDefault holder {QFileInfo(myPath)};
        ASSERT_TRUE(holder.setDefaultConfig(sample()));
        EXPECT_EQ(holder.defaultConfig(), sample());
    }
    const QByteArray saved = RVTestEnvironment::readFile(myPath);
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << saved.constData();
    EXPECT_TRUE(saved.contains("<default>")) << saved.constData();
    EXPECT_TRUE(saved.contains("showMoonPhases=\"0\"")) << saved.constData();
    EXPECT_TRUE(saved.contains("showVacations=\"1\"")) << saved.constData();

    // The first holder is gone by now, so these values can only come from the file.
    RVTestHolidayConfigDefault reread {QFileInfo(myPath)};
    EXPECT_EQ(reread.defaultConfig(), sample());
}

TEST_F(RVCalendariumHolidayConfigDefaultTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    RVTestHolidayConfigDefault holder {QFileInfo(myPath)};
    // This save must come before the blocker, as it provides the old file that has to survive.
    ASSERT_TRUE(holder.setDefaultConfig(sample()));
    const QByteArray before = RVTestEnvironment::readFile(myPath);

    // A folder in the temporary file's place makes the save fail.
    ASSERT_TRUE(QDir().mkpath(myPath + QStringLiteral(".tmp/blocker")));
    RVMessageCapture log(QtDebugMsg);
    RVCalendariumHolidayConfig changed = sample();
    changed.setProvince(QStringLiteral("Bremen"));
    EXPECT_FALSE(holder.setDefaultConfig(changed));
    EXPECT_EQ(RVTestEnvironment::readFile(myPath), before);
    EXPECT_TRUE(
        log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("RVCalendariumHolidayConfigDefault::save")));
    // The holder keeps what it was given; only the file stays old.
    EXPECT_EQ(holder.defaultConfig(), changed);
    EXPECT_EQ(RVTestHolidayConfigDefault(QFileInfo(myPath)).defaultConfig(), sample());
}

} // namespace
