/*
 * Builds ids as URLs and fixes the hash while constructing them. Equality needs both hash and URL
 * to match, and the hash is compared first because it is cheap.
 */
#include "foto/sources/RVExternalId.h"

#include <QHash>

namespace {
const QString FOTO_PATH = QStringLiteral("foto");
const QString QUERY_PATH = QStringLiteral("query");
} // namespace

RVExternalId::RVExternalId()
    : myHash(createHash(QString()))
{
}

RVExternalId::RVExternalId(const QUrl &theUrl)
    : myUrl(theUrl)
    , myHash(createHash(theUrl.fragment()))
{
}

// The three-argument arg() replaces in one pass, so an identifier that itself contains "%1" is
// kept as it is.
RVExternalId::RVExternalId(const QString &theService, const QString &theKind, const QString &theIdentifier)
    : myUrl(QStringLiteral("%1:%2#%3").arg(theService, theKind, theIdentifier), QUrl::TolerantMode)
    , myHash(createHash(theIdentifier))
{
}

RVExternalId::RVExternalId(const QString &theService, const RVGenericFotoQuery &theQuery)
    : myUrl(QStringLiteral("%1:query").arg(theService))
{
    theQuery.encodeAsUrlQuery(&myUrl);
    // Must follow the encoding of the query, or all queries of one service would get the same
    // hash.
    myHash = createHash(myUrl.toString());
}

RVExternalId::~RVExternalId() = default;

uint RVExternalId::createHash(const QString &theText) const
{
    return qHash(theText, 0);
}

bool RVExternalId::isQuery() const
{
    // The path excludes the part after "?", so an id with query items still matches.
    return myUrl.path() == QUERY_PATH;
}

bool RVExternalId::isFoto() const
{
    return myUrl.path() == FOTO_PATH;
}

RVGenericFotoQuery RVExternalId::extractQuery() const
{
    return RVGenericFotoQuery(myUrl);
}

RVExternalIdList::~RVExternalIdList() = default;
