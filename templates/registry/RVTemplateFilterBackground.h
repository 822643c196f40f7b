#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplateBackgroundDefinition.h"
#include "templates/model/RVTemplateFilterAbstract.h"

/// Backgrounds for a place, in the wanted colour variant and the categories the product allows.
class RVTEMPLATES_EXPORT RVTemplateFilterBackground : public RVTemplateFilterAbstract
{
public:
    RVTemplateFilterBackground(const RVTemplateConstraints &theConstraints, const RVCategorization &theCategorization,
                               bool theWantMultiColor, const RVMultiColorConfig &theConfig);
    ~RVTemplateFilterBackground() override;

    bool accept(RVTemplate *theTemplate) const override;

    bool checkMulticolorness(RVTemplate *theTemplate) const;
    /// Products that limit their background categories take only backgrounds of those.
    bool checkOneColorBackgroundsForSpecialProducts(RVTemplate *theTemplate) const;
    /// A background meant for each page of a product does not go onto its full cover.
    bool checkSingleSidedBackgrounds(RVTemplate *theTemplate) const;
    RVTemplateBackgroundDefinition layerDefinitionBackground(RVTemplate *theTemplate) const;

private:
    const bool myWantMultiColor;
    const RVMultiColorConfig myMultiColorConfig;
};
