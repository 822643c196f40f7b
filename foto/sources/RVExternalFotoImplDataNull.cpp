/*
 * Supplies the data of an empty record: blank id, name, date and faces, and -1 x -1 as the size.
 * Position and address requests ignore their arguments.
 */
#include "foto/sources/RVExternalFotoImplDataNull.h"

RVExternalFotoImplDataNull::RVExternalFotoImplDataNull()
    : RVExternalFotoImplData(RVExternalId(), QString(), QSize(-1, -1), RVGeoPosition(), QDateTime(),
                             RVExternalFaceList())
{
}

RVExternalFotoImplDataNull::~RVExternalFotoImplDataNull() = default;

RVExternalFotoImplData *RVExternalFotoImplDataNull::clone() const
{
    return new RVExternalFotoImplDataNull(*this);
}

RVFacePositions RVExternalFotoImplDataNull::createFacePositions(bool) const
{
    // Without faces there is nothing to rotate; the list is empty but still marked as completely
    // surveyed.
    return facePositions();
}

QUrl RVExternalFotoImplDataNull::dataUrl(const QSize &) const
{
    return QUrl();
}

RVMediaFormat RVExternalFotoImplDataNull::fileFormat() const
{
    return RVMediaFormat(MEDIA_FORMAT_NONE);
}
