#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"
#include "templates/areas/RVTemplateLayerTypeHash.h"

/*
 * The page's background in a layout (BACKGROUNDAREA): for each layer, the template of the
 * template registry that supplies it. The area holds raw pointers to registry templates
 * and owns none: the registry keeps them alive while areas name them. A name the registry
 * did not know stays as an entry without template and is not written. Never mirrored.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionBackground : public RVTemplateAreaDefinition
{
public:
    RVTemplateAreaDefinitionBackground();
    RVTemplateAreaDefinitionBackground(const RVAreaDescription &theDescription,
                                       const RVTemplateLayerTypeHash &theTemplates);
    /// The rectangle stays as read: there is no page size to divide by.
    explicit RVTemplateAreaDefinitionBackground(const QDomElement &theElement);
    RVTemplateAreaDefinitionBackground(const RVTemplateAreaDefinitionBackground &theSource);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    /// A plain copy whatever the rule.
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(BACKGROUNDAREA); }

    RVTemplateLayerTypeHash templates() const { return myTemplates; }

    /// Same layer sets naming the same template objects.
    bool operator==(const RVTemplateAreaDefinitionBackground &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionBackground &theOther) const { return !(*this == theOther); }

private:
    RVTemplateLayerTypeHash myTemplates;
};
