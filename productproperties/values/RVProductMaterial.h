#pragma once

#include "rvproductproperties_export.h"

#include <QString>

/// The material of a wall decor product, a key text, with its German description.
class RVPRODUCTPROPERTIES_EXPORT RVProductMaterial
{
public:
    RVProductMaterial() = default;
    explicit RVProductMaterial(const QString &theKey)
        : myValue(theKey)
    {
    }
    RVProductMaterial(const RVProductMaterial &) = default;
    RVProductMaterial &operator=(const RVProductMaterial &) = default;
    virtual ~RVProductMaterial();

    const QString &value() const { return myValue; }
    bool operator==(const RVProductMaterial &theOther) const { return myValue == theOther.myValue; }
    bool operator!=(const RVProductMaterial &theOther) const { return myValue != theOther.myValue; }

    /// The description shown for the key, matched exactly; empty for any other key.
    QString visibleDescription() const;

private:
    QString myValue;
};
