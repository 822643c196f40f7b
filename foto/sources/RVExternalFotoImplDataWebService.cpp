/*
 * Picks an address by requested size from a list of variants, with the full-size address as
 * fallback. The constructor sorts the list by width, and dataUrl() depends on that order. The base
 * gets an empty face list, so this variant reports no persons.
 */
#include "foto/sources/RVExternalFotoImplDataWebService.h"

#include <algorithm>

RVExternalFotoImplDataWebService::RVExternalFotoImplDataWebService(
    const RVExternalId &theId, const QString &theName, const RVMediaFormat &theFormat, const QDateTime &thePictureTaken,
    const QSize &theSize, const RVGeoPosition &thePosition, const QUrl &theFullSizeUrl,
    const QList<Variant> &theVariants)
    : RVExternalFotoImplData(theId, theName, theSize, thePosition, thePictureTaken, RVExternalFaceList())
    , myFormat(theFormat)
    , myFullSizeUrl(theFullSizeUrl)
    , myVariants(theVariants)
{
    // Sorting once is enough: nothing changes the list later, and clones copy it in order.
    std::sort(myVariants.begin(), myVariants.end(), compareWidth);
}

RVExternalFotoImplDataWebService::~RVExternalFotoImplDataWebService() = default;

RVExternalFotoImplData *RVExternalFotoImplDataWebService::clone() const
{
    return new RVExternalFotoImplDataWebService(*this);
}

RVFacePositions RVExternalFotoImplDataWebService::createFacePositions(bool) const
{
    return facePositions();
}

QUrl RVExternalFotoImplDataWebService::dataUrl(const QSize &theSize) const
{
    if (theSize.width() < 0 || theSize.height() < 0)
        return myFullSizeUrl;
    // Both sides must fit. With variants 320 x 240 and 640 x 480, a request for 200 x 250 passes
    // over the first because of its height and takes the second; 800 x 600 ends at the full size.
    for (const Variant &variant : myVariants) {
        if (variant.first.width() >= theSize.width() && variant.first.height() >= theSize.height())
            return variant.second;
    }
    return myFullSizeUrl;
}

bool RVExternalFotoImplDataWebService::compareWidth(const Variant &theFirst, const Variant &theSecond)
{
    // Strictly less, as std::sort requires; variants of equal width end up in unspecified order.
    return theFirst.first.width() < theSecond.first.width();
}
