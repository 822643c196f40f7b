#pragma once

#include "enums/RVSpaceMagnitudeEnum.h"
#include "rvproductproperties_export.h"

#include <QString>

/*
 * The size class of a product by its printed area: a set of RVSpaceMagnitudeEnum flags. A
 * key text that names no class, and the empty text, read as "any" (all eight classes).
 * Display names (German, translated once when the table is first needed) and photo limits
 * belong to single classes only. A plain value, ordered by its number.
 */
class RVPRODUCTPROPERTIES_EXPORT RVSpaceMagnitude
{
public:
    RVSpaceMagnitude() = default;
    RVSpaceMagnitude(RVSpaceMagnitudeEnum theValue)
        : myValue(theValue)
    {
    }
    explicit RVSpaceMagnitude(const QString &theKeys);

    RVSpaceMagnitudeEnum value() const { return myValue; }
    bool isValid() const { return myValue != SPACE_MAGNITUDE_NONE; }
    bool matches(RVSpaceMagnitudeEnum theFlags) const { return (qint32(myValue) & qint32(theFlags)) != 0; }
    bool matches(const RVSpaceMagnitude &theOther) const { return matches(theOther.myValue); }

    /// The most photos that still make sense on one page; 1 for anything but a single class.
    int maxReasonableImagesPerPage() const;
    QString humanReadableName() const;
    /// The smallest class whose display name is theName (translated); 0 when none is.
    static RVSpaceMagnitude createFromHumanReadable(const QString &theName);
    /// The upper-case keys of the flags, joined by ","; "" for 0.
    QString encode() const;

    bool operator==(const RVSpaceMagnitude &theOther) const { return myValue == theOther.myValue; }
    bool operator!=(const RVSpaceMagnitude &theOther) const { return myValue != theOther.myValue; }
    bool operator<(const RVSpaceMagnitude &theOther) const { return qint32(myValue) < qint32(theOther.myValue); }

private:
    RVSpaceMagnitudeEnum myValue = SPACE_MAGNITUDE_NONE;
};
