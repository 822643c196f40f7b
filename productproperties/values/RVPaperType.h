#pragma once

#include "enums/RVPaperTypeEnum.h"
#include "rvproductproperties_export.h"

#include <QString>

/*
 * The paper of a product: a set of RVPaperTypeEnum flags. A key text that names no paper,
 * and the empty text, read as indigo (digital print). Display names are German, translated
 * once when the table is first needed. A plain value, ordered by its number.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPaperType
{
public:
    RVPaperType() = default;
    RVPaperType(RVPaperTypeEnum theValue)
        : myValue(theValue)
    {
    }
    explicit RVPaperType(const QString &theKeys);

    RVPaperTypeEnum value() const { return myValue; }
    bool matches(RVPaperTypeEnum theFlags) const { return (qint32(myValue) & qint32(theFlags)) != 0; }
    bool matches(const RVPaperType &theOther) const { return matches(theOther.myValue); }

    QString humanReadableName() const;
    /// The smallest paper whose display name is theName (translated); indigo when none is.
    static RVPaperType createFromHumanReadable(const QString &theName);
    /// The upper-case keys of the flags, joined by ","; "" for 0.
    QString encode() const;

    bool operator==(const RVPaperType &theOther) const { return myValue == theOther.myValue; }
    bool operator!=(const RVPaperType &theOther) const { return myValue != theOther.myValue; }
    bool operator<(const RVPaperType &theOther) const { return qint32(myValue) < qint32(theOther.myValue); }

private:
    RVPaperTypeEnum myValue = PAPER_TYPE_UNKNOWN;
};
