#pragma once

#include "enums/RVProductTypeEnum.h"
#include "rvproductbase_export.h"

#include <QHashFunctions>
#include <QString>

/// The class of a product type. Each value is one bit, so that a mask can ask for several.
enum RVProductClass : qint32 {
    PRODUCT_CLASS_BOOK = 1,
    PRODUCT_CLASS_CALENDAR = 2,
    PRODUCT_CLASS_GIFT = 4,
    PRODUCT_CLASS_CARD = 8,
    PRODUCT_CLASS_DEKO = 16,
    PRODUCT_CLASS_UNCLASSIFIED = 4096
};

/*
 * One kind of product: its type value, the code or name it was built from, and its class.
 *
 * Built from a code, the first rule that fits decides:
 *  1. a book, calendar or family-402 code ("ALB6", "CAL12", "PSC101", also with anything
 *     behind the digits) keeps only prefix and digits as its name, and its type is the code
 *     table's value for that name; a number the table lacks gives 0, not a gift;
 *  2. the two small print codes "10x15AGP" and "13x18AGP" (exactly so) are unspecific gifts
 *     (200), although the table gives them 405;
 *  3. a size code with a wall-decor suffix ("20x30AGP") or a large-format code ("LFP101")
 *     is unspecific wall decor (401);
 *  4. any other code the table holds, in any case and with blanks around it, has its value;
 *  5. any other non-empty code is an unspecific gift (200), a card when it reads like one
 *     ("ABC123S10"); the empty code is type 0.
 * Outside rule 1 the name is the whole code as given.
 *
 * Equality, order and hash take the type value first. For unspecific gifts and wall decor
 * the name tells types of one value apart, ignoring case in == and < alike, so that hashed
 * and sorted containers agree on which keys are one.
 *
 * Immutable once built; build, copy and compare from any thread.
 */
class RVPRODUCTBASE_EXPORT RVProductType
{
public:
    explicit RVProductType(const QString &theCode);
    /// Named by productName(theType): the code of a book, calendar or small print value,
    /// empty for the unspecific and family values, "UNKNOWN" for any other value.
    explicit RVProductType(RVProductTypeEnum theType);
    /// Takes both over as they are; the name is not read as a code.
    RVProductType(const QString &theName, RVProductTypeEnum theType);

    RVProductTypeEnum type() const { return myType; }
    RVProductClass productClass() const { return myProductClass; }
    /// Whether the class is one of the bits of theMask.
    bool isProductClass(RVProductClass theMask) const { return (myProductClass & theMask) != 0; }

    bool isUnknown() const { return myType == PRODUCT_TYPE_UNKNOWN; }
    bool isValid() const { return myType != PRODUCT_TYPE_UNKNOWN; }
    bool isBook() const { return myProductClass == PRODUCT_CLASS_BOOK; }
    bool isCalendar() const { return myProductClass == PRODUCT_CLASS_CALENDAR; }
    bool isGift() const { return myProductClass == PRODUCT_CLASS_GIFT; }
    bool isCard() const { return myProductClass == PRODUCT_CLASS_CARD; }
    bool isDeko() const { return myProductClass == PRODUCT_CLASS_DEKO; }
    bool isUnspecificGift() const { return myType == PRODUCT_TYPE_UNSPECIFIC_GIFT; }
    /// Whether the name takes part in comparisons.
    bool typeNameIsSignificant() const { return isDeko() || isUnspecificGift(); }

    QString productName() const { return myName; }
    /// The code of theType: the one code of a book or calendar value, "10x15AGP" for 405,
    /// this object's name for the unspecific and family values, "UNKNOWN" otherwise.
    QString productName(RVProductTypeEnum theType) const;
    QString shortProductName() const { return productName(myType); }

    /// A readable description: the format name of a book or calendar, "Geschenk: " or
    /// "Deko: " and the name, "unknown type" for 0, or a "keine Ahnung" text.
    QString toString() const;

    uint calcHashValue() const { return uint(myType); }
    /// The class that type value and name give; the stored class was computed so.
    RVProductClass findProductClass() const;

    bool operator==(const RVProductType &theOther) const;
    bool operator!=(const RVProductType &theOther) const { return !(*this == theOther); }
    bool operator<(const RVProductType &theOther) const;

private:
    RVProductTypeEnum myType;
    QString myName;
    RVProductClass myProductClass;
};

inline uint qHash(const RVProductType &theType, uint theSeed = 0)
{
    return qHash(theType.calcHashValue(), theSeed);
}
