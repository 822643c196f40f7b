/*
 * Supplies construction and cloning for an area without data of its own; reading, mirroring and
 * writing are left to the base class.
 */
#include "templates/areas/RVTemplateAreaDefinitionDummy.h"

RVTemplateAreaDefinitionDummy::RVTemplateAreaDefinitionDummy(const QDomElement &theElement, const QSizeF &theTotalSize)
    : RVTemplateAreaDefinition(theElement, theTotalSize)
{
}

RVTemplateAreaDefinitionDummy::RVTemplateAreaDefinitionDummy(const RVTemplateAreaDefinitionDummy &theSource,
                                                             RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource, theRule)
{
}

// Copies with the dynamic type kept; the caller owns the result.
RVTemplateAreaDefinition *RVTemplateAreaDefinitionDummy::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionDummy(*this, theRule);
}
