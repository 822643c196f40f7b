#pragma once

#include "productbase/checkers/RVProductChecker.h"
#include "rvapm_export.h"

/// A product type may be offered when the price list holds a product of it that is not
/// deprecated. Asked from any thread: it holds the registry's read lock for the answer.
class RVAPM_EXPORT RVProductRegistryProductChecker : public RVProductChecker
{
public:
    ~RVProductRegistryProductChecker() override;

    bool isValid(const RVProductType &theType) const override;
    Type type() const override { return ArticleChecker; }
};
