#pragma once

#include "rvproductbase_export.h"

class RVProductType;

/*
 * A veto on product types, implemented by the libraries that know which products exist.
 * Registered with RVProductCheckerRegistry; asked from any thread.
 */
class RVPRODUCTBASE_EXPORT RVProductChecker
{
public:
    /// The kind of a checker; the registry's skip mask is an OR of kinds.
    enum Type {
        NoChecker = 0,
        /// The price list holds the product and it is not deprecated.
        ArticleChecker = 1,
        StartScreenChecker = 2,
        ProductDescriptionChecker = 4
    };

    RVProductChecker() = default;
    virtual ~RVProductChecker();

    /// Whether this product type may be offered.
    virtual bool isValid(const RVProductType &theType) const = 0;
    virtual Type type() const = 0;
};
