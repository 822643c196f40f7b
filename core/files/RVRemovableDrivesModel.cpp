/*
 * Keeps one row per removable volume by comparing folder listings with the rows. The constructor
 * and both watcher signals run rescanForDrives(), which refreshes the watched folders, lists the
 * mount roots, filters the folders through isRemovableDevice(), then appends missing rows and
 * drops stale ones. isRemovableDevice() takes the device from getVolumeInfo(), which parses the
 * mount table, and looks up its removable flag. The lookup paths come from mySources, which has to
 * be set before the first scan.
 */
#include "core/files/RVRemovableDrivesModel.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QStandardItem>
#include <QTextStream>

namespace {

// Mount table fields escape blank, tab, line feed and backslash as octal.
QString unescapeMountField(const QByteArray &theField)
{
    const auto isOctal = [](char theChar) { return theChar >= '0' && theChar <= '7'; };
    QByteArray result;
    result.reserve(theField.size());
    for (int i = 0; i < theField.size(); ++i) {
        // My\040Disk becomes My Disk: octal 040 is 32, a blank, and the jump of 3 plus the loop's
        // own step passes the four characters. A backslash without three octal digits after it is
        // copied as it is.
        if (theField.at(i) == '\\' && i + 3 < theField.size() && isOctal(theField.at(i + 1)) &&
            isOctal(theField.at(i + 2)) && isOctal(theField.at(i + 3))) {
            result.append(char(theField.mid(i + 1, 3).toInt(nullptr, 8)));
            i += 3;
            continue;
        }
        result.append(theField.at(i));
    }
    return QFile::decodeName(result);
}

bool holds(const QString &theMountPoint, const QString &thePath)
{
    // The added slash keeps /mnt/usb from holding /mnt/usb2; the root needs its own case, since it
    // already ends in one.
    return theMountPoint == QLatin1String("/") || thePath == theMountPoint ||
        thePath.startsWith(theMountPoint + QLatin1Char('/'));
}

// "1" or "0" from a block device's removable flag; empty when there is none.
QByteArray removableFlag(const QString &theDeviceFolder)
{
    QFile flag(theDeviceFolder + QStringLiteral("/removable"));
    if (!flag.open(QIODevice::ReadOnly))
        return QByteArray();
    return flag.read(16).trimmed();
}

} // namespace

RVRemovableDrivesModel::Sources RVRemovableDrivesModel::systemSources()
{
    const QString user = qEnvironmentVariable("USER");
    Sources sources;
    if (!user.isEmpty())
        sources.mountRoots << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    sources.mountRoots << QStringLiteral("/mnt");
    sources.mountInfoPath = QStringLiteral("/proc/self/mountinfo");
    sources.blockDevicePath = QStringLiteral("/sys/class/block");
    sources.deviceRoot = QStringLiteral("/dev");
    return sources;
}

RVRemovableDrivesModel::RVRemovableDrivesModel(QObject *parent)
    : RVRemovableDrivesModel(systemSources(), parent)
{
}

RVRemovableDrivesModel::RVRemovableDrivesModel(const Sources &theSources, QObject *parent)
    : QStandardItemModel(parent)
    , myDriveDetectionWidget(this)
    , myWatcher(new QFileSystemWatcher(this))
    , mySources(theSources)
{
    connect(myWatcher, &QFileSystemWatcher::fileChanged, this, &RVRemovableDrivesModel::rescanForDrives);
    connect(myWatcher, &QFileSystemWatcher::directoryChanged, this, &RVRemovableDrivesModel::rescanForDrives);
    rescanForDrives();
}

void RVRemovableDrivesModel::watchRoots()
{
    // A root that does not exist yet is watched through its nearest existing folder,
    // so that it is watched itself once it appears.
    for (const QString &root : qAsConst(mySources.mountRoots)) {
        QString folder = root;
        // With /media/user missing, /media is watched; when the user folder appears, the signal
        // starts a rescan, which then watches the folder itself.
        while (!QFileInfo(folder).isDir() && folder != QLatin1String("/") && !folder.isEmpty())
            folder = QFileInfo(folder).path();
        if (QFileInfo(folder).isDir() && !myWatcher->directories().contains(folder))
            myWatcher->addPath(folder);
    }
}

void RVRemovableDrivesModel::rescanForDrives()
{
    // Watching comes before listing, so a folder created after the listing still triggers a
    // rescan.
    watchRoots();
    QList<QFileInfo> candidates;
    for (const QString &root : qAsConst(mySources.mountRoots)) {
        const QFileInfoList entries = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            if (isRemovableDevice(entry))
                candidates.append(entry);
        }
    }
    for (const QFileInfo &candidate : qAsConst(candidates)) {
        if (contains(candidate).isValid())
            continue;
        auto *item = new QStandardItem(createDescriptionForMedia(candidate));
        item->setIcon(QFileIconProvider().icon(candidate));
        item->setData(candidate.absoluteFilePath(), PathRole);
        item->setEditable(false);
        appendRow(item);
    }
    // Going from the last row up, a removal shifts only rows already checked.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!candidates.contains(QFileInfo(item(row)->data(PathRole).toString())))
            removeRow(row);
    }
}

QModelIndex RVRemovableDrivesModel::contains(const QFileInfo &theVolume) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QFileInfo(item(row)->data(PathRole).toString()) == theVolume)
            return index(row, 0);
    }
    return QModelIndex();
}

QString RVRemovableDrivesModel::getVolumeInfo(const QString &thePath) const
{
    QFile table(mySources.mountInfoPath);
    if (!table.open(QIODevice::ReadOnly))
        return QString();
    QFileInfo info(thePath);
    // The mount table holds resolved paths, so links are resolved first; a path that does not
    // exist has no canonical form and is only cleaned.
    const QString path =
        info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : info.canonicalFilePath();
    // The longest mount point holding the path wins: for /mnt/usb/a, /mnt/usb beats the root.
    QString bestMountPoint;
    QString device;
    // id parent major:minor root mount-point options [optional fields] - type source super-options
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine(64 * 1024).trimmed().split(' ');
        // The number of optional fields varies, so the source is counted from the separator:
        // without any, the dash is field 6 and the source field 8, counted from 0.
        const int separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 6 || separator + 2 >= fields.size())
            continue;
        const QString mountPoint = unescapeMountField(fields.at(4));
        // Later lines stack over earlier ones on the same mount point.
        if (holds(mountPoint, path) && mountPoint.size() >= bestMountPoint.size()) {
            bestMountPoint = mountPoint;
            device = unescapeMountField(fields.at(separator + 2));
        }
    }
    return device;
}

bool RVRemovableDrivesModel::isRemovableDevice(const QFileInfo &theVolume) const
{
    // A source outside /dev/, such as tmpfs or a network share, has no block device to ask and
    // counts as removable, as does an unknown one.
    const QString device = getVolumeInfo(theVolume.absoluteFilePath());
    if (!device.startsWith(QLatin1String("/dev/")))
        return true;
    // Block devices are known to the kernel by the node's name (dm-0, sdb1), not by the
    // names of the links to it.
    QString name = device.mid(5);
    // For /dev/mapper/data, name is mapper/data; the link leads to a node such as /dev/dm-0, and
    // dm-0 is then looked up. Without a node the name from the table stays.
    const QString node = QFileInfo(mySources.deviceRoot + QLatin1Char('/') + name).canonicalFilePath();
    if (!node.isEmpty())
        name = QFileInfo(node).fileName();
    const QString deviceFolder = mySources.blockDevicePath + QLatin1Char('/') + name;
    QByteArray flag = removableFlag(deviceFolder);
    // A partition has no flag of its own; its disk is the folder above it.
    if (flag.isEmpty()) {
        // The entry sdb1 in /sys/class/block is a link to a folder ending in sdb/sdb1, so the
        // parent of the resolved path is the disk sdb.
        const QString resolved = QFileInfo(deviceFolder).canonicalFilePath();
        if (!resolved.isEmpty())
            flag = removableFlag(QFileInfo(resolved).path());
    }
    return flag != "0";
}

QString RVRemovableDrivesModel::createDescriptionForMedia(const QFileInfo &theVolume) const
{
    return theVolume.fileName();
}
