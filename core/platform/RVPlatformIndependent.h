#pragma once

#include "rvcore_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

class QMessageBox;

/// The special folders that the photo sources offer: 0 and single bits.
enum RVSpecialFolderItem : qint32 {
    SFIComputer = 0,
    SFIUserHome = 1,
    SFIUserDesktop = 2,
    SFIUserPictures = 4,
    SFIUserMovies = 8,
    SFIDropbox = 16,
    SFIPicasaAlbums = 32
};

/// Orders screen resolutions (width, height) ascending by pixel count, then by width.
RVCORE_EXPORT bool resolutionLessThan(QPair<int, int> theFirst, QPair<int, int> theSecond);

/**
 * The one seam between the system and the operating system.
 *
 * Everything that can be answered with Qt alone lives here: special folders, file
 * listings, screens, style sheets and the system description texts. What needs the
 * operating system is pure and answered by a level below (RVPlatformUnix and, on Linux,
 * RVPlatformLinux). Failing system queries give fixed fallback values and log nothing.
 *
 * The layer keeps no mutable state, so its operations may be called from any thread,
 * except those that touch widgets (screens, message box, style sheets, the system
 * description and dumpSystemInfo), which belong to the GUI thread.
 */
class RVCORE_EXPORT RVPlatformIndependent : public QObject
{
    Q_OBJECT

public:
    /// The level of this operating system, created on first use; never deleted.
    static RVPlatformIndependent *instance();

    /// The operating-system family sent to the order servers: "linux".
    static QString osType();

    ~RVPlatformIndependent() override;

    /// The Dropbox folder named in ~/.dropbox/host.db, or an empty string.
    QString dropboxLocation() const;
    /// diskSpaceAvailable() in MiB; 0 when it cannot be found out.
    qint64 diskSpaceAvailableMB(const QDir &theDir) const;
    /// Whether the file can be written. A missing file is created exclusively and removed
    /// again, so an existing file of another process is never touched.
    bool isWritableFileName(const QFileInfo &theFile) const;
    /// Writes the system information to the log, each line beginning with "+".
    void dumpSystemInfo() const;

    /// Called instead of exec() with every message box the layer shows, so tests can
    /// look at it without blocking. Null (the default) shows the box modally.
    static void setMessageBoxHook(void (*theHook)(QMessageBox *theBox));

    virtual void sleep(unsigned int theSeconds) const;
    /// Blocks the calling thread for at least the given time.
    virtual void msleep(unsigned int theMilliseconds) const = 0;
    /// At least 1.
    virtual int numberOfCores() const = 0;
    virtual bool establishModemConnection() = 0;
    /// theProgramPath: the program file (the first command-line argument).
    virtual void setupPluginPaths(const QString &theProgramPath);
    virtual QString getSpecialFolderStorageLocation(RVSpecialFolderItem theItem) const;
    virtual QString getSpecialFolderDisplayName(RVSpecialFolderItem theItem) const;
    /// The suggested folders that exist, in the suggested order.
    virtual QList<RVSpecialFolderItem> specialFolders() const;
    virtual QString homeDirPath() const;
    virtual QString desktopPath() const;
    virtual QString dropboxPath() const;
    /// Every matching file once, sorted case-sensitively; relative names have no leading "/".
    virtual QStringList getFilesInDirectory(const QDir &theDir, const QStringList &theNameFilters, bool theRecursive,
                                            bool theRelative);
    /// theShowMessage: tell the user when access is missing.
    virtual bool hasReadWriteAccess(const QDir &theDir, bool theShowMessage);
    virtual bool hasReadAccess(const QDir &theDir, bool theShowMessage);
    virtual qint64 memoryPhysicalKbTotal() const = 0;
    virtual qint64 memoryPageFileKbTotal() const = 0;
    virtual qint64 memoryPageFileKbAvailable() const = 0;
    virtual qint64 memoryVirtualKbTotal() const = 0;
    virtual qint64 memoryVirtualKbAvailable() const = 0;
    /// Bytes free for the user on the volume of the directory or of its nearest existing
    /// ancestor; -1 when it cannot be found out.
    virtual qint64 diskSpaceAvailable(const QDir &theDir) const = 0;
    virtual qint64 usedMemory() const;
    virtual qint64 usedMemoryInMB() const;
    virtual int processID() const = 0;
    virtual QString OSVersion() const;
    /// Short operating-system id, sent in the order-transfer version request.
    virtual QString OSVersionID() const = 0;
    virtual QString processorName() const;
    /// Processor clock in MHz.
    virtual int processorSpeed() const;
    virtual QString machineFootprint() const;
    /// theFirstOnly: the smallest screen as "WxH"; otherwise every screen as "[WxH]".
    virtual QString screenResolutions(bool theFirstOnly) const;
    virtual QString deviceName() const;
    /// The per-user program-data directory ~/.pqd, created when missing.
    virtual QDir programData() const = 0;
    virtual void registerControl(const QString &theName);
    /// Read and write for the owner, read for everybody else (0644).
    virtual bool setFileAccessRightsForEverybody(const QFileInfo &theFile);
    virtual QList<QDir> subDirs(const QDir &theDir) const;
    virtual bool sufficientScreenWidth(int theWidth) const;
    virtual bool sufficientScreenHeight(int theHeight) const;
    virtual QList<QNetworkProxy> findSystemProxies(const QNetworkProxyQuery &theQuery) const;
    virtual QString findSystemPicturesHome() const = 0;
    /// Installs <resources>/theFileName as the application's style sheet, "PATH_TO_ICONS"
    /// replaced by the icon folder.
    virtual void initStyleSheets(const QString &theFileName) const;
    /// Opens an update package; levels that cannot verify one return false.
    virtual bool runProgramUpdate(const QString &thePath, bool theFlag) const = 0;
    virtual void showNoReadWriteAccessMessage(const QDir &theDir) const;
    /// At most 127 characters.
    virtual QString systemDescriptionString() const;
    virtual bool is64BitOS() const;
    virtual bool is64BitApplication() const;
    virtual bool canMoveToTrash() const;
    /// Only called when canMoveToTrash(); true when the file is gone.
    virtual bool moveToTrash(const QFileInfo &theFile) const;
    /// Asks the system to bring this program's windows to the front, before a window raises
    /// itself; nothing where the window's own raise is enough.
    virtual void bringApplicationToFront() const;

public Q_SLOTS:
    void startBrowser(const QUrl &url);
    virtual void startBrowser(const QString &url);

public:
    virtual QList<RVSpecialFolderItem> suggestedSpecialFolders() const;
    virtual bool removeSFIUserHomeIfSFIUserPicturesExists() const;

Q_SIGNALS:
    void linkCouldNotBeOpened(const QString &link);

protected:
    RVPlatformIndependent();

private:
    QList<QPair<int, int>> sortedScreenSizes() const;
};
