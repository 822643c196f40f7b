#pragma once

#include "rvcore_export.h"

/// Process-wide sequence numbers for callers in one thread: 1, 2, 3, …
class RVCORE_EXPORT RVSequenceGenerator
{
public:
    /// The next number; after the largest int it starts again at 1.
    static int next();
};
