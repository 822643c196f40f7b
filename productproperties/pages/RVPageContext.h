#pragma once

#include "enums/RVPageAlignment.h"
#include "productproperties/pages/RVPageType.h"
#include "rvproductproperties_export.h"

/*
 * One page type with one alignment on its spread: the key part with which page sizes,
 * surroundings and default templates are looked up. By default a normal left page.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageContext
{
public:
    RVPageContext() = default;
    RVPageContext(const RVPageType &thePageType, RVPageAlignment theAlignment)
        : myPageType(thePageType)
        , myAlignment(theAlignment)
    {
    }

    const RVPageType &pageType() const { return myPageType; }
    RVPageAlignment alignment() const { return myAlignment; }

    /// Whether the page type is exactly thePageType.
    bool isPageType(const RVPageType &thePageType) const { return myPageType == thePageType; }
    /// Whether the page types share a flag and the alignments share a bit.
    bool matchesWith(const RVPageContext &theOther) const;

    bool operator==(const RVPageContext &theOther) const;
    bool operator!=(const RVPageContext &theOther) const { return !(*this == theOther); }
    /// Page type first, then alignment, both as signed values.
    bool operator<(const RVPageContext &theOther) const;

private:
    RVPageType myPageType {PAGE_TYPE_NORMAL};
    RVPageAlignment myAlignment = PAGE_ALIGNMENT_LEFT;
};
