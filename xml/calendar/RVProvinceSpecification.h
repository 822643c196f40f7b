#pragma once

#include "rvxml_export.h"

#include <QString>

/// A country key of the holiday data and a province name (empty for the whole country):
/// the key of the holiday calculator's regional tables.
class RVXML_EXPORT RVProvinceSpecification
{
public:
    RVProvinceSpecification() = default;
    RVProvinceSpecification(const QString &theCountry, const QString &theProvince);
    RVProvinceSpecification(const RVProvinceSpecification &theOther) = default;
    RVProvinceSpecification &operator=(const RVProvinceSpecification &theOther) = default;
    virtual ~RVProvinceSpecification();

    QString country() const { return myCountry; }
    QString province() const { return myProvince; }

    bool operator==(const RVProvinceSpecification &theOther) const;
    bool operator!=(const RVProvinceSpecification &theOther) const { return !(*this == theOther); }
    uint hashKey() const;

private:
    QString myCountry;
    QString myProvince;
};

inline uint qHash(const RVProvinceSpecification &theSpecification, uint = 0)
{
    return theSpecification.hashKey();
}
