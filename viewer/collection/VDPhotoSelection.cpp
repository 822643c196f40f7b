/*
 * Keeps one photo list in step with two queries and a sort order. The collection query picks
 * photos from the image collection, the user query filters them, and reloadList() puts the result
 * into the list, sorts it and announces it. The sort methods and setUserQuery() store their
 * setting first and then run reloadList(), which reads it from the members.
 */
#include "viewer/collection/VDPhotoSelection.h"

#include "viewer/collection/VDImageCollection.h"
#include "viewer/config/RVSTLAdaptors.h"
#include "viewer/photos/VDPhoto.h"

#include <QSet>

VDPhotoSelection::VDPhotoSelection()
{
    myImageCollectionQuery.setMetaDataHasBeenIntialized(true);
    myUserQuery.setMetaDataHasBeenIntialized(true);
}

void VDPhotoSelection::setImageCollectionQuery(const VDMetaDataQuery &theQuery, bool theReload)
{
    // Without theReload the list still shows the former query's photos until something else calls
    // reloadList().
    myImageCollectionQuery = theQuery;
    if (theReload)
        reloadList(nullptr);
}

void VDPhotoSelection::setUserQuery(const VDMetaDataQuery &theQuery)
{
    myUserQuery = theQuery;
    reloadList(nullptr);
}

void VDPhotoSelection::reloadList(const VDPhoto *theKeep)
{
    myList.blockSignals(true);
    const QList<const VDPhoto *> chosen = VDImageCollection::instance()->queryPhotos(myImageCollectionQuery);
    // Asked once, before the loop; with no user filter the metadata of the chosen photos is not
    // touched here.
    const bool noUserFilter = myUserQuery.queryIsEmpty();
    auto passesUserQuery = [this, noUserFilter](const VDPhoto *thePhoto) {
        return noUserFilter || myUserQuery.metaDataMatchesDescription(*thePhoto->vdMetaData());
    };
    const QList<const VDPhoto *> result = RVSTLAdaptors::getElements(chosen, passesUserQuery);
    const QList<const VDPhoto *> &present = myList.photoList();
    // Compared as sets, so order does not count: a result of a, b against a present list of b, a
    // leaves the list alone.
    if (QSet<const VDPhoto *>(result.begin(), result.end()) != QSet<const VDPhoto *>(present.begin(), present.end()))
        myList.setPhotos(result, theKeep);
    // Sorting around the current photo, so that keeping a photo asks no other photo's
    // save question on the way.
    if (myOrder && theKeep && myList.photoList().contains(theKeep)) {
        myList.sortKeepingCurrent(*myOrder);
        myList.setCurrentPhotoTo(theKeep);
    } else if (myOrder) {
        myList.sortBy(*myOrder);
    }
    // Must come before the three emits, which would otherwise be swallowed too. Signals blocked
    // above are dropped by Qt, not queued, so listeners see only the finished state.
    myList.blockSignals(false);
    myList.emitListChanged();
    myList.emitCurrentPhotoChanged();
    myList.emitIndex();
}

void VDPhotoSelection::sortBy(const VDPhotoOrder *theOrder, VDPhotoListManager::SortCriterion theCriterion)
{
    // The order and the criterion describe the same choice and must change together, before the
    // reload that sorts by the order.
    myOrder = theOrder;
    mySortCriterion = theCriterion;
    reloadList(nullptr);
}

void VDPhotoSelection::sortByFileName()
{
    // The address of the shared static order is stored, which is what isSortedByFileName()
    // compares with.
    sortBy(&VDPhotoOrder::byFileName(), VDPhotoListManager::SORT_BY_FILE_NAME);
}

void VDPhotoSelection::sortByDecreasingFileName()
{
    sortBy(&VDPhotoOrder::byDecreasingFileName(), VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME);
}

void VDPhotoSelection::sortByDateTimeOriginal()
{
    sortBy(&VDPhotoOrder::byDateTimeOriginal(), VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL);
}

void VDPhotoSelection::sortByDecreasingDateTimeOriginal()
{
    sortBy(&VDPhotoOrder::byDecreasingDateTimeOriginal(), VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL);
}

void VDPhotoSelection::sortByStarRating()
{
    sortBy(&VDPhotoOrder::byStarRating(), VDPhotoListManager::SORT_BY_STAR_RATING);
}

void VDPhotoSelection::sortByDecreasingStarRating()
{
    sortBy(&VDPhotoOrder::byDecreasingStarRating(), VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING);
}

void VDPhotoSelection::doNotSort()
{
    // With a null order reloadList() skips both sorting branches, so a changed set of photos is
    // handed to the list in the order the collection query returned it.
    myOrder = nullptr;
    mySortCriterion = VDPhotoListManager::SORT_NONE;
}

void VDPhotoSelection::invalidatePhotos(const QList<const VDPhoto *> &thePhotos)
{
    // The queries stay as they are, so a later reloadList() lists such a photo again if the
    // collection still returns it.
    myList.invalidatePhotos(thePhotos);
}
