/*
 * Reads an add-on's product class and linked article ids from its price-list record and answers
 * questions about them. The class is fixed at construction, and the kind tests compare it with the
 * code tables of RVCatalogueCodes. The linked ids can be read again, and the compatibility tests
 * use whatever the last reading left.
 */
#include "apm/addons/RVProductAddOn.h"

#include "apm/catalogue/RVAPMProductClasses.h"
#include "apm/catalogue/RVCatalogueCodes.h"
#include "xml/dom/RVXMLParser.h"

#include <algorithm>
#include <iterator>

namespace {

// N is deduced from the table, so a code added to a table is covered without a separate length.
// The comparison is exact and case-sensitive.
template <size_t N>
bool isOneOf(const QString &theCode, const char *const (&theCodes)[N])
{
    return std::any_of(std::begin(theCodes), std::end(theCodes),
                       [&theCode](const char *code) { return theCode == QLatin1String(code); });
}

} // namespace

RVProductAddOn::RVProductAddOn(const QDomElement &theElement)
    : RVProductAbstract(theElement, PRODUCT_CLASS_ADD_ON)
    , myProductClass(theElement.attribute(QStringLiteral("product_class")))
{
    readLinkedArticles(theElement);
}

RVProductAddOn::~RVProductAddOn() = default;

void RVProductAddOn::readLinkedArticles(const QDomElement &theElement)
{
    // Without this, a repeated reading would keep articles the new record no longer links.
    myArticleIds.clear();
    const QDomElement links = theElement.namedItem(QStringLiteral("linked_articles")).toElement();
    const QString tagName = QStringLiteral("linked_article");
    // When linked_articles is missing, links is a null element and the loop does not run, which
    // leaves the add-on compatible with no article.
    for (QDomElement link = links.firstChildElement(tagName); !link.isNull(); link = link.nextSiblingElement(tagName)) {
        const int id = RVXMLParser::intAttribute(link, QStringLiteral("id"), -1);
        if (id != -1)
            myArticleIds.append(id);
    }
}

bool RVProductAddOn::matches(int theArticleId, const QString &theProductClass) const
{
    return isCompatibleWithArticleId(theArticleId) && myProductClass == theProductClass;
}

bool RVProductAddOn::isFreeTheme() const
{
    return isOneOf(myProductClass, RVCatalogueCodes::FREE_THEME_CODES);
}

bool RVProductAddOn::isOrderableByUser() const
{
    return isOneOf(myProductClass, RVCatalogueCodes::USER_ORDERABLE_CODES);
}

int RVProductAddOn::requirement() const
{
    // Asked before the video codes, so a class found in both would count as 1.
    if (myProductClass == QLatin1String(RVCatalogueCodes::REQUIREMENT_CODE))
        return 1;
    if (isOneOf(myProductClass, RVCatalogueCodes::VIDEO_CODES))
        return 2;
    return 0;
}

QStringList RVProductAddOn::videoNames()
{
    QStringList names;
    for (const char *code : RVCatalogueCodes::VIDEO_CODES)
        names.append(QString::fromLatin1(code));
    return names;
}

QString RVProductAddOn::locrMapName()
{
    return QString::fromLatin1(RVCatalogueCodes::MAP_CODE);
}
