#include "apm/prices/RVAPMShippingDate.h"

#include "xml/dom/RVXMLParser.h"

RVAPMShippingDate::RVAPMShippingDate(const QDomElement &theElement)
{
    if (theElement.tagName() != QLatin1String("shipping_time"))
        return;
    const QDateTime minimum =
        RVXMLParser::dateTimeAttribute(theElement, QStringLiteral("min"), Qt::ISODate, QDateTime());
    const QDateTime maximum =
        RVXMLParser::dateTimeAttribute(theElement, QStringLiteral("max"), Qt::ISODate, QDateTime());
    if (!minimum.isValid() || !maximum.isValid())
        return;
    myMinDate = minimum.date();
    myMaxDate = maximum.date();
}
