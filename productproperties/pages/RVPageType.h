#pragma once

#include "enums/RVPageTypeEnum.h"
#include "rvproductproperties_export.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

/*
 * The page type of a page: a set of RVPageTypeEnum flags. 0 is no page type. Keys such as
 * "cover" and "all" stand for several flags, so one page type may hold several. A plain
 * value, usable from any thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageType
{
public:
    RVPageType() = default;
    RVPageType(RVPageTypeEnum theFlags)
        : myValue(theFlags)
    {
    }
    /// The OR of a comma-separated key list in any case; a part that is no key adds nothing.
    explicit RVPageType(const QString &theKeys);

    RVPageTypeEnum value() const { return myValue; }
    bool isValid() const { return myValue != PAGE_TYPE_NONE; }
    /// Whether the two share a flag.
    bool matches(RVPageTypeEnum theFlags) const { return (qint32(myValue) & qint32(theFlags)) != 0; }
    bool matches(const RVPageType &theOther) const { return matches(theOther.myValue); }

    void expandTo(RVPageTypeEnum theFlags);
    /// ORs the flags of theKeys in and returns them.
    RVPageTypeEnum expandTo(const QString &theKeys);

    /// The single flags, smallest first.
    QList<RVPageTypeEnum> discreteValues() const;
    /// The upper-case keys of the flags, joined by ","; "" for 0.
    QString encode() const;

    bool operator==(const RVPageType &theOther) const { return myValue == theOther.myValue; }
    bool operator!=(const RVPageType &theOther) const { return myValue != theOther.myValue; }
    bool operator<(const RVPageType &theOther) const { return qint32(myValue) < qint32(theOther.myValue); }

private:
    RVPageTypeEnum myValue = PAGE_TYPE_NONE;
};

inline uint qHash(const RVPageType &thePageType, uint theSeed = 0)
{
    return qHash(qint32(thePageType.value()), theSeed);
}
