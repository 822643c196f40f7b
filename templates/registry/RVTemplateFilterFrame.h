/*
 * Declares the filter that picks frames out of a template list; accept can also be asked about a
 * single template.
 */
#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateFilterAbstract.h"

/// Frame templates for a place, by subcategory only.
class RVTEMPLATES_EXPORT RVTemplateFilterFrame : public RVTemplateFilterAbstract
{
public:
    RVTemplateFilterFrame(const RVTemplateConstraints &theConstraints, const RVCategorization &theCategorization);
    ~RVTemplateFilterFrame() override;

    bool accept(RVTemplate *theTemplate) const override;
};
