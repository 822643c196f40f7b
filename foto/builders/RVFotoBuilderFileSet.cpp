/*
 * Turns URLs of the scheme "fotoset" into the photos of a stored list. Such sets have no album
 * name and no source node, so those questions get empty answers.
 */
#include "foto/builders/RVFotoBuilderFileSet.h"

#include "core/text/RVStringListFileRegistry.h"

namespace {
const QString MARKED_FOTOS_LIST = QStringLiteral("meineVorgemerktenFotos");
} // namespace

// QUrl lower-cases hosts, so this must be lower case for the comparison in buildFotos() to match.
const QString RVFotoBuilderFileSet::ourMarkedFotosHost = QStringLiteral("vorgemerkt");

QList<RVFoto> RVFotoBuilderFileSet::buildFotos(const QUrl &theUrl) const
{
    if (!canHandle(theUrl))
        return QList<RVFoto>();
    const QString name = theUrl.host() == ourMarkedFotosHost ? MARKED_FOTOS_LIST : QString();
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    // Reading comes before asking for the list, and on each call, so the photos are built from
    // what this read brought in.
    lists->readListFromDisk(name);
    return RVFotoList(lists->stringList(name));
}

bool RVFotoBuilderFileSet::canHandle(const QUrl &theUrl) const
{
    return theUrl.scheme() == QLatin1String("fotoset");
}

QString RVFotoBuilderFileSet::createAlbumName(const QUrl &) const
{
    return QString();
}

RVFotoSourceNode RVFotoBuilderFileSet::findBestMatchingSource(const RVFotoList &) const
{
    return RVFotoSourceNode();
}

RVFotoSourceNode RVFotoBuilderFileSet::findBiggestMatchingSource(const RVFoto &) const
{
    return RVFotoSourceNode();
}
