#pragma once

#include "productbase/pages/RVPageCountOrganization.h"

#include <ostream>

/// Readable failure messages: "(24, 96, 2)".
inline void PrintTo(const RVPageCountOrganization &theOrganization, std::ostream *theStream)
{
    *theStream << '(' << theOrganization.minPages() << ", " << theOrganization.maxPages() << ", "
               << theOrganization.pageIncrement() << ')';
}
