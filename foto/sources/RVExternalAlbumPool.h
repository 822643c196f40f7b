#pragma once

#include "foto/sources/RVExternalAlbumList.h"
#include "rvfoto_export.h"

#include <QHash>

/*
 * The albums of one photo source, one per id. Pool order is the hash's order: fixed for a
 * content, not that of insertion. A value; its holder guards it across threads.
 */
class RVFOTO_EXPORT RVExternalAlbumPool
{
public:
    RVExternalAlbumPool() = default;
    RVExternalAlbumPool(const RVExternalAlbumPool &theOther) = default;
    RVExternalAlbumPool &operator=(const RVExternalAlbumPool &theOther) = default;
    virtual ~RVExternalAlbumPool();

    /// Replaces an album of the same id.
    void add(const RVExternalAlbum &theAlbum);
    void add(const RVExternalAlbumPool &thePool);
    /// The default album when there is none.
    RVExternalAlbum findAlbum(const RVExternalId &theId) const;
    bool containsAlbum(const RVExternalId &theId) const;
    // Nothing changes for an id the pool does not hold.
    void setFotos(const RVExternalId &theAlbum, const RVExternalIdList &theIds);
    void addFoto(const RVExternalId &theAlbum, const RVExternalId &theFoto);
    void addFotos(const RVExternalId &theAlbum, const RVExternalIdList &theIds);
    void clear();
    int size() const { return myAlbums.size(); }

    RVExternalAlbumList albums(bool theSorted) const;
    /// The albums of exactly that kind.
    RVExternalAlbumList albums(const RVExternalAlbumType &theKind, bool theSorted) const;
    /// The valid albums the list of theAlbum names, one level deep; its own id is skipped
    /// with a warning.
    RVExternalAlbumList kidAlbums(const RVExternalAlbum &theAlbum, bool theSorted) const;
    /**
     * Every album below theAlbum, depth first in list order, each once. Albums come from
     * online services, so a cycle (A → B → A) is possible: a repeated id is skipped with
     * one warning.
     */
    RVExternalAlbumList descendants(const RVExternalAlbum &theAlbum) const;
    /// The albums sharing a bit with theKind.
    int count(const RVExternalAlbumType &theKind) const;
    static bool compare(const RVExternalAlbum &theFirst, const RVExternalAlbum &theSecond);

    /// The album of the kind holding the photo with the most entries; the first of equal ones.
    RVExternalAlbum biggestAlbumWithFoto(const RVExternalId &theFoto, const RVExternalAlbumType &theKind) const;
    RVExternalAlbum findAlbumWithFoto(const RVExternalId &theFoto, const RVExternalAlbumType &theKind) const;
    /// The album of the kind that holds most of the photos, then the one where they make the
    /// larger share; their number goes to theCount when given.
    RVExternalAlbum mostImportantAlbumFor(const RVExternalIdList &theIds, const RVExternalAlbumType &theKind,
                                          int *theCount) const;

private:
    QHash<RVExternalId, RVExternalAlbum> myAlbums;
};
