#pragma once

#include "productproperties/pages/RVPageContext.h"
#include "rvproductproperties_export.h"

/*
 * The question for a page size: the page's context and the page count of its product;
 * -1 means that no page count is given. Ordered by page count, then context, for sorted maps.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageSizeKey
{
public:
    RVPageSizeKey() = default;
    RVPageSizeKey(const RVPageContext &thePageContext, int thePageCount)
        : myPageContext(thePageContext)
        , myPageCount(thePageCount)
    {
    }

    const RVPageContext &pageContext() const { return myPageContext; }
    const RVPageType &pageType() const { return myPageContext.pageType(); }
    RVPageAlignment alignment() const { return myPageContext.alignment(); }
    int pageCount() const { return myPageCount; }

    bool operator==(const RVPageSizeKey &theOther) const
    {
        return myPageCount == theOther.myPageCount && myPageContext == theOther.myPageContext;
    }
    bool operator!=(const RVPageSizeKey &theOther) const { return !(*this == theOther); }
    bool operator<(const RVPageSizeKey &theOther) const
    {
        if (myPageCount == theOther.myPageCount)
            return myPageContext < theOther.myPageContext;
        return myPageCount < theOther.myPageCount;
    }

private:
    RVPageContext myPageContext;
    int myPageCount = -1;
};
