/*
 * Converts area types to and from their key text and derives the stacking order.
 * zPositionMinimum() first maps a type to its group, then looks up the group's lowest z value.
 */
#include "modelbase/areas/RVAreaType.h"

#include "modelbase/log/RVModelBaseLog.h"

RVAreaType::RVAreaType(RVAreaTypeEnum theValue)
    : myValue(theValue)
{
}

RVAreaType::RVAreaType(const QString &theKeys)
    : myValue(EnumHelper::decodeAreaTypeEnum(theKeys))
{
}

RVAreaType::~RVAreaType() = default;

QString RVAreaType::encode() const
{
    return EnumHelper::encodeAreaTypeEnum(myValue);
}

RVAreaType RVAreaType::expandedToZPositionGroup() const
{
    // The switch runs on qint32 because the group values are combinations of flags. NULLAREA and
    // DUMMYAREA join the content group although its mask doesn't contain them.
    switch (qint32(myValue)) {
    case NULLAREA:
    case IMAGEAREA:
    case LOCRMAPAREA:
    case DUMMYAREA:
    case CLIPARTAREA:
    case SVGAREA:
        return RVAreaType(RVAreaTypeEnum(Z_GROUP_CONTENT));
    case TEXTAREA:
    case CALENDARIUMAREA:
        return RVAreaType(RVAreaTypeEnum(Z_GROUP_TEXT));
    default:
        return *this;
    }
}

// TEXTAREA becomes Z_GROUP_TEXT and gives 1000; IMAGEAREA | TEXTAREA matches no case, stays as it
// is and gives 1 with the warning.
int RVAreaType::zPositionMinimum() const
{
    switch (qint32(expandedToZPositionGroup().value())) {
    case IMAGEBACKGROUNDAREA:
        return 0;
    case Z_GROUP_CONTENT:
        return 100;
    case SPINELOGOAREA:
        return 999;
    case Z_GROUP_TEXT:
        return 1000;
    default:
        qCWarning(rvModelBaseLog) << "RVAreaType::zPositionMinimum() requested for" << encode();
        return 1;
    }
}
