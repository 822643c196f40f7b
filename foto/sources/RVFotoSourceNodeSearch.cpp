/*
 * Holds the photos of a finished search with a URL that the constructor assembles once; the
 * accessors hand back these stored values, and clone copies them.
 */
#include "foto/sources/RVFotoSourceNodeSearch.h"

#include "core/files/RVUrlHelper.h"

RVFotoSourceNodeSearch::RVFotoSourceNodeSearch(const QString &thePath, const QMap<QString, QString> &theQueryItems,
                                               const RVFotoList &theFotos)
    : myIsValid(true)
    , myFotos(theFotos)
{
    myUrl.setScheme(QStringLiteral("search"));
    myUrl.setPath(thePath, QUrl::TolerantMode);
    // QMap iterates in key order, so equal items give the same URL.
    for (auto item = theQueryItems.cbegin(); item != theQueryItems.cend(); ++item)
        RVUrlHelper::addQueryItem(myUrl, item.key(), item.value());
}

RVFotoList RVFotoSourceNodeSearch::fotos() const
{
    return myFotos;
}

bool RVFotoSourceNodeSearch::isValid() const
{
    return myIsValid;
}

QUrl RVFotoSourceNodeSearch::url() const
{
    return myUrl;
}

RVFotoSourceNodeAbstract *RVFotoSourceNodeSearch::clone() const
{
    return new RVFotoSourceNodeSearch(*this);
}
