/*
 * Keeps a template's areas as owned pointers and derives layout figures from them by walking the
 * list. Copies are made by cloning each area, optionally mirrored, so two lists do not share an
 * area. The functions hiding those of QList carry the ownership rules, so the list has to be used
 * through its own type: a call through a QList reference reaches the plain versions, which neither
 * delete nor clone.
 */
#include "templates/areas/RVTemplateAreaDefinitionList.h"

#include "templates/areas/RVTemplateAreaDefinitionClipart.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QPainterPath>

#include <cmath>

namespace {
// The nominal page on which isCrazy() lays out the areas to compare them; the real page size plays
// no part.
const QSizeF OVERLAP_PAGE(1000, 1000);
// Exclusive upper bound for |x| + |y| of the mean weight point in isWellBalanced().
const double BALANCE_LIMIT = 0.01;
} // namespace

RVTemplateAreaDefinitionList::RVTemplateAreaDefinitionList(const RVTemplateAreaDefinitionList &theOther)
    : RVTemplateAreaDefinitionList(theOther, MIRROR_NONE)
{
}

// The QList base starts empty on purpose. Copying it from theOther would copy the pointers, and
// both lists would then delete the same areas.
RVTemplateAreaDefinitionList::RVTemplateAreaDefinitionList(const RVTemplateAreaDefinitionList &theOther,
                                                           RVTemplateMirrorRule theRule)
    : QList<RVTemplateAreaDefinition *>()
    , myValid(theOther.myValid)
{
    copyAreaDefinitions(theOther, theRule);
}

RVTemplateAreaDefinitionList::RVTemplateAreaDefinitionList(const RVTemplateAreaDefinitionList &theOther,
                                                           RVTemplateMirrorRule theRule,
                                                           RVTemplateAreaDefinitionCreationRules theCreationRule)
    : RVTemplateAreaDefinitionList(theOther, theRule)
{
    // Applied to the fresh clones, so the areas of theOther keep their own rule. qAsConst keeps
    // the loop from detaching the list.
    for (RVTemplateAreaDefinition *area : qAsConst(*this))
        area->setCreationRule(theCreationRule);
}

RVTemplateAreaDefinitionList &RVTemplateAreaDefinitionList::operator=(const RVTemplateAreaDefinitionList &theOther)
{
    // Without this check, clear() would delete the very areas that are to be cloned.
    if (this == &theOther)
        return *this;
    myValid = theOther.myValid;
    clear();
    copyAreaDefinitions(theOther, MIRROR_NONE);
    return *this;
}

RVTemplateAreaDefinitionList::~RVTemplateAreaDefinitionList()
{
    clear();
}

void RVTemplateAreaDefinitionList::clear()
{
    // Taken out first, so that nothing can reach an area being deleted.
    const QList<RVTemplateAreaDefinition *> areas = *this;
    QList<RVTemplateAreaDefinition *>::clear();
    // The local list is a plain QList, so copying into it takes the pointers and clones nothing.
    qDeleteAll(areas);
}

// Appends to what is already there, so a caller replacing the content must clear first. theOther
// must be a different list, since appending while iterating over it would invalidate the loop. The
// virtual clone() keeps each area's concrete class.
void RVTemplateAreaDefinitionList::copyAreaDefinitions(const RVTemplateAreaDefinitionList &theOther,
                                                       RVTemplateMirrorRule theRule)
{
    for (const RVTemplateAreaDefinition *area : theOther)
        append(area->clone(theRule));
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionList::removeAt(int theIndex)
{
    if (theIndex < 0 || theIndex >= size())
        return nullptr;
    // Ownership passes to the caller; the area is not deleted here.
    return takeAt(theIndex);
}

int RVTemplateAreaDefinitionList::count(const RVAreaType &theType) const
{
    int result = 0;
    // Null entries are skipped.
    for (const RVTemplateAreaDefinition *area : *this)
        if (area && area->isType(theType))
            ++result;
    return result;
}

// Compares by value, so theArea need not be an element of this list; among equal areas the lowest
// index is returned.
int RVTemplateAreaDefinitionList::findIndex(const RVTemplateAreaDefinition *theArea) const
{
    if (!theArea)
        return -1;
    for (int index = 0; index < size(); ++index)
        if (*at(index) == *theArea)
            return index;
    return -1;
}

// The result holds clones, so it can outlive this list and changing its areas leaves the originals
// alone.
RVTemplateAreaDefinitionList RVTemplateAreaDefinitionList::filter(const RVAreaType &theType) const
{
    RVTemplateAreaDefinitionList result;
    for (const RVTemplateAreaDefinition *area : *this)
        if (area->isType(theType))
            result.append(area->clone(MIRROR_NONE));
    return result;
}

// One entry per area in list order, so an index here matches the index of the area.
QList<RVOrientation> RVTemplateAreaDefinitionList::orientations(double theFactor) const
{
    QList<RVOrientation> result;
    for (const RVTemplateAreaDefinition *area : *this)
        result.append(area->orientation(theFactor));
    return result;
}

QDomElement RVTemplateAreaDefinitionList::buildXML(QDomElement &theParent, const QSize &theSize) const
{
    QDomElement layout = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("layout"));
    layout.setAttribute(QStringLiteral("width"), theSize.width());
    layout.setAttribute(QStringLiteral("height"), theSize.height());
    // The returned elements are dropped: each area attaches itself to the layout element it is
    // given.
    for (const RVTemplateAreaDefinition *area : *this)
        area->buildXML(layout, QSizeF(theSize));
    return layout;
}

bool RVTemplateAreaDefinitionList::isCrazy() const
{
    // Rotation is settled first, so the costlier overlap test runs only on unrotated areas.
    for (const RVTemplateAreaDefinition *area : *this)
        if (area->rotation() != 0)
            return true;
    QPainterPath before;
    for (const RVTemplateAreaDefinition *area : *this) {
        QPainterPath path;
        path.addPolygon(area->polygon(OVERLAP_PAGE));
        path.closeSubpath();
        if (path.intersects(before))
            return true;
        // The union grows with each area, so one pass is enough: with areas A, B and C, B is
        // tested against A, and C against A and B together. The first area meets an empty path and
        // cannot intersect it.
        before = before.united(path);
    }
    return false;
}

int RVTemplateAreaDefinitionList::countPortraitAreas(double theFactor) const
{
    int result = 0;
    for (const RVTemplateAreaDefinition *area : *this)
        if (area->orientation(theFactor).value() == ORIENTATION_PORTRAIT)
            ++result;
    return result;
}

int RVTemplateAreaDefinitionList::countLandscapeAreas(double theFactor) const
{
    // Everything not portrait counts here, so for the same factor both counts add up to size().
    return size() - countPortraitAreas(theFactor);
}

// A sum, not a mean, so it depends on the number of areas; an empty list gives 0.
double RVTemplateAreaDefinitionList::calculateSpaciousness() const
{
    double result = 0;
    for (const RVTemplateAreaDefinition *area : *this)
        result += area->calculateSpaciousness();
    return result;
}

int RVTemplateAreaDefinitionList::countInclined() const
{
    for (const RVTemplateAreaDefinition *area : *this)
        if (area->isInclined())
            return 1;
    return 0;
}

double RVTemplateAreaDefinitionList::mostExtremeFormat(double theFactor) const
{
    double result = 1;
    for (const RVTemplateAreaDefinition *area : *this) {
        double v = area->widthHeightRatio() * theFactor;
        // Turns narrow formats over so that both directions compare alike: with a factor of 1, a
        // ratio of 0.5 becomes 2 and outranks a ratio of 1.5. The result is never below 1, which
        // is also the value for an empty list.
        if (v < 1)
            v = 1 / v;
        result = qMax(result, v);
    }
    return result;
}

double RVTemplateAreaDefinitionList::mostExtremePortrait(double theFactor) const
{
    double result = 1;
    for (const RVTemplateAreaDefinition *area : *this)
        result = qMax(result, 1 / area->widthHeightRatio() * theFactor);
    return result;
}

bool RVTemplateAreaDefinitionList::isWellBalanced() const
{
    // Also keeps the division by size() below from dividing by zero.
    if (isEmpty())
        return true;
    QPointF sum;
    for (const RVTemplateAreaDefinition *area : *this)
        sum += area->calculateWeightPoint();
    const QPointF mean = sum / size();
    // Opposite offsets cancel out: weight points (0.3, 0) and (-0.3, 0) have the mean (0, 0) and
    // count as balanced, while a mean of (0.006, 0.005) gives 0.011 and does not.
    return std::abs(mean.x()) + std::abs(mean.y()) < BALANCE_LIMIT;
}

void RVTemplateAreaDefinitionList::updateClipart(const QString &theName)
{
    for (RVTemplateAreaDefinition *area : qAsConst(*this)) {
        if (area->type() == RVAreaType(CLIPARTAREA)) {
            // Checked: a type does not name the class that reports it.
            if (auto *clipart = dynamic_cast<RVTemplateAreaDefinitionClipart *>(area))
                clipart->setClipart(theName);
            // The search ends at the first area of this type, whether or not the cast succeeded.
            return;
        }
    }
}

void RVTemplateAreaDefinitionList::setCssSheetByTitle(const QString &theTitle)
{
    for (RVTemplateAreaDefinition *area : qAsConst(*this))
        if (auto *svg = dynamic_cast<RVTemplateAreaDefinitionSVG *>(area))
            svg->setCssSheetByTitle(theTitle);
}

RVCssSheetTitleIdMap RVTemplateAreaDefinitionList::availableCssSheets() const
{
    RVCssSheetTitleIdMap result;
    for (const RVTemplateAreaDefinition *area : *this) {
        const auto *svg = dynamic_cast<const RVTemplateAreaDefinitionSVG *>(area);
        if (!svg)
            continue;
        const RVCssSheetTitleIdMap sheets = svg->availableCssSheets();
        // Titles already present are left alone, so the id from the earlier area stays.
        for (const QString &title : sheets.keys())
            if (!result.contains(title))
                result.insert(title, sheets.value(title));
        if (!sheets.defaultCssSheetTitle().isEmpty())
            result.setDefaultCssSheetTitle(sheets.defaultCssSheetTitle());
        // Set without a check, unlike the default title, so an SVG area without a custom sheet
        // replaces one found earlier.
        result.setCustomCssSheet(sheets.customCssSheet());
    }
    return result;
}
