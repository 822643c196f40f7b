#include "apm/addons/RVProductAddOnConfig.h"

#include "xml/dom/RVXMLParser.h"

namespace {

// Product classes are short codes; a pattern that backtracks without end gives up (as no
// match) after this many steps instead of stalling the price-list reading.
const QString MATCH_LIMIT = QStringLiteral("(*LIMIT_MATCH=100000)");

} // namespace

RVProductAddOnConfig::RVProductAddOnConfig(const QDomElement &theElement)
{
    if (theElement.isNull())
        return;
    const QString pattern = theElement.text();
    myPattern = QRegularExpression(MATCH_LIMIT + pattern);
    myValid = !pattern.isEmpty() && myPattern.isValid();
    if (!myValid) {
        myPattern = QRegularExpression();
        return;
    }
    myPattern.optimize();
    myMaxAmount = RVXMLParser::intAttribute(theElement, QStringLiteral("maxAmount"), std::numeric_limits<int>::max());
    myGroupDefault = RVXMLParser::boolAttribute(theElement, QStringLiteral("default"), false);
    mySelectableInShoppingCart =
        RVXMLParser::boolAttribute(theElement, QStringLiteral("selectableInShoppingCart"), false);
}

bool RVProductAddOnConfig::matches(const QString &theProductClass) const
{
    return myValid && myPattern.match(theProductClass).hasMatch();
}
