/*
 * Supplies the platform layer's shared behaviour: folder lookup, file listing, screen and system
 * descriptions, the style sheet and a message box, built on Qt. instance() hands out one
 * RVPlatformLinux object, and the methods here combine simple queries such as OSVersion() or
 * processorSpeed() into longer results. Several of these queries have only a neutral answer here,
 * such as "unknown", 0 or false. Folder paths all go through getSpecialFolderStorageLocation(),
 * and the screen methods read the current screens afresh on each call.
 */
#include "core/platform/RVPlatformIndependent.h"

#include "core/files/RVFileNameFilter.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformLinux.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QScreen>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <atomic>

namespace {
// When set, it receives the finished message box in place of exec(), so no modal loop starts; null
// means the box is shown.
std::atomic<void (*)(QMessageBox *)> ourMessageBoxHook {nullptr};

void warnUnknownItem(const char *theMethod, RVSpecialFolderItem theItem)
{
    qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                          "RVPlatformIndependent::%1 -- unknown special folder %2, default case "
                                          "branch should never be executed !")
                                          .arg(QLatin1String(theMethod))
                                          .arg(qint32(theItem));
}
} // namespace

// Orders by area, then by width. For example 1600x1200 (1920000 pixels) comes before 1920x1080
// (2073600), while 1440x1000 and 1600x900 both have 1440000, so the narrower one comes first.
// Comparing the width on a tie keeps the sorted order the same whatever order the screens arrive
// in. The products are 64 bits wide so that large sizes cannot overflow.
bool resolutionLessThan(QPair<int, int> theFirst, QPair<int, int> theSecond)
{
    const qint64 first = qint64(theFirst.first) * theFirst.second;
    const qint64 second = qint64(theSecond.first) * theSecond.second;
    if (first != second)
        return first < second;
    return theFirst.first < theSecond.first;
}

RVPlatformIndependent::RVPlatformIndependent()
{
    // The first caller may be a worker thread; links must still reach startBrowser in the
    // GUI thread, which keeps running.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

RVPlatformIndependent::~RVPlatformIndependent() = default;

RVPlatformIndependent *RVPlatformIndependent::instance()
{
#if defined(Q_OS_LINUX)
    // Created on the first call, which C++ guards between threads, and never deleted, so the
    // pointer stays valid while other static objects are destroyed at exit.
    static RVPlatformIndependent *const theInstance = new RVPlatformLinux;
    return theInstance;
#else
#error "The platform layer has no level for this operating system."
#endif
}

QString RVPlatformIndependent::osType()
{
    return QStringLiteral("linux");
}

void RVPlatformIndependent::setMessageBoxHook(void (*theHook)(QMessageBox *))
{
    ourMessageBoxHook = theHook;
}

// Reads the file line by line, decodes each line from Base64 and returns the first one that names
// an existing folder. Without the file or such a line the result is empty, which specialFolders()
// takes as "no such folder".
QString RVPlatformIndependent::dropboxLocation() const
{
    QFile file(homeDirPath() + QStringLiteral("/.dropbox/host.db"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!file.atEnd()) {
        // Invalid Base64 characters, the line end among them, are skipped by the decoder.
        QByteArray decoded = QByteArray::fromBase64(file.readLine());
        // The path ends at the first zero byte; the bytes after it would otherwise become part of
        // the name and the folder check would fail.
        const int zero = decoded.indexOf('\0');
        if (zero >= 0)
            decoded.truncate(zero);
        const QString path = QString::fromUtf8(decoded);
        // Only absolute names: a relative one would name a folder of the current directory.
        if (!path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir())
            return QDir(path).absolutePath();
    }
    return QString();
}

// A negative byte count is reported as 0, and the division rounds down: 1572864 bytes give 1 MB.
qint64 RVPlatformIndependent::diskSpaceAvailableMB(const QDir &theDir) const
{
    const qint64 bytes = diskSpaceAvailable(theDir);
    return bytes < 0 ? 0 : bytes / 1048576;
}

// For a name that does not exist yet, the answer comes from creating the file and removing it
// again, which tests the folder's permissions and the name itself. A missing parent folder
// therefore gives false.
bool RVPlatformIndependent::isWritableFileName(const QFileInfo &theFile) const
{
    if (theFile.exists())
        return theFile.isWritable();
    QFile probe(theFile.absoluteFilePath());
    // NewOnly makes the opening fail if the file has appeared since the check above, so another
    // program's file is neither emptied nor removed by the probe.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    return probe.remove();
}

// Writes one debug line per property, then the compact description. The memory queries deliver
// kilobytes, hence the division by 1024.
void RVPlatformIndependent::dumpSystemInfo() const
{
    const QString home = QDir::homePath();
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+OSVersion       : %1").arg(OSVersion());
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+RAM total       : %1 MB").arg(memoryPhysicalKbTotal() / 1024);
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+SWAP total      : %1 MB").arg(memoryPageFileKbTotal() / 1024);
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+SWAP free       : %1 MB").arg(memoryPageFileKbAvailable() / 1024);
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+Processor Name  : %1").arg(processorName());
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+Processor Speed : %1 MHz").arg(processorSpeed());
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+Processor Cores : %1").arg(numberOfCores());
    qCDebug(rvCoreLog).noquote() << QStringLiteral("+Available Disk Space on home directory %1 is %2 MB")
                                        .arg(home)
                                        .arg(diskSpaceAvailableMB(QDir(home)));
    QString screens = QStringLiteral("+Screens:");
    for (const QScreen *screen : QGuiApplication::screens())
        screens += QStringLiteral(" [%1x%2]").arg(screen->geometry().width()).arg(screen->geometry().height());
    qCDebug(rvCoreLog).noquote() << screens;
    qCDebug(rvCoreLog).noquote() << systemDescriptionString();
}

void RVPlatformIndependent::sleep(unsigned int theSeconds) const
{
    // In steps, so that large values cannot overflow the milliseconds.
    const unsigned int step = 1000000;
    // The product of seconds and 1000 would wrap in 32 bits above 4294967 seconds, while one step
    // gives 1000000000. A wait of 2500000 seconds becomes two full steps and a rest of 500000.
    while (theSeconds > step) {
        msleep(step * 1000u);
        theSeconds -= step;
    }
    msleep(theSeconds * 1000u);
}

void RVPlatformIndependent::setupPluginPaths(const QString &)
{
}

// The switch has no default branch, so a compiler can report a new enumerator that is not handled.
// A value outside the enumeration is logged and gives an empty path.
QString RVPlatformIndependent::getSpecialFolderStorageLocation(RVSpecialFolderItem theItem) const
{
    switch (theItem) {
    case SFIComputer:
        return QStringLiteral("/");
    case SFIUserHome:
        return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    case SFIUserDesktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case SFIUserPictures:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case SFIUserMovies:
        return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    case SFIDropbox:
        return dropboxLocation();
    case SFIPicasaAlbums:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/Google/Picasa2Albums");
    }
    warnUnknownItem("getSpecialFolderStorageLocation", theItem);
    return QString();
}

// Takes the names from Qt where it knows the location, and must be extended together with
// getSpecialFolderStorageLocation() when an item is added.
QString RVPlatformIndependent::getSpecialFolderDisplayName(RVSpecialFolderItem theItem) const
{
    switch (theItem) {
    case SFIComputer:
        return tr("Computer");
    case SFIUserHome:
        return QStandardPaths::displayName(QStandardPaths::HomeLocation);
    case SFIUserDesktop:
        return QStandardPaths::displayName(QStandardPaths::DesktopLocation);
    case SFIUserPictures:
        return QStandardPaths::displayName(QStandardPaths::PicturesLocation);
    case SFIUserMovies:
        return QStandardPaths::displayName(QStandardPaths::MoviesLocation);
    case SFIDropbox:
        return tr("Dropbox");
    case SFIPicasaAlbums:
        return QStringLiteral("");
    }
    warnUnknownItem("getSpecialFolderDisplayName", theItem);
    return QString();
}

// Keeps the order of suggestedSpecialFolders() and leaves out the items whose folder does not
// exist. An empty path, as for a Dropbox folder that was not found, is no directory and drops out
// the same way.
QList<RVSpecialFolderItem> RVPlatformIndependent::specialFolders() const
{
    QList<RVSpecialFolderItem> folders;
    for (RVSpecialFolderItem item : suggestedSpecialFolders()) {
        if (QFileInfo(getSpecialFolderStorageLocation(item)).isDir())
            folders.append(item);
    }
    // Done after the loop, because it depends on whether the pictures folder was really found.
    // With desktop, pictures, computer and home present, the result is desktop, pictures,
    // computer; without pictures, home stays.
    if (removeSFIUserHomeIfSFIUserPicturesExists() && folders.contains(SFIUserPictures))
        folders.removeAll(SFIUserHome);
    return folders;
}

QString RVPlatformIndependent::homeDirPath() const
{
    return getSpecialFolderStorageLocation(SFIUserHome);
}

QString RVPlatformIndependent::desktopPath() const
{
    return getSpecialFolderStorageLocation(SFIUserDesktop);
}

QString RVPlatformIndependent::dropboxPath() const
{
    return getSpecialFolderStorageLocation(SFIDropbox);
}

// The filters see only the file name, never the folders above it. Hidden files are not listed, as
// QDir::Files alone leaves them out. Paths are absolute unless theRelative is set.
QStringList RVPlatformIndependent::getFilesInDirectory(const QDir &theDir, const QStringList &theNameFilters,
                                                       bool theRecursive, bool theRelative)
{
    const QString root = theDir.absolutePath();
    const RVFileNameFilter filter(theNameFilters);
    QStringList files;
    QDirIterator it(root, QDir::Files, theRecursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        QString path = it.next();
        if (!filter.matches(it.fileName()))
            continue;
        if (theRelative) {
            // With the root "/a/b", "/a/b/c/d.jpg" first becomes "/c/d.jpg" and then "c/d.jpg".
            // For the root "/" the separator is already gone after the first step, so it is
            // removed only if present.
            path.remove(0, root.size());
            if (path.startsWith(QLatin1Char('/')))
                path.remove(0, 1);
        }
        files.append(path);
    }
    // QDirIterator promises no order; sorting makes the result repeatable. The comparison goes by
    // character code, so "B" comes before "a".
    std::sort(files.begin(), files.end());
    return files;
}

// Answers true without looking at the folder or the flag.
bool RVPlatformIndependent::hasReadWriteAccess(const QDir &, bool)
{
    return true;
}

bool RVPlatformIndependent::hasReadAccess(const QDir &, bool)
{
    return true;
}

// Zero stands for "not known" here, and usedMemoryInMB() passes it on.
qint64 RVPlatformIndependent::usedMemory() const
{
    return 0;
}

qint64 RVPlatformIndependent::usedMemoryInMB() const
{
    return usedMemory() / 1048576;
}

QString RVPlatformIndependent::OSVersion() const
{
    return QStringLiteral("unknown");
}

QString RVPlatformIndependent::processorName() const
{
    return QStringLiteral("unknown");
}

int RVPlatformIndependent::processorSpeed() const
{
    return 1;
}

// Joins processor name, speed, total memory and OS version with "@" and replaces each character
// outside validChars by "_", so the length stays the same: "x (y)" becomes "x__y_". A change to
// the list, the order or one of the four queries changes the footprint of the same machine.
QString RVPlatformIndependent::machineFootprint() const
{
    static const QString validChars =
        QStringLiteral("ABCDEFGHIJKMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-_.@");
    QString footprint = QStringLiteral("%1@%2@%3@%4")
                            .arg(processorName())
                            .arg(processorSpeed())
                            .arg(memoryPhysicalKbTotal())
                            .arg(OSVersion());
    for (QChar &c : footprint) {
        if (!validChars.contains(c))
            c = QLatin1Char('_');
    }
    return footprint;
}

QList<QPair<int, int>> RVPlatformIndependent::sortedScreenSizes() const
{
    QList<QPair<int, int>> sizes;
    for (const QScreen *screen : QGuiApplication::screens())
        sizes.append(qMakePair(screen->geometry().width(), screen->geometry().height()));
    std::sort(sizes.begin(), sizes.end(), resolutionLessThan);
    return sizes;
}

// The sizes are in ascending order, so theFirstOnly gives the smallest screen. With 1920x1080 and
// 1280x1024 attached that is "1280x1024"; otherwise the text is "[1280x1024][1920x1080]". Without
// screens both forms are empty.
QString RVPlatformIndependent::screenResolutions(bool theFirstOnly) const
{
    const QList<QPair<int, int>> sizes = sortedScreenSizes();
    if (theFirstOnly)
        return sizes.isEmpty() ? QString() : QStringLiteral("%1x%2").arg(sizes.first().first).arg(sizes.first().second);
    QString text;
    for (const QPair<int, int> &size : sizes)
        text += QStringLiteral("[%1x%2]").arg(size.first).arg(size.second);
    return text;
}

QString RVPlatformIndependent::deviceName() const
{
    return QStringLiteral("Generic PC");
}

void RVPlatformIndependent::registerControl(const QString &)
{
}

// The resulting mode is 0644. A missing file gives false, as does a failed change, for example on
// a file of another user.
bool RVPlatformIndependent::setFileAccessRightsForEverybody(const QFileInfo &theFile)
{
    if (!theFile.exists())
        return false;
    // Others may read these files (another account of the machine), but never change
    // prices, terms or ordering details.
    return QFile::setPermissions(theFile.absoluteFilePath(),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                     QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Lists the direct subfolders only, as absolute paths in no fixed order. Unreadable and hidden
// folders are left out.
QList<QDir> RVPlatformIndependent::subDirs(const QDir &theDir) const
{
    QList<QDir> dirs;
    QDirIterator it(theDir.absolutePath(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
    while (it.hasNext())
        dirs.append(QDir(it.next()));
    return dirs;
}

// True if at least one screen is wide enough. Width and height are tested separately, so a yes
// from both methods may come from two different screens.
bool RVPlatformIndependent::sufficientScreenWidth(int theWidth) const
{
    int largest = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        largest = qMax(largest, screen->geometry().width());
    return largest >= theWidth;
}

bool RVPlatformIndependent::sufficientScreenHeight(int theHeight) const
{
    int largest = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        largest = qMax(largest, screen->geometry().height());
    return largest >= theHeight;
}

QList<QNetworkProxy> RVPlatformIndependent::findSystemProxies(const QNetworkProxyQuery &theQuery) const
{
    return QNetworkProxyFactory::systemProxyForQuery(theQuery);
}

// Loads the sheet from the Resources folder beside the program's own folder and sets it for the
// whole application. If the file cannot be read, the sheet stays empty and is still set, which
// clears an earlier one.
void RVPlatformIndependent::initStyleSheets(const QString &theFileName) const
{
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/");
    QString sheet;
    QFile file(resources + theFileName);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // Only the text before the first zero byte is used as the sheet.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        sheet = QString::fromLatin1(bytes);
    } else {
        qCWarning(rvCoreLog).noquote() << QStringLiteral("The style sheet %1 cannot be read: %2")
                                              .arg(QDir::cleanPath(file.fileName()), file.errorString());
    }
    // The placeholder becomes a path based on the program's folder, so the icons are found
    // whatever the current directory is.
    sheet.replace(QStringLiteral("PATH_TO_ICONS"), resources + QStringLiteral("/guiwidgets/icons/"));
    // Style sheets exist only in a QApplication; with a plain QCoreApplication or none the cast
    // gives null and nothing is set.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        application->setStyleSheet(sheet);
}

void RVPlatformIndependent::showNoReadWriteAccessMessage(const QDir &theDir) const
{
    const QString text = tr("Keine Zugriffsrechte auf das Verzeichnis: '%1' zum Lesen / Schreiben von Dateien !")
                             .arg(theDir.absolutePath());
    // Logged before the box opens, since exec() blocks until the user answers.
    qCWarning(rvCoreLog).noquote() << QStringLiteral("RVPlatformIndependent::showNoReadWriteAccessMessage -- ") + text;
    QMessageBox box(QMessageBox::Critical, tr("Achtung"), text, QMessageBox::Ok);
    // The folder name is outside text: never let it read as markup.
    box.setTextFormat(Qt::PlainText);
    // The box lives on this stack frame, so a hook must not keep the pointer after it returns. The
    // hook is loaded once, so the pointer tested is the one called.
    if (auto hook = ourMessageBoxHook.load())
        hook(&box);
    else
        box.exec();
}

// Joins the fields with "|" in a fixed order and cuts the text to 127 characters. The processor
// name stands last, so it is the first to be shortened.
QString RVPlatformIndependent::systemDescriptionString() const
{
    const QString bits = QStringLiteral("x64");
    const QString bits32 = QStringLiteral("x32");
    // QString::arg() fills the lowest numbered marker, so the single "%2" of the speed entry is
    // replaced like a "%1".
    const QStringList items = {
        OSVersion(),
        OSVersionID(),
        is64BitOS() ? bits : bits32,
        is64BitApplication() ? bits : bits32,
        screenResolutions(false),
        QStringLiteral("%1MB").arg(memoryPhysicalKbTotal() / 1024),
        QStringLiteral("%1MB").arg(diskSpaceAvailableMB(QDir(QDir::homePath()))),
        QStringLiteral("%1x").arg(numberOfCores()),
        QStringLiteral("%2Mhz").arg(processorSpeed()),
        processorName(),
    };
    return items.join(QLatin1Char('|')).left(127);
}

// A 64-bit program needs a 64-bit system, so the answer for the application serves for the system
// too.
bool RVPlatformIndependent::is64BitOS() const
{
    return is64BitApplication();
}

bool RVPlatformIndependent::is64BitApplication() const
{
    return true;
}

bool RVPlatformIndependent::canMoveToTrash() const
{
    return false;
}

void RVPlatformIndependent::bringApplicationToFront() const
{
}

// Reports failure and leaves the file where it is, in line with canMoveToTrash().
bool RVPlatformIndependent::moveToTrash(const QFileInfo &) const
{
    return false;
}

// Passes the address on as text, so both overloads take the same path.
void RVPlatformIndependent::startBrowser(const QUrl &url)
{
    startBrowser(url.toString());
}

void RVPlatformIndependent::startBrowser(const QString &)
{
}

// The order here is the order of the list that specialFolders() returns. SFIPicasaAlbums is not
// suggested, though its path can still be asked for.
QList<RVSpecialFolderItem> RVPlatformIndependent::suggestedSpecialFolders() const
{
    return {SFIUserDesktop, SFIUserPictures, SFIComputer, SFIUserHome, SFIUserMovies, SFIDropbox};
}

// Lets specialFolders() drop the home folder once the pictures folder is in the list.
bool RVPlatformIndependent::removeSFIUserHomeIfSFIUserPicturesExists() const
{
    return true;
}
