#include "xml/calendar/RVProvinceSpecification.h"

#include <QHash>

RVProvinceSpecification::RVProvinceSpecification(const QString &theCountry, const QString &theProvince)
    : myCountry(theCountry)
    , myProvince(theProvince)
{
}

RVProvinceSpecification::~RVProvinceSpecification() = default;

bool RVProvinceSpecification::operator==(const RVProvinceSpecification &theOther) const
{
    return myCountry == theOther.myCountry && myProvince == theOther.myProvince;
}

uint RVProvinceSpecification::hashKey() const
{
    // Not a plain XOR, so that (a, b) and (b, a) land apart.
    return qHash(myCountry, 0) * 31u + qHash(myProvince, 0);
}
