#pragma once

#include "apm/enums/RVExpressTypeEnum.h"
#include "rvapm_export.h"

#include <QString>

/// An express type: one value of RVExpressTypeEnum, 0 (none) unless given.
class RVAPM_EXPORT RVExpressType
{
public:
    RVExpressType() = default;
    RVExpressType(RVExpressTypeEnum theValue);
    /// A comma-separated list of express keys in any case, blanks around them allowed; a
    /// part that is no key adds nothing, and the parts' values are OR-ed.
    explicit RVExpressType(const QString &theKeys);
    RVExpressType(const RVExpressType &) = default;
    RVExpressType &operator=(const RVExpressType &) = default;
    virtual ~RVExpressType();

    RVExpressTypeEnum value() const { return myValue; }
    bool isValid() const { return myValue != EXPRESS_TYPE_NONE; }

    /// The translated display name; values without a name of their own show "Undefiniert".
    QString humanReadableName() const;
    /// The express type whose display name is the translation of theGermanName, else none.
    static RVExpressType createFromHumanReadable(const QString &theGermanName);

    bool operator==(const RVExpressType &theOther) const { return myValue == theOther.myValue; }
    bool operator!=(const RVExpressType &theOther) const { return myValue != theOther.myValue; }
    bool operator<(const RVExpressType &theOther) const { return myValue < theOther.myValue; }

private:
    RVExpressTypeEnum myValue = EXPRESS_TYPE_NONE;
};
