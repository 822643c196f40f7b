#pragma once

#include "enums/RVJigType.h"
#include "modelbase/categories/RVCategorization.h"
#include "productbase/types/RVProductTypeList.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateConstraints.h"

class RVTemplate;

/*
 * Whether a template may be offered for one place of a product: built from the place's
 * constraints and the categories the user chose. Read-only after construction and
 * lock-free, so one filter may be asked from any thread that may read the templates.
 */
class RVTEMPLATES_EXPORT RVTemplateFilterAbstract
{
public:
    RVTemplateFilterAbstract(const RVCategorization &theCategorization, const RVTemplateConstraints &theConstraints);
    virtual ~RVTemplateFilterAbstract();

    /// False for no template.
    virtual bool accept(RVTemplate *theTemplate) const = 0;

    RVProductTypeList productTypes() const;
    bool checkJigType(RVTemplate *theTemplate, RVJigType theType) const;
    bool weAreOnAFullCover() const;
    bool checkConstraints(RVTemplate *theTemplate) const;
    /// True without subcategories to look for.
    bool checkSubcategory(RVTemplate *theTemplate) const;
    bool acceptCategorization(const RVTemplate *theTemplate) const;
    bool acceptTheCategoryAll() const;

protected:
    const RVCategorization myCategorization;
    const RVTemplateConstraints myConstraints;
};
