/*
 * Handles an area that carries one clip-art name besides the common data. The name travels as an
 * attribute of the area element and is resolved through RVDecorationRegistry only when the object
 * is asked for. A null name means none was set, while an empty one counts as set.
 */
#include "templates/areas/RVTemplateAreaDefinitionClipart.h"

#include "modelbase/decorations/RVDecorationRegistry.h"

namespace {
const QString UNIQUE_NAME_ATTRIBUTE = QStringLiteral("uniqueName");
} // namespace

RVTemplateAreaDefinitionClipart::RVTemplateAreaDefinitionClipart(const RVAreaDescription &theDescription,
                                                                 const QString &theUniqueName,
                                                                 RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinition(theDescription, theConstraint, 0)
    , myUniqueName(theUniqueName)
{
}

RVTemplateAreaDefinitionClipart::RVTemplateAreaDefinitionClipart(const QDomElement &theElement,
                                                                 const QSizeF &theTotalSize)
    : RVTemplateAreaDefinition(theElement, theTotalSize)
    , myUniqueName(presentAttribute(theElement, UNIQUE_NAME_ATTRIBUTE))
{
}

// The mirror rule affects the base data only; the copy names the same clip art.
RVTemplateAreaDefinitionClipart::RVTemplateAreaDefinitionClipart(const RVTemplateAreaDefinitionClipart &theSource,
                                                                 RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource, theRule)
    , myUniqueName(theSource.myUniqueName)
{
}

QDomElement RVTemplateAreaDefinitionClipart::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinition::buildXML(theParent, theSize);
    // Written even when no name is set. Read back, the name is then empty but not null, so
    // hasClipart() changes from false to true.
    element.setAttribute(UNIQUE_NAME_ATTRIBUTE, myUniqueName);
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionClipart::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionClipart(*this, theRule);
}

bool RVTemplateAreaDefinitionClipart::hasClipart() const
{
    return !myUniqueName.isNull();
}

RVDecorationClipart *RVTemplateAreaDefinitionClipart::clipartAsObject() const
{
    // Spares the registry a search for a null name; an empty name is still looked up.
    if (!hasClipart())
        return nullptr;
    return RVDecorationRegistry::instance()->findClipart(myUniqueName);
}

bool RVTemplateAreaDefinitionClipart::operator==(const RVTemplateAreaDefinitionClipart &theOther) const
{
    // QString treats null and empty as equal, so two areas can be equal although hasClipart()
    // differs between them.
    return RVTemplateAreaDefinition::operator==(theOther) && myUniqueName == theOther.myUniqueName;
}
