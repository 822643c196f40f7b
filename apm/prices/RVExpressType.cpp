#include "apm/prices/RVExpressType.h"

RVExpressType::RVExpressType(RVExpressTypeEnum theValue)
    : myValue(theValue)
{
}

RVExpressType::RVExpressType(const QString &theKeys)
    : myValue(EnumHelper::decodeExpressTypeEnum(theKeys))
{
}

RVExpressType::~RVExpressType() = default;
