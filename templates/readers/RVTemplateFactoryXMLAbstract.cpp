/*
 * Collects filter rules in two stages and writes the outcome into a template. The constructor
 * reads the common filter of a file into the four members, and readFilter then copies them,
 * extends the copies with the rules of one template and stores them as product context group,
 * thematic categories and page constraint. As readFilter works on copies, the templates of a file
 * do not influence each other. isCalendarExample asks the template for these results, so it
 * belongs after readFilter and after the areas are set.
 */
#include "templates/readers/RVTemplateFactoryXMLAbstract.h"

#include "enums/RVTemplateFilterRule.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "productproperties/context/RVIndirectProductDescription.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/readers/RVSVGMetaData.h"

#include <QCoreApplication>

namespace {
// The calendar product whose templates serve as calendar examples.
const RVProductTypeEnum EXAMPLE_CALENDAR = RVProductTypeEnum(113);

// Alignments are combined bit by bit, so rules add up instead of replacing each other: the values
// 1 and 2 would give 3.
RVPageAlignment orAlignment(RVPageAlignment theAlignment, const QString &theText)
{
    return RVPageAlignment(theAlignment | EnumHelper::decodePageAlignment(theText));
}

// Empty text is skipped, so an empty rule element leaves the set empty and withMasterModeCategory
// can still supply its substitute.
void insertCategory(RVThematicCategorySet &theCategories, const QString &theText)
{
    if (!theText.isEmpty())
        theCategories.insertOnlyOnce(RVThematicCategory(theText, QString()));
}
} // namespace

RVTemplateFactoryXMLAbstract::RVTemplateFactoryXMLAbstract(const QDomElement &theFilter)
{
    if (!theFilter.isNull())
        parseFilterForAllTemplates(theFilter);
}

RVTemplateFactoryXMLAbstract::~RVTemplateFactoryXMLAbstract() = default;

// Meant to run once per reader: the products are replaced at the end by the names of this call,
// while page types, categories and alignment build on what the members already hold.
void RVTemplateFactoryXMLAbstract::parseFilterForAllTemplates(const QDomElement &theFilter)
{
    QStringList names;
    for (QDomElement rule = theFilter.firstChildElement(); !rule.isNull(); rule = rule.nextSiblingElement()) {
        const QString text = rule.text();
        switch (EnumHelper::decodeTemplateFilterRule(rule.tagName())) {
        case FILTER_RULE_PRODUCT:
            names.append(text);
            break;
        case FILTER_RULE_PAGETYPE:
            myPageType.expandTo(text);
            break;
        case FILTER_RULE_SUBCATEGORY:
            insertCategory(myCategories, text);
            break;
        case FILTER_RULE_INTENDET_ALIGNMENT:
            myAlignment = orAlignment(myAlignment, text);
            break;
        // Theme, orientation and type rules end up here too: they count only in the filter of a
        // single template, where readFilter handles them.
        default:
            qCDebug(rvTemplatesLog).noquote()
                << "RVTemplateFactory::parseFilterForAllTemplates illegal item <" + rule.tagName() + ">";
            break;
        }
    }
    myProducts = RVProductTypeList(RVSVGMetaData::enrichProductNamesList(names));
}

void RVTemplateFactoryXMLAbstract::readFilter(RVTemplate *theTemplate, const QDomElement &theFilter) const
{
    // Themes, orientation and target start afresh for each template because the common filter has
    // none of them; page type, categories and alignment start as copies of the common filter.
    RVThemeList themes;
    RVOrientation orientation(ORIENTATION_ANY);
    // Kept as an int because several type rules are joined with a bitwise or; it turns into
    // RVTemplateTarget again when the context group is built.
    int target = TEMPLATE_TARGET_UNKNOWN;
    QStringList names;
    RVPageType pageType = myPageType;
    RVThematicCategorySet categories = myCategories;
    RVPageAlignment alignment = myAlignment;
    for (QDomElement rule = theFilter.firstChildElement(); !rule.isNull(); rule = rule.nextSiblingElement()) {
        const QString text = rule.text();
        switch (EnumHelper::decodeTemplateFilterRule(rule.tagName())) {
        case FILTER_RULE_THEME:
            themes.append(RVThemeFactory::instance()->findTheme(text));
            break;
        case FILTER_RULE_ORIENTATION:
            // Unlike the other rules, a repeated orientation does not add up: the last one
            // replaces those before it.
            orientation = RVOrientation(text);
            break;
        case FILTER_RULE_TYPE:
            target |= EnumHelper::decodeTemplateTarget(text);
            break;
        case FILTER_RULE_PRODUCT:
            names.append(text);
            break;
        case FILTER_RULE_PAGETYPE:
            pageType.expandTo(text);
            break;
        case FILTER_RULE_SUBCATEGORY:
            insertCategory(categories, text);
            break;
        case FILTER_RULE_INTENDET_ALIGNMENT:
            alignment = orAlignment(alignment, text);
            break;
        default:
            qCDebug(rvTemplatesLog).noquote()
                << "RVTemplateFactory::readFilter found unknown <" + rule.tagName() + "> element";
            break;
        }
    }
    RVProductTypeList products = myProducts;
    // The template's own products extend the common ones. With a common rule for A and an own rule
    // for B the list holds the products of A, then those of B; without own rules it stays as the
    // common filter left it.
    if (!names.isEmpty())
        products.append(RVProductTypeList(RVSVGMetaData::enrichProductNamesList(names)));
    theTemplate->setProductContextGroup(
        buildProductContextGroup(products, themes, orientation, RVTemplateTarget(target)));
    // The substitute category is chosen only after merging, so a sub-category from either the
    // common filter or the template's own filter prevents it.
    theTemplate->setThematicCategories(withMasterModeCategory(categories), CATEGORY_TYPE_THEMATIC);
    theTemplate->setPageConstraint(RVPageConstraint(pageType, alignment));
}

RVThematicCategorySet RVTemplateFactoryXMLAbstract::withMasterModeCategory(RVThematicCategorySet theCategories)
{
    // The set is a copy of the caller's, so the addition never reaches myCategories. A set that
    // has a category, or a run outside master mode, passes through unchanged.
    if (theCategories.isEmpty() && RVConfigGeneral::instance()->runsInMasterMode()) {
        const QString other = QCoreApplication::translate("QObject", "Sonstige");
        theCategories.insert(RVThematicCategory(other, other));
    }
    return theCategories;
}

// Products and themes form the group itself, while orientation and target travel together in its
// indirect product description.
RVProductContextsGroup RVTemplateFactoryXMLAbstract::buildProductContextGroup(const RVProductTypeList &theProducts,
                                                                              const RVThemeList &theThemes,
                                                                              const RVOrientation &theOrientation,
                                                                              RVTemplateTarget theTarget) const
{
    RVProductContextsGroup group(theProducts, theThemes);
    group.setIndirectProductDescription(RVIndirectProductDescription(theOrientation, theTarget));
    return group;
}

// Both halves must hold. A normal page with one photo area and one calendarium qualifies, and so
// does one without a photo; two photo areas or no calendarium rule it out. The product test asks
// for the calendar product in combination with the void theme.
bool RVTemplateFactoryXMLAbstract::isCalendarExample(const RVTemplate *theTemplate) const
{
    const bool calendarPage =
        theTemplate->containsContext(RVProductContext(RVProductType(EXAMPLE_CALENDAR), RVTheme::voidTheme())) ||
        theTemplate->isPageType(RVPageType(PAGE_TYPE_NORMAL));
    const RVTemplateAnalysis *analysis = theTemplate->analysis();
    return calendarPage && analysis->countFotoAreas() <= 1 && analysis->countCalendariums() >= 1;
}
