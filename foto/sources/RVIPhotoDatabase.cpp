/*
 * Serves two Mac photo libraries with one class, whose two instances differ in names, bundle path
 * and file names. Construction parses the album data file into photo and album pools and an index
 * from file URL to photo id; icon and file watch follow in a separate step. parseStandardFile
 * repeats the parse and then refreshes the tree. The index has a mutex of its own, so a lookup
 * never meets a half-made one.
 */
#include "foto/sources/RVIPhotoDatabase.h"

#include "core/files/RVFileSystemWatcher.h"
#include "foto/sources/RVExternalMonthSynthesizer.h"
#include "foto/sources/RVFotoRetrieverInterfaceIPhoto.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/sources/RVIPhotoDatabaseParser.h"

#include <QDir>
#include <QFileIconProvider>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace {
// A size above the thumbnails' on both sides: it names the full file.
const QSize FULL_FILE_SIZE(3000, 2000);
const QString IPHOTO = QStringLiteral("iphoto");
const QString APERTURE = QStringLiteral("aperture");
constexpr qint64 RUNNING_GAP_SECONDS = 60;

// Qt doesn't expand "~", so a preference such as "~/Pictures" needs this before it can serve as a
// path.
QString withHome(QString thePath)
{
    return thePath.replace(QLatin1Char('~'), QDir::homePath());
}

// Only the address of instance is stored, so registering parses nothing. IPHOTO has to be defined
// above, because the constants of a file are initialised in order.
[[maybe_unused]] const bool IPHOTO_ADDED = RVFotoSourceTable::add(
    {IPHOTO, RVFotoSourceTable::MacLibrary, EXTERNAL_SERVICE_NONE, 10, 10, &RVIPhotoDatabase::instance});
[[maybe_unused]] const bool APERTURE_ADDED = RVFotoSourceTable::add(
    {APERTURE, RVFotoSourceTable::MacLibrary, EXTERNAL_SERVICE_NONE, 20, 20, &RVIPhotoDatabase::apertureInstance});
} // namespace

RVIPhotoDatabase *RVIPhotoDatabase::instance()
{
    // Threads that call together get one instance, the others waiting while the constructor
    // parses. It is never deleted, so the pointer stays valid.
    static auto *theLibrary =
        new RVIPhotoDatabase(IPHOTO, tr("iPhoto"), QStringLiteral("/Applications/iPhoto.app"),
                             QStringLiteral("AlbumData.xml"), QStringLiteral("Database/apdb/Library.apdb"));
    return theLibrary;
}

RVIPhotoDatabase *RVIPhotoDatabase::apertureInstance()
{
    static auto *theLibrary =
        new RVIPhotoDatabase(APERTURE, tr("Aperture"), QStringLiteral("/Applications/Aperture.app"),
                             QStringLiteral("ApertureData.xml"), QStringLiteral("./Database/apdb/Library.apdb"));
    return theLibrary;
}

RVIPhotoDatabase *RVIPhotoDatabase::libraryOf(const RVExternalId &theId)
{
    return theId.toUrl().toString().startsWith(APERTURE) ? apertureInstance() : instance();
}

RVIPhotoDatabase::RVIPhotoDatabase(const QString &theInternalName, const QString &theVisibleName,
                                   const QString &theBundlePath, const QString &theDataFileName,
                                   const QString &theDatabaseFile)
    : RVExternalDatabase(
          RVExternalService(theInternalName, theVisibleName, QString(), QUrl(), QUrl(), QIcon(), QImage()))
    , myDataFileName(theDataFileName)
    , myInternalName(theInternalName)
    , myVisibleName(theVisibleName)
    , myBundlePath(theBundlePath)
    , myDatabaseFile(theDatabaseFile)
{
    // The tree model is made from the pools on its first use.
    parseFile(standardAlbumDataFile());
    // The parse above runs in the thread that asked first; the icon and the file watch are left to
    // this callback.
    moveToApplicationThread({}, [this] { finishInGuiThread(); });
}

RVIPhotoDatabase::~RVIPhotoDatabase() = default;

void RVIPhotoDatabase::finishInGuiThread()
{
    setServiceIcon(QFileIconProvider().icon(QFileInfo(myBundlePath)));
    const QFileInfo dataFile = standardAlbumDataFile();
    if (dataFile.filePath().isEmpty())
        return;
    RVFileSystemWatcher::instance()->addFile(dataFile, WatcherNone);
    // A direct connection runs the slot inside the emit; a queued one would discard its return
    // value.
    connect(RVFileSystemWatcher::instance(), &RVFileSystemWatcher::filesChanged, this,
            &RVIPhotoDatabase::readChangedFiles, Qt::DirectConnection);
}

QString RVIPhotoDatabase::externalName() const
{
    return myVisibleName;
}

// The explicit data file wins over the root folder: without it, a root of "~/Pictures/Lib" gives
// AlbumData.xml in that folder for iPhoto. An empty path means no library, and callers test for
// it.
QFileInfo RVIPhotoDatabase::standardAlbumDataFile() const
{
    const QSettings preferences(QStringLiteral("apple"), myInternalName);
    const QString dataFile = withHome(preferences.value(QStringLiteral("XMLDataFilePath")).toString());
    if (!dataFile.isEmpty())
        return QFileInfo(dataFile);
    const QString root = withHome(preferences.value(QStringLiteral("RootDirectory")).toString());
    // Without either there is no library, not one in the current folder.
    if (root.isEmpty())
        return QFileInfo();
    return QFileInfo(QDir(root), myDataFileName);
}

QFileInfo RVIPhotoDatabase::watchFile() const
{
    const QFileInfo dataFile = standardAlbumDataFile();
    if (dataFile.filePath().isEmpty())
        return QFileInfo();
    // The database is looked up beside the data file: /x/AlbumData.xml leads to
    // /x/Database/apdb/Library.apdb.
    return QFileInfo(dataFile.absolutePath() + QLatin1Char('/') + myDatabaseFile);
}

bool RVIPhotoDatabase::appIsRunning() const
{
    const QFileInfo dataFile = standardAlbumDataFile();
    const QFileInfo databaseFile = watchFile();
    if (!dataFile.exists() || !databaseFile.exists())
        return false;
    const qint64 gap = dataFile.lastModified().secsTo(databaseFile.lastModified());
    // File times stand in for a look at the processes: a gap of 61 seconds in either direction
    // counts as running, one of 60 doesn't.
    return std::abs(gap) > RUNNING_GAP_SECONDS;
}

bool RVIPhotoDatabase::parseStandardFile(bool theAsked)
{
    parseFile(standardAlbumDataFile());
    updateTreeModel();
    // The parse is done in any case; the result just says whether to warn. It is true once per
    // instance at most, and a call that wasn't asked for doesn't use up the warning.
    if (!theAsked || myWarned || !appIsRunning())
        return false;
    myWarned = true;
    return true;
}

void RVIPhotoDatabase::parseFile(const QFileInfo &theFile)
{
    // With an empty path nothing is parsed, but the pools and the index are still replaced.
    RVIPhotoDatabaseParser parser(service());
    if (!theFile.filePath().isEmpty())
        parser.parse(theFile);
    const RVExternalFotoPool fotos = parser.fotos();
    QHash<QUrl, RVExternalId> urlIndex;
    const QList<RVExternalFoto> records = fotos.fotos();
    urlIndex.reserve(records.size());
    // If two records share a file, the later id replaces the earlier one.
    for (const RVExternalFoto &foto : records)
        urlIndex.insert(foto.dataUrl(FULL_FILE_SIZE), foto.id());
    setFotos(fotos);
    RVExternalAlbumPool albums;
    albums.add(parser.albums());
    albums.add(parser.persons());
    albums.add(RVExternalMonthSynthesizer(records).synthetiseMonthAlbums());
    setAlbums(albums);
    // The index was built without the lock, which covers just a quick swap. Declared last, the
    // lock is released before the old entries die with the local hash.
    std::lock_guard<std::mutex> lock(myUrlIndexMutex);
    myUrlIndex.swap(urlIndex);
}

QStringList RVIPhotoDatabase::readChangedFiles(const QStringList &theFilenames)
{
    return theFilenames;
}

RVExternalId RVIPhotoDatabase::albumByVisibleName(const QString &theName) const
{
    // Names need not be unique; the first match wins.
    for (const RVExternalAlbum &album : albums()) {
        if (album.name() == theName)
            return album.id();
    }
    return RVExternalId();
}

QStringList RVIPhotoDatabase::allRegularAlbums() const
{
    QStringList names;
    for (const RVExternalAlbum &album : albums()) {
        if (album.hasType(RVExternalAlbumType::Regular))
            names.append(album.name());
    }
    // Compares by character code, not by locale: "Zoo" comes before "alt".
    std::sort(names.begin(), names.end());
    return names;
}

QUrl RVIPhotoDatabase::transformFileSystemUrlToExternalDatabaseUrlIfPossible(const QUrl &theUrl) const
{
    std::lock_guard<std::mutex> lock(myUrlIndexMutex);
    const auto found = myUrlIndex.constFind(theUrl);
    // A URL that is no known photo file comes back unchanged.
    return found == myUrlIndex.constEnd() ? theUrl : found.value().toUrl();
}

QString RVIPhotoDatabase::filenameHint(const RVExternalId &theId, const QSize &theSize) const
{
    const QString path = findExternalFoto(theId).dataUrl(theSize).path();
    // baseName stops at the first dot: "a.b.jpg" gives "a".
    return path.isEmpty() ? QString() : QFileInfo(path).baseName();
}

RVFotoRetrieverInterface *RVIPhotoDatabase::createRetrieverInterface(const RVExternalId &theId) const
{
    return new RVFotoRetrieverInterfaceIPhoto(theId);
}

QFileInfo RVIPhotoDatabase::download(const RVExternalId &, const QSize &) const
{
    return QFileInfo();
}
