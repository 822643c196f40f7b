#pragma once

#include "productbase/pages/RVPageOrganizationCalculator.h"
#include "rvapm_export.h"

/*
 * The page counts the price list allows for photo books: the book's minimum, maximum and
 * increment when a page package is linked to it, else its minimum alone. Other product
 * classes get an invalid organisation. Asked from any thread: it holds the registry's read
 * lock for the answer.
 */
class RVAPM_EXPORT RVPageOrganizationCalculatorAPM : public RVPageOrganizationCalculator
{
public:
    ~RVPageOrganizationCalculatorAPM() override;

    RVPageCountOrganization createPageOrganization(const RVProductType &theType) const override;

private:
    /// Called with the registry's read lock held.
    static RVPageCountOrganization availableNumOfPagesBook(const RVProductType &theType);
};
