#pragma once

#include "rvproductbase_export.h"

#include <QtGlobal>

/*
 * The page counts a product allows: from a minimum to a maximum, in packages of a fixed
 * number of extra pages. A minimum of 0 means no information; an increment of 0 means the
 * count cannot be extended. Valid when the minimum is not 0 and the maximum not below it.
 */
class RVPRODUCTBASE_EXPORT RVPageCountOrganization
{
public:
    RVPageCountOrganization() = default;
    /// Taken over as given, not checked.
    RVPageCountOrganization(uint theMinPages, uint theMaxPages, uint thePageIncrement);
    RVPageCountOrganization(const RVPageCountOrganization &) = default;
    RVPageCountOrganization &operator=(const RVPageCountOrganization &) = default;
    virtual ~RVPageCountOrganization();

    bool operator==(const RVPageCountOrganization &theOther) const;

    uint minPages() const { return myMinPages; }
    uint maxPages() const { return myMaxPages; }
    uint pageIncrement() const { return myPageIncrement; }

    bool isValid() const;
    /// Valid, and the maximum lies a whole number of packages above the minimum.
    bool isConsistent() const;

    /// The page counts on offer: 1 without an increment, 0 for an invalid organisation
    /// with one (a merge of ranges that do not overlap).
    uint numberOfPackages() const;
    /// Whole packages above the minimum in thePages; 0 without an increment.
    uint countPackages(uint thePages) const;
    uint pagesWithNExtraPackages(int theCount) const;
    bool isOnePageProduct() const { return myMinPages < 2; }

    /*
     * Narrows this organisation to what theOther allows as well: the larger minimum, the
     * smaller maximum, and an increment that is a multiple of both. An invalid side takes
     * no part: this one is replaced by theOther, or theOther is ignored. The result is not
     * checked again; ranges that do not overlap give an invalid organisation.
     */
    void mergeWith(const RVPageCountOrganization &theOther);

private:
    uint myMinPages = 0;
    uint myMaxPages = 0;
    uint myPageIncrement = 0;
};
