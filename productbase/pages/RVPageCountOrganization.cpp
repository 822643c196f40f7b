/*
 * Does the arithmetic on a product's page range: checks it, converts between page counts and
 * packages, and intersects it with another range. The values are unsigned, so methods that
 * subtract the minimum first rule out a result below zero. Merging can leave a minimum above the
 * maximum, which the other methods then treat as invalid.
 */
#include "productbase/pages/RVPageCountOrganization.h"

#include "core/geometry/RVMath.h"

RVPageCountOrganization::RVPageCountOrganization(uint theMinPages, uint theMaxPages, uint thePageIncrement)
    : myMinPages(theMinPages)
    , myMaxPages(theMaxPages)
    , myPageIncrement(thePageIncrement)
{
}

RVPageCountOrganization::~RVPageCountOrganization() = default;

bool RVPageCountOrganization::operator==(const RVPageCountOrganization &theOther) const
{
    return myMinPages == theOther.myMinPages && myMaxPages == theOther.myMaxPages &&
        myPageIncrement == theOther.myPageIncrement;
}

bool RVPageCountOrganization::isValid() const
{
    return myMinPages != 0 && myMinPages <= myMaxPages;
}

bool RVPageCountOrganization::isConsistent() const
{
    // The zero test comes first because a remainder by 0 is undefined.
    return isValid() && (myPageIncrement == 0 || (myMaxPages - myMinPages) % myPageIncrement == 0);
}

uint RVPageCountOrganization::numberOfPackages() const
{
    if (myPageIncrement == 0)
        return 1;
    // The difference of an invalid organisation would wrap around into billions of rows.
    if (!isValid())
        return 0;
    // The minimum itself counts as one: 24 to 29 in steps of 2 gives 5 / 2 + 1 = 3, namely 24, 26
    // and 28.
    return (myMaxPages - myMinPages) / myPageIncrement + 1;
}

uint RVPageCountOrganization::countPackages(uint thePages) const
{
    // Also keeps the subtraction below from wrapping for counts under the minimum. The maximum is
    // not applied.
    if (myPageIncrement == 0 || thePages <= myMinPages)
        return 0;
    return (thePages - myMinPages) / myPageIncrement;
}

uint RVPageCountOrganization::pagesWithNExtraPackages(int theCount) const
{
    return uint(theCount) * myPageIncrement + myMinPages;
}

void RVPageCountOrganization::mergeWith(const RVPageCountOrganization &theOther)
{
    if (!isValid()) {
        *this = theOther;
        return;
    }
    if (!theOther.isValid())
        return;
    if (myPageIncrement == 0)
        myPageIncrement = theOther.myPageIncrement;
    else if (theOther.myPageIncrement != 0 && theOther.myPageIncrement != myPageIncrement)
        myPageIncrement = uint(RVMath::kgv(int(myPageIncrement), int(theOther.myPageIncrement)));
    // Ranges 30 to 40 and 10 to 20 become 30 to 20, which isValid() rejects.
    myMinPages = qMax(myMinPages, theOther.myMinPages);
    myMaxPages = qMin(myMaxPages, theOther.myMaxPages);
}
