/*
 * Reads, stores and writes the choice of admissible backgrounds, and answers what that choice
 * implies for a product. Explicit backgrounds come from XML by id or name; ids the registry cannot
 * answer yet wait in a pending list. Const queries that need the explicit backgrounds go through
 * resolved(), which works on a copy, whereas resolvePendingIDs() changes the object itself. When
 * no distribution is set, it is derived from the flags and hues.
 */
#include "templates/layout/RVBackgroundStrategy.h"

#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "xml/dom/RVXMLBuilder.h"

#include <algorithm>

namespace {
// The bits 4, 8 and 16, together 28. These classes are also subject to the hues.
const int MULTICOLOR_FLAGS = BACKGROUND_DISCRETE | BACKGROUND_MIDDLE_FADING | BACKGROUND_COLORFUL;
// A calendar product that takes only the black background.
const int BLACK_ONLY_PRODUCT = 106;

// Text that is not a number reads as 0, because toInt() returns 0 on failure.
int numberOf(const QDomElement &theElement, const QString &theName, const QString &theDefault)
{
    return theElement.attribute(theName, theDefault).trimmed().toInt();
}
} // namespace

RVBackgroundStrategy::RVBackgroundStrategy()
{
    setDefaultHues();
}

// Missing flags read as 3, which is white and black. A distribution that is not a number becomes
// DISTRIBUTION_UNDEFINED and is derived later.
RVBackgroundStrategy::RVBackgroundStrategy(const QDomElement &theElement)
    : myFlags(RVBackgroundFlags(numberOf(theElement, QStringLiteral("flags"), QStringLiteral("3"))))
    , myCategory(theElement.attribute(QStringLiteral("category")))
    , myDistribution(RVTemplateDistributionStrategy(numberOf(theElement, QStringLiteral("distribution"), QString())))
{
    const QDomElement hues = theElement.firstChildElement(QStringLiteral("hues"));
    // A missing hues element means all twelve hues, but one that is present without children means
    // none, which rules out multicolour backgrounds.
    if (hues.isNull()) {
        setDefaultHues();
    } else {
        for (QDomElement hue = hues.firstChildElement(); !hue.isNull(); hue = hue.nextSiblingElement())
            myHues.insert(numberOf(hue, QStringLiteral("value"), QString()));
    }
    const QDomElement templates = theElement.firstChildElement(QStringLiteral("templates"));
    for (QDomElement each = templates.firstChildElement(); !each.isNull(); each = each.nextSiblingElement()) {
        // A nonzero id takes precedence over the name; the name is used only when the id is absent
        // or 0.
        const int id = numberOf(each, QStringLiteral("id"), QString());
        const QString name = each.attribute(QStringLiteral("value"));
        if (id != 0) {
            // Looked up at once, so that the backgrounds keep the order they were saved in.
            if (!resolveID(id) && !myPendingIDs.contains(id))
                myPendingIDs.append(id);
        } else if (!name.isEmpty()) {
            registerTemplate(RVTemplateRegistry::instance()->findTemplateByName(name));
        }
    }
}

void RVBackgroundStrategy::buildXML(QDomNode &theParent) const
{
    // Ids that can be answered by now are written with their names, while this object stays
    // unchanged.
    const RVBackgroundStrategy current = resolved();
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("background"));
    RVXMLBuilder::addAttribute(element, QStringLiteral("flags"), int(myFlags));
    RVXMLBuilder::addAttribute(element, QStringLiteral("category"), myCategory);
    RVXMLBuilder::addAttribute(element, QStringLiteral("distribution"), int(myDistribution));
    QDomElement hues = RVXMLBuilder::buildDomElement(element, QStringLiteral("hues"));
    // Sorted: a set's own order changes from process to process.
    QList<int> sorted = myHues.values();
    std::sort(sorted.begin(), sorted.end());
    for (const int hue : qAsConst(sorted)) {
        QDomElement each = RVXMLBuilder::buildDomElement(hues, QStringLiteral("hue"));
        RVXMLBuilder::addAttribute(each, QStringLiteral("value"), hue);
    }
    QDomElement templates = RVXMLBuilder::buildDomElement(element, QStringLiteral("templates"));
    for (RVTemplate *background : qAsConst(current.myExplicitBackgrounds)) {
        QDomElement each = RVXMLBuilder::buildDomElement(templates, QStringLiteral("template"));
        RVXMLBuilder::addAttribute(each, QStringLiteral("value"), background->uniqueName());
        // A multicolour background is saved by name alone, so the constructor finds it again
        // through the name branch.
        if (!background->isMultiColor())
            RVXMLBuilder::addAttribute(each, QStringLiteral("id"), background->backgroundID());
    }
    // Ids without a background are written back as bare ids, so the choice survives a save made
    // before the templates are loaded.
    for (const int id : qAsConst(current.myPendingIDs)) {
        QDomElement each = RVXMLBuilder::buildDomElement(templates, QStringLiteral("template"));
        RVXMLBuilder::addAttribute(each, QStringLiteral("id"), id);
    }
}

RVBackgroundFlags RVBackgroundStrategy::backgroundFlags(const RVProductContext &theContext) const
{
    if (int(theContext.productType().type()) == BLACK_ONLY_PRODUCT)
        return RVBackgroundFlags(myFlags & BACKGROUND_BLACK);
    // Without multicolour backgrounds for the product only white and black remain: flags of 31
    // become 3. The flat colour and category bits are dropped as well.
    if (RVTemplateRegistry::instance()->allMultiColorBackgrounds(theContext).isEmpty())
        return RVBackgroundFlags(myFlags & (BACKGROUND_WHITE | BACKGROUND_BLACK));
    return myFlags;
}

void RVBackgroundStrategy::setDefaultHues()
{
    // Fills in 0, 30 and so on up to 330, replacing earlier hues.
    myHues.clear();
    for (int hue = 0; hue < 360; hue += 30)
        myHues.insert(hue);
}

void RVBackgroundStrategy::registerTemplate(RVTemplate *theTemplate)
{
    if (theTemplate && !myExplicitBackgrounds.contains(theTemplate))
        myExplicitBackgrounds.append(theTemplate);
}

void RVBackgroundStrategy::setexplicitBackgrounds(const RVTemplateList &theBackgrounds)
{
    myExplicitBackgrounds = theBackgrounds;
    // Pending ids that the new list already covers are dropped; others keep waiting. The list must
    // not hold null, since each entry is dereferenced.
    for (RVTemplate *each : theBackgrounds)
        myPendingIDs.removeAll(each->backgroundID());
}

RVTemplateList RVBackgroundStrategy::explicitBackgrounds() const
{
    return resolved().myExplicitBackgrounds;
}

bool RVBackgroundStrategy::resolveID(int theID)
{
    RVTemplate *found = RVTemplateRegistry::instance()->findBackgroundByID(theID, RVPageType(PAGE_TYPE_NORMAL));
    // The registry falls back to white; that answers only a pending white.
    if (!found || found->backgroundID() != theID)
        return false;
    registerTemplate(found);
    return true;
}

void RVBackgroundStrategy::resolvePendingIDs()
{
    // erase() returns the following element, so the iterator advances only when an id stays
    // pending.
    for (auto it = myPendingIDs.begin(); it != myPendingIDs.end();) {
        if (resolveID(*it))
            it = myPendingIDs.erase(it);
        else
            ++it;
    }
}

RVBackgroundStrategy RVBackgroundStrategy::resolved() const
{
    RVBackgroundStrategy copy(*this);
    copy.resolvePendingIDs();
    return copy;
}

RVTemplateDistributionStrategy RVBackgroundStrategy::distributionStrategyImplicit() const
{
    if (myDistribution != DISTRIBUTION_UNDEFINED)
        return myDistribution;
    // Flags of 3 give round robin. A default-constructed strategy has flags 0 and gives nearest
    // neighbour.
    return thereAreImplicitBackgrounds() ? DISTRIBUTION_ROUND_ROBIN : DISTRIBUTION_NEAREST_NEIGHBOUR;
}

bool RVBackgroundStrategy::thereAreMultiColorBackgrounds() const
{
    // Both are needed: with no hues the multicolour flags admit nothing.
    return !myHues.isEmpty() && (myFlags & MULTICOLOR_FLAGS) != 0;
}

bool RVBackgroundStrategy::thereAreImplicitNoneMulticolorBackgrounds() const
{
    // Every bit outside 28 counts, including flat colour and category.
    return (myFlags & ~MULTICOLOR_FLAGS) != 0;
}

bool RVBackgroundStrategy::thereAreImplicitBackgrounds() const
{
    return thereAreMultiColorBackgrounds() || thereAreImplicitNoneMulticolorBackgrounds();
}

bool RVBackgroundStrategy::thereAreExplicitBackgrounds() const
{
    return !explicitBackgrounds().isEmpty();
}

bool RVBackgroundStrategy::isUseful() const
{
    return thereAreImplicitBackgrounds() || thereAreExplicitBackgrounds();
}

bool RVBackgroundStrategy::operator==(const RVBackgroundStrategy &theOther) const
{
    // Explicit backgrounds are compared after resolving, so a strategy holding an id equals one
    // already holding its background. Ids still unanswered do not take part.
    return myFlags == theOther.myFlags && myDistribution == theOther.myDistribution &&
        myCategory == theOther.myCategory && myHues == theOther.myHues &&
        explicitBackgrounds() == theOther.explicitBackgrounds();
}
