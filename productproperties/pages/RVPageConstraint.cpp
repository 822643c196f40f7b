/*
 * Keeps page types and alignments as two sets and tells whether a page type or another constraint
 * fits them. The setters split combined flags into single ones, so later tests compare whole
 * elements rather than bits. toXml() writes both sets out, page types before alignments.
 */
#include "productproperties/pages/RVPageConstraint.h"

#include "productbase/types/RVSplitEnumType.h"
#include "xml/dom/RVXMLBuilder.h"

#include <algorithm>

namespace {

const QString TAG_PAGE_TYPE = QStringLiteral("pagetype");
const QString TAG_INTENDET_ALIGNMENT = QStringLiteral("intendetAlignment");

/// A set's elements in ascending order: hash order changes with the process's hash seed.
template <typename T>
QList<T> sorted(const QSet<T> &theSet)
{
    QList<T> elements = theSet.values();
    std::sort(elements.begin(), elements.end());
    return elements;
}

} // namespace

RVPageConstraint::RVPageConstraint(const RVPageType &thePageType, const RVPageAlignment &theAlignment)
{
    setPageTypes(thePageType);
    setIntendetAlignment(theAlignment);
}

RVPageConstraint::RVPageConstraint(const RVPageContext &theContext)
    : RVPageConstraint(theContext.pageType(), theContext.alignment())
{
}

RVPageConstraint::~RVPageConstraint() = default;

void RVPageConstraint::setPageTypes(const RVPageType &thePageType)
{
    // Clearing first makes this a replacement, where addPageType() extends. A value made of the
    // flags 1 and 4 ends up as two elements.
    myPageTypes.clear();
    for (RVPageTypeEnum flag : thePageType.discreteValues())
        myPageTypes.insert(RVPageType(flag));
}

void RVPageConstraint::addPageType(const RVPageType &thePageType)
{
    myPageTypes.insert(thePageType);
}

void RVPageConstraint::setIntendetAlignment(const RVPageAlignment &theAlignment)
{
    myIntendetAlignments.clear();
    addIntendetAlignment(theAlignment);
}

void RVPageConstraint::addIntendetAlignment(const RVPageAlignment &theAlignment)
{
    for (RVPageAlignment flag : splitEnumType(theAlignment))
        myIntendetAlignments.insert(flag);
}

bool RVPageConstraint::matches(const RVPageConstraint &theOther) const
{
    // Both sets have to overlap: a shared page type is not enough when the alignments have nothing
    // in common.
    return myPageTypes.sharesKeysWith(theOther.myPageTypes) &&
        myIntendetAlignments.sharesKeysWith(theOther.myIntendetAlignments);
}

bool RVPageConstraint::isPageType(const RVPageType &thePageType) const
{
    // Without this early return, a page type without flags would be refused even by an
    // unrestricted constraint, since any_of over an empty list is false.
    if (myPageTypes.isEmpty())
        return true;
    // One hit is enough: a query for the flags 1 and 2 passes a set that holds only 2.
    const QList<RVPageTypeEnum> flags = thePageType.discreteValues();
    return std::any_of(flags.begin(), flags.end(),
                       [this](RVPageTypeEnum flag) { return myPageTypes.contains(RVPageType(flag)); });
}

void RVPageConstraint::toXml(QDomElement &theParent) const
{
    // An element added with several flags becomes one tag, its keys joined by commas.
    for (const RVPageType &pageType : sorted(myPageTypes))
        RVXMLBuilder::buildDomElement(theParent, TAG_PAGE_TYPE, pageType.encode());
    for (RVPageAlignment alignment : sorted(myIntendetAlignments))
        RVXMLBuilder::buildDomElement(theParent, TAG_INTENDET_ALIGNMENT, EnumHelper::encodePageAlignment(alignment));
}
