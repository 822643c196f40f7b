#include "foto/controllers/RVFotoSourceControllerSearch.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

RVFotoSourceControllerSearch::RVFotoSourceControllerSearch(QObject *theParent)
    : RVFotoSourceController(ShowsFotoList, theParent)
    , myNode(RVFotoSourceNodeSearch())
{
}

QString RVFotoSourceControllerSearch::title() const
{
    return tr("Suchergebnisse");
}

QIcon RVFotoSourceControllerSearch::icon() const
{
    return RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_show_search_results"));
}

QString RVFotoSourceControllerSearch::internalId() const
{
    return QStringLiteral("search");
}

RVFotoSourceNode RVFotoSourceControllerSearch::node(const QModelIndex &)
{
    return myNode;
}

RVFotoSourceNode RVFotoSourceControllerSearch::findContainingNode(const RVFoto &theFoto) const
{
    return myNode.fotos().contains(theFoto) ? myNode : RVFotoSourceNode();
}

bool RVFotoSourceControllerSearch::isSearchUrl(const QUrl &theUrl) const
{
    return theUrl.scheme() == QLatin1String("search");
}

int RVFotoSourceControllerSearch::affinity(const QUrl &theUrl) const
{
    return isSearchUrl(theUrl) ? 1 : -1;
}

int RVFotoSourceControllerSearch::affinity(const RVFotoSourceNode &theNode) const
{
    return affinity(theNode.url());
}

int RVFotoSourceControllerSearch::affinity(const RVFoto &theFoto) const
{
    return myNode.fotos().contains(theFoto) ? 1 : -100;
}

void RVFotoSourceControllerSearch::setNode(const RVFotoSourceNodeSearch &theNode)
{
    myNode = RVFotoSourceNode(theNode);
    broadcastCurrentFotoList();
}

void RVFotoSourceControllerSearch::broadcastCurrentFotoList()
{
    emit fotoListChanged(myNode.fotos());
}
