/*
 * Builds one template from one XML element, whose settings are mostly attributes. createTemplate
 * picks the class, then init reads the areas and readGeneralInfo fills in the rest. The jig type
 * found there steers the later steps: it decides the layer type, a fallback for the design element
 * id, and whether the page type is widened. The small parse methods each turn one attribute text
 * into its value type.
 */
#include "templates/readers/RVTemplateFactoryXML.h"

#include "productproperties/pages/RVPageConstraint.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateFrame.h"
#include "templates/readers/RVXMLParserTemplate.h"

#include <QCoreApplication>

RVTemplateFactoryXML::~RVTemplateFactoryXML() = default;

RVTemplate *RVTemplateFactoryXML::createTemplate(const QDomElement &theElement, const QString &theTheme) const
{
    // The mere presence of "material" makes a frame, even with an empty value. The class has to be
    // settled here, because readGeneralInfo later recognises frames by their dynamic type.
    RVTemplate *created =
        theElement.hasAttribute(QStringLiteral("material")) ? new RVTemplateFrame() : new RVTemplate();
    init(created, theElement, theTheme);
    return created;
}

void RVTemplateFactoryXML::init(RVTemplate *theTemplate, const QDomElement &theElement, const QString &theTheme) const
{
    theTemplate->setAreaDefinitions(RVXMLParserTemplate::readAreas(theElement, false));
    readGeneralInfo(theTemplate, theElement, theTheme);
}

void RVTemplateFactoryXML::readGeneralInfo(RVTemplate *theTemplate, const QDomElement &theElement,
                                           const QString &theTheme) const
{
    const QDomNamedNodeMap attributes = theElement.attributes();
    const QString name = attribute(attributes, wordName, QString());
    theTemplate->setName(name);
    const QString autoThumb = attribute(attributes, wordAutoThumb, QString());
    // A missing and an empty attribute are treated alike: both mean automatic.
    theTemplate->setThumbnailCreationRule(autoThumb.isEmpty() ? AUTO_THUMB_AUTOMATIC
                                                              : EnumHelper::decodeAutoThumbOption(autoThumb));
    theTemplate->fileParts().setThumbnailFile(relativeFileName(theElement.attribute(wordFilename), theElement), false);
    theTemplate->setThematicCategories(
        withMasterModeCategory(parseThematicCategorySet(theElement.attribute(wordSubcategory))),
        CATEGORY_TYPE_THEMATIC);
    // The price class is a folder of the production files, too.
    theTemplate->setPriceClass(
        RVPriceClass(relativeFileName(theElement.attribute(wordPriceClass, word01), theElement)));
    // theTheme only stands in when the element has no theme attribute; one that is present but
    // empty still wins over it.
    theTemplate->setProductContextGroup(buildProductContextGroup(
        parseProductList(theElement.attribute(wordProduct)), parseThemes(theElement.attribute(wordTheme, theTheme)),
        RVXMLParserTemplate::readOrientation(theElement),
        EnumHelper::decodeTemplateTarget(theElement.attribute(wordType))));
    // Context and disambiguation text are part of the translation lookup key, so changing either
    // would lose the translated text that the description is compared with.
    const QString ownLayout = QCoreApplication::translate(
        "QObject", "Eigenes Layout", "Dieses ist der Eintrag der früher in VDUserTemplateHandler war");
    if (theElement.firstChildElement(wordDescription).text() == ownLayout)
        theTemplate->setUserLayout(true);
    theTemplate->setLocksLayout(boolAttribute(attributes, wordIsLocked, false));
    theTemplate->setFullBackgroundOnEachPage(boolAttribute(attributes, QStringLiteral("landscapeSingleSided"), false));
    theTemplate->setDesignElementID(intAttribute(attributes, wordDesignElementId, 0));
    const RVJigType jigType = findJigType(attributes);
    theTemplate->setJigType(jigType);
    // The cast gives null for a plain template, which then skips the frame attributes.
    if (auto *frame = dynamic_cast<RVTemplateFrame *>(theTemplate))
        decodeFrameAttributes(frame, attributes);
    if (jigType == JIG_TYPE_LAYOUT) {
        theTemplate->setTemplateLayerType(TEMPLATE_LAYOUT);
    } else {
        theTemplate->setTemplateLayerType(RVXMLParserTemplate::templateBackgroundType(theElement));
        // A background without an id takes its name as the number: "4711" gives 4711, while a name
        // that is not a number gives 0 again. This has to follow the setDesignElementID call
        // above, whose result it tests.
        if (jigType == JIG_TYPE_BACKGROUND && theTemplate->designElementID() == 0)
            theTemplate->setDesignElementID(name.toInt());
    }
    RVPageType pageType = readPageType(theElement);
    // Tests bits, not equality as above, so a jig type that combines background with other bits
    // also gets the calendar front. The page type must be widened before the constraint is built
    // from it.
    if (jigType & JIG_TYPE_BACKGROUND)
        pageType.expandTo(PAGE_TYPE_CALENDAR_FRONT);
    theTemplate->setPageConstraint(RVPageConstraint(pageType, RVPageAlignment(0)));
}

RVJigType RVTemplateFactoryXML::findJigType(const QDomNamedNodeMap &theAttributes) const
{
    const RVJigType type = EnumHelper::decodeJigType(attribute(theAttributes, wordDesignElementType, QString()));
    // The design element type has precedence; the category attribute is decoded only when the
    // first result is 0.
    return type != 0 ? type : EnumHelper::decodeJigType(attribute(theAttributes, wordCategory, QString()));
}

void RVTemplateFactoryXML::decodeFrameAttributes(RVTemplateFrame *theFrame, const QDomNamedNodeMap &theAttributes) const
{
    theFrame->setColor(attribute(theAttributes, QStringLiteral("color"), QStringLiteral("white")));
    theFrame->setMaterial(attribute(theAttributes, QStringLiteral("material"), QStringLiteral("none")));
    // The frame type name comes from the same attribute as the price class, but is taken as
    // written and with "-" as its default.
    theFrame->setFrameTypeName(attribute(theAttributes, wordPriceClass, QStringLiteral("-")));
    theFrame->setFrameTypeColor(attribute(theAttributes, QStringLiteral("framecolortype"), QStringLiteral("-")));
    theFrame->setTolvanLinesColor(attribute(theAttributes, QStringLiteral("tolvanlines"), QStringLiteral("#000000")));
}

RVPageType RVTemplateFactoryXML::readPageType(const QDomElement &theElement) const
{
    // Without the attribute the page type is built from an empty text.
    return RVPageType(theElement.attribute(QStringLiteral("pagetype")));
}

RVThemeList RVTemplateFactoryXML::parseThemes(const QString &theText) const
{
    // The ids are handed over as written; the trimming done by the theme reader does not take
    // place here.
    return RVThemeList(theText);
}

RVThematicCategorySet RVTemplateFactoryXML::parseThematicCategorySet(const QString &theText) const
{
    return RVThematicCategorySet::buildFromCSV(theText);
}

RVProductTypeList RVTemplateFactoryXML::parseProductList(const QString &theText) const
{
    return RVProductTypeList::buildFromCSV(theText);
}
