/*
 * Keeps an album's data in one reference-counted record and answers questions about its list of
 * ids. Copies share the record until one of them is written to; the write detaches it, so the
 * others keep their content. The counting methods build on each other: the share divides the
 * distinct hits by the length of the list. Adding checks for ids already there, while the
 * constructor and setFotos take a list as it is, repeats included.
 */
#include "foto/sources/RVExternalAlbum.h"

#include <QSet>
#include <QSharedData>

#include <algorithm>
#include <vector>

class RVExternalAlbumImpl : public QSharedData
{
public:
    RVExternalId myId;
    QString myName;
    RVExternalIdList myKids;
    RVExternalId myParent;
    // None makes a default album invalid, which is how a failed lookup can be told from a real
    // album.
    int myKind = RVExternalAlbumType::None;
};

// Even an empty album gets a record, so the accessors can read through d without a null check.
RVExternalAlbum::RVExternalAlbum()
    : d(new RVExternalAlbumImpl)
{
}

RVExternalAlbum::RVExternalAlbum(const RVExternalId &theId, const QString &theName, const RVExternalIdList &theFotos,
                                 const RVExternalAlbumType &theKind)
    : d(new RVExternalAlbumImpl)
{
    d->myId = theId;
    d->myName = theName;
    d->myKids = theFotos;
    d->myKind = theKind;
}

RVExternalAlbum::RVExternalAlbum(const RVExternalAlbum &theOther) = default;
RVExternalAlbum &RVExternalAlbum::operator=(const RVExternalAlbum &theOther) = default;
RVExternalAlbum::~RVExternalAlbum() = default;

RVExternalId RVExternalAlbum::id() const
{
    return d->myId;
}

QString RVExternalAlbum::name() const
{
    return d->myName;
}

RVExternalIdList RVExternalAlbum::kids() const
{
    return d->myKids;
}

RVExternalId RVExternalAlbum::parentAlbum() const
{
    return d->myParent;
}

int RVExternalAlbum::albumType() const
{
    return d->myKind;
}

QUrl RVExternalAlbum::url() const
{
    return d->myId.toUrl();
}

bool RVExternalAlbum::hasType(const RVExternalAlbumType &theKind) const
{
    // Regular|Person is 3: a Person album (2 & 3 = 2) matches, a Year album (8 & 3 = 0) does not.
    // Kind None never matches.
    return (d->myKind & int(theKind)) != 0;
}

bool RVExternalAlbum::isValid() const
{
    return d->myKind != RVExternalAlbumType::None && d->myId.isValid() && !d->myName.isEmpty();
}

int RVExternalAlbum::countFotos() const
{
    return d->myKids.count();
}

bool RVExternalAlbum::containsFoto(const RVExternalId &theId) const
{
    return d->myKids.contains(theId);
}

int RVExternalAlbum::countFoundFotos(const RVExternalIdList &theIds) const
{
    // The set makes each lookup cheap for long lists; the second set keeps an id repeated in
    // theIds from counting twice.
    const QSet<RVExternalId> mine(d->myKids.cbegin(), d->myKids.cend());
    QSet<RVExternalId> found;
    for (const RVExternalId &id : theIds) {
        if (mine.contains(id))
            found.insert(id);
    }
    return found.count();
}

double RVExternalAlbum::shareOfFotosInThisAlbum(const RVExternalIdList &theIds) const
{
    const int all = countFotos();
    // An empty list gives 0 rather than a division by zero; 3 distinct hits in a list of 4 entries
    // give 0.75.
    return all == 0 ? 0.0 : double(countFoundFotos(theIds)) / double(all);
}

QString RVExternalAlbum::sortValue() const
{
    if (d->myKind == RVExternalAlbumType::Month || d->myKind == RVExternalAlbumType::Year)
        return d->myId.toUrl().fragment();
    return d->myName;
}

bool RVExternalAlbum::isMoreImportantThan(const RVExternalAlbum &theOther) const
{
    return d->myKind < theOther.d->myKind;
}

bool RVExternalAlbum::operator==(const RVExternalAlbum &theOther) const
{
    // Copies that still share a record are equal without a walk through the lists. Otherwise the
    // order of the ids counts too.
    return d == theOther.d ||
        (d->myId == theOther.d->myId && d->myName == theOther.d->myName && d->myKids == theOther.d->myKids &&
         d->myKind == theOther.d->myKind && d->myParent == theOther.d->myParent);
}

void RVExternalAlbum::addKid(const RVExternalId &theId)
{
    if (!d->myKids.contains(theId))
        d->myKids.append(theId);
}

void RVExternalAlbum::addKids(const RVExternalIdList &theIds)
{
    // Equal ids hash alike: only an id whose hash is there twice needs comparing. A check
    // against the whole list per id would be quadratic in an album's size.
    std::vector<uint> hashes;
    hashes.reserve(size_t(d->myKids.size()) + size_t(theIds.size()));
    for (const RVExternalId &id : qAsConst(d->myKids))
        hashes.push_back(id.hash());
    for (const RVExternalId &id : theIds)
        hashes.push_back(id.hash());
    std::sort(hashes.begin(), hashes.end());
    if (std::adjacent_find(hashes.cbegin(), hashes.cend()) == hashes.cend()) {
        if (d->myKids.isEmpty())
            d->myKids = theIds; // shared, not copied
        else
            d->myKids.append(theIds);
        return;
    }
    // Each hash asked for was put into the sorted vector above, so lower_bound finds it and only
    // the entry after it needs the end check.
    const auto repeated = [&hashes](uint theHash) {
        const auto first = std::lower_bound(hashes.cbegin(), hashes.cend(), theHash);
        return first + 1 != hashes.cend() && first[1] == theHash;
    };
    for (const RVExternalId &id : theIds) {
        // With [a, b] held and [b, c, c] added, and no other hashes equal, b is found and skipped,
        // the first c is appended and the second then found. Different ids that share a hash are
        // both kept, as contains compares the ids themselves.
        if (!repeated(id.hash()) || !d->myKids.contains(id))
            d->myKids.append(id);
    }
}

void RVExternalAlbum::addKids(const QList<RVExternalAlbum> &theAlbums)
{
    RVExternalIdList ids;
    ids.reserve(theAlbums.size());
    for (const RVExternalAlbum &album : theAlbums)
        ids.append(album.id());
    addKids(ids);
}

void RVExternalAlbum::setFotos(const RVExternalIdList &theIds)
{
    d->myKids = theIds;
}

void RVExternalAlbum::setParentAlbum(const RVExternalId &theId)
{
    d->myParent = theId;
}
