/*
 * Measures a parsed price list before the registry reads it. refusal goes through the five known
 * sections, counts the records of each and the price entries of each record, and returns the text
 * for the first bound that is passed; the sum over all sections is tested last.
 */
#include "apm/registry/RVPriceListBounds.h"

namespace {

const char *const SECTIONS[] = {"articles", "add_ons", "paymethod_fees", "transfers", "express_fees"};
const char *const PRICE_GROUPS[] = {"base_prices", "discount_prices"};

// Only child elements count, not text or comments; a missing section is a null element and gives
// 0.
int countChildren(const QDomElement &theElement)
{
    int count = 0;
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

} // namespace

QString RVPriceListBounds::refusal(const QDomElement &theRoot)
{
    qint64 prices = 0;
    for (const char *name : SECTIONS) {
        const QDomElement section = theRoot.firstChildElement(QLatin1String(name));
        // The bound itself is allowed: 20000 records pass, 20001 do not.
        if (countChildren(section) > ourMaximumRecords)
            return QStringLiteral("the section %1 holds more than %2 records")
                .arg(QLatin1String(name))
                .arg(ourMaximumRecords);
        for (QDomElement record = section.firstChildElement(); !record.isNull(); record = record.nextSiblingElement()) {
            int recordPrices = 0;
            for (const char *group : PRICE_GROUPS)
                recordPrices += countChildren(record.firstChildElement(QLatin1String(group)));
            if (recordPrices > ourMaximumPricesPerRecord)
                return QStringLiteral("the record %1 of %2 holds more than %3 prices")
                    .arg(record.attribute(QStringLiteral("id")).left(20), QLatin1String(name))
                    .arg(ourMaximumPricesPerRecord);
            prices += recordPrices;
        }
    }
    if (prices > ourMaximumPrices)
        return QStringLiteral("the list holds more than %1 prices").arg(ourMaximumPrices);
    return QString();
}
