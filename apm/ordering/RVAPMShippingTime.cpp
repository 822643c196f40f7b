#include "apm/ordering/RVAPMShippingTime.h"

#include "apm/log/RVAPMLog.h"
#include "xml/dom/RVXMLParser.h"

namespace {

/// How much of an unreadable days text a warning shows.
constexpr int SHOWN_DAYS_LENGTH = 40;

/// The end of the digit run that starts at theStart.
int digitsEnd(const QString &theText, int theStart)
{
    int end = theStart;
    while (end < theText.size() && theText.at(end).isDigit())
        ++end;
    return end;
}

} // namespace

RVAPMShippingTime::RVAPMShippingTime(const QDomElement &theElement)
    : myDeliveryType(EnumHelper::decodeDeliveryType(theElement.attribute(QStringLiteral("delivery_type"))))
    , myExpressType(theElement.attribute(QStringLiteral("express")))
{
    readDays(theElement.attribute(QStringLiteral("days")));
}

/*
 * The first run of digits anywhere in the text is the minimum; each "-" followed by digits
 * right after it extends the range, and the last such number is the maximum ("ca. 2-4
 * Tage" is 2 to 4, "1-2-6" is 1 to 6). One pass over the text, however long it is.
 */
void RVAPMShippingTime::readDays(const QString &theDays)
{
    int start = 0;
    while (start < theDays.size() && !theDays.at(start).isDigit())
        ++start;
    if (start == theDays.size())
        return;
    int end = digitsEnd(theDays, start);
    const QStringView first = QStringView(theDays).mid(start, end - start);
    QStringView last = first;
    while (end + 1 < theDays.size() && theDays.at(end) == QLatin1Char('-') && theDays.at(end + 1).isDigit()) {
        const int next = digitsEnd(theDays, end + 1);
        last = QStringView(theDays).mid(end + 1, next - end - 1);
        end = next;
    }
    bool firstOk = false;
    bool lastOk = false;
    const int minDays = RVXMLParser::fastDecodeInt(first.toString(), &firstOk);
    const int maxDays = RVXMLParser::fastDecodeInt(last.toString(), &lastOk);
    if (!firstOk || !lastOk) {
        // No int holds it: unknown days, rather than a wrapped or zero number of days.
        qCWarning(rvApmLog) << "RVAPMShippingTime: days out of range:" << theDays.left(SHOWN_DAYS_LENGTH);
        return;
    }
    myMinDays = minDays;
    myMaxDays = maxDays;
}

bool RVAPMShippingTime::isValid() const
{
    return myDeliveryType != DELIVERY_TYPE_UNKNOWN && myExpressType != RVExpressType();
}

bool RVAPMShippingTime::operator==(const RVAPMShippingTime &theOther) const
{
    return myDeliveryType == theOther.myDeliveryType && myExpressType == theOther.myExpressType &&
        myMinDays == theOther.myMinDays && myMaxDays == theOther.myMaxDays;
}
