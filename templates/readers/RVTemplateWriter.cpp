/*
 * Builds an XML2 document from the layouts in a template list. For each layout,
 * buildXML2FromTemplates creates a template element with its attributes and then lets writeFilter
 * and writeLayout add the content beneath it, in that order.
 */
#include "templates/readers/RVTemplateWriter.h"

#include "templates/model/RVTemplate.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QDomImplementation>

#include <algorithm>

RVTemplateWriter::~RVTemplateWriter() = default;

QDomDocument RVTemplateWriter::buildXML2FromTemplates(const RVTemplateList &theTemplates, const QSize &theSize) const
{
    QDomDocument document(QDomImplementation().createDocumentType(wordTemplates2, QString(), QString()));
    QDomElement root = RVXMLBuilder::buildRootElement(document, wordTemplates2);
    for (const RVTemplate *layout : theTemplates) {
        // Null entries and templates that are more than a layout are left out, so a list without
        // layouts gives a document with just the root element.
        if (!layout || !layout->isLayoutOnlyTemplate())
            continue;
        QDomElement element = RVXMLBuilder::buildDomElement(root, wordTemplate);
        RVXMLBuilder::addAttribute(element, wordName, layout->name());
        RVXMLBuilder::addAttribute(element, wordId, layout->name());
        RVXMLBuilder::addAttribute(element, wordCategory, EnumHelper::encodeJigType(layout->jigType()));
        RVXMLBuilder::addAttribute(element, wordAutoThumb,
                                   EnumHelper::encodeAutoThumbOption(layout->autoThumbSetting()));
        layout->defaultRotation().buildXML(&element);
        RVXMLBuilder::addAttribute(element, wordIsUserLayout, layout->isUserLayout());
        // Written as true for each layout, whether or not it is a user layout;
        // parseLayoutProperties joins this flag with isUserLayout when it reads the areas.
        RVXMLBuilder::addAttribute(element, wordFixRotation, true);
        RVXMLBuilder::addAttribute(element, wordUsableByAssistant, layout->usableByAssistant());
        writeFilter(element, layout);
        writeLayout(element, layout, theSize);
    }
    return document;
}

// The filter element is created even when the template has no thematic categories. The
// sub-categories come first, then whatever the template's constraints add.
void RVTemplateWriter::writeFilter(QDomElement &theElement, const RVTemplate *theTemplate) const
{
    QDomElement filter = RVXMLBuilder::buildDomElement(theElement, wordFilter);
    // Sorted, so that writing the same layouts again gives the same bytes.
    QStringList names;
    for (const RVThematicCategory &category : theTemplate->thematicCategories(CATEGORY_TYPE_THEMATIC))
        names.append(category.name());
    std::sort(names.begin(), names.end());
    for (const QString &name : names)
        RVXMLBuilder::buildDomElement(filter, wordSubcategory, name);
    theTemplate->constraints().toXml(filter);
}

// No layout element is created here: the area definitions receive the template element itself and
// write beneath it.
void RVTemplateWriter::writeLayout(QDomElement &theElement, const RVTemplate *theTemplate, const QSize &theSize) const
{
    theTemplate->areaDefinitions().buildXML(theElement, theSize);
}
