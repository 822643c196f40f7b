#pragma once

#include "core/config/RVConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"

#include <QColor>
#include <QDir>
#include <QDomDocument>
#include <QLinearGradient>
#include <QLocale>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>

/*
 * The viewer's settings: the values it stores under "MTmy…" keys (and "picturesHome",
 * shared with the photo libraries), the values its command line sets, what its resource
 * files say (program name, version, colours) and the image suffixes it reads and writes.
 *
 * Created by the first instance() call, after the application object exists, and never
 * deleted. main() calls read() and then readCommandLine(), so the command line overrides
 * stored values; nothing re-reads the store afterwards. GUI thread only.
 *
 * Stored forms: booleans "true"/"false", integers decimal. Integers read back are held to
 * the ranges the options dock offers; a stored text that is no number counts as absent.
 */
class VDPhotoToolConfig : public QObject
{
    Q_OBJECT

public:
    static VDPhotoToolConfig *instance();

    /// Loads every stored setting; an absent key gives its default.
    void read();
    /// Stores every setting and syncs the store.
    void write();
    /// Takes the parsed command line into the settings.
    void readCommandLine();
    /// Records that the viewer has started once ("MTHasStarted").
    void writeMTStartComplete();

    static QString boolToQString(bool theValue);
    /// "true"/"1" and "false"/"0" in any case; any other text gives false and is logged.
    static bool qStringToBool(const QString &theText);

    Qt::TransformationMode transformationMode() const { return myTransformationMode; }
    void setTransformationMode(Qt::TransformationMode theMode) { myTransformationMode = theMode; }
    bool previewWithAntialiasing() const { return myPreviewWithAntialiasing; }
    void setPreviewWithAntialiasing(bool theOn) { myPreviewWithAntialiasing = theOn; }
    bool previewWithSmoothPixmapTransformation() const { return myPreviewWithSmoothPixmapTransformation; }
    void setPreviewWithSmoothPixmapTransformation(bool theOn) { myPreviewWithSmoothPixmapTransformation = theOn; }
    bool previewWithHighQualityAntialiasing() const { return myPreviewWithHighQualityAntialiasing; }
    void setPreviewWithHighQualityAntialiasing(bool theOn) { myPreviewWithHighQualityAntialiasing = theOn; }
    int imageSaveQuality() const { return myImageSaveQuality; }
    void setImageSaveQuality(int theQuality) { myImageSaveQuality = theQuality; }
    /// Megabytes.
    int maxImageCacheSize() const { return myMaxImageCacheSize; }
    void setMaxImageCacheSize(int theMegabytes) { myMaxImageCacheSize = theMegabytes; }
    /// Per cent of the maximum cache size that a full cache is emptied to.
    int emptyFullCacheTo() const { return myEmptyFullCacheTo; }
    void setEmptyFullCacheTo(int thePercent) { myEmptyFullCacheTo = thePercent; }
    bool initCache() const { return myInitCache; }
    void setInitCache(bool theOn) { myInitCache = theOn; }
    void setInitCache(const QString &theText) { myInitCache = qStringToBool(theText); }
    QString imageWriteFormat() const { return myImageWriteFormat; }
    void setImageWriteFormat(const QString &theSuffix) { myImageWriteFormat = theSuffix; }
    bool useSigmoidalContrast() const { return myUseSigmoidalContrast; }
    void setUseSigmoidalContrast(bool theOn) { myUseSigmoidalContrast = theOn; }
    /// Seconds.
    int slideShowDelay() const { return mySlideShowDelay; }
    void setSlideShowDelay(int theSeconds) { mySlideShowDelay = theSeconds; }
    bool recursiveDirectoryRead() const { return myRecursiveDirectoryRead; }
    void setRecursiveDirectoryRead(bool theOn) { myRecursiveDirectoryRead = theOn; }
    bool fadingIsStandard() const { return myFadingIsStandard; }
    void setFadingIsStandard(bool theOn) { myFadingIsStandard = theOn; }
    bool appendOnLoad() const { return myAppendOnLoad; }
    void setAppendOnLoad(bool theOn) { myAppendOnLoad = theOn; }
    bool overwriteWithoutFurtherEnquiry() const { return myOverwriteWithoutFurtherEnquiry; }
    void setOverwriteWithoutFurtherEnquiry(bool theOn) { myOverwriteWithoutFurtherEnquiry = theOn; }
    bool showMarkForOrderInfoBox() const { return myShowMarkForOrderInfoBox; }
    void setShowMarkForOrderInfoBox(bool theOn) { myShowMarkForOrderInfoBox = theOn; }
    bool showSaveInUserSpecifiedDirInfoBox() const { return myShowSaveInUserSpecifiedDirInfoBox; }
    void setShowSaveInUserSpecifiedDirInfoBox(bool theOn) { myShowSaveInUserSpecifiedDirInfoBox = theOn; }
    bool showMarkForOrderButtonInNavbar() { return myShowMarkForOrderButtonInNavbar; }
    /// Set for every mode but MARK_FOR_ORDER.
    void setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::VDPhotoToolStartMode theMode)
    {
        myShowMarkForOrderButtonInNavbar = theMode != VDCommunicationWithVKH::MARK_FOR_ORDER;
    }
    bool showBWDialog() const { return myShowBWDialog; }
    void setShowBWDialog(bool theOn) { myShowBWDialog = theOn; }
    bool showGrayscaleDialog() const { return myShowGrayscaleDialog; }
    void setShowGrayscaleDialog(bool theOn) { myShowGrayscaleDialog = theOn; }
    bool showShadeDialog() const { return myShowShadeDialog; }
    void setShowShadeDialog(bool theOn) { myShowShadeDialog = theOn; }
    bool showPosterizeDialog() const { return myShowPosterizeDialog; }
    void setShowPosterizeDialog(bool theOn) { myShowPosterizeDialog = theOn; }
    bool showBGImageDialog() const { return myShowBGImageDialog; }
    void setShowBGImageDialog(bool theOn) { myShowBGImageDialog = theOn; }
    bool showWeakConturDialog() const { return myShowWeakConturDialog; }
    void setShowWeakConturDialog(bool theOn) { myShowWeakConturDialog = theOn; }
    bool showStrongConturDialog() const { return myShowStrongConturDialog; }
    void setShowStrongConturDialog(bool theOn) { myShowStrongConturDialog = theOn; }
    bool showRotationImpossibleDialog() const { return myShowRotationImpossibleDialog; }
    void setShowRotationImpossibleDialog(bool theOn) { myShowRotationImpossibleDialog = theOn; }

    QString startDirectory() const { return myStartDirectory; }
    /// Taken only when a directory of that path exists.
    void setStartDirectory(const QString &thePath);
    /// Its absolute path, taken only when the directory exists.
    void setStartDirectory(const QDir &theDirectory);
    QString saveInDirectory() const { return mySaveInDirectory; }
    void setSaveInDirectory(const QString &thePath) { mySaveInDirectory = thePath; }
    /// The folder in which the host program is looked for.
    QString absolutePathToVKH() const { return myAbsolutePathToVKH; }
    void setAbsolutePathToVKH(const QString &thePath) { myAbsolutePathToVKH = thePath; }

    /// Kilobytes, computed in 64 bits.
    qint64 maxImageCacheSizeKB() const;
    qint64 emptyFullCacheToKiloByte() const;

    QString startFileName() const { return myStartFileName; }
    void setStartFileName(const QString &theName) { myStartFileName = theName; }
    uint startAreaID() const { return myStartAreaID; }
    void setStartAreaID(uint theId) { myStartAreaID = theId; }
    QString vkhHostname() const { return myVKHHostname; }
    void setVKHHostname(const QString &theName) { myVKHHostname = theName; }
    int vkhPort() const { return myVKHPort; }
    void setVKHPort(int thePort) { myVKHPort = thePort; }
    quint64 VKHPid() const { return myVKHPid; }
    void setVKHPid(quint64 thePid) { myVKHPid = thePid; }
    QString currentDirectory() const { return myCurrentDirectory; }
    void setCurrentDirectory(const QString &thePath) { myCurrentDirectory = thePath; }
    bool showImageListOnStart() const { return myShowImageListOnStart; }
    void setShowImageListOnStart(bool theShow) { myShowImageListOnStart = theShow; }
    QString preferredDockWidget() const { return myPreferredDockWidget; }
    /// Simplified, and taken only when it is one of knownDockWidgets().
    void setPreferredDockWidget(QString theName);
    QStringList knownDockWidgets() const { return myKnownDockWidgets; }
    VDCommunicationWithVKH::VDPhotoToolStartMode showMarkForOrderButton() { return myStartMode; }
    void setShowMarkForOrderButton(VDCommunicationWithVKH::VDPhotoToolStartMode theMode) { myStartMode = theMode; }
    bool imageCDMode() const { return myImageCDMode; }
    void setImageCDMode(bool theOn) { myImageCDMode = theOn; }

    /// Both cases of each suffix the loader reads, except lower-case "ico".
    QStringList supportedImageReadFormats() const { return mySupportedImageReadFormats; }
    QStringList supportedImageWriteFormats() const { return mySupportedImageWriteFormats; }

    // Resource files, looked up in the resource folder of the directory layout.

    /// Read on demand until a version is found.
    QString programmVersion();
    void readVersionXML();
    /// The "marentaProgramname" of default.xml; read on demand until found.
    QString marentaFileName();
    /// marentaFileName() without ".exe" (case-sensitive).
    QString marentaFileNameWithoutExtension();
    /// "vkh" when default.xml names a host program, else empty; read at every call.
    QString vkhFileName();
    void readAppearanceXML();
    /// The colour of the role "adorner-handle"; invalid when appearance.xml gives none.
    QColor adornerColor();
    /// The colour of the role "highlight".
    QColor rectangleColor();
    /// The gradient of the role "marenta-navbar-background"; without stops when none is given.
    QLinearGradient navbarBackgroundGradient();
    /// Translation base name to language(s), as the libraries' translation set-up reads it.
    QMultiMap<QString, QLocale::Language> readLanguageMapXML();
    /// Makes the viewer's image folder "MarentaBilder" in the temporary directory.
    void createVelisaImagePath();
    /// The home folder followed by "/Pictures"; it need not exist.
    static QString findSystemPicturesHome();
    /// The file of the photos marked for ordering, which the host reads too.
    QString velisaImagePath() const;
    /// The start directory, "/" and the start file name, unchecked.
    QString startFileNameWithPath() const;

private:
    VDPhotoToolConfig();
    Q_DISABLE_COPY(VDPhotoToolConfig)

    bool readBool(const QString &theKey, bool theDefault) const;
    int readInt(const QString &theKey, int theDefault, int theMinimum, int theMaximum) const;
    /// Parses a resource file; false, logged, when it is missing, too large or malformed.
    static bool loadResource(const QString &theFileName, QDomDocument *theDocument);

    Qt::TransformationMode myTransformationMode = Qt::FastTransformation;
    bool myPreviewWithAntialiasing = false;
    bool myPreviewWithSmoothPixmapTransformation = false;
    bool myPreviewWithHighQualityAntialiasing = false;
    int myImageSaveQuality = 100;
    int myMaxImageCacheSize = 512;
    int myEmptyFullCacheTo = 75;
    bool myUseSigmoidalContrast = false;
    QString myImageWriteFormat = QStringLiteral("jpg");
    QString myStartDirectory;
    QString mySaveInDirectory;
    QString myStartFileName;
    uint myStartAreaID = 0;
    bool myInitCache = false;
    QString myVKHHostname = QStringLiteral("vkhServer");
    int myVKHPort = -1;
    int mySlideShowDelay = 5;
    bool myRecursiveDirectoryRead = false;
    bool myFadingIsStandard = false;
    bool myAppendOnLoad = false;
    bool myOverwriteWithoutFurtherEnquiry = true;
    QString myAbsolutePathToVKH;
    quint64 myVKHPid = 0;
    QString myCurrentDirectory;
    bool myShowImageListOnStart = true;
    QStringList myKnownDockWidgets;
    QString myPreferredDockWidget = QStringLiteral("DirectoryViewDockWidget");
    QString myMarentaFileName;
    QString myVelarraImagePath;
    QMap<QString, QColor> myColors;
    QMap<QString, QLinearGradient> myGradients;
    QStringList mySupportedImageWriteFormats;
    QStringList mySupportedImageReadFormats;
    bool myShowMarkForOrderInfoBox = true;
    bool myShowSaveInUserSpecifiedDirInfoBox = true;
    RVConfig myStore;
    bool myShowMarkForOrderButtonInNavbar = true;
    bool myShowBWDialog = true;
    bool myShowGrayscaleDialog = true;
    bool myShowShadeDialog = true;
    bool myShowPosterizeDialog = true;
    bool myShowBGImageDialog = true;
    bool myShowWeakConturDialog = true;
    bool myShowStrongConturDialog = true;
    bool myShowRotationImpossibleDialog = true;
    QString myProgrammVersion;
    VDCommunicationWithVKH::VDPhotoToolStartMode myStartMode = VDCommunicationWithVKH::MARK_FOR_ORDER;
    bool myImageCDMode = false;
};
