/*
 * Reads rotation redirects from XML and serves copies narrowed down by source or target page. The
 * constructor walks the matching children and drops incomplete ones. Both filters pass a lambda to
 * filtered(), which keeps the list's order and leaves the original untouched.
 */
#include "productproperties/pages/RVPageRotationRedirectList.h"

#include "xml/dom/RVXMLParser.h"

namespace {

const QString TAG_ROTATION_REDIRECT = QStringLiteral("rotationredirect");
const QString ATTRIBUTE_FROM = QStringLiteral("from");
const QString ATTRIBUTE_TO = QStringLiteral("to");
const QString ATTRIBUTE_ANGLE_INVERT = QStringLiteral("angleinvert");
/// Below every usable page number: -1 is a page number of its own.
constexpr int MISSING_PAGE = -2;

} // namespace

// The template's body can stay in this source file because it is private and its only callers are
// the two filters below.
template <typename Keep>
RVPageRotationRedirectList RVPageRotationRedirectList::filtered(Keep theKeep) const
{
    RVPageRotationRedirectList found;
    for (const RVPageRotationRedirect &redirect : *this) {
        if (theKeep(redirect))
            found.append(redirect);
    }
    return found;
}

RVPageRotationRedirectList::RVPageRotationRedirectList(const QDomElement &theRotationRedirects)
{
    for (QDomElement redirect = theRotationRedirects.firstChildElement(TAG_ROTATION_REDIRECT); !redirect.isNull();
         redirect = redirect.nextSiblingElement(TAG_ROTATION_REDIRECT)) {
        const int from = RVXMLParser::intAttribute(redirect, ATTRIBUTE_FROM, MISSING_PAGE);
        const int to = RVXMLParser::intAttribute(redirect, ATTRIBUTE_TO, MISSING_PAGE);
        // A redirect from -1 to 3 is kept, with an angle invert of 1 unless one is given; a
        // missing "to" arrives as -2 and drops the redirect.
        if (from > MISSING_PAGE && to > MISSING_PAGE)
            append(RVPageRotationRedirect(from, to, RVXMLParser::intAttribute(redirect, ATTRIBUTE_ANGLE_INVERT, 1)));
    }
}

RVPageRotationRedirectList RVPageRotationRedirectList::filterBySourcePage(int thePageNr) const
{
    return filtered(
        [thePageNr](const RVPageRotationRedirect &redirect) { return redirect.sourcePageNr() == thePageNr; });
}

RVPageRotationRedirectList RVPageRotationRedirectList::filterByTargetPage(int thePageNr) const
{
    return filtered(
        [thePageNr](const RVPageRotationRedirect &redirect) { return redirect.targetPageNr() == thePageNr; });
}
