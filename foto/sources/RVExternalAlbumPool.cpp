/*
 * Stores albums in a hash under their own ids and answers searches by walking that hash. Albums
 * refer to each other only by id, so the tree walks look up each listed id here and drop those
 * that give no valid album, such as photo ids. Searches that find nothing return a default album,
 * which is invalid. Sorting works on a copied result and leaves the pool alone.
 */
#include "foto/sources/RVExternalAlbumPool.h"

#include "foto/log/RVFotoLog.h"

#include <QSet>

#include <algorithm>

namespace {
RVExternalAlbumList sortedIf(RVExternalAlbumList theAlbums, bool theSorted)
{
    if (theSorted)
        std::sort(theAlbums.begin(), theAlbums.end(), RVExternalAlbumPool::compare);
    return theAlbums;
}
} // namespace

RVExternalAlbumPool::~RVExternalAlbumPool() = default;

void RVExternalAlbumPool::add(const RVExternalAlbum &theAlbum)
{
    myAlbums.insert(theAlbum.id(), theAlbum);
}

void RVExternalAlbumPool::add(const RVExternalAlbumPool &thePool)
{
    for (const RVExternalAlbum &album : thePool.myAlbums)
        add(album);
}

RVExternalAlbum RVExternalAlbumPool::findAlbum(const RVExternalId &theId) const
{
    return myAlbums.value(theId);
}

bool RVExternalAlbumPool::containsAlbum(const RVExternalId &theId) const
{
    return myAlbums.contains(theId);
}

void RVExternalAlbumPool::setFotos(const RVExternalId &theAlbum, const RVExternalIdList &theIds)
{
    // The album is changed in place, which is fine for the hash because its id, the key, stays the
    // same. The non-const find detaches a shared hash first, so pools copied earlier keep their
    // lists.
    const auto found = myAlbums.find(theAlbum);
    if (found != myAlbums.end())
        found->setFotos(theIds);
}

void RVExternalAlbumPool::addFoto(const RVExternalId &theAlbum, const RVExternalId &theFoto)
{
    const auto found = myAlbums.find(theAlbum);
    if (found != myAlbums.end())
        found->addKid(theFoto);
}

void RVExternalAlbumPool::addFotos(const RVExternalId &theAlbum, const RVExternalIdList &theIds)
{
    const auto found = myAlbums.find(theAlbum);
    if (found != myAlbums.end())
        found->addKids(theIds);
}

void RVExternalAlbumPool::clear()
{
    myAlbums.clear();
}

RVExternalAlbumList RVExternalAlbumPool::albums(bool theSorted) const
{
    return sortedIf(RVExternalAlbumList(myAlbums.values()), theSorted);
}

RVExternalAlbumList RVExternalAlbumPool::albums(const RVExternalAlbumType &theKind, bool theSorted) const
{
    RVExternalAlbumList result;
    for (const RVExternalAlbum &album : myAlbums) {
        // Equality, not a shared bit: a query for Regular|Person (3) finds neither Regular (1) nor
        // Person (2) albums here, while count(3) counts both.
        if (album.albumType() == int(theKind))
            result.append(album);
    }
    return sortedIf(result, theSorted);
}

RVExternalAlbumList RVExternalAlbumPool::kidAlbums(const RVExternalAlbum &theAlbum, bool theSorted) const
{
    RVExternalAlbumList result;
    for (const RVExternalId &id : theAlbum.kids()) {
        const RVExternalAlbum kid = findAlbum(id);
        if (kid == theAlbum) {
            qCWarning(rvFotoLog) << "RVExternalAlbumPool::kidAlbums: invalid recursion to self";
            continue;
        }
        // An id the pool does not hold, like that of a photo, comes back as a default album and is
        // left out here.
        if (kid.isValid())
            result.append(kid);
    }
    return sortedIf(result, theSorted);
}

RVExternalAlbumList RVExternalAlbumPool::descendants(const RVExternalAlbum &theAlbum) const
{
    RVExternalAlbumList result;
    // Starting with the album's own id keeps it out of its own descendants when a cycle leads back
    // to it.
    QSet<RVExternalId> visited {theAlbum.id()};
    QSet<RVExternalId> warned;
    // An explicit stack: a deep chain from a server must not exhaust the call stack.
    QList<RVExternalId> pending = theAlbum.kids();
    // takeLast reads from the end, so lists go onto the stack reversed to come off in list order.
    // For kids [A, B] where A lists C, the stack goes from [B, A] to [B, C], and the result is A,
    // C, B.
    std::reverse(pending.begin(), pending.end());
    while (!pending.isEmpty()) {
        const RVExternalId id = pending.takeLast();
        const RVExternalAlbum kid = findAlbum(id);
        // This test comes before the visited check, so a photo listed in several albums causes no
        // warning.
        if (!kid.isValid())
            continue;
        // An id is marked when taken off the stack, not when pushed, so it may be waiting there
        // twice. An album listed by two parents ends up here as well, not just a cycle.
        if (visited.contains(id)) {
            if (!warned.contains(id)) {
                warned.insert(id);
                qCWarning(rvFotoLog).noquote()
                    << "RVExternalAlbumPool::descendants: invalid recursion to" << id.toUrl().toString();
            }
            continue;
        }
        visited.insert(id);
        result.append(kid);
        const RVExternalIdList grandKids = kid.kids();
        for (auto it = grandKids.crbegin(); it != grandKids.crend(); ++it)
            pending.append(*it);
    }
    return result;
}

int RVExternalAlbumPool::count(const RVExternalAlbumType &theKind) const
{
    return int(std::count_if(myAlbums.cbegin(), myAlbums.cend(),
                             [&](const RVExternalAlbum &theAlbum) { return theAlbum.hasType(theKind); }));
}

bool RVExternalAlbumPool::compare(const RVExternalAlbum &theFirst, const RVExternalAlbum &theSecond)
{
    // Strictly less, as std::sort requires. The sort is not stable, so albums with equal sort
    // values may come out in either order.
    return theFirst.sortValue() < theSecond.sortValue();
}

RVExternalAlbum RVExternalAlbumPool::biggestAlbumWithFoto(const RVExternalId &theFoto,
                                                          const RVExternalAlbumType &theKind) const
{
    RVExternalAlbum best;
    int bestSize = 0;
    for (const RVExternalAlbum &album : myAlbums) {
        if (album.hasType(theKind) && album.containsFoto(theFoto) && album.countFotos() > bestSize) {
            best = album;
            bestSize = album.countFotos();
        }
    }
    return best;
}

RVExternalAlbum RVExternalAlbumPool::findAlbumWithFoto(const RVExternalId &theFoto,
                                                       const RVExternalAlbumType &theKind) const
{
    // The first match in pool order wins, whatever its size.
    for (const RVExternalAlbum &album : myAlbums) {
        if (album.hasType(theKind) && album.containsFoto(theFoto))
            return album;
    }
    return RVExternalAlbum();
}

RVExternalAlbum RVExternalAlbumPool::mostImportantAlbumFor(const RVExternalIdList &theIds,
                                                           const RVExternalAlbumType &theKind, int *theCount) const
{
    RVExternalAlbum best;
    int bestCount = 0;
    double bestShare = 0.0;
    for (const RVExternalAlbum &album : myAlbums) {
        if (!album.hasType(theKind))
            continue;
        const int found = album.countFoundFotos(theIds);
        if (found == 0)
            continue;
        const double share = album.shareOfFotosInThisAlbum(theIds);
        // The share only breaks ties: 2 hits among 4 entries (0.5) beat 2 among 10 (0.2), but 3
        // among 100 beat both.
        if (found > bestCount || (found == bestCount && share > bestShare)) {
            best = album;
            bestCount = found;
            bestShare = share;
        }
    }
    // Without a match the count is set to 0, so the caller's variable is written in each case.
    if (theCount)
        *theCount = bestCount;
    return best;
}
