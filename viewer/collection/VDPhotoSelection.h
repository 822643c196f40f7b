#pragma once

#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/collection/VDPhotoOrder.h"
#include "viewer/photos/VDMetaDataQuery.h"

#include <QList>

/*
 * One named list: a collection query and a user query that choose photos from the image
 * collection, a sort order, and the resulting photo list with its current photo. A new
 * selection has both queries empty and is sorted ascending by file name. GUI thread only.
 */
class VDPhotoSelection
{
public:
    VDPhotoSelection();

    VDPhotoList *photoList() { return &myList; }
    VDMetaDataQuery &imageCollectionQuery() { return myImageCollectionQuery; }
    VDMetaDataQuery &userQuery() { return myUserQuery; }
    /// Recomputes only with theReload.
    void setImageCollectionQuery(const VDMetaDataQuery &theQuery, bool theReload);
    /// Always recomputes, keeping no photo.
    void setUserQuery(const VDMetaDataQuery &theQuery);
    /**
     * Recomputes the list from the collection: an unchanged set of photos keeps the list,
     * its order and its current photo; a sorted list is sorted again with theKeep current
     * where it is listed. The list then announces listChanged(), currentPhotoChanged() and
     * imageIOfM() once each; what it would have emitted meanwhile is not passed on.
     */
    void reloadList(const VDPhoto *theKeep);

    // Each sort sets the order and recomputes, so the first photo of the order becomes
    // current.
    void sortByFileName();
    void sortByDecreasingFileName();
    void sortByDateTimeOriginal();
    void sortByDecreasingDateTimeOriginal();
    void sortByStarRating();
    void sortByDecreasingStarRating();
    /// Keeps the present order until the next recomputation; recomputes nothing.
    void doNotSort();
    VDPhotoListManager::SortCriterion sortCriterion() const { return mySortCriterion; }

    bool isSorted() const { return myOrder != nullptr; }
    bool isSortedByFileName() const { return myOrder == &VDPhotoOrder::byFileName(); }
    bool isSortedByDecreasingFileName() const { return myOrder == &VDPhotoOrder::byDecreasingFileName(); }
    bool isSortedByDateTimeOriginal() const { return myOrder == &VDPhotoOrder::byDateTimeOriginal(); }
    bool isSortedByDecreasingDateTimeOriginal() const
    {
        return myOrder == &VDPhotoOrder::byDecreasingDateTimeOriginal();
    }
    bool isSortedByStarRating() const { return myOrder == &VDPhotoOrder::byStarRating(); }
    bool isSortedByDecreasingStarRating() const { return myOrder == &VDPhotoOrder::byDecreasingStarRating(); }

    void invalidatePhotos(const QList<const VDPhoto *> &thePhotos);

private:
    void sortBy(const VDPhotoOrder *theOrder, VDPhotoListManager::SortCriterion theCriterion);

    VDPhotoList myList;
    VDMetaDataQuery myImageCollectionQuery;
    VDMetaDataQuery myUserQuery;
    /// Null while unsorted.
    const VDPhotoOrder *myOrder = &VDPhotoOrder::byFileName();
    VDPhotoListManager::SortCriterion mySortCriterion = VDPhotoListManager::SORT_BY_FILE_NAME;
};
