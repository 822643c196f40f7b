/*
 * Classifies formats by aspect ratio and keeps the result as a set of flags in one int. A value
 * comes from flags, from a size through fromSize, or from text through EnumHelper, with the size
 * as fallback when the text yields nothing. The matching methods ask for shared flags, whereas
 * comparison, hashing and naming use the whole set.
 */
#include "core/geometry/RVOrientation.h"

#include <cmath>

namespace {

constexpr double LARGE_AREA = 10500000.0;

} // namespace

RVOrientation::RVOrientation()
    : myValue(ORIENTATION_NONE)
{
}

RVOrientation::RVOrientation(RVOrientationEnum theFlags)
    : myValue(theFlags)
{
}

RVOrientation::RVOrientation(const QSizeF &theSize)
    : myValue(fromSize(theSize))
{
}

RVOrientation::RVOrientation(const QString &theKeys)
    : myValue(EnumHelper::decodeOrientationEnum(theKeys))
{
}

RVOrientation::RVOrientation(const QString &theKeys, const QSizeF &theSize)
    : RVOrientation(theKeys)
{
    if (myValue == ORIENTATION_NONE)
        myValue = fromSize(theSize);
}

RVOrientationEnum RVOrientation::fromSize(const QSizeF &theSize) const
{
    const double width = theSize.width();
    const double height = theSize.height();
    // 0 × 0 gives NaN, which fails every test below and ends as a landscape.
    const double ratio = std::fabs(width / height);
    // The limits are checked from the outside in, so each later test relies on the earlier ones.
    // 210 x 297 has ratio 0.71 and is a portrait; exactly 0.5 is still a portrait and exactly 2
    // still a landscape.
    if (ratio > 2.0)
        return ORIENTATION_LANDSCAPE_SLIM;
    if (ratio < 0.5)
        return ORIENTATION_PORTRAIT_SLIM;
    if (ratio < 0.95)
        return ORIENTATION_PORTRAIT;
    if (ratio < 1.05)
        return ORIENTATION_QUADRATIC;
    // Area counts just for ratios from 1.05 to 2: 4000 x 3000 is 12000000 and large, 3000 x 2000
    // is not.
    return width * height > LARGE_AREA ? ORIENTATION_LANDSCAPE_LARGE : ORIENTATION_LANDSCAPE;
}

int RVOrientation::value() const
{
    return myValue;
}

int RVOrientation::hashValue() const
{
    return myValue;
}

bool RVOrientation::isValid() const
{
    return myValue != ORIENTATION_NONE;
}

bool RVOrientation::matches(RVOrientationEnum theFlags) const
{
    // One common flag is enough, so an invalid orientation matches nothing, not even itself.
    return (myValue & theFlags) != 0;
}

bool RVOrientation::matches(const RVOrientation &theOther) const
{
    return (myValue & theOther.myValue) != 0;
}

void RVOrientation::add(RVOrientationEnum theFlags)
{
    myValue |= theFlags;
}

bool RVOrientation::isPortrait() const
{
    return matches(RVOrientationEnum(ORIENTATION_PORTRAIT | ORIENTATION_PORTRAIT_SLIM));
}

bool RVOrientation::isLandscape() const
{
    return matches(RVOrientationEnum(ORIENTATION_LANDSCAPE | ORIENTATION_LANDSCAPE_SLIM | ORIENTATION_LANDSCAPE_LARGE));
}

bool RVOrientation::isQuadratic() const
{
    return matches(ORIENTATION_QUADRATIC);
}

bool RVOrientation::operator<(const RVOrientation &theOther) const
{
    return myValue < theOther.myValue;
}

bool RVOrientation::operator==(const RVOrientation &theOther) const
{
    return myValue == theOther.myValue;
}

bool RVOrientation::operator!=(const RVOrientation &theOther) const
{
    return myValue != theOther.myValue;
}

QString RVOrientation::encode() const
{
    return EnumHelper::encodeOrientationEnum(RVOrientationEnum(myValue));
}

QString RVOrientation::humanReadable() const
{
    // The switch compares the whole set, so a combination reaches the default even where
    // isPortrait or isLandscape is true.
    switch (myValue) {
    case ORIENTATION_PORTRAIT:
        return tr("Hochkant-");
    case ORIENTATION_LANDSCAPE:
    case ORIENTATION_LANDSCAPE_LARGE:
        return tr("Panorama-");
    case ORIENTATION_QUADRATIC:
        return tr("quadratische ");
    case ORIENTATION_PORTRAIT_SLIM:
        return tr("schlanke Hochkant-");
    case ORIENTATION_LANDSCAPE_SLIM:
        return tr("schlanke Panorama-");
    default:
        return QString();
    }
}
