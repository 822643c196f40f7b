/*
 * Turns product codes into types and types back into readable texts. The CSV reader only splits
 * its text; the list constructor decides which codes stay.
 */
#include "productbase/types/RVProductTypeList.h"

RVProductTypeList::RVProductTypeList(const QStringList &theCodes)
{
    for (const QString &code : theCodes) {
        if (code.isEmpty())
            continue;
        const RVProductType type(code);
        if (type.isValid())
            append(type);
    }
}

RVProductTypeList RVProductTypeList::buildFromCSV(const QString &theText)
{
    return RVProductTypeList(theText.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QStringList RVProductTypeList::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (const RVProductType &type : *this)
        texts.append(type.toString());
    return texts;
}

bool RVProductTypeList::hasSpecificProductTypes() const
{
    // The constructor drops type 0, so the loop matters for lists that had types appended
    // directly. An empty list gives false.
    for (const RVProductType &type : *this) {
        if (type.isValid())
            return true;
    }
    return false;
}

QDebug operator<<(QDebug theDebug, const RVProductTypeList &theList)
{
    return theDebug << theList.toStringList();
}
