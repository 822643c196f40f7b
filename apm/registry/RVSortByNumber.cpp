/*
 * Orders texts, and products by their names, by the number they begin with, comparing the digits
 * as text so that a long number cannot overflow. Texts with a leading number come before those
 * without.
 */
#include "apm/registry/RVSortByNumber.h"

#include "apm/catalogue/RVProductAbstract.h"

namespace {

bool isDigit(QChar theChar)
{
    return theChar >= QLatin1Char('0') && theChar <= QLatin1Char('9');
}

/// The leading digits of theText without leading zeros; null when it begins with none.
QStringRef leadingNumber(const QString &theText)
{
    int end = 0;
    while (end < theText.size() && isDigit(theText.at(end)))
        ++end;
    if (end == 0)
        return QStringRef();
    int start = 0;
    // Stops before the last digit, so "000" yields "0" and not an empty number.
    while (start < end - 1 && theText.at(start) == QLatin1Char('0'))
        ++start;
    return theText.midRef(start, end - start);
}

} // namespace

bool sortByNumber(const QString &theFirst, const QString &theSecond)
{
    const QStringRef first = leadingNumber(theFirst);
    const QStringRef second = leadingNumber(theSecond);
    if (first.isNull() != second.isNull())
        return !first.isNull();
    if (!first.isNull()) {
        // Digit strings without leading zeros: the longer is the larger number.
        if (first.size() != second.size())
            return first.size() < second.size();
        const int order = first.compare(second);
        if (order != 0)
            return order < 0;
        // Equal numbers: the shorter text goes first, so "7" precedes "007" and "7a", while "7a"
        // and "7b" rank as equal.
        return theFirst.size() < theSecond.size();
    }
    // Length decides before letters: "Zoo" precedes "Album".
    if (theFirst.size() != theSecond.size())
        return theFirst.size() < theSecond.size();
    return QString::compare(theFirst, theSecond, Qt::CaseInsensitive) < 0;
}

bool sortProductByNumber(const RVProductAbstract *theFirst, const RVProductAbstract *theSecond)
{
    return sortByNumber(theFirst->name(), theSecond->name());
}
