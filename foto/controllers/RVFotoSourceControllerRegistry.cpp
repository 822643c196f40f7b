/*
 * Builds and owns the list of photo source controllers and answers which of them suits a node or a
 * photo best. The platform's folders and libraries come first, then search, marked photos, online
 * services and local libraries; this order is also the order of the indexes and settles ties in
 * affinity. A reload deletes all controllers and builds new ones, so pointers and indexes from
 * before it are void, while ids can be looked up again. It waits while a remote controller is
 * busy, and the busy signals start it later.
 */
#include "foto/controllers/RVFotoSourceControllerRegistry.h"

#include "core/platform/RVPlatformIndependent.h"
#include "foto/builders/RVFotoBuilderFileSet.h"
#include "foto/controllers/RVFotoSourceControllerExternalService.h"
#include "foto/controllers/RVFotoSourceControllerFileSet.h"
#include "foto/controllers/RVFotoSourceControllerLocalFiles.h"
#include "foto/controllers/RVFotoSourceControllerRemoteService.h"
#include "foto/controllers/RVFotoSourceControllerSearch.h"
#include "foto/web/RVExternalRemoteDatabase.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MARKED_FOTOS_LIST = QStringLiteral("meineVorgemerktenFotos");
const QString MAC_VOLUMES_ROOT = QStringLiteral("/Volumes");
// The service ids of the photo sources that have named accessors.
const QString IPHOTO = QStringLiteral("iphoto");
const QString APERTURE = QStringLiteral("aperture");
const QString PICASA_LOCAL = QStringLiteral("picasalokal");
const QString TESSARO = QStringLiteral("tessaro");
const QString FLICKR = QStringLiteral("flickr");
const QString PICASA = QStringLiteral("picasa");
const QString FACEBOOK = QStringLiteral("facebook");
const QString INSTAGRAM = QStringLiteral("instagram");

/// The first controller whose affinity beats every earlier one and 0.
template <typename T>
RVFotoSourceController *mostAffine(const QList<RVFotoSourceController *> &theControllers, const T &theTarget)
{
    RVFotoSourceController *winner = nullptr;
    int best = 0;
    for (RVFotoSourceController *controller : theControllers) {
        const int affinity = controller->affinity(theTarget);
        // Strictly greater, so on a tie the earlier controller stays. Scores of 0, 5, 11, 11 and
        // -1 make the third controller the winner; if no score is above 0, the answer is null.
        if (affinity > best) {
            best = affinity;
            winner = controller;
        }
    }
    return winner;
}

} // namespace

RVFotoSourceControllerRegistry::RVFotoSourceControllerRegistry(QObject *theParent, RVExternalServiceEnum theAvailable,
                                                               RVExternalServiceEnum theVisible)
    : QObject(theParent)
    , myAvailable(theAvailable)
    , myVisible(theVisible)
    , myVolumesRoot(MAC_VOLUMES_ROOT)
{
    // Needs the two service masks and the volumes folder, which the initialisers above have set.
    // No controllersReloaded() is sent for this first build.
    createControllers();
}

RVFotoSourceControllerRegistry::~RVFotoSourceControllerRegistry()
{
    // The controllers are also children of this object. Deleting them here, while the lists still
    // exist, takes them out of the child list, so QObject does not delete them again.
    deleteControllers();
}

RVFotoSourceController *RVFotoSourceControllerRegistry::currentController() const
{
    // The range check also covers -1, the value for no current controller.
    return myCurrent >= 0 && myCurrent < myControllers.size() ? myControllers.at(myCurrent) : nullptr;
}

QString RVFotoSourceControllerRegistry::currentControllerId() const
{
    const RVFotoSourceController *current = currentController();
    return current ? current->internalId() : QString();
}

void RVFotoSourceControllerRegistry::setCurrentController(int theIndex)
{
    // An index out of range leaves the current controller as it was, so the -1 of a failed
    // indexOfController() can be passed in without effect.
    if (theIndex >= 0 && theIndex < myControllers.size())
        myCurrent = theIndex;
}

int RVFotoSourceControllerRegistry::indexOfController(RVFotoSourceController *theController) const
{
    return myControllers.indexOf(theController);
}

int RVFotoSourceControllerRegistry::indexOfController(const QString &theId) const
{
    // Compares ids rather than pointers, so an id remembered before a reload still finds the new
    // controller of the same source.
    for (int i = 0; i < myControllers.size(); ++i) {
        if (myControllers.at(i)->internalId() == theId)
            return i;
    }
    return -1;
}

RVFotoSourceController *RVFotoSourceControllerRegistry::findBestController(const RVFotoSourceNode &theNode) const
{
    return mostAffineController(theNode);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::mostAffineController(const RVFotoSourceNode &theNode) const
{
    return mostAffine(myControllers, theNode);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::findBestController(const RVFoto &theFoto) const
{
    return mostAffine(myControllers, theFoto);
}

RVFotoSourceNode RVFotoSourceControllerRegistry::findContainingNode(const RVFoto &theFoto) const
{
    const RVFotoSourceController *best = findBestController(theFoto);
    // Null when no controller claims the photo with a score above 0; the caller then gets the null
    // node.
    return best ? best->findContainingNode(theFoto) : RVFotoSourceNode();
}

RVFotoSourceController *RVFotoSourceControllerRegistry::iPhotoController() const
{
    return sourceController(IPHOTO);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::apertureController() const
{
    return sourceController(APERTURE);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::picasaLocalController() const
{
    return sourceController(PICASA_LOCAL);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::tessaroController() const
{
    return sourceController(TESSARO);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::flickrController() const
{
    return sourceController(FLICKR);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::picasaController() const
{
    return sourceController(PICASA);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::facebookController() const
{
    return sourceController(FACEBOOK);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::instagramController() const
{
    return sourceController(INSTAGRAM);
}

void RVFotoSourceControllerRegistry::setVisibleExternalServices(RVExternalServiceEnum theVisible)
{
    // Only stored: the controllers that exist stay as they are until reloadControllers() builds
    // new ones.
    myVisible = theVisible;
}

void RVFotoSourceControllerRegistry::reloadControllers()
{
    // A controller signing in or out waits in nested event loops (dialogs, requests) from
    // which the reload may come; it runs once that controller is back.
    if (isAnyControllerBusy()) {
        // Several requests during one busy phase merge into this one flag and cause a single
        // reload.
        myReloadPending = true;
        return;
    }
    // Cleared before the rebuild, so a runPendingReload() that is still queued finds nothing left
    // to do.
    myReloadPending = false;
    deleteControllers();
    createControllers();
    // Sent when the new list is complete. The current controller is by then the first one again,
    // so a listener that wants the former choice back needs its id from before the reload.
    emit controllersReloaded();
}

void RVFotoSourceControllerRegistry::createControllers()
{
#if defined(Q_OS_MACOS)
    addFotoSourceControllersMac();
#elif defined(Q_OS_WIN)
    addFotoSourceControllersWindows();
#else
    addFotoSourceControllersLinux();
#endif
    // The order of these calls is the order in the explorer's selector, and with equal affinity
    // the earlier controller wins.
    createSearchView();
    createMarkedFotosView();
    createSourceViews(RVFotoSourceTable::OnlineService);
    createSourceViews(RVFotoSourceTable::LocalLibrary);
    myCurrent = myControllers.isEmpty() ? -1 : 0;
}

void RVFotoSourceControllerRegistry::deleteControllers()
{
    // Index and id map are emptied before the objects go, so that neither leads to a deleted
    // controller.
    myCurrent = -1;
    mySourceControllers.clear();
    qDeleteAll(myControllers);
    // Needed as well: qDeleteAll() deletes the objects but leaves their pointers in the list.
    myControllers.clear();
}

void RVFotoSourceControllerRegistry::addFotoSourceControllersMac()
{
    createSourceViews(RVFotoSourceTable::MacLibrary);
    addSpecialFoldersControllers();
    // The start-up disk is listed as a link among the volumes: links first, so it leads.
    const QDir volumes(myVolumesRoot, QString(), QDir::Name | QDir::IgnoreCase, QDir::Dirs | QDir::NoDotAndDotDot);
    // The filter lets links to folders through, so this pass sees each volume but adds only the
    // links.
    for (const QString &name : volumes.entryList()) {
        const QString path = myVolumesRoot + '/' + name;
        if (QFileInfo(path).isSymLink())
            createLocalDirectoryView(path, name);
    }
    // Leaves out the links added above, so no entry appears twice. Only the filter is given anew;
    // the sorting by name without regard to case stays that of the QDir.
    for (const QString &name : volumes.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot))
        createLocalDirectoryView(myVolumesRoot + '/' + name, name);
}

void RVFotoSourceControllerRegistry::addFotoSourceControllersLinux()
{
    addSpecialFoldersControllers();
}

void RVFotoSourceControllerRegistry::addFotoSourceControllersWindows()
{
}

void RVFotoSourceControllerRegistry::addSpecialFoldersControllers()
{
    const RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    for (const RVSpecialFolderItem item : platform->specialFolders())
        createLocalDirectoryView(platform->getSpecialFolderStorageLocation(item),
                                 platform->getSpecialFolderDisplayName(item));
}

void RVFotoSourceControllerRegistry::createLocalDirectoryView(const QString &thePath, const QString &theTitle)
{
    // A special folder that does not exist gets no controller. A link to a folder passes the test,
    // which the start-up disk among the volumes depends on.
    if (QFileInfo(thePath).isDir())
        addController(new RVFotoSourceControllerLocalFiles(thePath, theTitle, this));
}

void RVFotoSourceControllerRegistry::createSourceViews(RVFotoSourceTable::Kind theKind)
{
    // The mask of available services applies to online services only; libraries are created
    // whatever it holds. With a mask of 5, a service with bit 4 is created and one with bit 2 is
    // skipped.
    for (const RVFotoSourceTable::Source &source : RVFotoSourceTable::inExplorerOrder(theKind))
        if (theKind != RVFotoSourceTable::OnlineService || (myAvailable & source.service))
            createSourceView(source);
}

void RVFotoSourceControllerRegistry::createSourceView(const RVFotoSourceTable::Source &theSource)
{
    // A source without a database function gets neither a controller nor an entry in the id map.
    if (!theSource.database)
        return;
    RVFotoSourceController *controller = nullptr;
    switch (theSource.kind) {
    case RVFotoSourceTable::MacLibrary:
        controller = createLibraryView(theSource.database());
        break;
    case RVFotoSourceTable::OnlineService:
        controller =
            createRemoteServiceView(theSource.service, qobject_cast<RVExternalRemoteDatabase *>(theSource.database()));
        break;
    case RVFotoSourceTable::LocalLibrary:
        controller = new RVFotoSourceControllerExternalService(theSource.database(), this, ShowsTree);
        addController(controller);
        break;
    }
    // The controller may be null here, for an empty library or a hidden service. The id is then in
    // the map with no controller behind it, so users of the named accessors have to expect null.
    mySourceControllers.insert(theSource.id, controller);
}

void RVFotoSourceControllerRegistry::createSearchView()
{
    addController(new RVFotoSourceControllerSearch(this));
}

void RVFotoSourceControllerRegistry::createMarkedFotosView()
{
    addController(new RVFotoSourceControllerFileSet(this, tr("Vorgemerkte Fotos"),
                                                    RVFotoBuilderFileSet::ourMarkedFotosHost, MARKED_FOTOS_LIST));
}

void RVFotoSourceControllerRegistry::addController(RVFotoSourceController *theController)
{
    // Takes the controller at the end of the list and leaves the current index alone;
    // createControllers() sets that once the list is complete.
    myControllers.append(theController);
    // Only remote controllers report being busy, so only they can hold up a reload.
    if (auto *remote = qobject_cast<RVFotoSourceControllerRemoteService *>(theController))
        connect(remote, &RVFotoSourceControllerRemoteService::busyChanged, this,
                &RVFotoSourceControllerRegistry::controllerBusyChanged);
}

RVFotoSourceController *RVFotoSourceControllerRegistry::createRemoteServiceView(RVExternalServiceEnum theService,
                                                                                RVExternalRemoteDatabase *theSource)
{
    // Second of two tests: createSourceViews() has checked that the service is available, this one
    // checks that it is to be shown. Both masks need the bit for a controller to appear.
    if (!(myVisible & theService))
        return nullptr;
    auto *controller = new RVFotoSourceControllerRemoteService(theSource, this);
    addController(controller);
    return controller;
}

RVFotoSourceController *RVFotoSourceControllerRegistry::createLibraryView(RVExternalDatabase *theLibrary)
{
    // Libraries made through this method are shown only if they hold at least one photo; those of
    // the LocalLibrary kind are added without this count.
    if (theLibrary->countFotos() < 1)
        return nullptr;
    auto *controller = new RVFotoSourceControllerExternalService(theLibrary, this, ShowsTree);
    addController(controller);
    return controller;
}

bool RVFotoSourceControllerRegistry::isAnyControllerBusy() const
{
    for (const RVFotoSourceController *controller : myControllers) {
        const auto *remote = qobject_cast<const RVFotoSourceControllerRemoteService *>(controller);
        if (remote && remote->isBusy())
            return true;
    }
    return false;
}

// Starts the postponed reload when the last busy controller is done. If two are signing in, the
// first to finish changes nothing, and the signal of the second triggers the reload.
void RVFotoSourceControllerRegistry::controllerBusyChanged(bool theBusy)
{
    // Queued: the controller is still inside its login() or logout() when it says so.
    if (!theBusy && myReloadPending && !isAnyControllerBusy())
        QMetaObject::invokeMethod(this, &RVFotoSourceControllerRegistry::runPendingReload, Qt::QueuedConnection);
}

void RVFotoSourceControllerRegistry::runPendingReload()
{
    // Asked again because time passes between queueing and running: another reload may have served
    // the request already. If a controller has become busy meanwhile, reloadControllers()
    // postpones once more.
    if (myReloadPending)
        reloadControllers();
}
