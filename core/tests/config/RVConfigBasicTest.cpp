/*
 * Checks how the basic and the disk access settings are loaded, completed and saved. Tests write
 * to a QSettings store, let a fresh config object work on it and read the store back, so they can
 * tell a value changed in memory from one that was saved. The store is the persistent one that the
 * config classes use, hence it is cleared before each test, and sync() precedes the reads that
 * follow a change by a config object.
 */
#include "core/config/RVConfigBasic.h"

#include "core/config/RVConfigDiskAccess.h"
#include "core/config/RVVersionConfig.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gmock/gmock.h>

namespace {

// Fresh objects per test on a store cleared before each test.
class TestConfigBasic : public RVConfigBasic
{
};

class TestConfigDiskAccess : public RVConfigDiskAccess
{
};

class RVConfigBasicTest : public ::testing::Test
{
protected:
    void SetUp() override { myStore.clear(); }

    QString stored(const QString &theKey) { return myStore.value(theKey).toString(); }
    void store(const QString &theKey, const QString &theValue)
    {
        myStore.setValue(theKey, theValue);
        // Writes the value out at once, so a config object created next finds it without depending
        // on when QSettings saves.
        myStore.sync();
    }

    // Organisation and application name must match those used by the config classes, or stored()
    // would look into a different store.
    QSettings myStore {QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")};
    const QString myDefaultTemporary = QDir::homePath() + QStringLiteral("/.pqd/tmp");
};

TEST_F(RVConfigBasicTest, freshStoreGetsTheFiveKeys)
{
    TestConfigBasic config;
    config.loadSettings();
    myStore.sync();
    const RVVersionConfig *version = RVVersionConfig::instance();
    EXPECT_EQ(stored(QStringLiteral("temporaryDirectory")), myDefaultTemporary);
    EXPECT_EQ(stored(QStringLiteral("softwaresource")), version->softwareSource());
    EXPECT_EQ(stored(QStringLiteral("distributionchannel")), version->distributionChannel());
    // Without a stored date, the last update starts as the build date, while the first
    // installation starts as today.
    EXPECT_EQ(stored(QStringLiteral("dateOfLastUpdate")), version->buildDate().date().toString(Qt::ISODate));
    EXPECT_EQ(stored(QStringLiteral("dateOfFirstInstallation")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(config.distributionChannel(), version->distributionChannel());
    EXPECT_EQ(config.dateOfInstallation(), QDate::currentDate());
    EXPECT_EQ(config.settings(), nullptr);
}

TEST_F(RVConfigBasicTest, channelDecidesWhetherTheVersionFileFillsIn)
{
    // The channel alone decides. With "shop" an empty source stays empty; with no channel even a
    // stored "CD" is replaced by the version file's source.
    const struct
    {
        const char *channel;
        const char *source;
        bool fromVersionFile;
    } rows[] = {{"shop", "", false}, {"shop", "CD", false}, {"", "CD", true}, {"", "", true}};
    for (const auto &row : rows) {
        // Earlier rows leave values behind, so each row starts from an empty store.
        myStore.clear();
        store(QStringLiteral("distributionchannel"), QString::fromLatin1(row.channel));
        store(QStringLiteral("softwaresource"), QString::fromLatin1(row.source));
        TestConfigBasic config;
        config.loadSettings();
        myStore.sync();
        const QString channel =
            row.fromVersionFile ? RVVersionConfig::instance()->distributionChannel() : QString::fromLatin1(row.channel);
        const QString source =
            row.fromVersionFile ? RVVersionConfig::instance()->softwareSource() : QString::fromLatin1(row.source);
        EXPECT_EQ(config.distributionChannel(), channel) << row.channel << "/" << row.source;
        EXPECT_EQ(config.softwareSource(), source) << row.channel << "/" << row.source;
        EXPECT_EQ(stored(QStringLiteral("softwaresource")), source) << row.channel << "/" << row.source;
    }
}

TEST_F(RVConfigBasicTest, missingTemporaryDirectoryFallsBackAndIsCreated)
{
    const RVTestTree tree;
    store(QStringLiteral("temporaryDirectory"), tree.path(QStringLiteral("gone")));
    // A stored channel keeps loading from filling in values of the version file.
    store(QStringLiteral("distributionchannel"), QStringLiteral("shop"));
    TestConfigBasic config;
    config.loadSettings();
    // Removed after loading, so the directory checked below must have been created by the call to
    // temporaryDirectory().
    QDir(myDefaultTemporary).removeRecursively();
    EXPECT_EQ(config.temporaryDirectory(), myDefaultTemporary);
    EXPECT_TRUE(QFileInfo(myDefaultTemporary).isDir());
    // Replaced in memory only, until the next save.
    myStore.sync();
    EXPECT_EQ(stored(QStringLiteral("temporaryDirectory")), tree.path(QStringLiteral("gone")));

    // Nothing has created this folder yet. A second object later returns it instead of the
    // default, unlike "gone" above, so it exists by then.
    const QString existing = tree.path(QStringLiteral("mine"));
    config.setTemporaryDirectory(existing);
    myStore.sync();
    EXPECT_EQ(stored(QStringLiteral("temporaryDirectory")), existing);
    EXPECT_EQ(config.temporaryDirectory(), existing);
    TestConfigBasic again;
    again.loadSettings();
    EXPECT_EQ(again.temporaryDirectory(), existing);

    // A regular file in the path makes creating the directory impossible. The getter still returns
    // the configured path, does not fall back, and logs one message.
    tree.write(QStringLiteral("file"), "x");
    config.setTemporaryDirectory(tree.path(QStringLiteral("file/below")));
    RVMessageCapture capture;
    EXPECT_EQ(config.temporaryDirectory(), tree.path(QStringLiteral("file/below")));
    EXPECT_EQ(capture.count(QString::fromUtf8("Temporäres Verzeichnis")), 1);
}

TEST_F(RVConfigBasicTest, settersSaveOrWaitForTheNextSave)
{
    TestConfigBasic config;
    config.loadSettings();
    // These two setters change memory only; setLastUpdate() below saves, and takes the waiting
    // values along.
    config.setDistributionChannel(QStringLiteral("later"));
    config.setSoftwareSource(QStringLiteral("later"));
    myStore.sync();
    EXPECT_NE(stored(QStringLiteral("distributionchannel")), QStringLiteral("later"));
    config.setLastUpdate(QDate(2025, 1, 31));
    myStore.sync();
    EXPECT_EQ(stored(QStringLiteral("dateOfLastUpdate")), QStringLiteral("2025-01-31"));
    EXPECT_EQ(stored(QStringLiteral("distributionchannel")), QStringLiteral("later"));
    EXPECT_EQ(stored(QStringLiteral("softwaresource")), QStringLiteral("later"));
}

TEST_F(RVConfigBasicTest, singletonIsLoadedBeforeItIsHandedOut)
{
    RVConfigBasic *config = RVConfigBasic::instance();
    EXPECT_EQ(config, RVConfigBasic::instance());
    EXPECT_FALSE(config->distributionChannel().isEmpty());
    EXPECT_TRUE(config->dateOfInstallation().isValid());
}

TEST_F(RVConfigBasicTest, diskAccessDefaultsAndSaving)
{
    TestConfigDiskAccess config;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    EXPECT_EQ(config.lastDirectory(RVDiskAccessData),
              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(config.lastDirectory(RVDiskAccessISO), desktop);
    EXPECT_EQ(config.lastDirectory(RVDiskAccessGPX), desktop);
    EXPECT_EQ(config.lastDirectory(RVDiskAccessLog), desktop);
    // 7 is none of the modes asked for above, and the result is an empty string.
    EXPECT_EQ(config.lastDirectory(RVDiskAccessMode(7)), QString());
    EXPECT_TRUE(config.useNativeFileDialogs());

    config.setUseNativeFileDialogs(false);
    myStore.sync();
    EXPECT_FALSE(myStore.contains(QStringLiteral("useNativeFileDialogs")));
    // Saves more than the directory: the flag set before reaches the store as "0", and the
    // untouched ISO default is written too.
    config.setLastDirectory(RVDiskAccessGPX, QStringLiteral("/tracks"));
    myStore.sync();
    EXPECT_EQ(stored(QStringLiteral("useNativeFileDialogs")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("lastGPXDirectory")), QStringLiteral("/tracks"));
    EXPECT_EQ(stored(QStringLiteral("lastIsoDirectory")), desktop);

    // No loadSettings() call here, unlike the basic settings: the constructed object already holds
    // the stored values.
    TestConfigDiskAccess again;
    EXPECT_EQ(again.lastDirectory(RVDiskAccessGPX), QStringLiteral("/tracks"));
    EXPECT_FALSE(again.useNativeFileDialogs());
    EXPECT_EQ(RVConfigDiskAccess::instance(), RVConfigDiskAccess::instance());
}

} // namespace
