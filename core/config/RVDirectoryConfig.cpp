/*
 * Works out where the program finds and keeps its files: shipped resources beside the program,
 * writable resources below program data, and per-edition folders named by the key account number.
 * The first instance() call runs the constructor, which fills the static paths and creates the
 * writable folder; the setters may then replace those paths. resource() chooses between the
 * shipped and the writable copy of a file anew at each call. The per-edition paths are not stored
 * but put together from programDataVKH() and RVKeyAccount, so they follow a changed number.
 */
#include "core/config/RVDirectoryConfig.h"

#include "core/config/RVKeyAccount.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>

namespace {

const QString STR_VKH = QStringLiteral("vkh/");
const QString STR_RESOURCES = QStringLiteral("Resources");
const QString STR_ADDONS = QStringLiteral("/addons/");

// Returns the path whether or not mkpath succeeded; a folder that already exists counts as
// success.
QString createdPath(const QString &thePath)
{
    QDir().mkpath(thePath);
    return thePath;
}

// Ends with a slash, so callers append a bare name: with program data at /data the result is
// /data/vkh/.
QString programDataVKH()
{
    return RVPlatformIndependent::instance()->programData().absolutePath() + QLatin1Char('/') + STR_VKH;
}

// Atomic because resource() may run in several threads; relaxed order is enough, as the number
// only feeds the log.
QAtomicInteger<quint64> ourResourceCalls;

} // namespace

// Start values only: the constructor replaces them with paths derived from the application
// directory.
QString RVDirectoryConfig::ourApplicationPath = QStringLiteral(".");
QString RVDirectoryConfig::ourResourcePath = QStringLiteral("../Resources");
QString RVDirectoryConfig::ourWriteableResourcePath;
std::mutex RVDirectoryConfig::ourMutex;

RVDirectoryConfig *RVDirectoryConfig::instance()
{
    // Concurrent first callers still construct one object. It is never deleted, so it stays usable
    // while other statics are destroyed.
    static RVDirectoryConfig *theInstance = new RVDirectoryConfig;
    return theInstance;
}

RVDirectoryConfig::RVDirectoryConfig()
{
    // Needs an existing QCoreApplication, so the first instance() call must come after its
    // creation.
    ourApplicationPath = QCoreApplication::applicationDirPath();
    ourResourcePath = resourcePathBeside(ourApplicationPath);
    // Program data holds the action log, the per-edition files and the writable
    // resources: for the user alone.
    QFile::setPermissions(RVPlatformIndependent::instance()->programData().absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ourWriteableResourcePath = programDataVKH() + STR_RESOURCES;
    QDir().mkpath(ourWriteableResourcePath);
}

QString RVDirectoryConfig::resourcePathBeside(const QString &theApplicationPath)
{
    QDir directory(theApplicationPath);
    // In a bundle the program lies in Contents/MacOS, so one step up and into Resources gives
    // Contents/Resources.
    if (directory.absolutePath().contains(QLatin1String("app/Contents"))) {
        directory.cdUp();
        directory.cd(STR_RESOURCES);
        return directory.absolutePath();
    }
    // For /opt/a/bin this tests /opt/a/bin/../Resources and returns it cleaned as
    // /opt/a/Resources.
    const QFileInfo beside(directory.absoluteFilePath(QStringLiteral("../") + STR_RESOURCES));
    if (beside.isDir())
        return QDir::cleanPath(beside.absoluteFilePath());
    // A failing cd() leaves the directory unchanged, which yields the application folder as the
    // last resort.
    directory.cd(STR_RESOURCES);
    return directory.absolutePath();
}

QString RVDirectoryConfig::applicationPath() const
{
    return ourApplicationPath;
}

QString RVDirectoryConfig::resourcePath() const
{
    return ourResourcePath;
}

QString RVDirectoryConfig::writeableResourcePath() const
{
    return ourWriteableResourcePath;
}

void RVDirectoryConfig::setApplicationPath(const QString &thePath)
{
    ourApplicationPath = thePath;
}

bool RVDirectoryConfig::setResourcePath(const QString &thePath)
{
    // A refused path leaves the previous one in force.
    if (QDir::isRelativePath(thePath) || !QFileInfo(thePath).isDir()) {
        qCWarning(rvCoreLog) << "RVDirectoryConfig::setResourcePath() --" << thePath << "does not exist";
        return false;
    }
    ourResourcePath = QDir::cleanPath(thePath);
    return true;
}

bool RVDirectoryConfig::setWriteableResourcePath(const QString &thePath)
{
    // A relative path would let the folder the program was started in override the
    // shipped configuration.
    if (QDir::isRelativePath(thePath)) {
        qCWarning(rvCoreLog) << "RVDirectoryConfig::setWritableResourcePath() --" << thePath
                             << "is not an absolute path";
        return false;
    }
    // The folder must exist before the path is taken over, so a failure here keeps the old
    // setting.
    if (!QDir().mkpath(thePath)) {
        qCWarning(rvCoreLog) << "RVDirectoryConfig::setWritableResourcePath() --" << thePath << "could not be create";
        return false;
    }
    ourWriteableResourcePath = QDir::cleanPath(thePath);
    qCDebug(rvCoreLog) << "RVDirectoryConfig::setWritableResourcePath() -- " << ourWriteableResourcePath;
    return true;
}

void RVDirectoryConfig::setUseWriteableResourceDir(bool theUse)
{
    myUseWriteableResources = theUse;
}

bool RVDirectoryConfig::useWriteableResourceDir() const
{
    return myUseWriteableResources;
}

QString RVDirectoryConfig::resource(const QString &theName, bool theWritable) const
{
    // fetchAndAddRelaxed returns the old value, so adding 1 gives this call's own number; calls
    // 10000, 20000 and so on are logged.
    const quint64 count = ourResourceCalls.fetchAndAddRelaxed(1) + 1;
    if (count % 10000 == 0)
        qCDebug(rvCoreLog) << QStringLiteral("RVDirectoryConfig_resource") << QStringLiteral(" counts ") << count;
    const QChar separator = QLatin1Char('/');
    // With the writable folder switched off, even theWritable gets the shipped path.
    if (!myUseWriteableResources)
        return ourResourcePath + separator + theName;
    if (theWritable)
        return ourWriteableResourcePath + separator + theName;
    // Equal times favour the writable copy; a shipped file renewed by an update at 11:00 beats a
    // writable copy from 10:00.
    const QFileInfo shipped(ourResourcePath + separator + theName);
    const QFileInfo writable(ourWriteableResourcePath + separator + theName);
    if (writable.exists() && (!shipped.exists() || writable.lastModified() >= shipped.lastModified()))
        return writable.absoluteFilePath();
    return shipped.absoluteFilePath();
}

// Asks Qt for the application directory, so setApplicationPath() and setResourcePath() have no
// effect here.
QDir RVDirectoryConfig::translationDirectory() const
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/international/"));
}

QDir RVDirectoryConfig::programDataVKHDir(const QString &theName) const
{
    const QString path = programDataVKH() + theName + QLatin1Char('/');
    QDir().mkpath(path);
    return QDir(path);
}

QFileInfo RVDirectoryConfig::programDataVKHPath(const QString &theName) const
{
    return QFileInfo(programDataVKH() + theName);
}

QString RVDirectoryConfig::stringListFilePath(const QString &theListName) const
{
    return programDataVKH() + theListName + QStringLiteral(".txt");
}

// No trailing slash, e.g. /data/vkh/12. The first call may read the number and so emit
// applicationKeyAccountChanged().
QString RVDirectoryConfig::writeableBasePath() const
{
    return programDataVKH() + QString::number(RVKeyAccount::instance()->keyAccountNumber());
}

QString RVDirectoryConfig::addOnsBasePath() const
{
    return writeableBasePath() + STR_ADDONS;
}

QString RVDirectoryConfig::userDefaultsPath() const
{
    return createdPath(writeableBasePath() + QStringLiteral("/userDefaults/"));
}

QString RVDirectoryConfig::shopCartPath() const
{
    return createdPath(writeableBasePath() + QStringLiteral("/shopcart/"));
}

QString RVDirectoryConfig::fotoOrderPath() const
{
    return createdPath(writeableBasePath() + QStringLiteral("/fotoorder/"));
}

QString RVDirectoryConfig::versionIndependentWritableResource(const QString &theRelativePath) const
{
    return writeableBasePath() + QLatin1Char('/') + theRelativePath;
}

// Unlike the three folders built with createdPath(), this one is not created here.
QDir RVDirectoryConfig::userDictionary() const
{
    return QDir(writeableBasePath() + QStringLiteral("/userDictionary/"));
}

bool RVDirectoryConfig::isLocatedInWritebleArea(const QFileInfo &theFile) const
{
    // A plain prefix test would put vkh/123 inside vkh/12.
    const QString path = QDir::cleanPath(theFile.absoluteFilePath());
    // The path was cleaned first, so vkh/12/../13/a is judged as vkh/13/a and lies outside vkh/12.
    const QString base = writeableBasePath();
    return path == base || path.startsWith(base + QLatin1Char('/'));
}
