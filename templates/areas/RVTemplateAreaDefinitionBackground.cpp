/*
 * Reads, writes, copies and compares the table that assigns a template to each layer of a
 * background area. In XML a written entry is a child element whose text is the template's unique
 * name and whose type attribute is the encoded layer. Reading turns that name into a pointer
 * through RVTemplateLookup and writing turns the pointer back into a name, so both directions
 * depend on the same registry.
 */
#include "templates/areas/RVTemplateAreaDefinitionBackground.h"

#include "templates/areas/RVTemplateLookup.h"
#include "xml/dom/RVXMLBuilder.h"

#include <algorithm>

namespace {
const QString TEMPLATE_REF_TAG = QStringLiteral("templateref");
const QString TYPE_ATTRIBUTE = QStringLiteral("type");
} // namespace

// The size (-1, -1) stands for no page, so the empty rectangle is not normalised.
RVTemplateAreaDefinitionBackground::RVTemplateAreaDefinitionBackground()
    : RVTemplateAreaDefinition(RVRotatedRect(), true, RVAreaDecoration(), AREA_POSITION_ANYWHERE, IMAGE_FX_NONE,
                               QSizeF(-1, -1), 0, QString())
{
}

RVTemplateAreaDefinitionBackground::RVTemplateAreaDefinitionBackground(const RVAreaDescription &theDescription,
                                                                       const RVTemplateLayerTypeHash &theTemplates)
    : RVTemplateAreaDefinition(theDescription, AREA_POSITION_ANYWHERE, 0)
    , myTemplates(theTemplates)
{
}

RVTemplateAreaDefinitionBackground::RVTemplateAreaDefinitionBackground(const QDomElement &theElement)
    : RVTemplateAreaDefinition(theElement, QSizeF(-1, -1))
{
    for (QDomElement reference = theElement.firstChildElement(TEMPLATE_REF_TAG); !reference.isNull();
         reference = reference.nextSiblingElement()) {
        const RVTemplateLayerType layer =
            EnumHelper::decodeTemplateLayerType(reference.attribute(TYPE_ATTRIBUTE, QString()));
        myTemplates.insert(layer, RVTemplateLookup::instance().findTemplateByName(reference.text()));
    }
}

// Passes MIRROR_NONE so that the base data is taken over unturned; the table is copied with its
// pointers, and both areas then name the same registry templates.
RVTemplateAreaDefinitionBackground::RVTemplateAreaDefinitionBackground(
    const RVTemplateAreaDefinitionBackground &theSource)
    : RVTemplateAreaDefinition(theSource, MIRROR_NONE)
    , myTemplates(theSource.myTemplates)
{
}

QDomElement RVTemplateAreaDefinitionBackground::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinition::buildXML(theParent, theSize);
    // In the order of the layers, so that writing the same area twice gives the same text.
    QList<RVTemplateLayerType> layers = myTemplates.keys();
    std::sort(layers.begin(), layers.end());
    for (const RVTemplateLayerType layer : qAsConst(layers)) {
        const RVTemplate *layerTemplate = myTemplates.value(layer);
        // With three layers, one of them without a template, two references are written; read
        // back, the area has two entries and no longer equals this one.
        if (!layerTemplate)
            continue;
        QDomElement reference = RVXMLBuilder::buildDomElement(element, TEMPLATE_REF_TAG,
                                                              RVTemplateLookup::instance().uniqueName(layerTemplate));
        reference.setAttribute(TYPE_ATTRIBUTE, EnumHelper::encodeTemplateLayerType(layer));
    }
    return element;
}

// The rule is left unnamed because it has no influence here; the caller owns the new area.
RVTemplateAreaDefinition *RVTemplateAreaDefinitionBackground::clone(RVTemplateMirrorRule) const
{
    return new RVTemplateAreaDefinitionBackground(*this);
}

bool RVTemplateAreaDefinitionBackground::operator==(const RVTemplateAreaDefinitionBackground &theOther) const
{
    return RVTemplateAreaDefinition::operator==(theOther) && myTemplates == theOther.myTemplates;
}
