#pragma once

#include "core/platform/RVPlatformUnix.h"
#include "rvcore_export.h"

/**
 * The Linux level: processor, memory, model and version answers from /proc, sysfs and
 * QSysInfo, the pictures folder from the XDG user folders, the freedesktop trash.
 *
 * Identity strings sent to the order servers: osType() "linux"; OSVersionID() the
 * distribution id and version ("debian 12"), "linux" when unknown; OSVersion() the
 * distribution's pretty name ("Debian GNU/Linux 12 (bookworm)"); deviceName() the DMI
 * product name.
 *
 * Fallbacks when a source is missing: 2605 KiB of memory, no swap, 2 MHz, "unknown"
 * processor and model, the largest qint64 as the address-space limit.
 */
class RVCORE_EXPORT RVPlatformLinux : public RVPlatformUnix
{
    Q_OBJECT

public:
    /// theSystemRoot: where proc/ and sys/ are read from ("/" on a running system).
    explicit RVPlatformLinux(const QString &theSystemRoot = QStringLiteral("/"));

    int numberOfCores() const override;
    /// Adds <program folder>/../PlugIns in front of Qt's library paths when it exists;
    /// Qt's own plug-ins (the platform plug-ins among them) stay reachable.
    void setupPluginPaths(const QString &theProgramPath) override;
    qint64 memoryPhysicalKbTotal() const override;
    qint64 memoryPageFileKbTotal() const override;
    qint64 memoryPageFileKbAvailable() const override;
    qint64 memoryVirtualKbTotal() const override;
    qint64 memoryVirtualKbAvailable() const override;
    QString OSVersion() const override;
    QString OSVersionID() const override;
    QString processorName() const override;
    int processorSpeed() const override;
    QString deviceName() const override;
    QString findSystemPicturesHome() const override;
    /// Always false: updates come from the package manager, and an unverified package
    /// is never opened.
    bool runProgramUpdate(const QString &thePath, bool theFlag) const override;
    /// Desktop, home, pictures, movies, Dropbox: photos live below home, and the
    /// computer root is no place to look for them.
    QList<RVSpecialFolderItem> suggestedSpecialFolders() const override;
    /// False: home stays beside the pictures folder.
    bool removeSFIUserHomeIfSFIUserPicturesExists() const override;
    bool canMoveToTrash() const override;
    bool moveToTrash(const QFileInfo &theFile) const override;

private:
    QByteArray readSystemFile(const char *theRelativePath) const;
    /// The first value of a "key : value" line of a /proc file, trimmed; empty when missing.
    QByteArray procValue(const char *theRelativePath, const QByteArray &theKey) const;
    qint64 meminfoKb(const QByteArray &theKey, qint64 theFallback) const;

    QString mySystemRoot;
};
