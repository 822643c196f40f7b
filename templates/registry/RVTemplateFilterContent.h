#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateFilterAbstract.h"

/// Theme contents for a place; of a multi-page content only its first page.
class RVTEMPLATES_EXPORT RVTemplateFilterContent : public RVTemplateFilterAbstract
{
public:
    RVTemplateFilterContent(const RVTemplateConstraints &theConstraints, const RVCategorization &theCategorization);
    ~RVTemplateFilterContent() override;

    bool accept(RVTemplate *theTemplate) const override;

    bool isFirstInTemplateBundle(RVTemplate *theTemplate) const;
};
