/*
 * Tests the general settings singleton against the store it loads from and saves to. Each test
 * first plants the entries it needs, then calls instance(), whose first call loads them, and
 * afterwards reads the store directly to see what was really written. Because loading happens once
 * per process, entries planted after that first call do not change the loaded values. Covered are
 * the defaults, the move away from an old log file key, which setters save, the change signal and
 * the verbose mode.
 */
#include "modelbase/config/RVConfigGeneral.h"

#include "core/config/RVConfig.h"
#include "core/platform/RVPlatformIndependent.h"
#include "testsupport/RVTestChild.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The first instance() installs the process-wide log handler, so every test that makes
// the settings runs in a fresh process.

namespace {

// Reads through an RVConfig of its own, so the result is what has been written and not what the
// singleton holds in memory. A missing key gives "<absent>", which keeps it apart from an entry
// with an empty value.
QString stored(const QString &theKey)
{
    RVConfig store;
    store.startSettings();
    const QString text = store.doesEntryExist(theKey) ? store.value(theKey) : QStringLiteral("<absent>");
    store.endSettings();
    return text;
}

// Plants an entry as an earlier run would have left it. To influence loading it must be called
// before the first instance(); later calls only change the store, which the test of the setters
// uses to see a key removed again.
void store(const QString &theKey, const QString &theValue)
{
    RVConfig store;
    store.startSettings();
    store.writeEntry(theKey, theValue);
    store.endSettings();
}

QString desktopLog()
{
    return RVPlatformIndependent::instance()->desktopPath() + QDir::separator() + QStringLiteral("run.log");
}

} // namespace

TEST(RVConfigGeneralTest, EmptyStoreGivesTheDefaultsAndKeepsTheLiveCheckDate)
{
    // The body runs only where this returns true; otherwise the test ends here without touching
    // the settings.
    if (!RVTestChild::inFreshProcess())
        return;
    // The desktop is the sandbox's, not the user's.
    ASSERT_TRUE(desktopLog().startsWith(QDir::homePath())) << desktopLog().toStdString();
    RVConfigGeneral *config = RVConfigGeneral::instance();
    EXPECT_EQ(config, RVConfigGeneral::instance());
    EXPECT_EQ(config->filterControllerSettings(), QStringLiteral("1,1,8"));
    EXPECT_TRUE(config->doubleClickActionIsStartOptalis());
    EXPECT_EQ(config->logFileName(), desktopLog());
    EXPECT_FALSE(config->verbose());
    // This default is the one value that loading also writes, as the next check shows. The other
    // settings get their defaults in memory only.
    EXPECT_EQ(config->dateOfLastLiveCheck(), QDate(1970, 5, 26));
    EXPECT_EQ(stored(QStringLiteral("LastLiveCheck")), QStringLiteral("1970-05-26"));
    // Loading alone writes nothing else.
    EXPECT_EQ(stored(QStringLiteral("filtercontroller")), QStringLiteral("<absent>"));
    EXPECT_FALSE(config->runsInMasterMode());
    EXPECT_FALSE(config->autoProduct());
    EXPECT_FALSE(config->useVelisaImages());
    EXPECT_FALSE(config->startVelisaOnStart());
}

// One start situation of the store and the log file expected from it. Two flags switch their
// neighbours off: with oldDefault set, oldValue is ignored, and with expectDesktop set, expected
// is ignored. A null newValue leaves the new key out altogether, which is not the same as storing
// an empty text.
struct MigrationRow
{
    const char *name;
    bool oldDefault;      ///< "LogFileName" holds the older versions' default
    const char *oldValue; ///< else this path
    const char *newValue; ///< "LogFileNameNew", or null when absent
    bool expectDesktop;   ///< the log file is the desktop's run.log
    const char *expected; ///< else this path
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MigrationRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const MigrationRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name;
}

class RVConfigGeneralMigrationTest : public ::testing::TestWithParam<MigrationRow>
{
};

TEST_P(RVConfigGeneralMigrationTest, OldLogFileKeyIsMigratedAndRemoved)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const MigrationRow &row = GetParam();
    // Depends on the machine's program data folder, so it is built at run time and the table
    // carries only a flag for it.
    const QString oldDefault = RVPlatformIndependent::instance()->programData().absolutePath() + QDir::separator() +
        QStringLiteral("vkh") + QDir::separator() + QStringLiteral("run.log");
    // Both keys must be in the store before instance(), which does the migration while loading.
    store(QStringLiteral("LogFileName"), row.oldDefault ? oldDefault : QString::fromUtf8(row.oldValue));
    if (row.newValue)
        store(QStringLiteral("LogFileNameNew"), QString::fromUtf8(row.newValue));
    RVConfigGeneral *config = RVConfigGeneral::instance();
    // The old key decides even when the new one exists. With the old default beside "/tmp/new.log"
    // the result is the desktop file, and with "/tmp/x.log" beside "/tmp/new.log" it is
    // "/tmp/x.log".
    EXPECT_EQ(config->logFileName(), row.expectDesktop ? desktopLog() : QString::fromUtf8(row.expected));
    // No save is called here: loading itself takes the old key out of the store.
    EXPECT_EQ(stored(QStringLiteral("LogFileName")), QStringLiteral("<absent>"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RVConfigGeneralMigrationTest,
    ::testing::Values(MigrationRow {"OldDefault", true, "", nullptr, true, ""},
                      MigrationRow {"OldDefaultBesideANewName", true, "", "/tmp/new.log", true, ""},
                      MigrationRow {"UsersPath", false, "/tmp/x.log", nullptr, false, "/tmp/x.log"},
                      MigrationRow {"UsersPathWinsOverTheNewKey", false, "/tmp/x.log", "/tmp/new.log", false,
                                    "/tmp/x.log"}),
    [](const ::testing::TestParamInfo<MigrationRow> &theInfo) { return std::string(theInfo.param.name); });

TEST(RVConfigGeneralTest, SettersSaveAsTheySayAndEverySaveDropsTheOldBackgroundKey)
{
    if (!RVTestChild::inFreshProcess())
        return;
    store(QStringLiteral("saveInBackround"), QStringLiteral("1"));
    RVConfigGeneral *config = RVConfigGeneral::instance();
    const QString key = QStringLiteral("doubleClickActionIsStartOptalis");

    // Changes the value in memory only, so neither the new value nor the removal of the old key
    // reaches the store yet.
    config->setDoubleClickAction(false);
    EXPECT_EQ(stored(key), QStringLiteral("<absent>"));
    EXPECT_EQ(stored(QStringLiteral("saveInBackround")), QStringLiteral("1"));

    // Turns the false set above into true and saves. The save writes the other settings too, so
    // defaults that were absent until now appear in the store.
    config->toggleDoubleClickAction();
    EXPECT_TRUE(config->doubleClickActionIsStartOptalis());
    EXPECT_EQ(stored(key), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("saveInBackround")), QStringLiteral("<absent>"));
    EXPECT_EQ(stored(QStringLiteral("filtercontroller")), QStringLiteral("1,1,8"));
    EXPECT_EQ(stored(QStringLiteral("LogFileNameNew")), desktopLog());
    EXPECT_EQ(stored(QStringLiteral("LogVerbose")), QStringLiteral("0"));

    // Planted again, because the first save already removed it; this shows that later saves drop
    // it as well.
    store(QStringLiteral("saveInBackround"), QStringLiteral("1"));
    config->toggleDoubleClickAction();
    EXPECT_FALSE(config->doubleClickActionIsStartOptalis());
    EXPECT_EQ(stored(key), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("saveInBackround")), QStringLiteral("<absent>"));

    config->setFilterControllerSettings(QStringLiteral("2,0,4"));
    EXPECT_EQ(stored(QStringLiteral("filtercontroller")), QStringLiteral("2,0,4"));
    config->setLastLiveCheck(QDate(2026, 12, 1));
    EXPECT_EQ(stored(QStringLiteral("LastLiveCheck")), QStringLiteral("2026-12-01"));
    // Run-time switches are never saved.
    config->setRunInMasterMode(true);
    // An explicit save, so that the missing key below cannot be explained by nothing having been
    // saved since the switch was set.
    config->saveSettings();
    EXPECT_TRUE(config->runsInMasterMode());
    EXPECT_EQ(stored(QStringLiteral("runsInMasterMode")), QStringLiteral("<absent>"));
}

TEST(RVConfigGeneralTest, LogFileNameSignalsOnlyAChange)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVConfigGeneral *config = RVConfigGeneral::instance();
    QSignalSpy changed(config, &RVConfigGeneral::logFileNameChanged);
    // Sets the name it already has, which must not signal.
    config->setLogFileName(config->logFileName());
    EXPECT_EQ(changed.count(), 0);
    const QString other = QDir::homePath() + QStringLiteral("/other.log");
    config->setLogFileName(other);
    // Stops the test when no signal came, since at(0) below needs an entry.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), other);
    EXPECT_EQ(config->logFileName(), other);
    // Nothing is saved and the log handler keeps its file.
    EXPECT_EQ(stored(QStringLiteral("LogFileNameNew")), QStringLiteral("<absent>"));
    EXPECT_FALSE(QFileInfo::exists(other));
}

TEST(RVConfigGeneralTest, StoredVerboseModeSwitchesTheLogHandlerOnAtFirstUse)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QString log = QDir::homePath() + QStringLiteral("/verbose.log");
    // Both entries have to be there before the first instance(), which reads the mode and the file
    // name together.
    store(QStringLiteral("LogVerbose"), QStringLiteral("1"));
    store(QStringLiteral("LogFileNameNew"), log);
    RVConfigGeneral *config = RVConfigGeneral::instance();
    EXPECT_TRUE(config->verbose());
    // The file exists as soon as instance() has returned, although the test itself has logged
    // nothing.
    EXPECT_TRUE(QFileInfo(log).isFile());
    config->setVerbose(false);
    EXPECT_FALSE(config->verbose());
    // The store is read only after this explicit save; the check before it looks at the value in
    // memory.
    config->saveSettings();
    EXPECT_EQ(stored(QStringLiteral("LogVerbose")), QStringLiteral("0"));
}
