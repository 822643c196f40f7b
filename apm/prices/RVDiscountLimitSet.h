#pragma once

#include "apm/prices/RVDiscountLimit.h"
#include "rvapm_export.h"

#include <QSet>

/// The discount limits of one or more articles; insert and unite merge them.
class RVAPM_EXPORT RVDiscountLimitSet : public QSet<RVDiscountLimit>
{
public:
    /// Takes out the limits that bound nothing, both of whose counts are 0.
    void removeZeroLimits();
};
