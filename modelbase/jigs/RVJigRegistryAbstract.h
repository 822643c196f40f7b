#pragma once

#include "enums/RVJigType.h"
#include "rvmodelbase_export.h"

#include <QList>

class RVJig;
class RVJigKey;

/// A registry of design elements of some types, which RVJigRegistry asks by key.
class RVMODELBASE_EXPORT RVJigRegistryAbstract
{
public:
    virtual ~RVJigRegistryAbstract();
    /// The element of the key, or null.
    virtual RVJig *find(const RVJigKey &theKey) const = 0;
    virtual QList<RVJigType> supportedJigs() const = 0;
};
