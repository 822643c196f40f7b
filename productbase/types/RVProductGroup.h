#pragma once

#include "productbase/types/RVProductGroupEnum.h"
#include "rvproductbase_export.h"

#include <QString>

/*
 * A set of product groups, the bits of RVProductGroupEnum, with the questions the order
 * and price code asks of it. Read from a comma-separated key list in any case, with blanks
 * around the keys; a key that is no group adds nothing. A plain value, usable from any
 * thread.
 */
class RVPRODUCTBASE_EXPORT RVProductGroup
{
public:
    RVProductGroup() = default;
    /// Any OR of group bits.
    explicit RVProductGroup(RVProductGroupEnum theBits);
    explicit RVProductGroup(const QString &theKeys);

    RVProductGroupEnum value() const { return myBits; }
    bool isValid() const { return myBits != PRODUCT_GROUP_NONE; }
    /// Whether the set shares a bit with theBits; never for 0.
    bool matches(RVProductGroupEnum theBits) const;
    bool matches(const RVProductGroup &theOther) const { return matches(theOther.value()); }

    void addValue(RVProductGroupEnum theBits);
    void addGroup(const RVProductGroup &theOther) { addValue(theOther.value()); }

    /// Premium prints.
    bool hasIndexPrint() const;
    /// Premium prints.
    bool mayHaveWebAlbum() const;
    /// Prints, premium prints, posters or professional prints.
    bool canModifyABK() const;
    /// Instant prints.
    bool usesKioskOnsiteWizard() const;
    /// Neither instant nor professional prints.
    bool supportsCroppingOptions() const;

    /// The upper-case keys of the set's bits in ascending order, each bit under its first
    /// key ("FOTO,BOOK"); bits without a key are left out. Readers take any order and alias.
    QString encode() const;

private:
    RVProductGroupEnum myBits = PRODUCT_GROUP_NONE;
};
