#pragma once

#include "apm/catalogue/RVProductAbstract.h"
#include "rvapm_export.h"

/// A plain photo product of the price list: prints and posters.
class RVAPM_EXPORT RVProduct : public RVProductAbstract
{
public:
    explicit RVProduct(const QDomElement &theElement);

    /// The name and, in brackets, the name of the shipping group (empty when the ordering
    /// details do not know it).
    QString fullQualifiedName() const override;
    /// Always true. Hides the base's non-virtual question, which callers holding the base
    /// ask of the product group.
    virtual bool isFotoProduct() const;
};
