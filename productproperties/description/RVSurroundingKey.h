#pragma once

#include "productproperties/pages/RVPageContext.h"
#include "rvproductproperties_export.h"

/*
 * Which pages a surrounding is for, or which page asks for one: a page context and a page
 * index, -1 for any page. Ordered by index, then context.
 */
class RVPRODUCTPROPERTIES_EXPORT RVSurroundingKey
{
public:
    RVSurroundingKey() = default;
    RVSurroundingKey(const RVPageContext &thePageContext, int thePageIndex)
        : myPageContext(thePageContext)
        , myPageIndex(thePageIndex)
    {
    }

    const RVPageContext &pageContext() const { return myPageContext; }
    const RVPageType &pageType() const { return myPageContext.pageType(); }
    RVPageAlignment alignment() const { return myPageContext.alignment(); }
    int pageIndex() const { return myPageIndex; }

    /// Whether a surrounding with this key applies to the page of thePageKey: with a
    /// matching context when it is for any page or for that index; otherwise only when it
    /// is bound to that very index.
    bool isOkayFor(const RVSurroundingKey &thePageKey) const;

    bool operator==(const RVSurroundingKey &theOther) const
    {
        return myPageIndex == theOther.myPageIndex && myPageContext == theOther.myPageContext;
    }
    bool operator!=(const RVSurroundingKey &theOther) const { return !(*this == theOther); }
    bool operator<(const RVSurroundingKey &theOther) const
    {
        if (myPageIndex == theOther.myPageIndex)
            return myPageContext < theOther.myPageContext;
        return myPageIndex < theOther.myPageIndex;
    }

private:
    RVPageContext myPageContext;
    int myPageIndex = -1;
};
