/*
 * Loads and saves the photo settings and turns the stored pictures home into a path or a source
 * node. The home is either a directory or a text starting with "iphoto:" that names an album.
 * Changing the filename display updates the field, tells listeners and then saves all settings.
 */
#include "foto/config/RVConfigFoto.h"

#include "core/platform/RVPlatformIndependent.h"
#include "foto/sources/RVIPhotoDatabase.h"

namespace {
const QString PICTURES_HOME_KEY = QStringLiteral("picturesHome");
const QString DOWNLOAD_FROM_INTERNET_KEY = QStringLiteral("downloadPicturesFromInternet");
const QString SHOW_FILENAMES_IN_BROWSER_KEY = QStringLiteral("showFilenamesInBrowser");
const QString IPHOTO_PREFIX = QStringLiteral("iphoto:");
} // namespace

RVConfigFoto *RVConfigFoto::instance()
{
    // The lambda loads the settings during the static initialisation, so no caller of instance()
    // gets the object before they are read.
    static RVConfigFoto *theInstance = [] {
        auto *config = new RVConfigFoto;
        config->loadSettings();
        return config;
    }();
    return theInstance;
}

void RVConfigFoto::loadSettings()
{
    startSettings();
    myPicturesHome = value(PICTURES_HOME_KEY, RVPlatformIndependent::instance()->findSystemPicturesHome());
    myDownloadPicturesFromInternet = value(DOWNLOAD_FROM_INTERNET_KEY, QString());
    myShowFilenamesInBrowser = readBoolEntry(SHOW_FILENAMES_IN_BROWSER_KEY, false);
    endSettings();
}

void RVConfigFoto::saveSettings()
{
    startSettings();
    writeEntry(PICTURES_HOME_KEY, myPicturesHome);
    writeEntry(DOWNLOAD_FROM_INTERNET_KEY, myDownloadPicturesFromInternet);
    writeEntry(SHOW_FILENAMES_IN_BROWSER_KEY, myShowFilenamesInBrowser);
    endSettings();
}

QString RVConfigFoto::effectivePicturesHome() const
{
    // Tests for null, not for empty, so an empty but non-null override still counts.
    return myEffectivePicturesHome.isNull() ? myPicturesHome : myEffectivePicturesHome;
}

QString RVConfigFoto::picturesHomePath() const
{
    // An album name is no directory path, so the Pictures folder in the user's home stands in.
    if (myPicturesHome.startsWith(IPHOTO_PREFIX))
        return QDir::homePath() + QStringLiteral("/Pictures");
    return myPicturesHome;
}

RVFotoSourceNode RVConfigFoto::picturesHomeNode() const
{
    if (myPicturesHome.startsWith(IPHOTO_PREFIX)) {
        // For "iphoto:Summer" the 7 characters of the prefix are cut and "Summer" is looked up.
        const RVExternalId album =
            RVIPhotoDatabase::instance()->albumByVisibleName(myPicturesHome.mid(IPHOTO_PREFIX.size()));
        if (album.isValid())
            return RVFotoSourceNode(album.toUrl());
    }
    return RVFotoSourceNode(QDir(myPicturesHome));
}

void RVConfigFoto::toggleShowFilenamesInBrowser()
{
    myShowFilenamesInBrowser = !myShowFilenamesInBrowser;
    emit showTextInBrowserChanged();
    saveSettings();
}

void RVConfigFoto::ensureLocalDriveSetAsStartFolder()
{
}

void RVConfigFoto::setShowFilenamesInBrowser(bool theOn)
{
    // An unchanged value causes no signal and no write.
    if (theOn == myShowFilenamesInBrowser)
        return;
    myShowFilenamesInBrowser = theOn;
    emit showTextInBrowserChanged();
    saveSettings();
}
