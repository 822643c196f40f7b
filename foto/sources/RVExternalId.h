#pragma once

#include "foto/sources/RVGenericFotoQuery.h"
#include "rvfoto_export.h"

#include <QList>
#include <QString>
#include <QUrl>

/*
 * The id of an item of a photo source, as its URL: the scheme names the source, the path
 * the kind ("foto", "album", "face", "year", "month", "root", "query") and the fragment
 * the source's own identifier. The hash is fixed by the constructor that made the id and
 * never recomputed; ids are rebuilt from URLs on other threads, so it is Qt's string hash
 * with seed 0, never a seeded one.
 */
class RVFOTO_EXPORT RVExternalId
{
public:
    /// The empty id: hashes the empty string.
    RVExternalId();
    /// Hashes the URL's fragment in its pretty-decoded form.
    explicit RVExternalId(const QUrl &theUrl);
    /// "service:kind#identifier"; hashes the identifier as passed.
    RVExternalId(const QString &theService, const QString &theKind, const QString &theIdentifier);
    /// "service:query" with the query's items; hashes the whole URL text.
    RVExternalId(const QString &theService, const RVGenericFotoQuery &theQuery);
    RVExternalId(const RVExternalId &theOther) = default;
    RVExternalId &operator=(const RVExternalId &theOther) = default;
    virtual ~RVExternalId();

    QUrl id() const { return myUrl; }
    QUrl toUrl() const { return myUrl; }
    uint hash() const { return myHash; }
    uint createHash(const QString &theText) const;
    bool isValid() const { return myUrl.isValid(); }
    bool isQuery() const;
    bool isFoto() const;
    RVGenericFotoQuery extractQuery() const;

    bool operator==(const RVExternalId &theOther) const { return myHash == theOther.myHash && myUrl == theOther.myUrl; }
    bool operator!=(const RVExternalId &theOther) const { return !(*this == theOther); }

private:
    QUrl myUrl;
    uint myHash;
};

/// The stored hash, mixed with the container's seed.
inline uint qHash(const RVExternalId &theId, uint theSeed = 0)
{
    return theId.hash() ^ theSeed;
}

/// Ids in order, duplicates allowed.
class RVFOTO_EXPORT RVExternalIdList : public QList<RVExternalId>
{
public:
    RVExternalIdList() = default;
    RVExternalIdList(const QList<RVExternalId> &theIds)
        : QList<RVExternalId>(theIds)
    {
    }
    RVExternalIdList(std::initializer_list<RVExternalId> theIds)
        : QList<RVExternalId>(theIds)
    {
    }
    virtual ~RVExternalIdList();
};
