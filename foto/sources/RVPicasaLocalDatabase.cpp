/*
 * Enters the local Picasa library in the table of photo sources and makes the source on the first
 * instance() call. The constructor reads the library in the calling thread, then moves the object
 * to the GUI thread, where its icon is set. Each reading uses a new parser, whose pools replace
 * the source's own.
 */
#include "foto/sources/RVPicasaLocalDatabase.h"

#include "core/platform/RVPlatformIndependent.h"
#include "foto/sources/RVFotoRetrieverInterfacePicasaLocal.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/sources/RVPicasaLocalDatabaseParser.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QThread>

namespace {
const QString SERVICE_ID = QStringLiteral("picasalokal");
const QString VISIBLE_NAME = QStringLiteral("Picasa lokal");

// Runs during static initialisation and needs SERVICE_ID, which is ready because it is defined
// above in the same file. Only the function's address is passed, so no library is read yet.
[[maybe_unused]] const bool SOURCE_ADDED = RVFotoSourceTable::add(
    {SERVICE_ID, RVFotoSourceTable::LocalLibrary, EXTERNAL_SERVICE_NONE, 60, 10, &RVPicasaLocalDatabase::instance});
} // namespace

RVPicasaLocalDatabase *RVPicasaLocalDatabase::instance()
{
    static auto *theSource = new RVPicasaLocalDatabase;
    return theSource;
}

RVPicasaLocalDatabase::RVPicasaLocalDatabase()
    : RVExternalDatabase(RVExternalService(SERVICE_ID, VISIBLE_NAME, QString(), QUrl(), QUrl(), QIcon(), QImage()))
{
    // The tree model is made from the pools on its first use.
    parseFile(standardAlbumDataFile());
    moveToApplicationThread(
        {}, [this] { setServiceIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_picasa_home"))); });
}

QString RVPicasaLocalDatabase::externalName() const
{
    return VISIBLE_NAME;
}

QFileInfo RVPicasaLocalDatabase::standardAlbumDataFile() const
{
    return QFileInfo(RVPlatformIndependent::instance()->getSpecialFolderStorageLocation(SFIPicasaAlbums) +
                     QStringLiteral("/watchedfolders.txt"));
}

void RVPicasaLocalDatabase::parseStandardFile()
{
    parseFile(standardAlbumDataFile());
    // The constructor needs no such call; here a tree model may already exist from the earlier
    // pools.
    updateTreeModel();
}

void RVPicasaLocalDatabase::parseFile(const QFileInfo &theWatchedFolders)
{
    RVPicasaLocalDatabaseParser parser(service());
    parser.parse(theWatchedFolders);
    setFotos(parser.fotos());
    setAlbums(parser.albums());
}

QString RVPicasaLocalDatabase::filenameHint(const RVExternalId &theId, const QSize &theSize) const
{
    // baseName() stops at the first dot: "/a/trip.1.jpg" gives "trip".
    const QString path = findExternalFoto(theId).dataUrl(theSize).path();
    return path.isEmpty() ? QString() : QFileInfo(path).baseName();
}

RVFotoRetrieverInterface *RVPicasaLocalDatabase::createRetrieverInterface(const RVExternalId &theId) const
{
    return new RVFotoRetrieverInterfacePicasaLocal(theId);
}

QFileInfo RVPicasaLocalDatabase::download(const RVExternalId &, const QSize &) const
{
    return QFileInfo();
}
