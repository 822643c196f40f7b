/*
 * Presents a named list of file paths as a photo set without a tree. The constructor loads the
 * list into one node, and from then on the string set's signals add to or remove from that node.
 * Each change sends the whole photo list again, so listeners replace what they show and need not
 * work out differences.
 */
#include "foto/controllers/RVFotoSourceControllerFileSet.h"

#include "core/text/RVStringListFileRegistry.h"
#include "core/text/RVStringSet.h"
#include "foto/sources/RVFotoSourceNodeFileSet.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageloader/formats/RVMediaDescriptor.h"

namespace {
// The still photo of a file.
RVFoto fotoOfPath(const QString &thePath)
{
    // Adding and removing both build the photo here, so the same path gives the same descriptor
    // and a removal can match the earlier addition.
    return RVFoto(RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0));
}
} // namespace

RVFotoSourceControllerFileSet::RVFotoSourceControllerFileSet(QObject *theParent, const QString &theTitle,
                                                             const QString &theHost, const QString &theListName)
    : RVFotoSourceController(ShowsFotoList, theParent)
    , myTitle(theTitle)
    , myHost(theHost)
{
    RVStringListFileRegistry *registry = RVStringListFileRegistry::instance();
    // Has to come first: the node below is filled from what the registry has read.
    registry->readListFromDisk(theListName);
    myNode = RVFotoSourceNode(RVFotoSourceNodeFileSet(theHost, RVFotoList(registry->stringList(theListName))));
    // Without a string set the node still shows the list as loaded, but follows no later changes.
    if (RVStringSet *set = registry->stringSet(theListName)) {
        connect(set, &RVStringSet::removed, this, &RVFotoSourceControllerFileSet::removeFoto);
        connect(set, &RVStringSet::inserted, this, &RVFotoSourceControllerFileSet::addFoto);
    }
}

QString RVFotoSourceControllerFileSet::title() const
{
    return myTitle;
}

QIcon RVFotoSourceControllerFileSet::icon() const
{
    return RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_booked_order"));
}

QString RVFotoSourceControllerFileSet::internalId() const
{
    return QStringLiteral("marked fotos");
}

RVFotoSourceNode RVFotoSourceControllerFileSet::node(const QModelIndex &)
{
    // There is no tree to pick from, so whatever the index, the answer is the whole set.
    return myNode;
}

RVFotoSourceNode RVFotoSourceControllerFileSet::findContainingNode(const RVFoto &) const
{
    return RVFotoSourceNode();
}

int RVFotoSourceControllerFileSet::affinity(const RVFoto &theFoto) const
{
    // Kept at 1 so that a real folder wins: a photo below /data scores 5 with that folder's
    // controller, the length of its root.
    return myNode.fotos().contains(theFoto) ? 1 : 0;
}

int RVFotoSourceControllerFileSet::affinity(const RVFotoSourceNode &theNode) const
{
    const QUrl url = theNode.url();
    // The scheme is shared by photo sets; the host tells one set from another.
    return url.scheme() == QLatin1String("fotoset") && url.host() == myNode.url().host() ? 1 : -1;
}

void RVFotoSourceControllerFileSet::broadcastCurrentFotoList()
{
    emit fotoListChanged(myNode.fotos());
}

void RVFotoSourceControllerFileSet::addFoto(const QString &theFoto)
{
    myNode.add(fotoOfPath(theFoto));
    broadcastCurrentFotoList();
}

void RVFotoSourceControllerFileSet::removeFoto(const QString &theFoto)
{
    myNode.remove(fotoOfPath(theFoto));
    broadcastCurrentFotoList();
}

void RVFotoSourceControllerFileSet::setFotos(const RVFotoList &theFotos)
{
    // Replaces the node's photos only; the string set is not written here.
    myNode.setFotos(theFotos);
    broadcastCurrentFotoList();
}

void RVFotoSourceControllerFileSet::showFotoSet()
{
    broadcastCurrentFotoList();
}
