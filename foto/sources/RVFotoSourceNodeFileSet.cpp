/*
 * Keeps a changeable list of photos under a URL that is set once, so the set remains the same
 * place whatever it holds.
 */
#include "foto/sources/RVFotoSourceNodeFileSet.h"

RVFotoSourceNodeFileSet::RVFotoSourceNodeFileSet(const QString &theHost, const RVFotoList &theFotos)
    : myFotos(theFotos)
{
    myUrl.setScheme(QStringLiteral("fotoset"));
    // QUrl turns the host into lower case, so "Marked" and "marked" name the same place.
    myUrl.setHost(theHost, QUrl::TolerantMode);
}

RVFotoList RVFotoSourceNodeFileSet::fotos() const
{
    return myFotos;
}

bool RVFotoSourceNodeFileSet::isValid() const
{
    // An empty set is valid too.
    return true;
}

QUrl RVFotoSourceNodeFileSet::url() const
{
    return myUrl;
}

RVFotoSourceNodeAbstract *RVFotoSourceNodeFileSet::clone() const
{
    return new RVFotoSourceNodeFileSet(*this);
}

void RVFotoSourceNodeFileSet::remove(const RVFoto &theFoto)
{
    myFotos.removeAll(theFoto);
}

void RVFotoSourceNodeFileSet::add(const RVFoto &theFoto)
{
    myFotos.appendUnique(theFoto);
}

bool RVFotoSourceNodeFileSet::canRemoveFotos() const
{
    return true;
}

void RVFotoSourceNodeFileSet::setFotos(const RVFotoList &theFotos)
{
    // Replaces the list as given; duplicates are not filtered out as they are in add.
    myFotos = theFotos;
}
