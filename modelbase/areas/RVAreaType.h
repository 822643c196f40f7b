#pragma once

#include "enums/RVAreaTypeEnum.h"
#include "rvmodelbase_export.h"

#include <QString>

/*
 * The kind of a page area as a set of RVAreaTypeEnum flags, with the key text template
 * files store. The default value 0 is no valid type (NULLAREA, 1, is).
 */
class RVMODELBASE_EXPORT RVAreaType
{
public:
    /// Content objects (photo, map, clip art, SVG) stack together.
    static constexpr qint32 Z_GROUP_CONTENT = IMAGEAREA | LOCRMAPAREA | CLIPARTAREA | SVGAREA;
    /// Texts and calendar grids stack together, above the content objects.
    static constexpr qint32 Z_GROUP_TEXT = TEXTAREA | CALENDARIUMAREA;

    RVAreaType() = default;
    RVAreaType(RVAreaTypeEnum theValue);
    /// Comma-separated keys in any case; every part that is no key adds NULLAREA.
    explicit RVAreaType(const QString &theKeys);
    RVAreaType(const RVAreaType &theOther) = default;
    RVAreaType &operator=(const RVAreaType &theOther) = default;
    virtual ~RVAreaType();

    RVAreaTypeEnum value() const { return myValue; }
    bool isValid() const { return myValue != 0; }
    /// Shares at least one flag.
    bool matches(RVAreaTypeEnum theValue) const { return (myValue & theValue) != 0; }
    bool matches(const RVAreaType &theOther) const { return matches(theOther.myValue); }
    void excludeValue(RVAreaTypeEnum theValue) { myValue = RVAreaTypeEnum(myValue & ~theValue); }

    /// The single-flag keys, joined by ","; group keys are never written.
    QString encode() const;
    /// The stacking group of exactly this value; other values, combinations included, stay.
    RVAreaType expandedToZPositionGroup() const;
    /// The lowest z value of areas of this type: 0, 100, 999 or 1000; 1 with a warning for
    /// a type without a stacking group.
    int zPositionMinimum() const;

    bool operator<(const RVAreaType &theOther) const { return myValue < theOther.myValue; }
    bool operator==(const RVAreaType &theOther) const { return myValue == theOther.myValue; }
    bool operator!=(const RVAreaType &theOther) const { return myValue != theOther.myValue; }

private:
    RVAreaTypeEnum myValue = RVAreaTypeEnum(0);
};
