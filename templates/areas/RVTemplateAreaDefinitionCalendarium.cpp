/*
 * Joins the common area data with a set of calendar parameters and passes each to the code that
 * handles it. The base class deals with geometry, page size and mirroring, while
 * RVCalendariumParameters reads and writes itself. Both use the same XML element, so their
 * attribute names must not collide.
 */
#include "templates/areas/RVTemplateAreaDefinitionCalendarium.h"

RVTemplateAreaDefinitionCalendarium::RVTemplateAreaDefinitionCalendarium(const RVAreaDescription &theDescription,
                                                                         const RVCalendariumParameters &theParameters,
                                                                         RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinition(theDescription, theConstraint, 0)
    , myParameters(theParameters)
{
}

RVTemplateAreaDefinitionCalendarium::RVTemplateAreaDefinitionCalendarium(const QDomElement &theElement,
                                                                         const QSizeF &theTotalSize)
    : RVTemplateAreaDefinition(theElement, theTotalSize)
{
    // The parameters are read from the area's own element and get no page size; only the base data
    // is scaled.
    myParameters.read(theElement);
}

// The rule reaches the base class only, so a mirrored copy keeps its parameters unchanged.
RVTemplateAreaDefinitionCalendarium::RVTemplateAreaDefinitionCalendarium(
    const RVTemplateAreaDefinitionCalendarium &theSource, RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource, theRule)
    , myParameters(theSource.myParameters)
{
}

QDomElement RVTemplateAreaDefinitionCalendarium::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinition::buildXML(theParent, theSize);
    // Needs the element the base call has just created and appended.
    myParameters.write(element);
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionCalendarium::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionCalendarium(*this, theRule);
}

bool RVTemplateAreaDefinitionCalendarium::operator==(const RVTemplateAreaDefinitionCalendarium &theOther) const
{
    return RVTemplateAreaDefinition::operator==(theOther) && myParameters == theOther.myParameters;
}
