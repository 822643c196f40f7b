/*
 * Joins a photo source that keeps its own albums to the explorer by turning tree items into URLs
 * and URLs back into tree items. A selection arrives in selectTreeIndex(), which re-arms the
 * failure report and then either leaves the root item to rootIndexClicked() or fetches the album
 * and signals its photos. Errors of the source come in by signal and share one flag with the
 * selection, so a series of them opens a single warning.
 */
#include "foto/controllers/RVFotoSourceControllerExternalService.h"

#include "foto/sources/RVExternalDatabase.h"
#include "foto/sources/RVGenericUrlTreeModel.h"
#include "guiwidgets/dialogs/RVRequest.h"

RVFotoSourceControllerExternalService::RVFotoSourceControllerExternalService(RVExternalDatabase *theDatabase,
                                                                             QObject *theParent, qint32 theFlags)
    : RVFotoSourceController(theFlags, theParent)
    , myDatabase(theDatabase)
{
    // Downloads in the photo jobs report errors from their threads: the automatic
    // connection brings those to the GUI thread, where the warning may open.
    connect(myDatabase, &RVExternalDatabase::errorOccured, this,
            &RVFotoSourceControllerExternalService::handleErrorOccured);
}

RVFotoSourceControllerExternalService::~RVFotoSourceControllerExternalService() = default;

QString RVFotoSourceControllerExternalService::title() const
{
    return myDatabase->visibleServiceName();
}

QIcon RVFotoSourceControllerExternalService::icon() const
{
    return myDatabase->service().icon();
}

QString RVFotoSourceControllerExternalService::internalId() const
{
    return myDatabase->service().internalName();
}

QAbstractItemModel *RVFotoSourceControllerExternalService::treeModel() const
{
    return myDatabase->treeModel();
}

QModelIndex RVFotoSourceControllerExternalService::findIndexOf(const QUrl &theUrl) const
{
    return myDatabase->treeModel()->findIndexOf(theUrl);
}

QModelIndex RVFotoSourceControllerExternalService::index(const RVFotoSourceNode &theNode) const
{
    return findIndexOf(theNode.url());
}

RVFotoSourceNode RVFotoSourceControllerExternalService::node(const QModelIndex &theIndex)
{
    // The role holds the item's URL; an invalid index yields an empty variant and so an empty URL.
    return RVFotoSourceNode(theIndex.data(RVGenericUrlTreeModel::ourUrlRole).toUrl());
}

RVFotoSourceNode RVFotoSourceControllerExternalService::findContainingNode(const RVFoto &theFoto) const
{
    return RVFotoSourceNode(myDatabase->findMostImportantPlaceFor(RVExternalId(theFoto.url())).toUrl());
}

bool RVFotoSourceControllerExternalService::isOurScheme(const QUrl &theUrl) const
{
    return myDatabase->canHandle(theUrl.scheme());
}

int RVFotoSourceControllerExternalService::affinity(const RVFotoSourceNode &theNode) const
{
    // The registry takes scores above 0 only, so -200 rules this source out, while 200 beats a
    // local folder whose root path is shorter than 200 characters.
    return isOurScheme(theNode.url()) ? 200 : -200;
}

int RVFotoSourceControllerExternalService::affinity(const RVFoto &theFoto) const
{
    return isOurScheme(theFoto.url()) ? 200 : -200;
}

void RVFotoSourceControllerExternalService::selectTreeIndex(const QModelIndex &theIndex)
{
    // Set before the album is fetched, because the fetch itself can raise the error that has to be
    // shown.
    myReportFailure = true;
    // The first top-level item stands for the source as a whole, so it is not looked up as an
    // album.
    if (theIndex == treeModel()->index(0, 0))
        rootIndexClicked();
    else
        selectAlbum(theIndex);
}

void RVFotoSourceControllerExternalService::handleErrorOccured()
{
    if (!myReportFailure)
        return;
    // Cleared before the box: a further error while it is open shows nothing more.
    myReportFailure = false;
    const QString detail =
        tr("Prüfen Sie gegebenfalls ihre Internetverbindung oder ob der Dienst noch erreichbar ist.") +
        QLatin1Char('\n') + myDatabase->errorHistory().toString();
    RVRequest().warning(
        tr("Achtung"),
        tr("Es konnte keine Verbindung zum Dienst %1 hergestellt werden").arg(myDatabase->visibleServiceName()), detail,
        nullptr, QString());
}

void RVFotoSourceControllerExternalService::rootIndexClicked()
{
}

void RVFotoSourceControllerExternalService::selectAlbum(const QModelIndex &theIndex)
{
    // The photos are fetched in full before the signal goes out, so listeners get a complete list.
    emit fotoListChanged(
        myDatabase->fotosInAlbum(RVExternalId(theIndex.data(RVGenericUrlTreeModel::ourUrlRole).toUrl())));
}
