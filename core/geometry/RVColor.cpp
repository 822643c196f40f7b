/*
 * Pairs a colour with a name; equality looks at both, while order and hash use only the RGBA
 * value.
 */
#include "core/geometry/RVColor.h"

RVColor::RVColor(const QColor &theColor, const QString &theName)
    : myName(theName)
    , myColor(theColor)
{
}

RVColor::RVColor(const QColor &theColor)
    : RVColor(theColor, theColor.name())
{
}

RVColor::RVColor(const RVColor &theOther) = default;

RVColor &RVColor::operator=(const RVColor &theOther) = default;

RVColor::~RVColor() = default;

QColor RVColor::color() const
{
    return myColor;
}

QString RVColor::name() const
{
    return myName;
}

bool RVColor::operator==(const RVColor &theOther) const
{
    return myColor == theOther.myColor && myName == theOther.myName;
}

bool RVColor::operator<(const RVColor &theOther) const
{
    return myColor.rgba() < theOther.myColor.rgba();
}

// Equal entries have equal RGBA values and so equal hashes; entries that differ only in name share
// a hash, and operator== tells them apart.
uint qHash(const RVColor &theColor, uint theSeed)
{
    return theColor.color().rgba() ^ theSeed;
}
