#include "productproperties/description/RVContentDropRedirectList.h"

#include "productproperties/log/RVProductPropertiesLog.h"
#include "xml/dom/RVXMLParser.h"

#include <QStringRef>

namespace {

const QString TAG_CONTENT_REDIRECT = QStringLiteral("contentredirect");
const QString ATTRIBUTE_FROM = QStringLiteral("from");
const QString ATTRIBUTE_TO = QStringLiteral("to");
const QChar RANGE_SEPARATOR = QLatin1Char('-');

} // namespace

RVContentDropRedirectList::RVContentDropRedirectList(const QDomElement &theContentRedirects)
{
    for (QDomElement redirect = theContentRedirects.firstChildElement(TAG_CONTENT_REDIRECT); !redirect.isNull();
         redirect = redirect.nextSiblingElement(TAG_CONTENT_REDIRECT)) {
        const QString from = RVXMLParser::attribute(redirect, ATTRIBUTE_FROM, QString());
        const int to = RVXMLParser::intAttribute(redirect, ATTRIBUTE_TO, -1);
        // A range runs from the part before the first "-" to the part after the last one;
        // "-1" is a range with an empty first part, which no page number is.
        const int firstDash = from.indexOf(RANGE_SEPARATOR);
        const QStringRef firstText = firstDash < 0 ? QStringRef(&from) : from.leftRef(firstDash);
        const QStringRef lastText =
            firstDash < 0 ? QStringRef(&from) : from.midRef(from.lastIndexOf(RANGE_SEPARATOR) + 1);
        bool firstOk = false;
        bool lastOk = false;
        const int first = firstText.toInt(&firstOk, 10);
        const int last = lastText.toInt(&lastOk, 10);
        if (!firstOk || !lastOk || last < 0 || to < 0) {
            qCWarning(rvProductPropertiesLog) << "RVContentDropRedirectList::RVContentDropRedirectList parse error";
            continue;
        }
        // A first page after the last names no page.
        if (first <= last)
            myRanges.append(Range {first, last, to});
    }
}

int RVContentDropRedirectList::targetPage(int thePage) const
{
    for (auto range = myRanges.crbegin(); range != myRanges.crend(); ++range) {
        if (range->first <= thePage && thePage <= range->last)
            return range->target;
    }
    return thePage;
}
