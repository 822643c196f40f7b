/*
 * Makes the abstract base usable as it stands by supplying just type() and clone(). There are no
 * fields to add, so the inherited buildXML() and operator== serve unchanged.
 */
#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"

/// A placeholder (DUMMYAREA) with nothing but the common area data.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionDummy : public RVTemplateAreaDefinition
{
public:
    RVTemplateAreaDefinitionDummy(const QDomElement &theElement, const QSizeF &theTotalSize);
    RVTemplateAreaDefinitionDummy(const RVTemplateAreaDefinitionDummy &theSource, RVTemplateMirrorRule theRule);

    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(DUMMYAREA); }
};
