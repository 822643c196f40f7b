#include "modelbase/jigs/RVJigStatus.h"

namespace {

const QString ATTR_STATUS = QStringLiteral("status");

} // namespace

RVJigStatus::RVJigStatus(RVJigStatusEnum theValue)
    : myValue(theValue)
{
}

RVJigStatus::RVJigStatus(const QDomElement &theElement)
    : myValue(decode(theElement.attribute(ATTR_STATUS)))
{
}

RVJigStatus::~RVJigStatus() = default;

bool RVJigStatus::isActive() const
{
    return myValue == JIG_STATUS_NONE || myValue == JIG_STATUS_FAVOURITE;
}

bool RVJigStatus::hasStatus(const RVJigStatus &theOther) const
{
    return (myValue & theOther.myValue) != 0 || myValue == theOther.myValue;
}

QString RVJigStatus::encode() const
{
    return EnumHelper::encodeJigStatusEnum(myValue);
}

RVJigStatusEnum RVJigStatus::decode(const QString &theKeys)
{
    return EnumHelper::decodeJigStatusEnum(theKeys);
}

void RVJigStatus::writeToXML(QDomElement &theElement) const
{
    theElement.setAttribute(ATTR_STATUS, encode());
}
