/*
 * Builds discount steps from values or from a price entry and defines how they are compared,
 * hashed and printed. Equality looks at all the fields, while the order and the hash use only some
 * of them, so two steps can be unequal although neither sorts before the other.
 */
#include "apm/prices/RVDiscountLimit.h"

#include "xml/dom/RVXMLParser.h"

#include <tuple>

RVDiscountLimit::RVDiscountLimit(RVDiscountModel theDiscountModel, int theLowerLimit, int theUpperLimit, int theLevel,
                                 bool thePackage)
    : myDiscountModel(theDiscountModel)
    , myLowerLimit(theLowerLimit)
    , myUpperLimit(theUpperLimit)
    , myLevel(theLevel)
    , myPackage(thePackage)
{
}

RVDiscountLimit::RVDiscountLimit(const RVDiscountLimit &theLimit, RVDiscountModel theDiscountModel)
    : RVDiscountLimit(theLimit)
{
    if (theDiscountModel != DISCOUNT_MODEL_ANY)
        myDiscountModel = theDiscountModel;
}

// An entry gives only the lower limit; the upper one stays at -1 until setUpperLimit is called.
RVDiscountLimit::RVDiscountLimit(const QDomElement &theEntry)
    : myLowerLimit(RVXMLParser::intAttribute(theEntry, QStringLiteral("quantity"), 0))
    , myLevel(RVXMLParser::intAttribute(theEntry, QStringLiteral("level"), 0))
{
    // The kind of price is told by the element two levels above the entry.
    const QString grandparent = theEntry.parentNode().parentNode().nodeName();
    const bool underTransfer = grandparent == QLatin1String("transfer");
    const bool underExpressFee = grandparent == QLatin1String("express_fee");
    QString type = theEntry.attribute(QStringLiteral("type")).trimmed();
    if (type.isEmpty())
        type = underTransfer ? QStringLiteral("F") : underExpressFee ? QStringLiteral("X") : QStringLiteral("B");
    myDiscountModel = EnumHelper::decodeDiscountModel(type);
    // Fees are priced per order, never as packages.
    myPackage = !underTransfer && !underExpressFee && type.at(0).category() == QChar::Letter_Uppercase;
}

bool RVDiscountLimit::operator==(const RVDiscountLimit &theOther) const
{
    return std::tie(myDiscountModel, myLowerLimit, myUpperLimit, myLevel, myPackage) ==
        std::tie(theOther.myDiscountModel, theOther.myLowerLimit, theOther.myUpperLimit, theOther.myLevel,
                 theOther.myPackage);
}

bool RVDiscountLimit::operator<(const RVDiscountLimit &theOther) const
{
    // An upper limit of -1 sorts as a plain number, so the unbounded step comes before a bounded
    // one with the same model and lower limit.
    return std::tie(myDiscountModel, myLowerLimit, myUpperLimit) <
        std::tie(theOther.myDiscountModel, theOther.myLowerLimit, theOther.myUpperLimit);
}

uint qHash(const RVDiscountLimit &theLimit, uint theSeed)
{
    // Unsigned: lower limits come from the price list.
    return (uint(theLimit.discountModel()) + 100u * uint(theLimit.lowerLimit())) ^ theSeed;
}

QDebug operator<<(QDebug theStream, const RVDiscountLimit &theLimit)
{
    // Gives the caller's stream its spacing and quoting back on return.
    const QDebugStateSaver saver(theStream);
    theStream.nospace().noquote() << "\nLower Limit:" << theLimit.lowerLimit() << "\n"
                                  << "Upper Limit:" << theLimit.upperLimit() << "\n"
                                  << "Level:" << theLimit.level() << "\n"
                                  << "IsPackage:" << (theLimit.isPackage() ? "true" : "false") << "\n"
                                  << "Dicount Model:\"" << EnumHelper::encodeDiscountModel(theLimit.discountModel())
                                  << "\"\n";
    return theStream;
}
