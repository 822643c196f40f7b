/*
 * Converts page types between flags and key text through EnumHelper, and splits or widens the flag
 * set.
 */
#include "productproperties/pages/RVPageType.h"

#include "productbase/types/RVSplitEnumType.h"

RVPageType::RVPageType(const QString &theKeys)
    : myValue(EnumHelper::decodePageTypeEnum(theKeys))
{
}

void RVPageType::expandTo(RVPageTypeEnum theFlags)
{
    // The OR only adds flags: 1 widened by 4 gives 5.
    myValue = RVPageTypeEnum(qint32(myValue) | qint32(theFlags));
}

RVPageTypeEnum RVPageType::expandTo(const QString &theKeys)
{
    // These include flags that were already set.
    const RVPageTypeEnum flags = EnumHelper::decodePageTypeEnum(theKeys);
    expandTo(flags);
    return flags;
}

QList<RVPageTypeEnum> RVPageType::discreteValues() const
{
    return splitEnumType(myValue);
}

QString RVPageType::encode() const
{
    return EnumHelper::encodePageTypeEnum(myValue);
}
