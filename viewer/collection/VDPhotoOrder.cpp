/*
 * Sorts photos by file path, capture time or star rating, each ascending or descending. An order
 * is a pair of plain functions, one that reads a photo's key and one that compares two keys, plus
 * a direction flag. Both lessThan() and sorted() go through keyLessThan(), the one place where the
 * direction is applied, so they agree on every pair. The six standard orders are shared static
 * objects, made on first use.
 */
#include "viewer/collection/VDPhotoOrder.h"

#include "core/text/RVStringHelper.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

VDPhotoOrder::Key pathOf(const VDPhoto *thePhoto)
{
    // Only the text is filled, as pathLessThan() looks at nothing else; each reader must match the
    // comparison it is paired with.
    return {thePhoto->absoluteFilePath(), {}, 0};
}

bool pathLessThan(const VDPhotoOrder::Key &theFirst, const VDPhotoOrder::Key &theSecond)
{
    return RVStringHelper::numberAwareLessThan(theFirst.text, theSecond.text);
}

VDPhotoOrder::Key takenOf(const VDPhoto *thePhoto)
{
    return {QString(), thePhoto->vdMetaData()->dateTimeOriginal(), 0};
}

bool takenLessThan(const VDPhotoOrder::Key &theFirst, const VDPhotoOrder::Key &theSecond)
{
    return theFirst.time < theSecond.time;
}

VDPhotoOrder::Key ratingOf(const VDPhoto *thePhoto)
{
    return {QString(), QDateTime(), thePhoto->vdMetaData()->adobePhotoRating()};
}

bool ratingLessThan(const VDPhotoOrder::Key &theFirst, const VDPhotoOrder::Key &theSecond)
{
    return theFirst.number < theSecond.number;
}

} // namespace

VDPhotoOrder::VDPhotoOrder(KeyReader theReader, KeyLessThan theLessThan, bool theDescending)
    : myReader(theReader)
    , myLessThan(theLessThan)
    , myDescending(theDescending)
{
}

const VDPhotoOrder &VDPhotoOrder::byFileName()
{
    // Callers may keep this object's address: it stays valid, and VDPhotoSelection tells the
    // orders apart by comparing addresses.
    static const VDPhotoOrder theOrder(pathOf, pathLessThan, false);
    return theOrder;
}

const VDPhotoOrder &VDPhotoOrder::byDecreasingFileName()
{
    static const VDPhotoOrder theOrder(pathOf, pathLessThan, true);
    return theOrder;
}

const VDPhotoOrder &VDPhotoOrder::byDateTimeOriginal()
{
    static const VDPhotoOrder theOrder(takenOf, takenLessThan, false);
    return theOrder;
}

const VDPhotoOrder &VDPhotoOrder::byDecreasingDateTimeOriginal()
{
    static const VDPhotoOrder theOrder(takenOf, takenLessThan, true);
    return theOrder;
}

const VDPhotoOrder &VDPhotoOrder::byStarRating()
{
    static const VDPhotoOrder theOrder(ratingOf, ratingLessThan, false);
    return theOrder;
}

const VDPhotoOrder &VDPhotoOrder::byDecreasingStarRating()
{
    static const VDPhotoOrder theOrder(ratingOf, ratingLessThan, true);
    return theOrder;
}

bool VDPhotoOrder::lessThan(const VDPhoto *theFirst, const VDPhoto *theSecond) const
{
    return keyLessThan(myReader(theFirst), myReader(theSecond));
}

QList<const VDPhoto *> VDPhotoOrder::sorted(const QList<const VDPhoto *> &thePhotos) const
{
    // keys[i] belongs to thePhotos.at(i), and neither is moved during the sort; only the positions
    // are.
    std::vector<Key> keys;
    keys.reserve(size_t(thePhotos.size()));
    for (const VDPhoto *photo : thePhotos)
        keys.push_back(myReader(photo));
    // The positions take the comparisons the photos would, so the order is the same.
    std::vector<int> positions(keys.size());
    // For paths b, c, a the positions start as 0, 1, 2 and end as 2, 0, 1, which yields a, b, c.
    std::iota(positions.begin(), positions.end(), 0);
    std::sort(positions.begin(), positions.end(),
              [this, &keys](int theFirst, int theSecond) { return keyLessThan(keys[theFirst], keys[theSecond]); });
    QList<const VDPhoto *> result;
    result.reserve(thePhotos.size());
    for (const int position : positions)
        result.append(thePhotos.at(position));
    return result;
}

bool VDPhotoOrder::keyLessThan(const Key &theFirst, const Key &theSecond) const
{
    // Descending swaps the arguments instead of negating the result. For two ratings of 3 both
    // directions then give false, as std::sort requires of equal keys; a negation would give true
    // both ways.
    return myDescending ? myLessThan(theSecond, theFirst) : myLessThan(theFirst, theSecond);
}
