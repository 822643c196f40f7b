/*
 * Forwards questions about a photo to a data object behind a shared pointer. Copies of a record
 * share one implementation object, and no method here changes it. Calls such as dataUrl() and
 * fileFormat() are virtual and reach the variant, while isValid() and equality are bound to the
 * base class.
 */
#include "foto/sources/RVExternalFoto.h"

#include "foto/sources/RVExternalFotoImpl.h"
#include "foto/sources/RVExternalFotoImplDataNull.h"

// Uses a null variant instead of a null pointer, so the accessors can go through d without a
// check.
RVExternalFoto::RVExternalFoto()
    : d(new RVExternalFotoImpl(new RVExternalFotoImplDataNull))
{
}

// Cloning keeps the concrete variant, and the implementation object takes ownership of the clone.
RVExternalFoto::RVExternalFoto(const RVExternalFotoImplData &theData)
    : d(new RVExternalFotoImpl(theData.clone()))
{
}

// Defined here, where RVExternalFotoImpl is complete: the shared pointer must see the whole type
// to count and delete it.
RVExternalFoto::RVExternalFoto(const RVExternalFoto &theOther) = default;
RVExternalFoto &RVExternalFoto::operator=(const RVExternalFoto &theOther) = default;
RVExternalFoto::~RVExternalFoto() = default;

// Being const, this uses the const access of d, which does not detach a shared object.
const RVExternalFotoImplData &RVExternalFoto::data() const
{
    return d->data();
}

RVExternalId RVExternalFoto::id() const
{
    return data().id();
}

QDateTime RVExternalFoto::pictureTaken() const
{
    return data().pictureTaken();
}

RVMediaFormat RVExternalFoto::fileFormat() const
{
    return data().fileFormat();
}

RVFacePositions RVExternalFoto::facePositions() const
{
    return data().facePositions();
}

RVExternalIdList RVExternalFoto::allPersonsOnThisFoto() const
{
    return data().allPersonsOnThisFoto();
}

RVGeoPosition RVExternalFoto::geoPosition() const
{
    return data().geoPosition();
}

QSize RVExternalFoto::size() const
{
    return data().size();
}

uint RVExternalFoto::hash() const
{
    return data().hash();
}

bool RVExternalFoto::containsFaceId(const RVExternalId &thePersonId) const
{
    return data().containsFaceId(thePersonId);
}

RVFacePositions RVExternalFoto::createFacePositions(bool theRotate) const
{
    return data().createFacePositions(theRotate);
}

QUrl RVExternalFoto::dataUrl(const QSize &theSize) const
{
    return data().dataUrl(theSize);
}

bool RVExternalFoto::isValid() const
{
    // The base test looks at the id alone, so a record stays valid even when its local file is
    // gone.
    return data().RVExternalFotoImplData::isValid();
}

QString RVExternalFoto::encodedMonthPictureTaken() const
{
    const QDate date = data().pictureTaken().date();
    const bool known = date.isValid();
    // A picture of 5 March 2021 gives "2021-03"; the padded month makes the keys of one year sort
    // as text in calendar order.
    return QStringLiteral("%1-%2").arg(known ? date.year() : 0).arg(known ? date.month() : 0, 2, 10, QLatin1Char('0'));
}

bool RVExternalFoto::operator==(const RVExternalFoto &theOther) const
{
    // Cheap pointer comparisons come first. The qualified call then compares the base fields only,
    // whatever variants the two records hold.
    return d == theOther.d || &data() == &theOther.data() || data().RVExternalFotoImplData::operator==(theOther.data());
}
