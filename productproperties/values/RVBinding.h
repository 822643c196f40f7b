#pragma once

#include "enums/RVBindingEnum.h"
#include "rvproductproperties_export.h"

#include <QString>

/*
 * The binding or cover of a product: a set of RVBindingEnum flags. A key text that names
 * no binding, and the empty text, read as GIFT. Display names and tool tips are German,
 * translated once when their table is first needed; combinations of flags have none of
 * their own. A plain value; the tables are built once and may be first needed from any
 * thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVBinding
{
public:
    RVBinding() = default;
    RVBinding(RVBindingEnum theValue)
        : myValue(theValue)
    {
    }
    explicit RVBinding(const QString &theKeys);

    RVBindingEnum value() const { return myValue; }
    bool isValid() const { return myValue != 0; }
    bool matches(RVBindingEnum theFlags) const { return (qint32(myValue) & qint32(theFlags)) != 0; }
    bool matches(const RVBinding &theOther) const { return matches(theOther.myValue); }
    bool isBinding(RVBindingEnum theValue) const { return myValue == theValue; }

    void addBinding(RVBindingEnum theFlags);
    /// ORs the flags of theKeys in and returns them.
    RVBindingEnum addBinding(const QString &theKeys);

    /// A clamp binding.
    bool isClampCover() const;
    /// Hardcover, softcover or booklet: the whole cover is designed.
    bool isFullCover() const;
    /// A calendar printed on one side, the annual duplex planner included.
    bool isSimplex() const;

    QString humanReadableName() const;
    QString toolTip() const;
    /// The smallest binding whose display name is theName (translated); 0 when none is.
    static RVBinding createFromHumanReadable(const QString &theName);

    /// The upper-case keys of the flags, joined by ","; "" for 0.
    QString encode() const;

private:
    RVBindingEnum myValue = RVBindingEnum(0);
};
