#include "productproperties/description/RVSurroundingKey.h"

bool RVSurroundingKey::isOkayFor(const RVSurroundingKey &thePageKey) const
{
    if (myPageContext.matchesWith(thePageKey.myPageContext))
        return myPageIndex == -1 || myPageIndex == thePageKey.myPageIndex;
    return myPageIndex == thePageKey.myPageIndex;
}
