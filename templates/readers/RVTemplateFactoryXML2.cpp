/*
 * Turns XML2 template elements into RVTemplate objects and their mirrored copies. Text enters
 * through buildTemplatesFromXML, which hands the template elements one by one to buildTemplate2;
 * that method sets the attributes, walks the children and then derives the example categories and
 * the copies. Filter children go to readFilter of the base class, which merges them with the
 * common filter, and layout children go to parseLayoutProperties. The order matters: the example
 * check needs the filter and the areas in place, and the copies are made from the finished
 * template.
 */
#include "templates/readers/RVTemplateFactoryXML2.h"

#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVXMLParserTemplate.h"

#include <QDomDocument>

namespace {
// The names become categories whose second constructor argument stays empty, as insertCategory in
// the base reader does it.
RVThematicCategorySet categories(const QStringList &theNames)
{
    RVThematicCategorySet set;
    for (const QString &name : theNames)
        set.insert(RVThematicCategory(name, QString()));
    return set;
}
} // namespace

RVTemplateFactoryXML2::RVTemplateFactoryXML2(const QDomElement &theFilter)
    : RVTemplateFactoryXMLAbstract(theFilter)
{
}

RVTemplateFactoryXML2::~RVTemplateFactoryXML2() = default;

RVTemplateList RVTemplateFactoryXML2::buildTemplate2(const QDomElement &theElement) const
{
    auto *created = new RVTemplate();
    const QDomNamedNodeMap attributes = theElement.attributes();
    const QString name = attribute(attributes, wordName, QString());
    created->setName(name);
    created->setThumbnailCreationRule(AUTO_THUMB_AUTOMATIC);
    created->setUserLayout(false);
    created->setUsableByAssistent(boolAttribute(attributes, wordUsableByAssistant, true));
    created->setLocksLayout(boolAttribute(attributes, wordIsLocked, false));
    created->setDesignElementID(intAttribute(attributes, wordDesignElementId, 0));

    // Stays MIRROR_NONE for a template without a layout child, such as a frame or background; with
    // several layout children the last one decides.
    RVTemplateMirrorRule mirrorRule = MIRROR_NONE;
    // Children take effect in document order, and layout, frame and background each set the jig
    // type, so the last of these three determines it.
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == wordFilter) {
            readFilter(created, child);
        } else if (tag == wordLayout) {
            mirrorRule = RVXMLParserTemplate::readMirrorRule(child);
            parseLayoutProperties(child, theElement, created);
        } else if (tag == wordFrame) {
            created->setJigType(JIG_TYPE_FRAME);
        } else if (tag == wordBackground) {
            created->setJigType(JIG_TYPE_BACKGROUND);
        } else {
            qCDebug(rvTemplatesLog).noquote()
                << "RVTemplateFactory::buildTemplate2 found unknown <" + tag + "> element";
        }
    }
    // Has to follow the loop, since the template's themes come from the theme rules of its filter
    // child.
    created->expandThemesIfMyThemesContainTheDefaultTheme();
    parseExampleProperties(theElement, name, created);

    RVTemplateList templates(created);
    // Comes last because the copies are constructed from the template; properties set on it after
    // this point would not be part of that construction.
    templates.append(mirrorTemplate(created, mirrorRule));
    return templates;
}

RVTemplateList RVTemplateFactoryXML2::buildTemplatesFromXML(const QString &theXML) const
{
    QDomDocument document;
    if (!document.setContent(theXML))
        return RVTemplateList();
    // A document with another root gives a null element here, the loop then finds no template and
    // the list stays empty. A filter element beside the templates is passed over by the loop: the
    // common filter comes from the constructor alone.
    const QDomElement root = document.firstChildElement(wordTemplates2);
    RVTemplateList templates;
    for (QDomElement element = root.firstChildElement(wordTemplate); !element.isNull();
         element = element.nextSiblingElement(wordTemplate))
        templates.append(buildTemplate2(element));
    return templates;
}

void RVTemplateFactoryXML2::parseLayoutProperties(const QDomElement &theLayout, const QDomElement &theElement,
                                                  RVTemplate *theTemplate) const
{
    // Both flags are attributes of the template element, not of its layout child. Either one is
    // enough for readAreas to get true: isUserLayout false with fixRotation true gives true, and
    // only false for both gives false.
    const bool user = boolAttribute(theElement, wordIsUserLayout, false);
    const bool fix = boolAttribute(theElement, wordFixRotation, false);
    theTemplate->setAreaDefinitions(RVXMLParserTemplate::readAreas(theLayout, user || fix));
    theTemplate->setUserLayout(user);
    theTemplate->setTemplateLayerType(TEMPLATE_LAYOUT);
    theTemplate->setJigType(JIG_TYPE_LAYOUT);
    theTemplate->setDefaultRotation(RVTemplateDefaultRotation(theElement));
}

void RVTemplateFactoryXML2::parseExampleProperties(const QDomElement &theElement, const QString &theName,
                                                   RVTemplate *theTemplate) const
{
    // The explicit attribute wins over the calendar check. A template named "A" with example set
    // gets "A" as its path category; a calendar example without the attribute instead takes over
    // the thematic categories that its filter left, so the filter must have been read before.
    if (boolAttribute(theElement, wordExample, false)) {
        theTemplate->setThematicCategories(categories({theName}), CATEGORY_TYPE_PATH);
        theTemplate->setThematicCategories(categories({QStringLiteral("1"), QStringLiteral("0")}),
                                           CATEGORY_TYPE_EXAMPLE_TEMPLATE);
    } else if (isCalendarExample(theTemplate)) {
        theTemplate->setThematicCategories(theTemplate->thematicCategories(CATEGORY_TYPE_THEMATIC), CATEGORY_TYPE_PATH);
        theTemplate->setThematicCategories(categories({QStringLiteral("0"), QStringLiteral("1")}),
                                           CATEGORY_TYPE_EXAMPLE_TEMPLATE);
    }
}

RVTemplateList RVTemplateFactoryXML2::mirrorTemplate(RVTemplate *theTemplate, RVTemplateMirrorRule theRule) const
{
    RVTemplateList copies;
    // theTemplate itself is not in the result; buildTemplate2 puts it in front of the copies.
    for (RVTemplateMirrorRule rule : RVTemplateMirroring::copyRules(theRule))
        copies.append(new RVTemplate(theTemplate, rule));
    return copies;
}
