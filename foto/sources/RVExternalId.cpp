#include "foto/sources/RVExternalId.h"

#include <QHash>

RVExternalId::RVExternalId()
    : myHash(qHash(QString(), 0))
{
}

RVExternalId::RVExternalId(const QUrl &theUrl)
    : myUrl(theUrl)
    , myHash(qHash(theUrl.fragment(), 0))
{
}
