/*
 * Holds one source's albums, photo records, service and errors behind a single mutex and turns ids
 * into photos. Simple reads and writes lock briefly; longer searches and the tree model's rebuild
 * work on copies of the pools taken through albumPool and fotoPool. The mutex is not recursive, so
 * a method that holds it must not call one that locks, nor emit a signal whose slot might.
 * Changing the pools neither emits contentChanged nor refreshes the tree model: callers do both.
 * Photos are built on demand from an id and a pointer to this object.
 */
#include "foto/sources/RVExternalDatabase.h"

#include "core/files/RVErrorEvent.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/sources/RVFotoKeyExternalService.h"
#include "foto/sources/RVGenericUrlTreeModel.h"
#include "foto/sources/RVGenericUrlTreeModelFactory.h"
#include "imageloader/loader/RVMediaLoader.h"

#include <QCoreApplication>
#include <QThread>

namespace {
const QString FILE_PREFIX = QStringLiteral("X");
const QString FILE_SUFFIX = QStringLiteral("JPG");
// The two bits make 3, a mask for hasType that matches albums of either kind.
const RVExternalAlbumType REGULAR_OR_PERSON = RVExternalAlbumType::Regular | RVExternalAlbumType::Person;
} // namespace

RVExternalDatabase::RVExternalDatabase(const RVExternalService &theService)
    : myService(theService)
    , myInternalName(theService.internalName())
{
}

RVExternalDatabase::~RVExternalDatabase()
{
    delete myTreeModel;
}

RVMediaFormatList RVExternalDatabase::convertableFileFormats(const RVExternalId &theId) const
{
    // The format comes from the virtual mediaFormat, so a subclass that overrides it changes the
    // possible conversions too.
    return RVMediaLoader::instance()->convertableFormats(mediaFormat(theId));
}

RVMediaFormat RVExternalDatabase::mediaFormat(const RVExternalId &theId) const
{
    return findExternalFoto(theId).fileFormat();
}

QString RVExternalDatabase::filenameHint(const RVExternalId &theId, const QSize &theSize) const
{
    const QString identifier = theId.toUrl().fragment();
    // A default QSize is -1 by -1 and so asks for the full name. Sides of 0 still get the sized
    // form.
    if (theSize.width() < 0 || theSize.height() < 0)
        return QStringLiteral("%1%2_full.%3").arg(FILE_PREFIX, identifier, FILE_SUFFIX);
    // Height comes first: fragment 12 with a QSize of 640 by 480 gives "X12 480x640.JPG".
    return QStringLiteral("%1%2 %3x%4.%5")
        .arg(FILE_PREFIX, identifier)
        .arg(theSize.height())
        .arg(theSize.width())
        .arg(FILE_SUFFIX);
}

RVFoto RVExternalDatabase::findFoto(const RVExternalId &theId) const
{
    bool known = false;
    {
        // The lock ends before createFoto, which a subclass may override: calling a locking
        // accessor from there would otherwise deadlock.
        std::lock_guard<std::mutex> lock(myPoolMutex);
        known = myFotos.find(theId).isValid();
    }
    return known ? createFoto(theId) : RVFoto();
}

RVExternalFoto RVExternalDatabase::findExternalFoto(const RVExternalId &theId) const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myFotos.find(theId);
}

RVFoto RVExternalDatabase::createFoto(const RVExternalId &theId) const
{
    // The key takes a non-const source, hence the cast. It keeps the pointer, so this object has
    // to outlive the photos made here.
    return RVFoto(RVFotoKeyExternalService(const_cast<RVExternalDatabase *>(this), theId));
}

// The base ignores the query and leaves the pools as they are; a source that can search overrides
// this.
void RVExternalDatabase::runQuery(const RVGenericFotoQuery &)
{
}

RVExternalService RVExternalDatabase::service() const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myService;
}

QString RVExternalDatabase::visibleServiceName() const
{
    return service().visibleName();
}

void RVExternalDatabase::setServiceIcon(const QIcon &theIcon)
{
    // service() takes the mutex itself, so the lock below may only come after it has returned.
    RVExternalService changed = service();
    changed.setIcon(theIcon);
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myService = changed;
}

bool RVExternalDatabase::canHandle(const QString &theScheme) const
{
    // The name is a constant set at construction, so this needs no lock. The comparison is
    // case-sensitive.
    return theScheme == myInternalName;
}

RVExternalId RVExternalDatabase::createQueryId(const RVGenericFotoQuery &theQuery) const
{
    return service().buildQueryId(theQuery);
}

RVExternalAlbumList RVExternalDatabase::albums() const
{
    return albumPool().albums(false);
}

RVExternalAlbum RVExternalDatabase::findAlbum(const RVExternalId &theId) const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myAlbums.findAlbum(theId);
}

QString RVExternalDatabase::albumName(const RVExternalId &theId) const
{
    return findAlbum(theId).name();
}

RVFotoList RVExternalDatabase::fotosInAlbum(const RVExternalId &theId) const
{
    return buildFotoList(findAlbum(theId));
}

int RVExternalDatabase::countFotos() const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myFotos.count();
}

int RVExternalDatabase::countAlbums(const RVExternalAlbumType &theKind) const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myAlbums.count(theKind);
}

RVExternalFotoPool RVExternalDatabase::fotoPool() const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myFotos;
}

RVExternalAlbumPool RVExternalDatabase::albumPool() const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myAlbums;
}

RVFacePositions RVExternalDatabase::createFacePositions(const RVExternalId &theId, bool theRotate) const
{
    return findExternalFoto(theId).createFacePositions(theRotate);
}

RVExternalId RVExternalDatabase::findBiggestRegularAlbumWithFoto(const RVExternalId &theFoto) const
{
    // The search runs on a copy of the pool, so its walk through the albums does not hold the
    // mutex.
    return albumPool().biggestAlbumWithFoto(theFoto, RVExternalAlbumType::Regular).id();
}

RVExternalId RVExternalDatabase::findMostImportantPlaceFor(const RVExternalIdList &theFotos,
                                                           const RVExternalAlbumType &theKind, int *theCount) const
{
    return albumPool().mostImportantAlbumFor(theFotos, theKind, theCount).id();
}

RVExternalId RVExternalDatabase::findMostImportantPlaceFor(const RVExternalId &theFoto) const
{
    // With a single photo each matching album has one hit, so the share decides and the shortest
    // list wins: 1 of 5 (0.2) beats 1 of 50 (0.02).
    return findMostImportantPlaceFor(RVExternalIdList {theFoto}, REGULAR_OR_PERSON, nullptr);
}

void RVExternalDatabase::setAlbums(const RVExternalAlbumPool &theAlbums)
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myAlbums = theAlbums;
}

void RVExternalDatabase::addAlbum(const RVExternalAlbum &theAlbum)
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myAlbums.add(theAlbum);
}

void RVExternalDatabase::setFotos(const RVExternalFotoPool &theFotos)
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myFotos = theFotos;
}

void RVExternalDatabase::addFotos(const RVExternalFotoPool &theFotos)
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myFotos.add(theFotos);
}

void RVExternalDatabase::addFotos(const RVExternalId &theAlbum, const RVExternalIdList &theIds)
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    // Only ids are added to the album. buildFotoList shows a photo only once its record is in the
    // photo pool as well.
    myAlbums.addFotos(theAlbum, theIds);
}

void RVExternalDatabase::setFotosOfAlbum(const RVExternalId &theAlbum, const RVExternalIdList &theIds)
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myAlbums.setFotos(theAlbum, theIds);
}

void RVExternalDatabase::clearAll()
{
    // One lock covers both pools, so no other thread can read between the two steps. The error
    // history, the service and the tree model stay.
    std::lock_guard<std::mutex> lock(myPoolMutex);
    myAlbums.clear();
    myFotos.clear();
}

RVGenericUrlTreeModel *RVExternalDatabase::treeModel()
{
    if (!myTreeModel)
        updateTreeModel();
    return myTreeModel;
}

void RVExternalDatabase::updateTreeModel()
{
    // The factory gets copies and the mutex is free again before the model changes, so views that
    // react may call back into this object.
    const RVGenericUrlTreeModelFactory factory(service(), albumPool());
    if (myTreeModel) {
        // An existing model is updated in place, so pointers handed out by treeModel stay valid.
        factory.updateTreeModel(myTreeModel);
    } else {
        myTreeModel = factory.treeModel();
        myTreeModel->setItemsEditable(false);
    }
    // A refusal text does not stop the update; it is recorded as an error after the model has been
    // handled.
    if (!factory.refusal().isEmpty())
        reportError(RVErrorEvent(RVErrorGeneral, factory.refusal()));
}

RVErrorHistory RVExternalDatabase::errorHistory() const
{
    std::lock_guard<std::mutex> lock(myPoolMutex);
    return myErrors;
}

void RVExternalDatabase::reportError(const RVErrorEvent &theEvent)
{
    {
        // The block releases the mutex before the signal: a directly connected slot that reads
        // errorHistory would otherwise lock it a second time and hang.
        std::lock_guard<std::mutex> lock(myPoolMutex);
        myErrors.append(theEvent);
    }
    emit errorOccured();
}

RVFotoList RVExternalDatabase::buildFotoList(const RVExternalAlbum &theAlbum) const
{
    // One copy serves the whole loop, so records cleared meanwhile by another thread do not change
    // which entries are accepted.
    const RVExternalFotoPool fotos = fotoPool();
    QList<RVFoto> result;
    for (const RVExternalId &entry : theAlbum.kids()) {
        // Kid albums share the list with photos and are dropped here, as are photos without a
        // record. An id listed twice gives its photo twice.
        if (!entry.isFoto() || !fotos.contains(entry))
            continue;
        const RVFoto foto = createFoto(RVExternalId(entry.toUrl()));
        if (foto.isValid())
            result.append(foto);
        else
            qCWarning(rvFotoLog).noquote()
                << "RVExternalDatabase::buildFotoList" << entry.toUrl().toString() << "could not produce Foto!";
    }
    return RVFotoList(result);
}

void RVExternalDatabase::moveToApplicationThread(std::initializer_list<QObject *> theCompanions,
                                                 const std::function<void()> &theGuiStep)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QThread *gui = application->thread();
    // This has to be read before the move, after which thread() would be the GUI thread in each
    // case.
    const bool movedAway = thread() != gui;
    // Qt lets an object be moved only from the thread it lives in, and only without a parent; the
    // same holds for the companions.
    moveToThread(gui);
    for (QObject *companion : theCompanions)
        companion->moveToThread(gui);
    if (!theGuiStep)
        return;
    if (movedAway)
        QMetaObject::invokeMethod(this, theGuiStep, Qt::QueuedConnection);
    else
        theGuiStep();
}
