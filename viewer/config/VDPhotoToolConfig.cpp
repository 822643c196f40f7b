/*
 * Holds the viewer's settings in memory and moves them to and from a key-value store that keeps
 * text. The constructor loads only the start directory and the supported formats; read() fetches
 * the stored settings and write() puts them back, each between startSettings() and endSettings().
 * Numbers are held to fixed ranges on reading, and booleans travel as "true" and "false". The
 * setters change memory only, so a new value reaches the store with the next write().
 */
#include "viewer/config/VDPhotoToolConfig.h"

#include "imageloader/formats/RVMediaFormatList.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/log/VDMarentaLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include <climits>

namespace {

// The constructor, read() and write() share this key for the start directory, so they must keep
// using the same one.
const QString PICTURES_HOME_KEY = QStringLiteral("picturesHome");

// The ranges the options dock offers; a stored value outside them is held to them.
const int MIN_CACHE_SIZE = 128;
// In megabytes, like the minimum: maxImageCacheSizeKB() multiplies the setting by 1024.
const int MAX_CACHE_SIZE = 1024;
const int MAX_PERCENT = 100;
const int MAX_QUALITY = 100;
const int MAX_SLIDE_SHOW_DELAY = 999;

} // namespace

VDPhotoToolConfig *VDPhotoToolConfig::instance()
{
    // Created on first use and kept from then on. The stored settings are not loaded by this call,
    // except for the start directory; that takes read().
    static VDPhotoToolConfig *theInstance = new VDPhotoToolConfig;
    return theInstance;
}

VDPhotoToolConfig::VDPhotoToolConfig()
    : myAbsolutePathToVKH(QCoreApplication::applicationDirPath())
    , myCurrentDirectory(findSystemPicturesHome())
{
    // The names setPreferredDockWidget() accepts. A dock widget missing from this list cannot be
    // made the preferred one through that setter; "NoDockWidget" is an accepted name as well.
    myKnownDockWidgets << QStringLiteral("NoDockWidget") << QStringLiteral("DirectoryViewDockWidget")
                       << QStringLiteral("MetaDataViewDockWidget") << QStringLiteral("MetaDataSearchDockWidget")
                       << QStringLiteral("EffectsDockWidget") << QStringLiteral("EditImageDockWidget")
                       << QStringLiteral("RotateFlipScaleDockWidget") << QStringLiteral("ProgramOptionsDockWidget")
                       << QStringLiteral("RedEyeDockWidget");
    createVelisaImagePath();
    readAppearanceXML();

    const RVImageLoader *loader = RVImageLoader::instance();
    // The extensions are taken from the loader once, here, so formats the loader gained later
    // would not show up in these lists.
    mySupportedImageWriteFormats = loader->writableMediaFormats().fileExtensions();
    mySupportedImageReadFormats = loader->supportedMediaFormats().fileExtensions();
    // Icons are taken out of the readable formats only; the list of writable formats stays as the
    // loader reports it.
    mySupportedImageReadFormats.removeAll(QStringLiteral("ico"));

    myStore.startSettings();
    // The system's pictures folder serves as the default for a store without this entry.
    myStartDirectory = myStore.value(PICTURES_HOME_KEY, findSystemPicturesHome());
    myStore.endSettings();
}

QString VDPhotoToolConfig::boolToQString(bool theValue)
{
    return theValue ? QStringLiteral("true") : QStringLiteral("false");
}

bool VDPhotoToolConfig::qStringToBool(const QString &theText)
{
    // Case does not matter, so "TRUE" and "1" both give true. Blanks are not trimmed: " true"
    // matches neither word and ends in the warning below.
    const QString lower = theText.toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("1"))
        return true;
    if (lower == QLatin1String("false") || lower == QLatin1String("0"))
        return false;
    qCDebug(vdMarentaLog).noquote() << QStringLiteral("Warnung : ");
    qCDebug(vdMarentaLog).noquote() << QStringLiteral("bool VDPhotoToolConfig::qStringToBool(const QString& string) :");
    qCDebug(vdMarentaLog).noquote()
        << QStringLiteral("Konnte QString : \"%1\" nicht als boolschen Wert interpretieren. Verwende false.")
               .arg(theText);
    return false;
}

bool VDPhotoToolConfig::readBool(const QString &theKey, bool theDefault) const
{
    // The default passes through the same text form as a stored value. It stands in for an absent
    // entry only: stored text such as "yes" gives false, even where theDefault is true.
    return qStringToBool(myStore.value(theKey, boolToQString(theDefault)));
}

int VDPhotoToolConfig::readInt(const QString &theKey, int theDefault, int theMinimum, int theMaximum) const
{
    bool isNumber = false;
    const int value = myStore.value(theKey).toInt(&isNumber);
    // With the cache size limits a stored 2000 becomes 1024 and 64 becomes 128. Text that is not
    // an integer, empty text included, gives theDefault, which is not checked against the range.
    return isNumber ? qBound(theMinimum, value, theMaximum) : theDefault;
}

// Replaces the settings in memory with the stored ones, so changes not yet passed to write() are
// lost. The keys must match those in write() letter for letter, or a setting silently falls back
// to its default.
void VDPhotoToolConfig::read()
{
    myStore.startSettings();
    // The full int range switches the clamping off, as only zero or not zero matters: 0 or no
    // number selects the fast mode, any other number the smooth one.
    myTransformationMode = readInt(QStringLiteral("MTmyTransformationMode"), 0, INT_MIN, INT_MAX) == 0
        ? Qt::FastTransformation
        : Qt::SmoothTransformation;
    myPreviewWithAntialiasing = readBool(QStringLiteral("MTmyPreviewWithAntialiasing"), false);
    myPreviewWithSmoothPixmapTransformation =
        readBool(QStringLiteral("MTmyPreviewWithSmoothPixmapTransformation"), false);
    myPreviewWithHighQualityAntialiasing = readBool(QStringLiteral("MTmyPreviewWithHighQualityAntialiasing"), false);
    myImageSaveQuality = readInt(QStringLiteral("MTmyImageSaveQuality"), 100, 0, MAX_QUALITY);
    myMaxImageCacheSize = readInt(QStringLiteral("MTmyMaxImageCacheSize"), 256, MIN_CACHE_SIZE, MAX_CACHE_SIZE);
    // A percentage of the maximum cache size; emptyFullCacheToKiloByte() turns it into kilobytes.
    myEmptyFullCacheTo = readInt(QStringLiteral("MTmyEmptyFullCacheTo"), 75, 0, MAX_PERCENT);
    myInitCache = readBool(QStringLiteral("MTmyInitCache"), false);
    myImageWriteFormat = myStore.value(QStringLiteral("MTmyImageWriteFormat"), QStringLiteral("jpg"));
    myUseSigmoidalContrast = readBool(QStringLiteral("MTmyUseSigmoidalContrast"), false);
    mySlideShowDelay = readInt(QStringLiteral("MTmySlideShowDelay"), 5, 0, MAX_SLIDE_SHOW_DELAY);
    myRecursiveDirectoryRead = readBool(QStringLiteral("MTmyRecursiveDirectoryRead"), false);
    myFadingIsStandard = readBool(QStringLiteral("MTmyFadingIsStandard"), false);
    myAppendOnLoad = readBool(QStringLiteral("MTmyAppendOnLoad"), false);
    myOverwriteWithoutFurtherEnquiry = readBool(QStringLiteral("MTmyOverwriteWithoutFurtherEnquiry"), true);
    // Taken from the running program's directory, not from the store, so a path saved before the
    // program was moved is not picked up.
    myAbsolutePathToVKH = QCoreApplication::applicationDirPath();
    myShowMarkForOrderInfoBox = readBool(QStringLiteral("MTmyShowMarkForOrderInfoBox"), true);
    myShowSaveInUserSpecifiedDirInfoBox = readBool(QStringLiteral("MTmyShowSaveInUserSpecifiedDirInfoBox"), true);
    myShowMarkForOrderButtonInNavbar = readBool(QStringLiteral("MTmyShowMarkForOrderButtonInNavbar"), true);
    myShowBWDialog = readBool(QStringLiteral("MTmyShowBWDialog"), true);
    myShowWeakConturDialog = readBool(QStringLiteral("MTmyShowWeakConturDialog"), true);
    myShowStrongConturDialog = readBool(QStringLiteral("MTmyShowStrongConturDialog"), true);
    myShowGrayscaleDialog = readBool(QStringLiteral("MTmyShowGrayscaleDialog"), true);
    myShowShadeDialog = readBool(QStringLiteral("MTmyShowShadeDialog"), true);
    myShowPosterizeDialog = readBool(QStringLiteral("MTmyShowPosterizeDialog"), true);
    myShowBGImageDialog = readBool(QStringLiteral("MTmyShowBGImageDialog"), true);
    myShowRotationImpossibleDialog = readBool(QStringLiteral("MTmyShowRotationImpossibleDialog"), true);
    myStartDirectory = myStore.value(PICTURES_HOME_KEY, findSystemPicturesHome());
    myStore.endSettings();
}

void VDPhotoToolConfig::write()
{
    // Turns the value into the words qStringToBool() understands, so what is written here reads
    // back unchanged.
    const auto writeBool = [this](const char *theKey, bool theValue) {
        myStore.writeEntry(QString::fromLatin1(theKey), boolToQString(theValue));
    };
    const auto writeInt = [this](const char *theKey, int theValue) {
        myStore.writeEntry(QString::fromLatin1(theKey), QString::number(theValue));
    };
    myStore.startSettings();
    // Stores the Qt enum as a number, 0 for the fast and 1 for the smooth transformation, which
    // fits the zero test in read().
    writeInt("MTmyTransformationMode", int(myTransformationMode));
    writeBool("MTmyPreviewWithAntialiasing", myPreviewWithAntialiasing);
    writeBool("MTmyPreviewWithSmoothPixmapTransformation", myPreviewWithSmoothPixmapTransformation);
    writeBool("MTmyPreviewWithHighQualityAntialiasing", myPreviewWithHighQualityAntialiasing);
    writeInt("MTmyImageSaveQuality", myImageSaveQuality);
    writeInt("MTmyMaxImageCacheSize", myMaxImageCacheSize);
    writeInt("MTmyEmptyFullCacheTo", myEmptyFullCacheTo);
    writeBool("MTmyInitCache", myInitCache);
    myStore.writeEntry(QStringLiteral("MTmyImageWriteFormat"), myImageWriteFormat);
    myStore.writeEntry(QStringLiteral("MTmyStartDirectory"), myStartDirectory);
    myStore.writeEntry(QStringLiteral("MTmySaveInDirectory"), mySaveInDirectory);
    writeBool("MTmyUseSigmoidalContrast", myUseSigmoidalContrast);
    writeInt("MTmySlideShowDelay", mySlideShowDelay);
    writeBool("MTmyRecursiveDirectoryRead", myRecursiveDirectoryRead);
    writeBool("MTmyFadingIsStandard", myFadingIsStandard);
    writeBool("MTmyAppendOnLoad", myAppendOnLoad);
    writeBool("MTmyOverwriteWithoutFurtherEnquiry", myOverwriteWithoutFurtherEnquiry);
    myStore.writeEntry(QStringLiteral("MTmyVKHPath"), myAbsolutePathToVKH);
    writeBool("MTmyShowMarkForOrderInfoBox", myShowMarkForOrderInfoBox);
    writeBool("MTmyShowSaveInUserSpecifiedDirInfoBox", myShowSaveInUserSpecifiedDirInfoBox);
    writeBool("MTmyShowMarkForOrderButtonInNavbar", myShowMarkForOrderButtonInNavbar);
    writeBool("MTmyShowBWDialog", myShowBWDialog);
    writeBool("MTmyShowWeakConturDialog", myShowWeakConturDialog);
    writeBool("MTmyShowStrongConturDialog", myShowStrongConturDialog);
    writeBool("MTmyShowGrayscaleDialog", myShowGrayscaleDialog);
    writeBool("MTmyShowShadeDialog", myShowShadeDialog);
    writeBool("MTmyShowPosterizeDialog", myShowPosterizeDialog);
    writeBool("MTmyShowBGImageDialog", myShowBGImageDialog);
    writeBool("MTmyShowRotationImpossibleDialog", myShowRotationImpossibleDialog);
    // The start directory is stored a second time, under the key that read() and the constructor
    // load it from; without this entry a changed directory would not come back.
    myStore.writeEntry(PICTURES_HOME_KEY, myStartDirectory);
    myStore.endSettings();
}

// Saves this single mark in a store session of its own; the other settings are not written along
// with it.
void VDPhotoToolConfig::writeMTStartComplete()
{
    myStore.startSettings();
    myStore.writeEntry(QStringLiteral("MTHasStarted"), boolToQString(true));
    myStore.endSettings();
}

void VDPhotoToolConfig::setStartDirectory(const QString &thePath)
{
    // Anything but an existing directory, a file for instance, leaves the former start directory
    // in place. The path is kept as given, whereas the QDir overload below keeps the absolute
    // path.
    if (QFileInfo(thePath).isDir())
        myStartDirectory = thePath;
}

void VDPhotoToolConfig::setStartDirectory(const QDir &theDirectory)
{
    if (theDirectory.exists())
        myStartDirectory = theDirectory.absolutePath();
}

void VDPhotoToolConfig::setPreferredDockWidget(QString theName)
{
    // Outer blanks go and inner runs shrink to one, so " EffectsDockWidget " is accepted. The
    // comparison is case-sensitive, and an unknown name leaves the present preference unchanged
    // without a message.
    theName = theName.simplified();
    if (myKnownDockWidgets.contains(theName))
        myPreferredDockWidget = theName;
}

qint64 VDPhotoToolConfig::maxImageCacheSizeKB() const
{
    // Widened before the multiplication, so the product is computed in 64 bits. The default of 256
    // gives 262144.
    return qint64(myMaxImageCacheSize) * 1024;
}

qint64 VDPhotoToolConfig::emptyFullCacheToKiloByte() const
{
    // With the defaults, 75 percent of 262144 gives 196608. The cast drops a fraction: 33 percent
    // is 86507.52 and becomes 86507.
    return qint64(myEmptyFullCacheTo * 0.01 * double(maxImageCacheSizeKB()));
}
