/*
 * The tests change the configuration singleton and check its getters, its change signal and the
 * texts it leaves in the settings store. A second store object reads and plants entries directly,
 * which tells a saved value from one that is only in memory. Since the singleton keeps its state
 * between tests, SetUp deletes the stored keys, reloads, and resets the effective pictures home.
 */
#include "foto/config/RVConfigFoto.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// SetUp deletes these entries; a key missing here would carry its stored value into the next test.
const QStringList KEYS = {"picturesHome", "downloadPicturesFromInternet", "showFilenamesInBrowser"};

class RVConfigFotoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myStore.startSettings();
        for (const QString &key : KEYS)
            myStore.deleteEntry(key);
        myStore.endSettings();
        // Reloading has to follow the deletion, as it is what brings the singleton's members back
        // to their defaults.
        myConfig->loadSettings();
        // A null string means no override, so effectivePicturesHome() falls back to
        // picturesHome().
        myConfig->setEffectivePicturesHome(QString());
    }

    QString stored(const QString &theKey)
    {
        myStore.startSettings();
        // The marker distinguishes an absent entry from one stored as empty text.
        const QString text = myStore.value(theKey, QStringLiteral("<none>"));
        myStore.endSettings();
        return text;
    }

    RVConfigFoto *myConfig = RVConfigFoto::instance();
    RVConfig myStore;
};

TEST_F(RVConfigFotoTest, EmptyStoreGivesTheDefaults)
{
    EXPECT_EQ(myConfig->picturesHome(), QDir::homePath() + "/Pictures");
    EXPECT_EQ(myConfig->effectivePicturesHome(), myConfig->picturesHome());
    EXPECT_TRUE(myConfig->downloadPicturesFromInternet().isEmpty());
    EXPECT_FALSE(myConfig->showFilenamesInBrowser());
}

TEST_F(RVConfigFotoTest, SavedValuesAreReadBackAtTheTopLevel)
{
    myConfig->setPicturesHome("/data/bilder");
    myConfig->setDownloadPicturesFromInternet("ja");
    // The override differs from the configured home, so the check on the stored text shows that
    // saving does not write the override under picturesHome.
    myConfig->setEffectivePicturesHome("/tmp/anders");
    myConfig->saveSettings();
    EXPECT_EQ(stored("picturesHome"), "/data/bilder");
    EXPECT_EQ(stored("downloadPicturesFromInternet"), "ja");
    EXPECT_EQ(stored("showFilenamesInBrowser"), "0");
    // Overwrites the value in memory, so only a real reload can bring back /data/bilder.
    myConfig->setPicturesHome("x");
    myConfig->loadSettings();
    EXPECT_EQ(myConfig->picturesHome(), "/data/bilder");
    EXPECT_EQ(myConfig->downloadPicturesFromInternet(), "ja");
}

TEST_F(RVConfigFotoTest, LibraryAlbumPrefixIsCaseSensitive)
{
    myConfig->setPicturesHome("iphoto:Urlaub");
    // The lower-case prefix marks an album rather than a folder, so the path falls back to the
    // default directory. In upper case, below, the same text is taken as an ordinary path.
    EXPECT_EQ(myConfig->picturesHomePath(), QDir::homePath() + "/Pictures");
    // No library on this platform: the node of a folder named by the whole text.
    EXPECT_EQ(myConfig->picturesHomeNode(), RVFotoSourceNode(QDir("iphoto:Urlaub")));

    myConfig->setPicturesHome("IPHOTO:Urlaub");
    EXPECT_EQ(myConfig->picturesHomePath(), "IPHOTO:Urlaub");
    EXPECT_EQ(myConfig->picturesHomeNode(), RVFotoSourceNode(QDir("IPHOTO:Urlaub")));

    myConfig->setPicturesHome("/data/bilder");
    EXPECT_EQ(myConfig->picturesHomeNode().url(), QUrl::fromLocalFile("/data/bilder"));
}

TEST_F(RVConfigFotoTest, AnEmptyEffectiveHomeIsAValue)
{
    myConfig->setPicturesHome("/data/bilder");
    EXPECT_EQ(myConfig->effectivePicturesHome(), "/data/bilder");
    // Empty but not null, so it counts as a set override and /data/bilder is no longer returned.
    myConfig->setEffectivePicturesHome(QLatin1String(""));
    EXPECT_TRUE(myConfig->effectivePicturesHome().isEmpty());
    EXPECT_FALSE(myConfig->effectivePicturesHome().isNull());
}

TEST_F(RVConfigFotoTest, FileNameFlagSignalsAndSavesOnlyRealChanges)
{
    QSignalSpy changed(myConfig, &RVConfigFoto::showTextInBrowserChanged);
    // SetUp left the flag false, so this is a real change: one signal, and the entry is written
    // without a saveSettings() call.
    myConfig->setShowFilenamesInBrowser(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored("showFilenamesInBrowser"), "1");

    // A second call with the same value must not write: the planted value stays.
    myStore.startSettings();
    // The flag is saved as 0 or 1, so this text can survive only if nothing is written.
    myStore.writeEntry("showFilenamesInBrowser", QStringLiteral("planted"));
    myStore.endSettings();
    myConfig->setShowFilenamesInBrowser(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored("showFilenamesInBrowser"), "planted");

    // Toggling goes from true to false, a real change again: the second signal is sent and 0
    // replaces the planted text.
    myConfig->toggleShowFilenamesInBrowser();
    EXPECT_FALSE(myConfig->showFilenamesInBrowser());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(stored("showFilenamesInBrowser"), "0");
}

} // namespace
