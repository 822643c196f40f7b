#pragma once

#include "apm/prices/RVDiscountLimit.h"
#include "rvapm_export.h"

#include <QSet>

/// The discount limits of one or more articles; insert and unite merge them.
class RVAPM_EXPORT RVDiscountLimitSet : public QSet<RVDiscountLimit>
{
public:
    /// Takes out the limits without upper bound that another limit of the same model and
    /// lower limit stands for.
    void removeZeroLimits();
};
