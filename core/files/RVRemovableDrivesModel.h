#pragma once

#include "core/files/RVDriveDetectionInterface.h"
#include "core/gui/RVDriveDetectionHelperWidget.h"
#include "rvcore_export.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardItemModel>
#include <QStringList>

/*
 * The mounted removable volumes, one row each: the folder name as text, the file icon
 * as decoration and the absolute mount path in PathRole. The rows follow the volumes
 * as they come and go.
 *
 * Volumes are the folders below the mount roots. The device behind a folder is the
 * source of the mount holding it (the mount table), resolved to the node it names
 * (/dev/mapper/<name> and /dev/disk/by-uuid/<id> are links to it), and a device counts
 * as removable unless the kernel's block device says it is not (for a partition, its
 * disk); a device that cannot be found counts as removable. Must live in the GUI thread.
 */
class RVCORE_EXPORT RVRemovableDrivesModel : public QStandardItemModel, public RVDriveDetectionInterface
{
    Q_OBJECT
    Q_INTERFACES(RVDriveDetectionInterface)

public:
    static constexpr int PathRole = Qt::UserRole + 1;

    /// Where volumes, mounts and block devices are looked up.
    struct Sources
    {
        QStringList mountRoots;
        QString mountInfoPath;
        QString blockDevicePath;
        QString deviceRoot;
    };
    /// /media/$USER, /run/media/$USER and /mnt; /proc/self/mountinfo; /sys/class/block;
    /// /dev.
    static Sources systemSources();

    explicit RVRemovableDrivesModel(QObject *parent = nullptr);
    RVRemovableDrivesModel(const Sources &theSources, QObject *parent = nullptr);

    /// The row holding theVolume, or an invalid index.
    QModelIndex contains(const QFileInfo &theVolume) const;
    bool isRemovableDevice(const QFileInfo &theVolume) const;
    /// The device the file system holding thePath was mounted from; empty when unknown.
    QString getVolumeInfo(const QString &thePath) const;
    QString createDescriptionForMedia(const QFileInfo &theVolume) const;

public Q_SLOTS:
    void rescanForDrives();

private:
    void watchRoots();

    RVDriveDetectionHelperWidget myDriveDetectionWidget;
    QFileSystemWatcher *myWatcher;
    Sources mySources;
};
