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
    const bool noUserFilter = myUserQuery.queryIsEmpty();
    auto passesUserQuery = [this, noUserFilter](const VDPhoto *thePhoto) {
        return noUserFilter || myUserQuery.metaDataMatchesDescription(*thePhoto->vdMetaData());
    };
    const QList<const VDPhoto *> result = RVSTLAdaptors::getElements(chosen, passesUserQuery);
    const QList<const VDPhoto *> &present = myList.photoList();
    if (QSet<const VDPhoto *>(result.begin(), result.end()) != QSet<const VDPhoto *>(present.begin(), present.end()))
        myList.setPhotos(result, theKeep);
    // Sorting around the current photo, so that keeping a photo asks no other photo's
    // save question on the way.
    if (myLessThan && theKeep && myList.photoList().contains(theKeep)) {
        myList.sortKeepingCurrent(myLessThan);
        myList.setCurrentPhotoTo(theKeep);
    } else if (myLessThan) {
        myList.sortBy(myLessThan);
    }
    myList.blockSignals(false);
    myList.emitListChanged();
    myList.emitCurrentPhotoChanged();
    myList.emitIndex();
}

void VDPhotoSelection::sortBy(VDPhotoList::LessThan theLessThan, VDPhotoListManager::SortCriterion theCriterion)
{
    myLessThan = theLessThan;
    mySortCriterion = theCriterion;
    reloadList(nullptr);
}

void VDPhotoSelection::sortByFileName()
{
    sortBy(lessThanPhotosByFileName, VDPhotoListManager::SORT_BY_FILE_NAME);
}

void VDPhotoSelection::sortByDecreasingFileName()
{
    sortBy(greaterThanPhotosByFileName, VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME);
}

void VDPhotoSelection::sortByDateTimeOriginal()
{
    sortBy(lessThanPhotosByDateTimeOriginal, VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL);
}

void VDPhotoSelection::sortByDecreasingDateTimeOriginal()
{
    sortBy(greaterThanPhotosByDateTimeOriginal, VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL);
}

void VDPhotoSelection::sortByStarRating()
{
    sortBy(lessThanPhotosByStarRating, VDPhotoListManager::SORT_BY_STAR_RATING);
}

void VDPhotoSelection::sortByDecreasingStarRating()
{
    sortBy(greaterThanPhotosByStarRating, VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING);
}

void VDPhotoSelection::doNotSort()
{
    myLessThan = nullptr;
    mySortCriterion = VDPhotoListManager::SORT_NONE;
}

void VDPhotoSelection::invalidatePhotos(const QList<const VDPhoto *> &thePhotos)
{
    myList.invalidatePhotos(thePhotos);
}
